#pragma once

#include <string>

#include "engine/graphics/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"

namespace engine {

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
    Rect Area() const;
    const TextLayout& LaidOut() const;

    std::string text;
    mutable TextLayout layout;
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
    void Show();

    std::string term;
    int revision = -1;
};

}  // namespace engine
