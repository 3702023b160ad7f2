#pragma once

#include "drawing/Model.h"
#include "frame/Acquisition.h"

KOV_HANDLE(KOVIDftViewPositioning);
KOV_HANDLE(KOVIDrawing);
KOV_HANDLE(KOVISheet);

enum class KOVDrwViewType
{
    Background = 0,
    Front = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    Bottom = 5,
    Rear = 6,
    Auxiliary = 7,
    Isometric = 8,
    Section = 9,
    SectionCut = 10,
    Detail = 11,
    Untyped = 12,
    Main = 13,
    /// A type that the host gives no view of its own.
    Reserved = 14,
    Unfolded = 15
};

/// How a view stands to the 3D model from which it is generated.
enum class KOVDrwUpdateStatus
{
    OutOfDate = 0,
    UpToDate = 1,
    SourceMissing = 3
};

/// A view, of late type "View". It also offers the factories of all that it can hold.
class KOVIView : public KOVICoordinateSpace
{
    KOV_INTERFACE(KOVIView);

    virtual KOVISheet_var GetSheet() const = 0;
    virtual KOVDrwViewType GetViewType() const = 0;
    virtual void SetViewType(KOVDrwViewType type) = 0;
    /// Whether the user draws in it, as opposed to its being generated from 3D.
    virtual bool IsInteractive() const = 0;
    virtual void SetInteractive(bool interactive) = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
    /// Whether it is the current view of its sheet.
    virtual bool IsActive() const = 0;
    virtual KOVDrwUpdateStatus GetUpdateStatus() const = 0;
    virtual void SetUpdateStatus(KOVDrwUpdateStatus status) = 0;
    /// Where it looks at the 3D model from.
    virtual KOVMathPlane GetPlane() const = 0;
    virtual void SetPlane(const KOVMathPlane& plane) = 0;
    /// The view of which it is a projection, or empty.
    virtual KOVIView_var GetReferenceView() const = 0;
    virtual void SetReferenceView(const KOVIView_var& view) = 0;

    /// Oldest first.
    virtual std::vector<KOVISpecObject_var> GetElements() const = 0;
    /// The shown elements whose boxes meet a box in the view's coordinates, oldest first; found through the index.
    virtual std::vector<KOVISpecObject_var> GetElementsIn(const KOVMathBox2D& box) const = 0;
};

/// Places a view on its sheet, and is its father. Its representation is that of the view, in sheet coordinates.
class KOVIDftViewMakeUp : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftViewMakeUp);

    virtual KOVIView_var GetView() const = 0;
    virtual KOVMathPoint2D GetPosition() const = 0;
    virtual double GetScale() const = 0;
    /// In radians.
    virtual double GetAngle() const = 0;
    /// All three fail, and change nothing, for what is not finite and for a scale below the least.
    virtual KOVResult SetPosition(KOVMathPoint2D position) = 0;
    virtual KOVResult SetScale(double scale) = 0;
    virtual KOVResult SetAngle(double angle) = 0;
};

/// A face of a view: where it stands on its sheet, as the point of the view that its make-up places.
class KOVIDftViewPositioning : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftViewPositioning);

    /// In sheet coordinates: the make-up's position.
    virtual KOVMathPoint2D GetPositionPoint() const = 0;
    /// Fails, and changes nothing, for what is not finite.
    virtual KOVResult SetPositionPoint(KOVMathPoint2D position) = 0;
    /// The point of the view, in its own coordinates, that stands at the position: its origin, (0, 0).
    virtual KOVMathPoint2D GetOriginPoint() const = 0;
};

class KOVDftGenerativeModelToolbox
{
public:
    /// Records how the make-up's position was last computed; 1 for a positioning of several elements. It changes
    /// nothing of the drawing, and undo takes it back. Fails without a make-up.
    static KOVResult SetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp, int algorithm);
    /// 0 until set.
    static int GetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp);
};

