/*
 * Checks the XML reader in three respects: what it makes of a document, how it refuses a bad one,
 * and how much heap it needs. Trees are compared as text through Outline, and faults by their
 * kind, line and element. The heap tests compare the bytes a document holds, and the peak while it
 * is read, with the size of the input; PeakToRead supplies the peak, and that check is left out
 * where it gives none.
 */
#include "HeapPeak.h"
#include "files/LightXml.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace {

/// The most heap that reading the bytes into a document takes at once, the reader's own work included, beside the
/// bytes; nothing where the heap can't be watched or the bytes are no document.
std::optional<std::size_t> PeakToRead(std::string_view bytes)
{
    bool read = false;
    // The document is a temporary that lives until GetFault has been asked, so the peak covers the
    // reader's passing work and the finished document together.
    const auto peak = HeapPeakOf([&] { read = !KOVLightXmlDocument(bytes).GetFault(); });
    return read ? peak : std::nullopt;
}

/// The element and all under it: "<name a=[value]>{text}<child>{}</>(tail)</>".
std::string Outline(const KOVLightXmlElementItf& element)
{
    std::string outline = "<" + std::string(element.Name());
    for (const auto& [name, value] : element.GetAttributes())
        outline += " " + std::string(name) + "=[" + std::string(value) + "]";
    outline += ">{" + std::string(element.Text()) + "}";
    // The text after a child belongs to that child as its tail, but the parent prints it, so what
    // follows the root appears nowhere in the outline.
    for (const KOVLightXmlElementItf& child : element.GetChildren())
        outline += Outline(child) + "(" + std::string(child.Tail()) + ")";
    return outline + "</>";
}

std::string OutlineOf(std::string_view bytes)
{
    const KOVLightXmlDocument document(bytes);
    // The fault has to be asked for first, as a document that failed has no tree to outline.
    return document.GetFault() ? "fault" : Outline(document.Root());
}

