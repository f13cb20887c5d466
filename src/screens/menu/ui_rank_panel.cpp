/*
 * Puts a single paper slot in a titled dialog and wires no controls.
 */
#include "screens/menu/ui_rank_panel.h"

#include "screens/kit/kit.h"

void UI_RankPanel::Build(engine::Node& node) {
    node.Add<UI_RankPanel>();
    kit::Slot(kit::Dialog(node, "Achievements/TopKills", {480, 560}), engine::Fill(40, 56, 40, 44),
              kit::Surface::Paper);
}
