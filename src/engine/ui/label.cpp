/*
 * Lays out text on demand and draws its glyphs, outlines before letters. Measuring and drawing go
 * through LaidOut, which brings the cached layout up to date with the text, style and rectangle.
 * TweenText reveals characters through visibleCharacters, and LocalisedLabel sets the text again
 * when the revision of the words changes.
 */
#include "engine/ui/label.h"

#include "engine/graphics/painter.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/localisation.h"

namespace engine {

void Label::SetText(std::string_view value) {
    text = value;
    visibleCharacters = -1;
}

Vec2 Label::Measure() const {
    return LaidOut().Size();
}

float Label::FittedSize() const {
    return LaidOut().Em();
}

int Label::CharacterCount() const {
    return LaidOut().CharacterCount();
}

void Label::Draw(Painter& painter) const {
    if (text.empty() || color.a <= 0 || style.size <= 0) return;
    const Rect area = Area();
    // This call also refreshes the layout, whose size the next lines read directly.
    const float em = LaidOut().Em();
    const Vec2 corner = area.min + (area.Size() - layout.Size()) * style.align;
    // The margin of one em keeps a label in view while strokes beyond its measured block may still
    // show.
    if (!painter.VisibleArea().Overlaps({corner - em, corner + layout.Size() + em})) return;

    GlyphCache& cache = painter.Glyphs();
    const int size = cache.SizeFor(em * painter.Magnification());
    const auto drawGlyphs = [&](float outline, const auto& colorOf) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            // Stopping at the first hidden glyph relies on the glyphs being in order of index.
            if (visibleCharacters >= 0 && glyph.index >= visibleCharacters) break;
            painter.Draw(cache.Find(style.font, glyph.code, size, outline), {{em, 0}, {0, em}, area.min + glyph.pen},
                         colorOf(glyph));
        }
    };
    // All outlines come first, so that none cuts into the letter before it.
    if (style.outline > 0) {
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        // The outline is passed as a share of the style's size, so it shrinks along with fitted
        // text: 2 on a size of 40 is 0.05.
        drawGlyphs(style.outline / style.size, [ink](const TextLayout::Glyph&) { return ink; });
    }
    drawGlyphs(0, [this](const TextLayout::Glyph& glyph) { return glyph.color.value_or(color).WithAlpha(color.a); });
}

Rect Label::Area() const {
    const UiRect* rect = GetNode().Get<UiRect>();
    return rect ? rect->Local() : Rect();
}

const TextLayout& Label::LaidOut() const {
    layout.Update(text, style, Area().Size());
    return layout;
}

Tween TweenText(Label& label, std::string_view text, float seconds) {
    label.SetText(text);
    // Has to follow SetText, which makes all characters visible.
    label.visibleCharacters = 0;
    return StartTween(label, {0}, {1}, seconds, [](Object& object, const TweenValue& v) {
        auto& shown = static_cast<Label&>(object);
        // Counted anew at each step: halfway through 20 characters shows 10. The end sets -1, so
        // text of any length is shown whole.
        shown.visibleCharacters = v[0] >= 1 ? -1 : RoundToInt(v[0] * static_cast<float>(shown.CharacterCount()));
    });
}

void LocalisedLabel::SetTerm(std::string_view value) {
    term = value;
    Show();
}

void LocalisedLabel::OnEnable() {
    Show();
}

void LocalisedLabel::LateUpdate() {
    if (revision != Words().Revision()) Show();
}

void LocalisedLabel::Show() {
    Label* label = GetNode().Get<Label>();
    // Leaves the revision as it was, so LateUpdate can try again once there is a label and a term.
    if (!label || term.empty()) return;
    label->SetText(Translate(term));
    revision = Words().Revision();
}

}  // namespace engine
