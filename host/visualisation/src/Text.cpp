/*
 * Measures and lays out texts without a font file, from a table of character widths. The text is
 * split into lines, the widths are added up and scaled by the height, and the anchor decides where
 * the lines start relative to the origin of the text. The box of a text is built from these same
 * lines, so drawing and picking agree about its place. The arithmetic relies on the order of the
 * anchor enumerators.
 */
#include "visualisation/Text.h"

#include <algorithm>
#include <array>

namespace {

/// Advances of the printable ASCII characters, from the space on, in thousandths of an em.
constexpr std::array<short, 95> AsciiAdvances{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};

/// Of the character with which `text` starts; 0 inside a UTF-8 sequence.
int Advance(std::string_view text)
{
    // The text must not be empty. Callers step byte by byte, so a character of several bytes gets
    // its whole width at the lead byte: "é" gives 778 and then 0. Control characters give 0 too.
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= ' ' && byte <= '~')
        return AsciiAdvances[byte - ' '];
    constexpr unsigned char firstLeadByte = 0xC0;
    if (byte < firstLeadByte)
        return 0;
    if (text.starts_with("°"))
        return 400;
    return text.starts_with("±") || text.starts_with("×") ? 584 : 778;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last line break is a line even when empty, so there is at least one line
    // and the count minus one below cannot wrap around. The views point into the caller's text.
    lines.push_back(text);
    return lines;
}

constexpr int AnchorsPerRow = 3;

/// The share of a line's width that lies left of the anchor.
double ShareLeftOf(KOVTextAnchor anchor)
{
    // The remainder is taken in whole numbers and then halved: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(anchor) % AnchorsPerRow / 2.0;
}

double FirstBaseline(const KOVTextShape& shape, size_t lineCount)
{
    const double toLastBaseline = static_cast<double>(lineCount - 1) * KOVFontMetrics::LineSpacing * shape.height;
    // The groups are tested from the highest enumerator down, so their order matters. In the
    // middle, a single line of height 4 gets its baseline at -2 and reaches up to 2. At the bottom
    // the last line is raised by its descent, at the top the first hangs one height below, and the
    // remaining anchors lie on the first baseline.
    if (shape.anchor >= KOVTextAnchor::MiddleLeft)
        return (toLastBaseline - shape.height) / 2;
    if (shape.anchor >= KOVTextAnchor::BottomLeft)
        return toLastBaseline + KOVFontMetrics::Descent * shape.height;
    return shape.anchor >= KOVTextAnchor::TopLeft ? -shape.height : 0;
}

} // namespace

double KOVTextWidth(std::string_view text, double height)
{
    double widest = 0;
    for (std::string_view line : SplitLines(text)) {
        double width = 0;
        for (; !line.empty(); line.remove_prefix(1))
            width += Advance(line);
        widest = std::max(widest, width);
    }
    // The sum is in thousandths of an em, and the widest line counts.
    return widest / 1000 * KOVFontMetrics::Em * height;
}

double KOVTextDepth(std::string_view line, double height)
{
    constexpr std::string_view descending = "gjpqy()[]{}|,;";
    return line.find_first_of(descending) == line.npos ? 0 : KOVFontMetrics::Descent * height;
}

std::vector<KOVTextShape::Line> KOVTextShape::Lines() const
{
    const std::vector<std::string_view> texts = SplitLines(text);
    std::vector<Line> lines;
    double baseline = FirstBaseline(*this, texts.size());
    for (const std::string_view line : texts) {
        // Lines are shifted by their own width, so centred and right-aligned lines of different
        // lengths line up at the anchor.
        lines.push_back(
            {std::string(line), {-ShareLeftOf(anchor) * KOVTextWidth(line, height) * widthFactor, baseline}});
        baseline -= KOVFontMetrics::LineSpacing * height;
    }
    return lines;
}

KOVMathBox2D KOVTextShape::LocalBox() const
{
    KOVMathBox2D box;
    for (const Line& line : Lines()) {
        // The full descent is taken whether or not a letter reaches below the baseline, so the box
        // does not depend on which letters are used.
        box.Add(line.start - KOVMathVector2D{0, KOVFontMetrics::Descent * height});
        box.Add(line.start + KOVMathVector2D{KOVTextWidth(line.text, height) * widthFactor, height});
    }
    return box;
}