/// A sheet, with a main and a background view that lie at its origin.
class KOVISheet : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISheet);

    virtual bool IsDetail() const = 0;
    /// Width and height.
    virtual KOVMathVector2D GetSize() const = 0;
    /// The scale for new views.
    virtual double GetScale() const = 0;
    virtual KOVResult SetScale(double scale) = 0;

    /// The main view, the background view, then the others, oldest first.
    virtual std::vector<KOVIView_var> GetViews() const = 0;
    virtual KOVIView_var GetMainView() const = 0;
    virtual KOVIView_var GetBackgroundView() const = 0;
    /// An empty view with its make-up, at the origin and at scale 1.
    virtual KOVIView_var AddView(const KOVUnicodeString& name, KOVDrwViewType type) = 0;
    /// Of the views that were made current, the latest that still exists.
    virtual KOVIView_var GetCurrentView() const = 0;
    virtual void SetCurrentView(const KOVIView_var& view) = 0;
};

/// The document, of late type "DrwDrawing".
class KOVIDrawing : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrawing);

    virtual std::vector<KOVISheet_var> GetSheets() const = 0;
    /// Goes before the sheet given; without one, after the last of its kind, detail sheets coming last.
    virtual KOVISheet_var AddSheet(const KOVUnicodeString& name, bool detail, const KOVISheet_var& before = {}) = 0;
    /// The sheet that the viewer shows: of those that were made current, the latest that still exists.
    virtual KOVISheet_var GetCurrentSheet() const = 0;
    virtual void SetCurrentSheet(const KOVISheet_var& sheet) = 0;

    virtual bool IsFirstAngleProjection() const = 0;
    virtual void SetFirstAngleProjection(bool firstAngle) = 0;
};

/// Between a view's coordinates and the sheet's, wherever the view is at that moment. Without a view they are the same.
class KOVDrwCoordConverter
{
public:
    KOVDrwCoordConverter() = default;
    explicit KOVDrwCoordConverter(KOVIView_var view) : _view(std::move(view)) {}

    void SetBaseView(KOVIView_var view) { _view = std::move(view); }

    KOVMathTransformation2D GetViewToSheetMatrix() const
    {
        return _view ? _view->GetViewToSheetMatrix() : KOVMathTransformation2D();
    }
    KOVMathPoint2D ViewToSheet(KOVMathPoint2D point) const { return GetViewToSheetMatrix() * point; }
    KOVMathVector2D ViewToSheet(KOVMathVector2D vector) const { return GetViewToSheetMatrix() * vector; }
    KOVMathPoint2D SheetToView(KOVMathPoint2D point) const { return GetViewToSheetMatrix().Inverse() * point; }
    KOVMathVector2D SheetToView(KOVMathVector2D vector) const { return GetViewToSheetMatrix().Inverse() * vector; }
    /// Into space, on the view's plane; without a view, onto the plane z = 0.
    KOVMathPoint ViewToSpace(KOVMathPoint2D point) const { return GetPlane().EvalPoint(point); }
    KOVMathVector ViewToSpace(KOVMathVector2D vector) const
    {
        const KOVMathPlane plane = GetPlane();
        return plane.firstDirection * vector.x + plane.secondDirection * vector.y;
    }

private:
    KOVMathPlane GetPlane() const { return _view ? _view->GetPlane() : KOVMathPlane(); }

    KOVIView_var _view;
};

class KOVPemWIVToolbox
{
public:
    /// Whether the view is locked; nothing is shown.
    static bool GetLockStatus(const KOVIView_var& view) { return view && view->IsLocked(); }
    static KOVDrwUpdateStatus GetViewUpdateStatus(const KOVIView_var& view)
    {
        return view ? view->GetUpdateStatus() : KOVDrwUpdateStatus::UpToDate;
    }
    /// Of the drawing being edited.
    static bool KOVPemFirstAngleProjection();
};

class KOVHuxViewEditability
{
public:
    /// S_OK for a view that exists and is not locked, and for an element of such a view; S_FALSE otherwise.
    static KOVResult IsEditable(const KOVBaseUnknown_var& viewOrElement);
};

class KOVRokBoundsToolbox
{
public:
    /// Around all that the view shows, in its coordinates: empty when it shows nothing. Fails without a view.
    static std::optional<KOVMathBox2D> ComputeViewVisuBounds(const KOVIView_var& view);
};
