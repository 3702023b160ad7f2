#include "files/VectorImage.h"
#include "visualisation/Representation.h"

// The fuzzers read vector images and never show them: what draws one needs the viewer's representations and the
// picture files, which are not theirs to fuzz, so their library holds this in its place.
std::string KOVVectorImage::GetFormatName() const
{
    return format;
}

KOVHandle<KOVRep> KOVVectorImage::BuildRep(const KOVMathTransformation2D& /*placement*/) const
{
    return {};
}