// Line ends become \n in text, while a line end or tab in an attribute becomes a space; a
// character reference such as &#10; keeps its line feed. A reference that names no permitted
// character stays as it was typed. &#4294967361; is 2^32 + 65 and would turn into "A" if the
// number were allowed to wrap.
TEST(Xml, WhatIsReadIsTheTextThatTheFileMeans)
{
    using namespace std::string_literals;
    // Inputs with zero bytes carry the s suffix, since a plain literal would end at the first
    // zero. The byte E9 that is not valid UTF-8 is read as Latin-1 beside a valid two-byte é, but
    // under a declared ISO-8859-1 the same two bytes C3 A9 are two characters. UTF-16 is
    // recognised by its mark or, without one, by the zero before the first bracket.
    const std::pair<std::string, std::string> cases[] = {
        {"<a x='1' y = \"2\"><b/>t<c>u</c>v</a>", "<a x=[1] y=[2]>{}<b>{}</>(t)<c>{u}</>(v)</>"},
        {"<a>1 &lt; 2 &amp;&amp; &quot;&apos;&gt; &#65;&#x42;&#x1F600; &nbsp; &#12x; &#;</a>",
         "<a>{1 < 2 && \"'> AB\U0001F600 &nbsp; &#12x; &#;}</>"},
        {"<a>x<!-- <b/> -->y<![CDATA[<b/> &amp;]]>z<?pi <b/> ?>w<b/></a>", "<a>{xy<b/> &amp;zw}<b>{}</>()</>"},
        {"<a>\r\nx\ry\r\n<b/>\r\n</a>", "<a>{\nx\ny\n}<b>{}</>(\n)</>"},
        {"<a v='a\r\nb\tc\nd&#10;e' w='&amp;'/>", "<a v=[a b c d\ne] w=[&]>{}</>"},
        {"<a x='1' x='2' q='\"' r=\"'\" s='<>'/>", "<a x=[1] x=[2] q=[\"] r=[\'] s=[<>]>{}</>"},
        {"<?xml version='1.0'?>\n<!DOCTYPE a PUBLIC 'x>' \"y\" [\n<!ENTITY e 'z>'>\n<!-- > -->\n<?p >?>"
         "<![IGNORE[ <!ENTITY f '>'> ]]>\n]>\n<a>&e;</a>",
         "<a>{&e;}</>"},
        {"\xEF\xBB\xBF<s:a xmlns:s='u'><s:b/></s:a>", "<s:a xmlns:s=[u]>{}<s:b>{}</>()</>"},
        {"<a>caf\xE9 \xC3\xA9\x01\x7F</a>", "<a>{caf\u00E9 \u00E9}</>"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a t='\xE9'>\xC3\xA9</a>", "<a t=[\u00E9]>{\u00C3\u00A9}</>"},
        {"\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s, "<a>{\u00E9}</>"},
        {"\0<\0a\0/\0>"s, "<a>{}</>"},
        {"  top <a>in</a> after <b/> <!-- -->", "<a>{in}</>"},
        {"<a\n\tx\n=\n'1'\n/>", "<a x=[1]>{}</>"},
        {"<a p='1' q='&amp;' r='2' s='x&#65;' t='3'/>", "<a p=[1] q=[&] r=[2] s=[xA] t=[3]>{}</>"},
        {"<a>&#xD800;&#xDFFF; &#x110000; &#99999999999; &#4294967361; &#0; &#xFFFE; &#x10FFFF;</a>",
         "<a>{&#xD800;&#xDFFF; &#x110000; &#99999999999; &#4294967361; &#0; &#xFFFE; \U0010FFFF}</>"},
        {"<?xml version='1.0' encoding='latin1'?><a>plain</a>", "<a>{plain}</>"}};
    for (const auto& [bytes, outline] : cases)
        EXPECT_EQ(OutlineOf(bytes), outline) << bytes;

    // Looking up a child by name gives the first match or nothing, and an attribute that isn't
    // there reads as empty.
    const KOVLightXmlDocument document("<a><b id='1'/><c/><b id='2'/></a>");
    EXPECT_EQ(document.Root().FirstChild("b")->Attribute("id"), "1");
    EXPECT_EQ(document.Root().GetChildren().size(), 3u);
    EXPECT_FALSE(document.Root().FirstChild("d"));
    EXPECT_EQ(document.Root().FirstChild("c")->Attribute("id"), "");

    // A value that needs decoding between two that don't must leave its neighbours readable and
    // the count of attributes right.
    const KOVLightXmlDocument mixed("<a p='1' q='&lt;' r='2'/>");
    EXPECT_EQ(mixed.Root().Attribute("q"), "<");
    EXPECT_EQ(mixed.Root().Attribute("r"), "2");
    EXPECT_EQ(std::ranges::distance(mixed.Root().GetAttributes()), 3);
}

TEST(Xml, WhatIsNotWellFormedIsRefusedWithItsLine)
{
    using enum KOVFileFault;
    using namespace std::string_literals;
    const std::tuple<std::string, KOVFileFault, int> cases[] = {{"", WrongFormat, 0},
                                                                {"Dear reader", WrongFormat, 0},
                                                                {"<!-- only -->", WrongFormat, 0},
                                                                {"<!DOCTYPE a [ <!ENTITY e 'x'> <a/>", WrongFormat, 0},
                                                                {"<a>\n<b>\n</a>", Corrupt, 3},
                                                                {"<a>\n</b>", Corrupt, 2},
                                                                {"<a>\r<b>\r\n\r</a>", Corrupt, 4},
                                                                {"<a/></a>", Corrupt, 1},
                                                                {"<a x='1'y='2'/>", Corrupt, 1},
                                                                {"<a x=1/>", Corrupt, 1},
                                                                {"<a x/>", Corrupt, 1},
                                                                {"<a>< b/></a>", Corrupt, 1},
                                                                {"<a><!x></a>", Corrupt, 1},
                                                                {"<a><!DOCTYPE a></a>", Corrupt, 1},
                                                                {"<a x='1>\n</a>", Corrupt, 1},
                                                                {"<a>\0</a>"s, Corrupt, 1},
                                                                {"<a>", Truncated, 0},
                                                                {"<a><b", Truncated, 0},
                                                                {"<a x='1", Truncated, 0},
                                                                {"<a><!-- ", Truncated, 0},
                                                                {"<a><![CDATA[ x", Truncated, 0},
                                                                {"<a><?p ", Truncated, 0},
                                                                {"<a></", Truncated, 0},
                                                                {"<a></a", Truncated, 0},
                                                                {"<a/><", Truncated, 0}};
    for (const auto& [bytes, fault, line] : cases) {
        const KOVLightXmlDocument document(bytes);
        ASSERT_TRUE(document.GetFault()) << bytes;
        EXPECT_EQ(document.GetFault()->fault, fault) << bytes;
        EXPECT_EQ(document.GetFault()->line, line) << bytes;
    }

    // Starting at -1 shows that Parse writes the line in both outcomes: 3 for the mismatched tag
    // and 0 on success.
    int line = -1;
    EXPECT_FALSE(KOVLightXmlParser::Parse("<a>\n\n<b></c></a>", &line));
    EXPECT_EQ(line, 3);
    EXPECT_TRUE(KOVLightXmlParser::Parse("<a/>", &line));
    EXPECT_EQ(line, 0);
}

TEST(Xml, TooManyElementsOrLevelsAreRefusedWhereTheyAreReached)
{
    // The root and 200 levels under it.
    std::string open;
    std::string close;
    for (int level = 0; level <= 200; ++level) {
        // Each level has its own name, so the name in the fault tells at which depth the reader
        // stopped.
        open += "<g" + std::to_string(level) + ">";
        close = "</g" + std::to_string(level) + ">" + close;
    }
    EXPECT_TRUE(KOVLightXmlParser::Parse(open + close));
    // This document is also cut off, with 100,000 characters after the last tag. The fault is
    // still the depth and not the missing end, so the reader stops at g201 itself.
    const KOVLightXmlDocument nested(open + "<g201>" + std::string(100'000, 'x'));
    ASSERT_TRUE(nested.GetFault());
    EXPECT_EQ(nested.GetFault()->fault, KOVFileFault::TooComplex);
    EXPECT_EQ(nested.GetFault()->element, "g201");

    // The root and a million children are one element over the limit, even when the document is
    // closed properly.
    std::string crowded = "<a>";
    for (int element = 0; element < 1'000'000; ++element)
        crowded += "<g/>";
    EXPECT_TRUE(KOVLightXmlParser::Parse(crowded + "</a>") == nullptr);
    // What comes after the element that is one too many is not read: here it isn't even well-formed.
    const KOVLightXmlDocument refused(crowded + "<g/>" + "</b>");
    ASSERT_TRUE(refused.GetFault());
    EXPECT_EQ(refused.GetFault()->fault, KOVFileFault::TooComplex);
}

/// A document of many small elements, which each cost the reader its own share.
std::string ManyElements(int count, std::string_view endOfLine, std::string_view text)
{
    std::string bytes = "<svg>";
    // The coordinates run through a grid 400 wide, so the start points differ from line to line
    // and the elements are not mere copies of each other.
    for (int index = 0; index < count; ++index)
        bytes += "<line x1='" + std::to_string(index % 400) + "' y1='" + std::to_string(index / 400) +
                 "' x2='5' y2='3'>" + std::string(text) + "</line>" + std::string(endOfLine);
    return bytes + "</svg>";
}

TEST(Xml, ADocumentIsHeldInLittleMoreThanItsBytes)
{
    // The bytes, what the document holds and what an import draws from it must stay within four times the file.
    std::string attributes = "<svg";
    std::string spaces = "<svg";
    for (int index = 0; index < 500'000; ++index) {
        attributes += " a='1'";
        spaces += " b='\t'";
    }
    // What a finished document holds and what reading it takes at the peak are bounded separately,
    // both as a multiple of the input size. They differ in the document with two long runs of
    // text, where the reader may use up to twice the bytes in passing but may keep no more than
    // their number. The declared encoding is allowed nothing extra, as the content is plain ASCII.
    const struct
    {
        std::string bytes;
        double mostHeldPerByte;
        double mostAtPeakPerByte;
    } cases[] = {
        {ManyElements(100'000, "\n", ""), 0.5, 0.5},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + ManyElements(100'000, "\n", ""), 0.5, 0.5},
        {ManyElements(100'000, "\r\n", "a &amp; b"), 1, 1},
        {"<svg>" + std::string(2'000'000, ' ') + "<g/>\n<g/>&amp;" + std::string(2'000'000, 'x') + "</svg>", 1, 2},
        {attributes + "/>", 0.01, 0.01},
        {spaces + "/>", 1.5, 1.5}};
    for (const auto& [bytes, mostHeldPerByte, mostAtPeakPerByte] : cases) {
        const auto size = static_cast<double>(bytes.size());
        const KOVLightXmlDocument document(bytes);
        ASSERT_FALSE(document.GetFault());
        EXPECT_LE(static_cast<double>(document.HeldBytes()), mostHeldPerByte * size) << bytes.substr(0, 80);
        // The document is read a second time for the peak, because the first reading was not
        // watched.
        if (const auto peak = PeakToRead(bytes)) {
            EXPECT_LE(static_cast<double>(*peak), mostAtPeakPerByte * size) << bytes.substr(0, 80);
        }
    }

    // As many of the smallest elements as a document may hold, each but the first with something of its own to decode.
    const struct
    {
        std::string_view element;
        double mostPerByte;
    } smallest[] = {{"<g/>\n", 3}, {"<g/>\r\n", 3}, {"<g/>\r", 3}, {"<g/>&lt;", 2}, {"<g a='&amp;'/>", 2}};
    // With elements this small the bound is tight in absolute terms: three times the 5 bytes of
    // <g/> and a line feed leaves 15 bytes for each element. The root brings the count to 999,991,
    // just under the limit.
    for (const auto& [element, mostPerByte] : smallest) {
        std::string bytes = "<svg>";
        for (int index = 0; index < 999'990; ++index)
            bytes += element;
        bytes += "</svg>";
        const auto size = static_cast<double>(bytes.size());
        const KOVLightXmlDocument document(bytes);
        ASSERT_FALSE(document.GetFault());
        EXPECT_LE(static_cast<double>(document.HeldBytes()), mostPerByte * size) << element;
        if (const auto peak = PeakToRead(bytes)) {
            EXPECT_LE(static_cast<double>(*peak), mostPerByte * size) << element;
        }
    }
}

} // namespace
