#include "readers/SvgStyle.h"

#include "readers/SvgValues.h"
#include "readers/Text.h"

#include <algorithm>
#include <utility>

namespace host::svg {
namespace {

/// Properties that change the picture in ways that a drawing can't hold.
constexpr std::string_view SkippedProperties[] = {"clip-path",  "mask",         "filter",     "marker",
                                                  "marker-mid", "marker-start", "marker-end", "transform"};

/// What the cascade reads: any other property changes nothing, and is not kept.
constexpr std::string_view Properties[] = {
    "fill",       "stroke",      "fill-opacity", "stroke-opacity", "color",           "stroke-width",
    "font-size",  "font-family", "font-weight",  "font-style",     "text-anchor",     "dominant-baseline",
    "visibility", "font",        "display",      "opacity",        "stroke-dasharray"};

bool IsRead(std::string_view property)
{
    return std::ranges::count(Properties, property) > 0 || std::ranges::count(SkippedProperties, property) > 0;
}

/// Calls `use` with each piece of the text between separators, trimmed, but for empty ones; they are gone through one
/// at a time, so that a text of many costs no more than its own bytes.
template <class Use>
void ForEachPiece(std::string_view text, char separator, Use use)
{
    for (Scanner scanner(text); !scanner.AtEnd();) {
        const std::optional<std::string_view> piece = scanner.Until(separator);
        if (const std::string_view trimmed = Trimmed(piece.value_or(scanner.Rest())); !trimmed.empty())
            use(trimmed);
        if (!piece)
            break;
    }
}

std::string_view AfterComments(std::string_view text)
{
    for (text = Trimmed(text); text.starts_with("/*"); text = Trimmed(text))
        text.remove_prefix(std::min(text.find("*/"), text.size() - 2) + 2);
    return text;
}

/// The shorthand sets every property of the font, so it overrides what came before it.
void Declare(std::map<std::string_view, std::string_view>& declarations, std::string_view property,
             std::string_view value)
{
    if (!IsRead(property))
        return;
    if (property == "font")
        for (const std::string_view longhand : {"font-family", "font-size", "font-style", "font-weight"})
            declarations.erase(longhand);
    declarations[property] = value;
}

/// Calls `use` with the property and the value of each declaration, in their order.
template <class Use>
void ForEachDeclaration(std::string_view text, Use use)
{
    ForEachPiece(text, ';', [&](std::string_view declaration) {
        Scanner scanner(AfterComments(declaration));
        if (const std::optional<std::string_view> property = scanner.Until(':')) {
            const std::string_view value = scanner.Rest();
            use(Trimmed(*property), Trimmed(value.substr(0, std::min(value.find('!'), value.find("/*")))));
        }
    });
}

void ReadDeclarations(std::string_view text, std::map<std::string_view, std::string_view>& declarations)
{
    ForEachDeclaration(
        text, [&](std::string_view property, std::string_view value) { Declare(declarations, property, value); });
}

/// Whether the declarations set a property that the cascade reads.
bool SetsWhatIsRead(std::string_view text)
{
    bool sets = false;
    ForEachDeclaration(text, [&](std::string_view property, std::string_view) { sets = sets || IsRead(property); });
    return sets;
}

std::optional<double> LeadingNumber(std::string_view value)
{
    return Scanner(value).Number();
}

} // namespace

std::optional<KOVColor> Style::ColorOf(const Paint& paint) const
{
    if (!visible || paint.transparent || paint.kind == Paint::Kind::None)
        return std::nullopt;
    return paint.kind == Paint::Kind::CurrentColor ? color : paint.color;
}

void Cascade::SkipAtRule(std::string_view rule)
{
    Scanner scanner(rule.substr(1));
    std::string name;
    while (IsLetter(scanner.Peek()) || scanner.Peek() == '-')
        name += scanner.Take();
    _builder.Skip("@" + name + " rules");
}

void Cascade::AddStyleSheet(std::string_view text)
{
    Scanner scanner(text);
    while (const std::optional<std::string_view> prelude = scanner.Until('{')) {
        std::string_view selectors = AfterComments(*prelude);
        // A statement such as @import ends at its semicolon, and the rule that follows it is the next one's.
        for (std::size_t end; selectors.starts_with('@') && (end = selectors.find(';')) != std::string_view::npos;) {
            SkipAtRule(selectors.substr(0, end));
            selectors = AfterComments(selectors.substr(end + 1));
        }
        if (selectors.starts_with('@')) {
            // Its block may hold rules of its own: it ends at the brace that balances its first.
            SkipAtRule(selectors);
            for (int depth = 1; depth > 0 && !scanner.AtEnd();) {
                const char character = scanner.Take();
                depth += character == '{' ? 1 : character == '}' ? -1 : 0;
            }
            continue;
        }
        const std::optional<std::string_view> body = scanner.Until('}');
        // A rule that sets nothing that is read is not kept; its selectors are still named if they are skipped.
        const bool sets = body && SetsWhatIsRead(*body);
        bool kept = false;
        ForEachPiece(selectors, ',', [&](std::string_view selector) {
            _builder.Spend(body ? body->size() : 0);
            if (selector.find_first_of(" >+~:[@") != std::string_view::npos) {
                _builder.Skip(selector);
            } else if (sets) {
                if (!std::exchange(kept, true))
                    _rules.push_back(body->data());
                _selectors.push_back({.rule = static_cast<std::uint32_t>(_rules.size() - 1),
                                      .before = static_cast<std::uint32_t>(body->data() - selector.data()),
                                      .length = static_cast<std::uint32_t>(selector.size())});
            }
        });
    }
    _sorted = false;
}

std::string_view Cascade::TextOf(const Selector& selector) const
{
    return {_rules[selector.rule] - selector.before, selector.length};
}

std::string_view Cascade::BodyOf(std::uint32_t rule) const
{
    // A rule is only kept when its brace closes.
    const char* start = _rules[rule];
    std::size_t length = 0;
    while (start[length] != '}')
        ++length;
    return {start, length};
}

void Cascade::SortSelectors() const
{
    if (_sorted)
        return;
    const auto order = [this](const Selector& selector) { return std::pair(TextOf(selector), selector.rule); };
    std::ranges::sort(_selectors, {}, order);
    // A selector named twice in one rule takes it once.
    const auto repeated = std::ranges::unique(_selectors, {}, order);
    _selectors.erase(repeated.begin(), repeated.end());
    _sorted = true;
}

Cascade::Declarations Cascade::DeclarationsOf(const Element& element) const
{
    Declarations declarations;
    for (const auto& [name, value] : element.GetAttributes())
        if (IsRead(name))
            declarations[name] = Trimmed(value);
    // The attribute is followed. The property of that name, which has a grammar of its own, is not.
    declarations.erase("transform");

    SortSelectors();
    const auto addRule = [&](const std::string& selector) {
        // The rules of the selector, in the order of the sheets.
        const auto rules = std::ranges::equal_range(_selectors, std::string_view(selector), {},
                                                    [this](const Selector& each) { return TextOf(each); });
        for (const Selector& each : rules) {
            const std::string_view body = BodyOf(each.rule);
            _builder.Spend(1 + body.size() / 8);
            ReadDeclarations(body, declarations);
        }
    };
    if (!_selectors.empty()) {
        const std::string name(element.LocalName());
        addRule("*");
        addRule(name);
        for (const std::string& prefix : {std::string("."), name + "."})
            ForEachPiece(element.Attribute("class"), ' ',
                         [&](std::string_view className) { addRule(prefix + std::string(className)); });
        addRule("#" + std::string(element.Attribute("id")));
    }
    ReadDeclarations(element.Attribute("style"), declarations);
    return declarations;
}

std::optional<Style> Cascade::StyleOf(const Element& element, Style style, double diagonal) const
{
    Declarations declarations = DeclarationsOf(element);
    if (declarations["display"] == "none" || LeadingNumber(declarations["opacity"]) == 0.0)
        return std::nullopt;

    // Dashes are told from dots by the width, which may be declared after them.
    const auto dashes = declarations.extract("stroke-dasharray");
    for (const auto& [property, value] : declarations)
        if (!value.empty() && value != "inherit")
            Apply(property, value, style, diagonal);

    if (dashes && dashes.mapped() != "inherit") {
        std::vector<double> pattern;
        Scanner scanner(dashes.mapped());
        for (; const std::optional<double> length = scanner.Number(); scanner.Letters())
            pattern.push_back(*length);
        style.dashes = StyleOfDashes(pattern, style.strokeWidth);
    }
    return style;
}

void Cascade::Apply(std::string_view property, std::string_view value, Style& style, double diagonal) const
{
    if (property == "fill")
        ApplyPaint(value, style.fill);
    else if (property == "stroke")
        ApplyPaint(value, style.stroke);
    else if (property == "fill-opacity")
        style.fill.transparent = LeadingNumber(value) == 0.0;
    else if (property == "stroke-opacity")
        style.stroke.transparent = LeadingNumber(value) == 0.0;
    else if (property == "color")
        style.color = ReadColor(value).value_or(style.color);
    else if (property == "stroke-width")
        style.strokeWidth = ReadLength(value, diagonal, style.fontSize);
    else if (property == "font-size" && LeadingNumber(value))
        style.fontSize = ReadLength(value, style.fontSize, style.fontSize);
    else if (property == "font-family")
        style.fontFamily = value;
    else if (property == "font-weight")
        style.bold = value.starts_with("bold") || LeadingNumber(value) >= 600.0;
    else if (property == "font-style")
        style.italic = value != "normal";
    else if (property == "text-anchor")
        style.anchor = value == "middle" ? Across::Center : value == "end" ? Across::Right : Across::Left;
    else if (property == "dominant-baseline")
        style.baseline = value == "middle" || value == "central" ? Up::Half : value == "hanging" ? Up::Top : Up::Base;
    else if (property == "visibility")
        style.visible = value == "visible";
    else if (property == "font")
        ApplyFont(value, style);
    else if (value != "none" && std::ranges::count(SkippedProperties, property) > 0)
        _builder.Skip(property);
}

void Cascade::ApplyFont(std::string_view value, Style& style) const
{
    bool bold = false;
    bool italic = false;
    for (std::string_view rest = Trimmed(value); !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest = Trimmed(rest.substr(end));
        const bool isWeight = std::ranges::all_of(word, IsDigit);
        if (!isWeight && (IsDigit(word.front()) || word.front() == '.')) {
            // The size, then perhaps a line height, then the families.
            const std::string_view size = word.substr(0, word.find('/'));
            if (word == size && rest.starts_with('/')) {
                rest = Trimmed(rest.substr(1));
                rest = rest.substr(std::min(rest.find_first_of(" \t\r\n"), rest.size()));
            }
            style.fontSize = ReadLength(size, style.fontSize, style.fontSize);
            style.fontFamily = Trimmed(rest);
            style.bold = bold;
            style.italic = italic;
            return;
        }
        italic |= word == "italic" || word == "oblique";
        bold |= word.starts_with("bold") || (isWeight && LeadingNumber(word) >= 600.0);
    }
    // A font of the system's own, or a size by name.
    _builder.Skip("font");
}

void Cascade::ApplyPaint(std::string_view value, Style::Paint& paint) const
{
    using Kind = Style::Paint::Kind;

    Scanner scanner(value);
    if (scanner.Accept("url(")) {
        _builder.Skip("gradient or pattern");
        scanner.Until(')');
        value = Trimmed(scanner.Rest());
    }

    if (value.empty() || value == "none" || IsTransparent(value))
        paint.kind = Kind::None;
    else if (Lowered(value) == "currentcolor")
        paint.kind = Kind::CurrentColor;
    else if (const std::optional<KOVColor> color = ReadColor(value))
        paint = {Kind::Plain, *color, paint.transparent};
    else
        _builder.Skip(value);
}

} // namespace host::svg
