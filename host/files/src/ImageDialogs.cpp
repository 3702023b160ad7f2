/*
 * Two dialogs about images: one turns and mirrors a pixel image, the other shows the name, size
 * and further text of a vector image. In the first, each button makes a new image from the current
 * one and hands it to Edit, which either takes it over or records the failure. The image given by
 * the caller is never changed.
 */
#include "files/ImageDialogs.h"

#include "system/Catalog.h"
#include "system/Strings.h"

namespace {

// The unit is fixed in the text, so both sides must come in millimetres.
KOVUnicodeString SizeText(double width, double height)
{
    return KOVText::BuildTrimmed(width, 3) + " x " + KOVText::BuildTrimmed(height, 3) + " mm";
}

} // namespace

KOVMMediaImageDlgEdit::KOVMMediaImageDlgEdit(KOVDialog* parent, const KOVUnicodeString& title,
                                             std::shared_ptr<const KOVPixelImage> image, int /*style*/)
    : KOVDlgDialog(parent, "KOVMMediaImageDlgEdit"), _image(std::move(image))
{
    SetTitle(title);
    _size = new KOVDlgLabel(this, "Pixels");
    // ShowSize writes to the label made just before, so the label has to exist first.
    ShowSize();
    _failure = new KOVDlgLabel(this, "Failure");
    _failure->SetVisibility(false);
    auto* rotate = new KOVDlgPushButton(this, "Rotate");
    auto* mirror = new KOVDlgPushButton(this, "Mirror");
    // The image is looked up at the press, not now, so edits build on each other: two presses turn
    // it by half. Without an image the null result takes the failure path in Edit.
    AddAnalyseNotificationCB(rotate, rotate->GetPushBActivateNotification(),
                             [this](KOVCommand*, KOVNotification*) { Edit(_image ? _image->Rotated() : nullptr, 1); });
    AddAnalyseNotificationCB(mirror, mirror->GetPushBActivateNotification(),
                             [this](KOVCommand*, KOVNotification*) { Edit(_image ? _image->Mirrored() : nullptr, 0); });
}

void KOVMMediaImageDlgEdit::Edit(std::shared_ptr<KOVPixelImage> edited, int quarterTurns)
{
    if (!edited) {
        // The edits that follow would start from an image that is not the one asked for.
        _failed = true;
        _failure->SetTitle(KOVMsgCatalog::BuildMessage(ClassName(), "EditFailed"));
        _failure->SetVisibility(true);
        return;
    }
    _image = std::move(edited);
    // The sum is not reduced: four turns leave 4, not 0. Mirroring adds nothing, so the count
    // doesn't tell whether a turn came before or after it.
    _quarterTurns += quarterTurns;
    ShowSize();
}

void KOVMMediaImageDlgEdit::ShowSize()
{
    if (_image)
        _size->SetTitle(KOVText::BuildFromNum(_image->size.columns) + " x " + KOVText::BuildFromNum(_image->size.rows) +
                        " pixels");
}

KOVVectorImageDlgInfo::KOVVectorImageDlgInfo(KOVDialog* parent, const KOVUnicodeString& title,
                                             std::shared_ptr<const KOVVectorImage> image,
                                             const KOVUnicodeString& extraText, int /*style*/)
    : KOVDlgDialog(parent, "KOVVectorImageDlgInfo", KOVDlgButtons::None)
{
    SetTitle(title);
    (new KOVDlgLabel(this, "Name"))->SetTitle(title);
    // The labels for size and information are made just when there is something to put in them.
    if (image)
        (new KOVDlgLabel(this, "Size"))->SetTitle(SizeText(image->width, image->height));
    if (!extraText.empty())
        (new KOVDlgLabel(this, "Information"))->SetTitle(extraText);
}
