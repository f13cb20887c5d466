/*
 * Sets up the camp's ground and landscape canvases and fits the camera to the band. `FrameBand`
 * puts a component on the camera's node that works out zoom and height anew in each late update,
 * so heroes may join or leave.
 */
#include "screens/prep/camp_stage.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/tile_layer.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace camp {

namespace {

constexpr int kGroundOrder = -2;
constexpr int kLandscapeOrder = -1;

// In canvas units.
constexpr float kClearingWidth = 780;
constexpr float kFeetBelowCentre = 72;
constexpr float kWidestPitch = 116;

class BandFraming : public Component {
public:
    BandFraming(Camera& framing, Node& framed) : camera(framing), band(framed) {}

    void LateUpdate() override {
        // Canvas units per world unit. Up to 6 heroes get 116, and 10 get 78. An empty band counts
        // as one, which avoids a division by zero.
        const float pitch =
            std::min(kWidestPitch, kClearingWidth / static_cast<float>(std::max(1, band->ChildCount())));
        camera->orthographicSize = Canvas::Size().y / 2 / pitch;
        // Raising the camera moves the world's origin down to 72 canvas units below the centre at
        // any zoom.
        GetNode().LocalPosition().y = kFeetBelowCentre / pitch;
    }

private:
    Ref<Camera> camera;
    Ref<Node> band;
};

}  // namespace

TileLayer& AddGround(Scene& scene) {
    Node& screen = scene.AddRoot("Ground");
    screen.Add<Canvas>(kGroundOrder);
    Node& tiles = screen.AddChild("Tiles");
    tiles.LocalScale() = {kPixelsPerUnit, kPixelsPerUnit, 1};
    return tiles.Add<TileLayer>();
}

Node& AddLandscapeLayer(Node& window) {
    Node& layer = AddRect(window, "Landscape");
    layer.Add<Canvas>(kLandscapeOrder);
    return layer;
}

void FrameBand(Camera& camera, Node& band) {
    camera.GetNode().Add<BandFraming>(camera, band);
}

}  // namespace camp
