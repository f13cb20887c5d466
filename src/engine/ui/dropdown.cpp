/*
 * Opens a list of options on a click and closes it through a row, the blocker or disabling. The
 * options, their buttons, the caption, the list and the blocker must be set before OnCreate, which
 * hooks them up.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::OnCreate() {
    for (int i = 0; i < std::ssize(options); ++i) {
        options[static_cast<std::size_t>(i)].button->onClick.AddListener([this, i] {
            // Closed before the value changes, so listeners of onValueChanged find the list
            // already shut.
            list->SetActive(false);
            SetValue(i);
        });
    }
    blocker->onClick.AddListener([this] { list->SetActive(false); });
    list->SetActive(false);
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The lower bound is applied last: without options the upper one is -1, and the index still
    // ends at 0.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (value == index) return;
    value = index;
    ShowCaption();
    onValueChanged.Invoke(value);
}

void Dropdown::OnPointer(const PointerEvent& event) {
    Control::OnPointer(event);
    if (event.kind == PointerEvent::Kind::Click) list->SetActive(true);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    if (list) list->SetActive(false);
}

void Dropdown::ShowCaption() {
    if (!options.empty()) caption->SetText(options[static_cast<std::size_t>(value)].text);
}

}  // namespace engine
