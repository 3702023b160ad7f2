/*
 * Opens picture files, measures the images they hold and tells whether a picture may be handled in
 * its view. The functions share no state and need no order of calls.
 */
#include "KOVPictureServices.h"

#include "drawing/Model.h"
#include "drawing/Views.h"
#include "files/PixelImage.h"
#include "files/VectorImage.h"
#include "system/Check.h"

std::shared_ptr<const KOVImage> KOVPictureServices::Open(const KOVUnicodeString& path)
{
    // A Pixel file whose loading gives null is not the end: control goes on to the vector test,
    // and null comes back when that fails too.
    if (KOVImage::IsValidFile(path) == KOVImage::Type::Pixel)
        if (std::shared_ptr<const KOVImage> image = KOVPixelImage::CreateFromFile(path))
            return image;
    if (KOVImage::IsValidFile(path) == KOVImage::Type::Vector)
        return KOVVectorImage::CreateFromFile(path);
    return nullptr;
}

KOVMathVector2D KOVPictureServices::SizeOf(const KOVImage& image)
{
    // 200 columns with a pixel.x of 0.25 make a width of 50.
    if (const auto* pixels = dynamic_cast<const KOVPixelImage*>(&image))
        return {KOVSinglePrecision(pixels->size.columns * pixels->pixel.x),
                KOVSinglePrecision(pixels->size.rows * pixels->pixel.y)};
    const auto* vector = dynamic_cast<const KOVVectorImage*>(&image);
    return vector ? KOVMathVector2D{KOVSinglePrecision(vector->width), KOVSinglePrecision(vector->height)}
                  : KOVMathVector2D();
}

KOVBaseUnknown_var KOVPictureServices::OutsideGeneratedViews(KOVBaseUnknown* picture)
{
    const KOVISpecObject_var feature = picture;
    if (!KOV_CHECK_HANDLE(feature))
        return {};
    // A father that is no view leaves this null, and the picture is then returned.
    const KOVIView_var view = feature->GetFather();
    return view && !view->IsInteractive() ? KOVBaseUnknown_var() : KOVBaseUnknown_var(feature);
}
