#pragma once

#include "files/LightXml.h"
#include "readers/ImageBuilder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

namespace host::svg {

using Element = KOVLightXmlElementItf;

/// The properties that children inherit. Lengths are in the user units of the element that draws.
struct Style
{
    struct Paint
    {
        enum class Kind
        {
            None,
            Plain,
            CurrentColor
        } kind = Kind::None;
        KOVColor color;
        bool transparent = false;
    };

    Paint fill{Paint::Kind::Plain};
    Paint stroke;
    KOVColor color;
    double strokeWidth = 1;
    KOVPrintLineAttribute dashes = KOVPrintLineAttribute::Solid;
    std::string_view fontFamily;
    double fontSize = 16;
    bool bold = false;
    bool italic = false;
    Across anchor = Across::Left;
    Up baseline = Up::Base;
    bool visible = true;

    /// Nothing when the paint leaves no mark.
    std::optional<KOVColor> ColorOf(const Paint& paint) const;
};

/// Decides each element's style from its attributes, the document's style sheets and its `style`.
/// Of selectors it knows an element's name, `.class`, `name.class` and `#id`.
class Cascade
{
public:
    explicit Cascade(ImageBuilder& builder) : _builder(builder) {}

    /// The text must outlive the cascade.
    void AddStyleSheet(std::string_view text);
    /// Nothing for an element that is not displayed. Lengths in percent refer to `diagonal`.
    std::optional<Style> StyleOf(const Element& element, Style inherited, double diagonal) const;

private:
    using Declarations = std::map<std::string_view, std::string_view>;

    /// Names what an at-rule, from its @ on, would have set.
    void SkipAtRule(std::string_view rule);

    Declarations DeclarationsOf(const Element& element) const;
    void Apply(std::string_view property, std::string_view value, Style& style, double diagonal) const;
    void ApplyPaint(std::string_view value, Style::Paint& paint) const;
    /// The shorthand: style, variant, weight and stretch in any order, the size, a line height, the families.
    void ApplyFont(std::string_view value, Style& style) const;

    /// A selector of a rule in a style sheet, found again in the sheet's text: its rule, how far before the rule's
    /// declarations it starts, and its length.
    struct Selector
    {
        std::uint32_t rule;
        std::uint32_t before;
        std::uint32_t length;
    };
    std::string_view TextOf(const Selector& selector) const;
    std::string_view BodyOf(std::uint32_t rule) const;
    /// Once the sheets are read, the selectors go in the order of their texts, each in the order of its rules.
    void SortSelectors() const;

    ImageBuilder& _builder;
    /// Where the declarations of each rule that sets what is read start, in the order of the sheets. They end at the
    /// rule's closing brace.
    std::deque<const char*> _rules;
    mutable std::deque<Selector> _selectors;
    mutable bool _sorted = true;
};

} // namespace host::svg
