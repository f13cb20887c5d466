/*
 * Breaks rich text into lines, shrinks it until it fits an area, and places the glyphs that can be
 * seen. The typesetter reads a text once per layout and can then break it at several widths,
 * because it measures in ems and the size is applied afterwards. Read comes before Break, and
 * Break before Extent. The typesetter is shared through the world state, so a layout copies its
 * results into its own glyphs.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include <linebreak.h>

#include "engine/core/world.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
/// Lets a text fit into a rectangle that was made from its own measure.
constexpr float kSlack = 0.01f;

bool IsBlank(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Breaks a text into lines; widths are in ems. One serves all labels, so that its buffers are reused.
class Typesetter {
public:
    struct Line {
        std::size_t begin;
        std::size_t end;
        /// Without the blanks at its end.
        float width;
    };

    Typesetter() { init_linebreak(); }

    void Read(std::string_view text, Font font) {
        ParseRichText(text, characters);
        Fonts& fonts = WorldState<Fonts>();
        codes.clear();
        advances.clear();
        for (const RichCharacter& character : characters) {
            codes.push_back(character.code);
            advances.push_back(character.code < U' ' ? 0 : fonts.Advance(font, character.code));
        }
        // One entry per character, telling whether a line may or must end after it.
        breaks.resize(codes.size());
        // The rules cover all scripts; the language only says that curly quotes open and close, as in Chinese too.
        if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "en", breaks.data());
    }

    /// False if a word had to be cut in two.
    bool Break(float limit) {
        lines.clear();
        bool whole = true;
        // This comes to an end because a line takes at least one character, however narrow the
        // limit.
        for (std::size_t begin = 0; begin < codes.size(); begin = lines.back().end) {
            lines.push_back(LineFrom(begin, limit));
            const std::size_t end = lines.back().end;
            whole = whole && (end == codes.size() || MayBreakAfter(end - 1));
        }
        return whole;
    }

    Vec2 Extent(float lineSpacing) const {
        if (lines.empty()) return Vec2(0);
        // The first line is one em high and the others add the spacing: 3 lines at 1.25 make 3.5
        // ems.
        return {std::ranges::max(lines, {}, &Line::width).width,
                1 + static_cast<float>(lines.size() - 1) * lineSpacing};
    }

    std::vector<RichCharacter> characters;
    std::vector<float> advances;
    std::vector<Line> lines;

private:
    bool MayBreakAfter(std::size_t index) const {
        return breaks[index] == LINEBREAK_ALLOWBREAK || breaks[index] == LINEBREAK_MUSTBREAK;
    }

    // Blanks move the pen but are not tested against the limit, so they may hang over the edge.
    // With a limit of 3 and advances of 1, "ab cd" reaches 4 at the c and falls back to the break
    // after the blank: end 3, width 2. With no break to fall back to, the word is cut before the
    // character that overflows.
    Line LineFrom(std::size_t begin, float limit) const {
        Line line{begin, begin, 0};
        std::optional<Line> atLastBreak;
        float pen = 0;
        for (std::size_t i = begin; i < codes.size(); ++i) {
            pen += advances[i];
            if (!IsBlank(codes[i])) {
                if (pen > limit && i > begin) return atLastBreak.value_or(line);
                line.width = pen;
            }
            line.end = i + 1;
            if (breaks[i] == LINEBREAK_MUSTBREAK) break;
            if (MayBreakAfter(i)) atLastBreak = line;
        }
        return line;
    }

    std::vector<utf32_t> codes;
    std::vector<char> breaks;
};

}  // namespace

void TextLayout::Update(std::string_view newText, const TextStyle& newStyle, Vec2 newArea) {
    // The style is empty before the first call, so that call lays out even an empty text.
    if (style == newStyle && area == newArea && text == newText) return;
    text = newText;
    style = newStyle;
    area = newArea;
    LayOut();
}

void TextLayout::LayOut() {
    Typesetter& setter = WorldState<Typesetter>();
    setter.Read(text, style->font);
    characterCount = static_cast<int>(setter.characters.size());

    const Vec2 room(area.x > 0 ? area.x + kSlack : kUnlimited, area.y > 0 ? area.y + kSlack : kUnlimited);
    const float least = style->leastSize > 0 ? style->leastSize : style->size;
    // With a size of 22 and a least size of 20 the tries are 22, 21.12, about 20.28 and 20, and
    // the last is taken whether it fits or not. Lines are broken anew each time, as a smaller em
    // lets more ems into the same width.
    for (em = style->size;; em = std::max(least, em * kShrinkStep)) {
        const bool whole = setter.Break(style->wrap ? room.x / em : kUnlimited);
        size = setter.Extent(style->lineSpacing) * em;
        if (em <= least || (whole && size.x <= room.x && size.y <= room.y)) break;
    }

    glyphs.clear();
    // Heights count upwards from the area's lower edge: a text 40 high, centred in an area of 100,
    // has its top at 70.
    const float top = (area.y - size.y) * style->align.y + size.y;
    float baseline = top - (0.5f + WorldState<Fonts>().Middle(style->font)) * em;
    for (const Typesetter::Line& line : setter.lines) {
        // In an area without width the text is set about x = 0, so an alignment of 0.5 centres it
        // there.
        float pen = (area.x - line.width * em) * style->align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& [code, color] = setter.characters[i];
            if (!IsBlank(code)) glyphs.push_back({code, static_cast<int>(i), color, {pen, baseline}});
            pen += setter.advances[i] * em;
        }
        baseline -= style->lineSpacing * em;
    }
}

}  // namespace engine
