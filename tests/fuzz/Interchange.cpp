// The interchange file as its import reads it: the XML, then each view's values and the SVG of its geometry.

#include "files/Interchange.h"
#include "Require.h"
#include "readers/Svg.h"

#include <cmath>
#include <cstdint>

namespace {

// A sum is finite only if each term is, because infinities of opposite sign add up to NaN, so one
// test covers all three coordinates of the origin. The normal has to be of unit length to within
// 1e-9.
void Require(const KOVMathPlane& plane)
{
    const KOVMathVector normal = plane.Normal();
    if (!std::isfinite(plane.origin.x + plane.origin.y + plane.origin.z) || std::abs(normal.Norm() - 1) > 1e-9)
        std::abort();
}

void ReadView(const KOVLightXmlElementItf& view)
{
    for (const KOVLightXmlElementItf& child : view.GetChildren()) {
        if (child.Name() == "drwg:Position") {
            if (const auto position = KOVKelvoLightTranslatorServices::TranslateKelvo2DPoint(child))
                fuzz::Require(*position);
        } else if (child.Name() == "drwg:Plane") {
            if (const auto plane = KOVKelvoLightTranslatorServices::TranslateKelvoPlane(child))
                Require(*plane);
        }
    }
    if (const auto geometry = view.FirstChild("drwg:View2DGeometry")) {
        // The reader refuses a bad fragment by throwing KOVFileError, which is an accepted answer
        // here. Another exception type would leave the function and end the run as a crash.
        try {
            fuzz::Require(host::ReadSvgFragment(*geometry));
        } catch (const KOVFileError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<KOVLightXmlDocument> document =
        KOVLightXmlParser::Parse({reinterpret_cast<const char*>(data), size});
    // Parse can answer null, so that is tested before Root() is reached. Input with another root
    // name ends here, before a view is read.
    if (!document || document->Root().Name() != "drwg:Drawing")
        return 0;
    for (const KOVLightXmlElementItf& sheet : document->Root().GetChildren())
        for (const KOVLightXmlElementItf& view : sheet.GetChildren())
            ReadView(view);
    return 0;
}
