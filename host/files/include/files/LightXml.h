#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An element of an XML document, with all that is under it. Names keep their prefix; texts are UTF-8.
struct KOVLightXmlElementItf
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<KOVLightXmlElementItf> children;
    /// The characters before the first child.
    std::string text;
    /// The characters between this element's end and the next tag.
    std::string tail;

    /// Empty when the attribute is absent.
    std::string_view Attribute(std::string_view attributeName) const;
    const KOVLightXmlElementItf* FirstChild(std::string_view childName) const;
    std::string_view LocalName() const;
};

/// Reads XML. A DOCTYPE is passed over: no entity of its own is expanded, and nothing outside the bytes is opened.
class KOVLightXmlParser
{
public:
    /// The root element, or null when the bytes are not a well-formed document.
    static std::unique_ptr<KOVLightXmlElementItf> Parse(std::string_view bytes);
};
