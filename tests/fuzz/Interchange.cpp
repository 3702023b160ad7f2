// The interchange file as its import reads it: the XML, then each view's values and the SVG of its geometry.

#include "files/Interchange.h"
#include "Require.h"
#include "readers/Svg.h"

#include <cmath>
#include <cstdint>

namespace {

void Require(const KOVMathPlane& plane)
{
    const KOVMathVector normal = plane.Normal();
    if (!std::isfinite(plane.origin.x + plane.origin.y + plane.origin.z) || std::abs(normal.Norm() - 1) > 1e-9)
        std::abort();
}

void ReadView(const KOVLightXmlElementItf& view)
{
    for (const KOVLightXmlElementItf& child : view.children) {
        if (child.name == "drwg:Position") {
            if (const auto position = KOVKelvoLightTranslatorServices::TranslateKelvo2DPoint(child))
                fuzz::Require(*position);
        } else if (child.name == "drwg:Plane") {
            if (const auto plane = KOVKelvoLightTranslatorServices::TranslateKelvoPlane(child))
                Require(*plane);
        }
    }
    if (const KOVLightXmlElementItf* geometry = view.FirstChild("drwg:View2DGeometry")) {
        try {
            fuzz::Require(host::ReadSvgFragment(*geometry));
        } catch (const KOVFileError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<KOVLightXmlElementItf> root =
        KOVLightXmlParser::Parse({reinterpret_cast<const char*>(data), size});
    if (!root || root->name != "drwg:Drawing")
        return 0;
    for (const KOVLightXmlElementItf& sheet : root->children)
        for (const KOVLightXmlElementItf& view : sheet.children)
            ReadView(view);
    return 0;
}
