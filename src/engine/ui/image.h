#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Shows a sprite in its node's rectangle, nine-sliced if it has borders. Without a sprite it is a plain colour.
class Image : public Drawable {
public:
    enum class Fit {
        Stretch,
        Contain,  ///< As large as fits, in proportion.
        Cover,    ///< Fills the rectangle in proportion; what sticks out is cut off.
    };
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(const Sprite* shown = nullptr) : sprite(shown) {}
    explicit Image(std::string_view spriteKey) : Image(LoadSprite(spriteKey)) {}

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    void Draw(Painter& painter) const override;

    const Sprite* sprite;
    Fit fit = Fit::Stretch;
    /// The share that is shown: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Stops pointers from reaching what lies behind it, even while transparent.
    bool raycastTarget = false;
};

}  // namespace engine
