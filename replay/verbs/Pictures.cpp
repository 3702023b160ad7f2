/*
 * Registers the script verbs that put a picture from a file or an embedded object into the active
 * view. A handler reads its words first, then makes and names the object inside User::Declare.
 * What cannot be made ends in a Refusal that says what was expected, and the name is given only
 * after those checks have passed.
 */
#include "Refusal.h"
#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "drawing/Pictures.h"
#include "files/PictureFile.h"
#include "system/Log.h"
#include "system/Strings.h"

namespace replay {

namespace {

/// A side of a picture or an object: shorter than a drawing's least length, it would leave no area.
double Side(Words& words, const std::string& what)
{
    const double side = words.Positive(what);
    // The bounds come from the drawing's tolerances: a side equal to the least length is accepted,
    // one equal to the infinite length is not.
    const double least = GetDrwTolerance(KOVDrwTolerance::Length);
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    const std::string expected =
        "; expected at least " + KOVText::BuildTrimmed(least, 3) + " and less than " + KOVText::BuildTrimmed(bound, 0);
    if (side < least)
        throw Refusal(what + " leaves no area" + expected);
    if (side >= bound)
        throw Refusal(what + " is larger than a drawing" + expected);
    return side;
}

void Picture(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::string file = words.Word("FILE");
    const KOVMathPoint2D centre = words.Point();
    std::optional<KOVMathVector2D> size;
    if (words.Take("size")) {
        const double width = Side(words, "the width");
        size = KOVMathVector2D{width, Side(words, "the height")};
    }
    const bool keepRatio = words.Take("keep-ratio");
    // A file name without a leading slash is looked up in the user's folder: "a.png" with the
    // folder "/s" becomes "/s/a.png".
    const std::string path = file.starts_with('/') ? file : user.folder + '/' + file;
    user.Declare([&] {
        const KOVPictureFile read = KOVPictureFile::Read(path);
        // Asked before the image, so that a failure the reader can name is reported in its own
        // words and not as an unknown format.
        if (!read.failure.empty())
            throw Refusal(read.failure);
        if (!read.image)
            throw Refusal("'" + file +
                          "' is no picture that can be read; expected a PNG, JPEG, BMP or TIFF image, or "
                          "an SVG, CGM, HPGL or PostScript drawing");
        // As the import does, the user is told what of the file was not read.
        if (!read.losses.empty())
            KOVLog::Get().Show(read.losses);
        const KOVIDrwAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        // An image of any type other than Pixel goes in as a vector picture.
        const KOVIDrwPicture_var picture = read.image->GetType() == KOVImage::Type::Pixel
                                               ? factory->CreatePixelPicture(read.image, centre)
                                               : factory->CreateVectorPicture(read.image, centre);
        // The null test comes first because SetSize is called on the picture. Without "size" the
        // picture keeps the size it was created with.
        if (!picture || (size && !Succeeded(picture->SetSize(size->x, size->y))))
            throw Refusal("the picture lies beyond the bounds of a drawing; expected a place and a size within them");
        picture->SetAspectRatioLock(keepRatio);
        user.Name(name, picture);
    });
}

void Embedded(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D corner = words.Point();
    // Width and height are read in two statements, because as arguments of one call the height
    // might be taken first.
    const double width = Side(words, "the width");
    const double height = Side(words, "the height");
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
