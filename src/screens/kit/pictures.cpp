/*
 * Adds sprites to a screen: each helper puts an Image on a new child rectangle of the parent and
 * returns it, so that the caller can go on changing its colour, fit or sprite.
 */
#include "screens/kit/pictures.h"

#include "screens/kit/palette.h"

namespace kit {

using namespace engine;

Image& Picture(Node& parent, std::string_view sprite, const Placement& placement, Color tint) {
    Image& image = AddRect(parent, sprite, placement).Add<Image>(sprite);
    image.color = tint;
    return image;
}

Image& Icon(Node& parent, std::string_view sprite, const Placement& placement) {
    // The key also names the node, so an icon made without a key is called "ui/blank".
    Image& image = Picture(parent, sprite.empty() ? "ui/blank" : sprite, placement);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& Backdrop(Node& parent, std::string_view sprite) {
    Image& image = Picture(parent, sprite);
    image.fit = Image::Fit::Cover;
    return image;
}

Image& Dimmer(Node& parent, float opacity) {
    Image& image = AddRect(parent, "Dimmer").Add<Image>();
    image.color = palette::night.WithAlpha(opacity);
    image.raycastTarget = true;
    return image;
}

}  // namespace kit
