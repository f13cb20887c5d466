#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "screens/kit/palette.h"

namespace kit {

/// No text is shown smaller than this, in canvas units.
inline constexpr float kLeastTextSize = engine::Canvas::kLeastTextSize;

/// A text style that can be varied in place: `style::label.Sized(26).Left()`. Text that is too long shrinks to fit.
struct Style : engine::TextStyle {
    constexpr Style(engine::Font face, float em, engine::Color colour, bool outlined) {
        font = face;
        size = em;
        color = colour;
        outline = outlined ? 1 + em / 16 : 0;
        outlineColor = palette::ink;
        leastSize = kLeastTextSize;
    }
    constexpr Style Sized(float em) const {
        Style changed = *this;
        changed.size = em;
        changed.outline = outline > 0 ? 1 + em / 16 : 0;
        return changed;
    }
    constexpr Style Coloured(engine::Color colour) const {
        Style changed = *this;
        changed.color = colour;
        return changed;
    }
    constexpr Style Aligned(engine::Vec2 point) const {
        Style changed = *this;
        changed.align = point;
        return changed;
    }
    constexpr Style Left() const { return Aligned(engine::anchor::left); }
    constexpr Style Right() const { return Aligned(engine::anchor::right); }
    constexpr Style Wrapped() const {
        Style changed = *this;
        changed.wrap = true;
        return changed;
    }
};

namespace style {
// Outlined, so that they read on any ground and in any colour.
inline constexpr Style title{engine::Font::Sign, 32, palette::glow, true};
inline constexpr Style heading{engine::Font::Sign, 24, palette::gold, true};
inline constexpr Style label{engine::Font::Label, 22, palette::paper, true};
inline constexpr Style number{engine::Font::Label, 26, palette::white, true};
inline constexpr Style button{engine::Font::Label, 26, palette::white, true};
/// Running text on a dark ground.
inline constexpr Style prose = Style{engine::Font::Sign, 22, palette::paper, false}.Wrapped();
// Dark and plain, for paper.
inline constexpr Style paperHeading{engine::Font::Sign, 24, palette::lacquer, false};
inline constexpr Style paperLabel{engine::Font::Label, 22, palette::leather, false};
inline constexpr Style paperNumber{engine::Font::Label, 28, palette::lacquer, false};
inline constexpr Style paperProse = Style{engine::Font::Sign, 22, palette::ebony, false}.Wrapped();
}  // namespace style

/// Shows a term, and follows every change of language. With an empty term it waits for `BindingOf(label).SetTerm`.
engine::Label& Caption(engine::Node& parent, std::string_view term, const engine::Placement& placement,
                       const Style& look = style::label);
/// A label whose text the window sets.
engine::Label& Value(engine::Node& parent, std::string_view name, const engine::Placement& placement,
                     const Style& look = style::number);
/// Shows how far something has come, as "3/5".
void ShowProgress(engine::Label& label, int reached, int all);
/// What keeps a caption on its term.
engine::LocalisedLabel& BindingOf(const engine::Label& caption);

}  // namespace kit
