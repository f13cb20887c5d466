/*
 * Builds a small scene with a camera, one hero figure and a root that carries both managers, then
 * widens the view when L is pressed.
 */
#include "flow/scenes/teach_manager.h"

#include "battle/figure.h"
#include "engine/input/input.h"
#include "flow/scenes/lv_manager.h"
#include "screens/kit/palette.h"

using namespace engine;

void TeachManager::BuildScene(Scene& scene) {
    AddMainCamera(scene, kit::palette::night);
    Figure::Build(scene.AddRoot("Hero"), "doll/sword_1");
    Node& root = AddManagerRoot(scene);
    root.Add<TeachManager>();
    auto& colours = root.Add<LVManager>().lvColorDic;
    int lv = 0;
    // The increment comes first, so the colours are keyed from 1, not 0.
    for (const Color colour : kit::palette::ranks) colours[++lv] = colour;
}

void TeachManager::Update() {
    constexpr float wideSize = 6.5f;
    constexpr float zoomSeconds = 3;
    if (Controls().KeyWentDown(Key::L)) TweenZoom(*Camera::Main(), wideSize, zoomSeconds);
}
