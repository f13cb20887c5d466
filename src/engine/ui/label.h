#pragma once

#include <string>

#include "engine/graphics/drawable.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class Font {
    Label,  ///< Slanted and narrow: captions and numbers.
    Sign,   ///< Brushed: titles and prose.
};

struct TextStyle {
    Font font = Font::Label;
    /// The height of an em, in the node's units.
    float size = 22;
    Color color;
    /// The width of the outline; 0 for none.
    float outline = 0;
    Color outlineColor = colors::black;
    /// Where the text sits in the rectangle, and how its lines are justified.
    Vec2 align = anchor::centre;
    /// Breaks lines at the rectangle's width, by the rules of the script.
    bool wrap = false;
    /// A text that is too large shrinks until it fits, but not below this; 0 never shrinks.
    float leastSize = 0;
    float lineSpacing = 1.25f;
};

/// Shows text in its node's rectangle. `<color=#RRGGBB>…</color>` colours a part of it.
class Label : public Drawable {
public:
    explicit Label(std::string_view shown = {}, const TextStyle& textStyle = {}) : style(textStyle), text(shown) {
        color = style.color;
    }

    const std::string& Text() const { return text; }
    /// Also shows every character again.
    void SetText(std::string_view value);
    /// The size that the text takes up in its rectangle, after wrapping and shrinking.
    Vec2 Measure() const;
    /// The em height after shrinking.
    float FittedSize() const;
    /// Without the tags.
    int CharacterCount() const;
    void Draw(Painter& painter) const override;

    /// Its `color` only gives the label's first.
    TextStyle style;
    /// How many characters are drawn; negative for all. The rest keep their places.
    int visibleCharacters = -1;

private:
    std::string text;
};

/// Sets the text and reveals it character by character.
Tween TweenText(Label& label, std::string_view text, float seconds);

/// Keeps the label on its node showing a term, through every change of language.
class LocalisedLabel : public Component {
public:
    explicit LocalisedLabel(std::string_view boundTerm = {}) : term(boundTerm) {}

    const std::string& Term() const { return term; }
    void SetTerm(std::string_view value);

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::string term;
    int revision = -1;
};

}  // namespace engine
