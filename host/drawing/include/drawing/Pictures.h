#pragma once

#include "drawing/SpecAttributes.h"
#include "geometry/Math.h"
#include "system/Object.h"
#include "visualisation/Image.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

KOV_HANDLE(KOVIDibPicture);
KOV_HANDLE(KOVIDrwImageBase);
KOV_HANDLE(KOVIDrwPicture);
KOV_HANDLE(KOVIOleInsertedObject);
KOV_HANDLE(KOVIView);
KOV_HANDLE(KOVIYimPictureModelListener);
KOV_HANDLE(KOVIYimPictureModelObservable);

/// What holds a picture: its size in its view's units, and the image shown in it.
class KOVIDrwImageBase : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwImageBase);

    virtual KOVResult GetSize(double& width, double& height) const = 0;
    /// Never null for a picture that exists.
    virtual std::shared_ptr<const KOVImage> GetImage() const = 0;
};

/// A picture of a view: its centre, its size and its four margins in the view's units, upright in the view.
class KOVIDrwPicture : public KOVIDrwImageBase
{
    KOV_INTERFACE(KOVIDrwPicture);

    virtual KOVMathPoint2D GetPosition() const = 0;
    virtual KOVResult SetPosition(KOVMathPoint2D centre) = 0;
    virtual KOVResult SetSize(double width, double height) = 0;
    /// Whether a change of size must keep its width over its height.
    virtual bool GetAspectRatioLock() const = 0;
    virtual void SetAspectRatioLock(bool locked) = 0;
    /// Bottom, top, right and left.
    virtual std::array<double, 4> GetMargins() const = 0;
    virtual KOVResult SetMargins(const std::array<double, 4>& margins) = 0;
};

/// The frame of a picture, in its view's coordinates.
class KOVIDibPicture : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDibPicture);

    /// Bottom left, bottom right, top right, top left.
    virtual std::array<KOVMathPoint2D, 4> GetCorners() const = 0;
};

/// Hears every change of a picture, undo and redo included, once it has been made.
class KOVIYimPictureModelListener : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIYimPictureModelListener);

    /// Its position, size or margins.
    virtual KOVResult OnPictureMoved() = 0;
    /// Its image.
    virtual KOVResult OnImageChanged() = 0;
};

/// Tells its listeners of its changes. It holds them weakly.
class KOVIYimPictureModelObservable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIYimPictureModelObservable);

    virtual void AddListener(KOVIYimPictureModelListener* listener) = 0;
    virtual void RemoveListener(KOVIYimPictureModelListener* listener) = 0;
};

/// An object of another program placed in a view. No program runs in it here: it shows its frame and its name.
class KOVIOleInsertedObject : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIOleInsertedObject);

    /// The lower left corner, in its view's coordinates, and the size, upright on the sheet.
    virtual KOVMathBox2D GetFrame() const = 0;
};

namespace KOVDrwInsertedObjects {

/// Whether an object can stand there in a drawing, in its view's units: its corner within the bounds of a drawing, and
/// each side at least a drawing's least length and less than its bounds.
bool IsPlaceable(KOVMathPoint2D corner, double width, double height);
/// An object of that name in the view, its lower left corner at a point of the view, of that size upright on the
/// sheet, in the view's units; empty when it can't be made there or can't stand there.
KOVIOleInsertedObject_var Insert(const KOVIView_var& view, const KOVUnicodeString& name, KOVMathPoint2D corner,
                                 double width, double height);

} // namespace KOVDrwInsertedObjects
