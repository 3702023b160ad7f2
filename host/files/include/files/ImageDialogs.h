#pragma once

#include "dialog/Controls.h"
#include "files/PixelImage.h"
#include "files/VectorImage.h"

#include <memory>

/// Edits a copy of a raster picture: the buttons "Rotate" (a quarter turn counter-clockwise) and "Mirror" (left to
/// right) change the copy, which OK leaves for the caller to take; Cancel leaves it unused. An edit that can't be made
/// is said on the panel, in the label "Failure", and the copy is no longer the image asked for.
class KOVMMediaImageDlgEdit : public KOVDlgDialog
{
    KOV_HOST_CLASS(KOVMMediaImageDlgEdit, KOVDlgDialog);

    /// A style word that this panel has no use for is kept and ignored.
    KOVMMediaImageDlgEdit(KOVDialog* parent, const KOVUnicodeString& title, std::shared_ptr<const KOVPixelImage> image,
                          int style);

    /// The image as edited so far.
    std::shared_ptr<const KOVPixelImage> GetImage() const { return _image; }
    /// Whether an edit could not be made.
    bool HasFailed() const { return _failed; }
    /// Whether the image stands a quarter turn, or three, from the one given: its width and height are swapped.
    bool IsTurnedAQuarter() const { return _quarterTurns % 2 == 1; }

private:
    void Edit(std::shared_ptr<KOVPixelImage> edited, int quarterTurns);
    void ShowSize();

    std::shared_ptr<const KOVPixelImage> _image;
    KOVDlgLabel* _size = nullptr;
    KOVDlgLabel* _failure = nullptr;
    int _quarterTurns = 0;
    bool _failed = false;
};

/// Tells the name and size of a vector picture. It has no button: only its window's close box ends it.
class KOVVectorImageDlgInfo : public KOVDlgDialog
{
    KOV_HOST_CLASS(KOVVectorImageDlgInfo, KOVDlgDialog);

    KOVVectorImageDlgInfo(KOVDialog* parent, const KOVUnicodeString& title, std::shared_ptr<const KOVVectorImage> image,
                          const KOVUnicodeString& extraText, int style);
};
