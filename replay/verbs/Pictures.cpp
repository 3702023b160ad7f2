#include "Refusal.h"
#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Pictures.h"
#include "files/PixelImage.h"
#include "files/VectorImage.h"

namespace replay {

namespace {

std::shared_ptr<const KOVImage> OpenPicture(const std::string& path)
{
    switch (KOVImage::IsValidFile(path)) {
    case KOVImage::Type::Pixel:
        return KOVPixelImage::CreateFromFile(path);
    case KOVImage::Type::Vector:
        return KOVVectorImage::CreateFromFile(path);
    case KOVImage::Type::None:
        break;
    }
    return nullptr;
}

void Picture(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::string file = words.Word("FILE");
    const KOVMathPoint2D centre = words.Point();
    std::optional<KOVMathVector2D> size;
    if (words.Take("size")) {
        const double width = words.Positive("the width");
        size = KOVMathVector2D{width, words.Positive("the height")};
    }
    const bool keepRatio = words.Take("keep-ratio");
    const std::string path = file.starts_with('/') ? file : user.folder + '/' + file;
    user.Declare([&] {
        const std::shared_ptr<const KOVImage> image = OpenPicture(path);
        if (!image)
            throw Refusal("'" + file +
                          "' is no picture that can be read; expected a PNG, JPEG, BMP or TIFF image, or "
                          "an SVG, CGM, HPGL or PostScript drawing");
        const KOVIDrwAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        const KOVIDrwPicture_var picture = image->GetType() == KOVImage::Type::Pixel
                                               ? factory->CreatePixelPicture(image, centre)
                                               : factory->CreateVectorPicture(image, centre);
        if (!picture)
            throw Refusal("the picture lies beyond the bounds of a drawing; expected a place within them");
        if (size)
            picture->SetSize(size->x, size->y);
        picture->SetAspectRatioLock(keepRatio);
        user.Name(name, picture);
    });
}

void Embedded(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D corner = words.Point();
    const double width = words.Positive("the width");
    const double height = words.Positive("the height");
    user.Declare([&] {
        const KOVIOleInsertedObject_var object =
            KOVDrwInsertedObjects::Insert(KOVDftEditorToolbox::GetActiveWorkingView(), name, corner, width, height);
        if (!object)
            throw Refusal("the object can't be inserted there; expected a place within the bounds of a drawing");
        user.Name(name, object);
    });
}

const bool added = AddVerbs({
    {"picture NAME FILE X Y [size W H] [keep-ratio]", Picture},
    {"embedded NAME X Y WIDTH HEIGHT", Embedded},
});

} // namespace

} // namespace replay
