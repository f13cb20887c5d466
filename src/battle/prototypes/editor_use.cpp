/*
 * Switches off the TeammaterTrail node in the listed models that have one.
 */
#include "battle/prototypes/editor_use.h"

void EditorUse::ButtonSet() {
    for (const auto& model : changeGo) {
        if (engine::Node* trail = model->Child(0).Child(0).Find("TeammaterTrail")) trail->SetActive(false);
    }
}
