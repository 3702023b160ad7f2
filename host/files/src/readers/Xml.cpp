#include "readers/Xml.h"

#include "files/FileError.h"
#include "readers/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace host {
namespace {

constexpr int MaxNesting = 200;

KOVLightXmlElementItf Convert(pugi::xml_node node, int depth)
{
    KOVLightXmlElementItf element{.name = ToUtf8(node.name())};
    if (depth > MaxNesting)
        throw KOVFileError{KOVFileFault::TooComplex, element.name};

    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), ToUtf8(attribute.value()));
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
