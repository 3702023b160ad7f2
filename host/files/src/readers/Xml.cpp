#include "readers/Xml.h"

#include "files/FileError.h"
#include "readers/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

namespace host {
namespace {

constexpr int MaxNesting = 200;
/// As many as a drawing takes primitives: a document of more is refused before it is held.
constexpr std::size_t MaxElements = 1'000'000;

/// The start tags, outside comments, character data, processing instructions and declarations. In well-formed XML
/// no other '<' stands in an attribute or a text.
std::size_t CountElements(std::string_view bytes)
{
    constexpr std::pair<std::string_view, std::string_view> passedOver[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    std::size_t count = 0;
    for (std::size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at + 1)) {
        const std::string_view rest = bytes.substr(at);
        const auto skipped =
            std::ranges::find_if(passedOver, [&](const auto& pair) { return rest.starts_with(pair.first); });
        if (skipped != std::end(passedOver))
            at = std::min(bytes.find(skipped->second, at + skipped->first.size()), bytes.size() - 1);
        else if (rest.size() > 1 && rest[1] != '/')
            ++count;
    }
    return count;
}

std::size_t CountOf(const auto& range)
{
    return static_cast<std::size_t>(std::distance(range.begin(), range.end()));
}

/// Each list is given its size before it is filled, so that a large document is held with nothing to spare.
KOVLightXmlElementItf Convert(pugi::xml_node node, int depth)
{
    KOVLightXmlElementItf element{.name = ToUtf8(node.name())};
    if (depth > MaxNesting)
        throw KOVFileError{KOVFileFault::TooComplex, element.name};

    element.attributes.reserve(CountOf(node.attributes()));
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), ToUtf8(attribute.value()));
    element.children.reserve(static_cast<std::size_t>(
        std::count_if(node.children().begin(), node.children().end(),
                      [](pugi::xml_node child) { return child.type() == pugi::node_element; })));
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, depth + 1));
        else
            (element.children.empty() ? element.text : element.children.back().tail) += ToUtf8(child.value());
    }
    return element;
}

KOVFileFault FaultOf(const pugi::xml_parse_result& result, const pugi::xml_document& document, std::string_view bytes)
{
    if (result.status == pugi::status_out_of_memory)
        return KOVFileFault::TooComplex;
    if (!document.document_element())
        return KOVFileFault::WrongFormat;
    // A document that was cut goes wrong in its last tag at the earliest.
    const auto offset = static_cast<std::size_t>(result.offset);
    return bytes.find('>', offset + 1) == std::string_view::npos ? KOVFileFault::Truncated : KOVFileFault::Corrupt;
}

} // namespace

KOVLightXmlElementItf ReadXml(std::string_view bytes)
{
    if (CountElements(bytes) > MaxElements)
        throw KOVFileError{KOVFileFault::TooComplex};
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw KOVFileError{FaultOf(result, document, bytes)};
    return Convert(document.document_element(), 0);
}

} // namespace host

std::string_view KOVLightXmlElementItf::Attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes)
        if (key == attributeName)
            return value;
    return {};
}

const KOVLightXmlElementItf* KOVLightXmlElementItf::FirstChild(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &KOVLightXmlElementItf::name);
    return found == children.end() ? nullptr : &*found;
}

std::string_view KOVLightXmlElementItf::LocalName() const
{
    const std::size_t colon = name.find(':');
    return std::string_view(name).substr(colon == std::string::npos ? 0 : colon + 1);
}

std::unique_ptr<KOVLightXmlElementItf> KOVLightXmlParser::Parse(std::string_view bytes)
{
    try {
        return std::make_unique<KOVLightXmlElementItf>(host::ReadXml(bytes));
    } catch (const KOVFileError&) {
        return nullptr;
    }
}
