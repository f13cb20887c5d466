#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine {

/// Shows one of several options, and a list of them all after a click.
class Dropdown : public Control {
public:
    struct Option {
        std::string text;
        /// Its row in `list`.
        Ref<Button> button;
    };

    int Value() const { return value; }
    /// Clamped to the options. A change fires `onValueChanged`.
    void SetValue(int index);

    void OnCreate() override;
    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override;

    std::vector<Option> options;
    Ref<Label> caption;
    /// Holds the rows and `blocker`; active while the list is open. Put it last in its window, to lie on top.
    Ref<Node> list;
    /// Covers the screen behind the rows, and closes the list.
    Ref<Button> blocker;
    Signal<int> onValueChanged;

private:
    void ShowCaption();

    int value = 0;
};

}  // namespace engine
