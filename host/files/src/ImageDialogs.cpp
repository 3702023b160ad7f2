#include "files/ImageDialogs.h"

#include "system/Strings.h"

namespace {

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
    ShowSize();
    auto* rotate = new KOVDlgPushButton(this, "Rotate");
    auto* mirror = new KOVDlgPushButton(this, "Mirror");
    AddAnalyseNotificationCB(rotate, rotate->GetPushBActivateNotification(),
                             [this](KOVCommand*, KOVNotification*) { Edit(_image ? _image->Rotated() : nullptr); });
    AddAnalyseNotificationCB(mirror, mirror->GetPushBActivateNotification(),
                             [this](KOVCommand*, KOVNotification*) { Edit(_image ? _image->Mirrored() : nullptr); });
}

void KOVMMediaImageDlgEdit::Edit(std::shared_ptr<KOVPixelImage> edited)
{
    // A picture whose pixels can't be decoded stays as it was.
    if (edited)
        _image = std::move(edited);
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
    if (image)
        (new KOVDlgLabel(this, "Size"))->SetTitle(SizeText(image->width, image->height));
    if (!extraText.empty())
        (new KOVDlgLabel(this, "Information"))->SetTitle(extraText);
}
