/*
 * Builds labels and fills them: a caption is a plain value label with a LocalisedLabel added to
 * the same node, which is why its binding can be found again from the label alone.
 */
#include "screens/kit/text.h"

namespace kit {

using namespace engine;

Label& Caption(Node& parent, std::string_view term, const Placement& placement, const Style& look) {
    Label& label = Value(parent, "Caption", placement, look);
    label.GetNode().Add<LocalisedLabel>(term);
    return label;
}

Label& Value(Node& parent, std::string_view name, const Placement& placement, const Style& look) {
    return AddRect(parent, name, placement).Add<Label>("", look);
}

void ShowProgress(Label& label, int reached, int all) {
    label.SetText(std::to_string(reached) + '/' + std::to_string(all));
}

LocalisedLabel& BindingOf(const Label& caption) {
    // Meant for labels from Caption; Value by itself adds no LocalisedLabel.
    return *Ref(caption.GetNode().Get<LocalisedLabel>());
}

}  // namespace kit
