#include "KOVPictureServices.h"

#include "drawing/Model.h"
#include "drawing/Views.h"
#include "files/PixelImage.h"
#include "files/VectorImage.h"

std::shared_ptr<const KOVImage> KOVPictureServices::Open(const KOVUnicodeString& path)
{
    if (KOVImage::IsValidFile(path) == KOVImage::Type::Pixel)
        if (std::shared_ptr<const KOVImage> image = KOVPixelImage::CreateFromFile(path))
            return image;
    if (KOVImage::IsValidFile(path) == KOVImage::Type::Vector)
        return KOVVectorImage::CreateFromFile(path);
    return nullptr;
}

KOVMathVector2D KOVPictureServices::SizeOf(const KOVImage& image)
{
    if (const auto* pixels = dynamic_cast<const KOVPixelImage*>(&image))
        return {static_cast<double>(static_cast<float>(pixels->size.columns * pixels->pixel.x)),
                static_cast<double>(static_cast<float>(pixels->size.rows * pixels->pixel.y))};
    const auto* vector = dynamic_cast<const KOVVectorImage*>(&image);
    return vector ? KOVMathVector2D{static_cast<double>(static_cast<float>(vector->width)),
                                    static_cast<double>(static_cast<float>(vector->height))}
                  : KOVMathVector2D();
}

bool KOVPictureServices::IsInGeneratedView(const KOVBaseUnknown_var& feature)
{
    const KOVISpecObject_var object = feature;
    const KOVIView_var view = object ? object->GetFather() : nullptr;
    return view && !view->IsInteractive();
}
