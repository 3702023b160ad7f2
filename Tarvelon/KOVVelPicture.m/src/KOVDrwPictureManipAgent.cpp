/*
 * Lets a picture be moved, scaled and stretched by handles, leaving the picture itself unchanged
 * until the drag ends. The first manipulate notification only records the start and shows a
 * preview box; later ones work out the whole change since that start and keep it in
 * _dragTransformation, in view coordinates, and in _box, in sheet coordinates. EndOfManipulation
 * writes the transformation once, rebuilds the handles and records the undo entry. _waiting
 * separates the two phases: it is set between drags and cleared by BeginDrag.
 */
#include "KOVDrwPictureManipAgent.h"

#include "drawing/Editing.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "frame/Pointer.h"
#include "frame/Undo.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

using Style = KOVManipulator::ManipulationStyle;

constexpr const char* UndoCatalog = "KOVHux2DBoxManipAgent";
// Handle names are more than labels: MoveDrag, the table look-ups of the other drags and UndoKeyOf
// all match on them.
constexpr const char* MoveName = "Move";
constexpr const char* BoxName = "MoveBox";

// The values index the array that GetCorners returns, so their order has to agree with it.
enum Corner
{
    BottomLeft,
    BottomRight,
    TopRight,
    TopLeft
};

/// A corner handle drags corner K away from the opposite corner Q. The frame's origin is K′ + a·A + b·B when the
/// drag is centred, Q + a·A + b·B otherwise.
struct CornerRow
{
    const char* name;
    Corner dragged;
    Corner opposite;
    // The signs make the dragged corner's offset from the opposite one count as positive lengths:
    // from the top right, the bottom left lies at negative d1 and d2, hence -1 and -1.
    double sx;
    double sy;
    KOVMathVector2D centredOrigin;
    KOVMathVector2D originFromOpposite;
};

constexpr std::array<CornerRow, 4> Corners{{
    {"BottomLeft", BottomLeft, TopRight, -1, -1, {0, 0}, {-1, -1}},
    {"BottomRight", BottomRight, TopLeft, +1, -1, {-1, 0}, {0, -1}},
    {"TopRight", TopRight, BottomLeft, +1, +1, {-1, -1}, {0, 0}},
    {"TopLeft", TopLeft, BottomRight, -1, +1, {0, -1}, {-1, 0}},
}};

/// A side handle moves one side, K being the corner it starts from; the opposite side's middle is P0 + q·(U, V). It
/// changes A along d1 or B along d2, by the sign; the frame's origin from that middle is Q + n·(A, B).
struct SideRow
{
    const char* name;
    // Only the drag's start point; the handle itself is drawn midway between the last two corners
    // of the row.
    Corner from;
    KOVMathVector2D opposite;
    bool changesWidth;
    double sign;
    KOVMathVector2D originFromOpposite;
    /// Its place on the frame, between two corners.
    Corner between;
    Corner andCorner;
};

constexpr std::array<SideRow, 4> Sides{{
    {"Bottom", BottomLeft, {0.5, 1}, false, -1, {-0.5, -1}, BottomLeft, BottomRight},
    {"Top", TopLeft, {0.5, 0}, false, +1, {-0.5, 0}, TopLeft, TopRight},
    {"Right", BottomRight, {0, 0.5}, true, +1, {0, -0.5}, TopRight, BottomRight},
    {"Left", BottomLeft, {1, 0.5}, true, -1, {-1, -0.5}, TopLeft, BottomLeft},
}};

/// The undo titles, by the dragged handle.
const char* UndoKeyOf(const KOVString& handle)
{
    if (handle == MoveName)
        return "Move.UndoTitle";
    for (const SideRow& side : Sides)
        if (handle == side.name)
            return "Stretch.UndoTitle";
    for (const CornerRow& corner : Corners)
        if (handle == corner.name)
            return "Scale.UndoTitle";
    return "";
}

// The sides of a frame from its bottom left corner: u and v at full length, d1 and d2 the same
// directions at length one.
struct Axes
{
    KOVMathVector2D d1;
    KOVMathVector2D d2;
    KOVMathVector2D u;
    KOVMathVector2D v;
    KOVMathPoint2D centre;
};

// A 4 by 2 frame at (0, 0) gives u = (4, 0), v = (0, 2), d1 = (1, 0), d2 = (0, 1) and centre (2,
// 1). The top right corner is not read, as the other three settle the frame.
Axes AxesOf(const std::array<KOVMathPoint2D, 4>& p)
{
    const KOVMathVector2D u = p[BottomRight] - p[BottomLeft];
    const KOVMathVector2D v = p[TopLeft] - p[BottomLeft];
    return {u.Normalized(), v.Normalized(), u, v, p[BottomLeft] + u * 0.5 + v * 0.5};
}

// Projects the offset on the direction and scales it, which is right only for a direction of
// length one. Direction (1, 0), offset (-5, -3) and factor -1 give (5, 0).
KOVMathVector2D Along(KOVMathVector2D direction, KOVMathVector2D offset, double factor)
{
    return direction * (factor * direction.Dot(offset));
}

} // namespace

KOV_TIE(KOVIYimPictureModelListener, KOVDrwPictureManipAgent);

KOVDrwPictureManipAgent::KOVDrwPictureManipAgent(KOVBaseUnknown* picture) : KOV2DManipulatorAgent(picture)
{
    const KOVISpecObject_var feature = GetElement();
    if (!KOV_CHECK_HANDLE(feature))
        return;
    // The converter must be there before CreateHandles, because without it SheetCorners gives
    // nothing and Place leaves the handles where they are.
    if (const KOVIView_var view = feature->GetFather())
        _converter = std::make_unique<KOVDrwCoordConverter>(view);
    if (const KOVIYimPictureModelObservable_var observable = GetElement())
        observable->AddListener(this);
    CreateHandles();
}

KOVDrwPictureManipAgent::~KOVDrwPictureManipAgent()
{
    // The picture holds its listeners weakly; this is for the case of one that would not.
    if (const KOVIYimPictureModelObservable_var observable = GetElement(); observable && !observable->IsNull())
        observable->RemoveListener(this);
    RemoveHandles();
}

KOVResult KOVDrwPictureManipAgent::OnPictureMoved()
{
    Place(false);
    return S_OK;
}

KOVResult KOVDrwPictureManipAgent::OnImageChanged()
{
    Place(false);
    return S_OK;
}

void KOVDrwPictureManipAgent::CreateHandles()
{
    if (!KOVIDrwPicture_var(GetElement()))
        return;
    // The move handle depends on the picture having a representation; without one, the corner and
    // side handles are still made.
    if (const KOVI2DGeoVisu_var visu = GetElement(); visu && visu->GiveRep()) {
        // Made with a mark, though none shows, so that its drag begins at the press point.
        auto* move = new KOVDrwHandleMultiSelect(this, MoveName, Style::FreeTranslation, KOVDrwHandleType::Invisible,
                                                 KOVDrwHandleAnchor::Center, {}, GetElement());
        AddAnalyseNotificationCB(move, KOVActivate::ClassName(), &KOVDrwPictureManipAgent::DoNothingCB);
        AddAnalyseNotificationCB(move, KOVManipulate::ClassName(), &KOVDrwPictureManipAgent::MoveDrag);
        AddAnalyseNotificationCB(move, KOVEndManipulate::ClassName(), &KOVDrwPictureManipAgent::EndOfManipulation);
        AddAnalyseNotificationCB(move, KOVEdit::ClassName(), &KOVDrwPictureManipAgent::Edit);
        AddManipulator(move, 0);
        _moveHandle = move;
    }
    // Corner and side handles are wired alike except for the function that follows the drag.
    const auto create = [this](const char* name, auto drag) {
        auto* handle =
            new KOVDrwHandle(this, name, Style::FreeTranslation, KOVDrwHandleType::Square, KOVDrwHandleAnchor::Center);
        AddAnalyseNotificationCB(handle, KOVActivate::ClassName(), &KOVDrwPictureManipAgent::DoNothingCB);
        AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), drag);
        AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(), &KOVDrwPictureManipAgent::EndOfManipulation);
        AddManipulator(handle, 1);
        return handle;
    };
    // A handle is stored at the index of its table row, and Place uses the same index to find
    // where it belongs.
    for (std::size_t corner = 0; corner < Corners.size(); ++corner)
        _cornerHandles[corner] = create(Corners[corner].name, &KOVDrwPictureManipAgent::CornerDrag);
    for (std::size_t side = 0; side < Sides.size(); ++side)
        _sideHandles[side] = create(Sides[side].name, &KOVDrwPictureManipAgent::SideDrag);
    Place(false);
}

void KOVDrwPictureManipAgent::RemoveHandles()
{
    // The member is emptied before the handle is deleted, so a second call finds nothing to do. A
    // handle that has already gone reads as null and is skipped.
    const auto remove = [this](auto& held) {
        auto* handle = std::exchange(held, {}).Get();
        if (!handle)
            return;
        RemoveAnalyseNotificationCB(handle, KOVManipulate::ClassName());
        RemoveAnalyseNotificationCB(handle, KOVEndManipulate::ClassName());
        DeleteManipulator(handle);
    };
    remove(_moveHandle);
    for (KOVWeak<KOVDrwHandle>& handle : _cornerHandles)
        remove(handle);
    for (KOVWeak<KOVDrwHandle>& handle : _sideHandles)
        remove(handle);
    if (KOVDrwHandle* box = std::exchange(_boxHandle, {}).Get())
        DeleteManipulator(box);
}

// The picture's corners, converted from view to sheet coordinates in the order of Corner, or
// nothing when the converter or the picture is missing.
std::optional<std::array<KOVMathPoint2D, 4>> KOVDrwPictureManipAgent::SheetCorners() const
{
    const KOVIDibPicture_var picture = GetElement();
    if (!KOV_CHECK_POINTER(_converter.get()) || !picture || picture->IsNull())
        return std::nullopt;
    std::array<KOVMathPoint2D, 4> corners = picture->GetCorners();
    for (KOVMathPoint2D& corner : corners)
        corner = _converter->ViewToSheet(corner);
    return corners;
}

// While dragging, only the preview box is redrawn, from _box, and the handles stay out of it.
// Otherwise the handles and any box are put on the picture's present frame.
void KOVDrwPictureManipAgent::Place(bool dragging)
{
    const std::optional<std::array<KOVMathPoint2D, 4>> corners = SheetCorners();
    if (!corners)
        return;
    const Axes axes = AxesOf(*corners);
    Frame frame = _box;
    if (!dragging) {
        frame = {(*corners)[BottomLeft], axes.u, axes.v};
        const auto put = [&axes](KOVDrwHandle* handle, KOVMathPoint2D at) {
            // The handles take the picture's axes as well as a position, so they turn with a
            // turned picture.
            if (handle)
                handle->SetAxis({at, axes.d1, axes.d2});
        };
        for (std::size_t corner = 0; corner < Corners.size(); ++corner)
            put(_cornerHandles[corner].Get(), (*corners)[Corners[corner].dragged]);
        for (std::size_t side = 0; side < Sides.size(); ++side)
            put(_sideHandles[side].Get(),
                KOVMidpoint((*corners)[Sides[side].between], (*corners)[Sides[side].andCorner]));
    }
    // Only lengths are passed for the sides, the directions being the picture's own, so _box must
    // run along positive d1 and d2. ShowFrame sees to that by turning frames back.
    if (KOVDrwHandle* box = _boxHandle.Get())
        box->SetNewHandleRepresentation(KOVMake<KOVDrwHandleRep>(KOVDrwHandleType::Frame, 1.0, frame.origin, axes.d1,
                                                                 KOVDrwHandleAnchor::BottomLeft, axes.d2,
                                                                 frame.width.Norm(), frame.height.Norm()),
                                        false);
    UpdateManipulators();
}

// When the corners can't be had, _waiting stays set, so the next manipulate notification notes a
// new start and tries again.
bool KOVDrwPictureManipAgent::BeginDrag()
{
    const std::optional<std::array<KOVMathPoint2D, 4>> corners = SheetCorners();
    if (!corners)
        return false;
    // The preview starts as the picture's own frame, and the empty transformation below matches
    // it: a release straight away changes nothing.
    _box = {(*corners)[BottomLeft], (*corners)[BottomRight] - (*corners)[BottomLeft],
            (*corners)[TopLeft] - (*corners)[BottomLeft]};
    _dragTransformation = {};
    auto* box = new KOVDrwHandle(this, BoxName, Style::Fixed);
    AddManipulator(box, 1);
    _boxHandle = box;
    Place(true);
    _waiting = false;
    return true;
}

std::optional<KOVMathPoint2D> KOVDrwPictureManipAgent::HandleOrigin(KOVCommand* sender) const
{
    const auto* handle = KOVSysDynamicCast<KOVDrwHandle>(sender);
    if (!KOV_CHECK_POINTER(sender) || !KOV_CHECK_POINTER(_converter.get()) || !KOV_CHECK_POINTER(handle))
        return std::nullopt;
    return handle->GetAxis().origin;
}

void KOVDrwPictureManipAgent::MoveDrag(KOVCommand* sender, KOVNotification* notification, void*)
{
    const std::optional<KOVMathPoint2D> origin = HandleOrigin(sender);
    if (!origin || sender->GetName() != MoveName)
        return;
    if (_waiting) {
        _dragStart = *origin;
        BeginDrag();
        return;
    }
    KOVMathPoint2D point = *origin;
    // The handle's point is snapped rather than the displacement, so it is the grabbed point that
    // lands on the grid, not the picture's corner.
    if (KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(sender, notification, false) == S_OK)
        point = KOVHuxSnapToolbox::SnapOnGrid(point);
    const KOVMathVector2D delta = point - _dragStart;
    const std::optional<std::array<KOVMathPoint2D, 4>> corners = SheetCorners();
    if (!corners)
        return;
    // The picture hasn't moved yet, so the displacement is the total since the start. Steps from
    // (10, 10) to (12, 10) and then (15, 10) shift the corner by 2 and then 5, not 2 and 3.
    _box.origin = (*corners)[BottomLeft] + delta;
    // The box is in sheet coordinates but the picture is written in view coordinates, hence the
    // conversion here.
    _dragTransformation = KOVMathTransformation2D::Translation(_converter->SheetToView(delta));
    Place(true);
}

// The handle's total displacement in view coordinates. The first notification of a drag yields
// nothing, because it only sets the start, and the caller then returns without drawing.
std::optional<KOVMathVector2D> KOVDrwPictureManipAgent::Displacement(KOVCommand* sender)
{
    const std::optional<KOVMathPoint2D> origin = HandleOrigin(sender);
    if (!origin)
        return std::nullopt;
    if (_waiting) {
        _dragStart = *origin;
        BeginDrag();
        return std::nullopt;
    }
    return _converter->SheetToView(*origin - _dragStart);
}

void KOVDrwPictureManipAgent::CornerDrag(KOVCommand* sender, KOVNotification* notification, void*)
{
    const std::optional<KOVMathVector2D> t = Displacement(sender);
    if (!t)
        return;
    const auto row = std::ranges::find(Corners, sender->GetName(), &CornerRow::name);
    const KOVIDrwPicture_var picture = GetElement();
    const KOVIDibPicture_var frame = GetElement();
    if (row == Corners.end() || !picture || !frame) {
        KOV_FAIL_CHECK("Unknown scaling manipulator.");
        return;
    }
    const std::array<KOVMathPoint2D, 4> p = frame->GetCorners();
    const Axes axes = AxesOf(p);
    const bool centred = KOVHuxModifierToolbox::ControlPressed(sender, notification) == S_OK;

    const KOVMathPoint2D k = p[row->dragged];
    const KOVMathPoint2D q = p[row->opposite];
    KOVMathPoint2D moved = k + *t;
    if (picture->GetAspectRatioLock()) {
        // With the ratio locked, only the part of the drag along the diagonal counts. On a 4 by 2
        // picture at (0, 0), pulling the top right corner by (5, 0) puts it at (8, 4), which is
        // still two to one.
        const KOVMathVector2D diagonal = (k - q).Normalized();
        moved = k + diagonal * diagonal.Dot(moved - k);
    }
    // A centred drag measures half the frame from the centre, so the lengths are doubled. Take a 4
    // by 2 picture at (0, 0) whose bottom left corner is dragged by (-1, -1). Uncentred, the
    // offset from (4, 2) is (-5, -3), giving 5 by 3 with its origin at (-1, -1). Centred, the
    // offset from (2, 1) is (-3, -2), giving 6 by 4 from the same origin.
    const KOVMathPoint2D from = centred ? axes.centre : q;
    const double factor = centred ? 2 : 1;
    const KOVMathVector2D a = Along(axes.d1, moved - from, factor * row->sx);
    const KOVMathVector2D b = Along(axes.d2, moved - from, factor * row->sy);
    const KOVMathVector2D n = centred ? row->centredOrigin : row->originFromOpposite;
    ShowFrame((centred ? moved : q) + a * n.x + b * n.y, a, b);
}

void KOVDrwPictureManipAgent::SideDrag(KOVCommand* sender, KOVNotification* notification, void*)
{
    const std::optional<KOVMathVector2D> t = Displacement(sender);
    if (!t)
        return;
    const auto row = std::ranges::find(Sides, sender->GetName(), &SideRow::name);
    const KOVIDibPicture_var frame = GetElement();
    if (row == Sides.end() || !frame) {
        KOV_FAIL_CHECK("Unknown scaling manipulator.");
        return;
    }
    const std::array<KOVMathPoint2D, 4> p = frame->GetCorners();
    const Axes axes = AxesOf(p);
    const bool centred = KOVHuxModifierToolbox::ControlPressed(sender, notification) == S_OK;

    // Starting from a corner instead of the handle's middle point makes no difference, since only
    // the part of the drag across the side is used.
    const KOVMathPoint2D moved = p[row->from] + *t;
    const KOVMathPoint2D q = p[BottomLeft] + axes.u * row->opposite.x + axes.v * row->opposite.y;
    const KOVMathVector2D direction = row->changesWidth ? axes.d1 : axes.d2;
    // Pulling the right side of a 4 by 2 picture at (0, 0) by (1, 7) puts the corner at (5, 7).
    // From the fixed middle (0, 1) that gives width 5, and from the centre (2, 1) twice 3, so 6;
    // the 7 is dropped.
    const KOVMathVector2D changed =
        centred ? Along(direction, moved - axes.centre, 2 * row->sign) : Along(direction, moved - q, row->sign);
    const KOVMathVector2D a = row->changesWidth ? changed : axes.u;
    const KOVMathVector2D b = row->changesWidth ? axes.v : changed;
    const KOVMathPoint2D n =
        centred ? axes.centre - a * 0.5 - b * 0.5 : q + a * row->originFromOpposite.x + b * row->originFromOpposite.y;
    ShowFrame(n, a, b);
}

// Takes a frame in view coordinates, possibly with sides running backwards, and makes it the
// pending change. The transformation and the box are set together, so what is shown is what
// WriteDrag will apply.
void KOVDrwPictureManipAgent::ShowFrame(KOVMathPoint2D origin, KOVMathVector2D width, KOVMathVector2D height)
{
    const KOVIDibPicture_var frame = GetElement();
    const std::array<KOVMathPoint2D, 4> p = frame->GetCorners();
    const Axes axes = AxesOf(p);
    // The frame is turned back so that its sides run along the picture's axes.
    if (axes.d1.Dot(width) < 0) {
        // The rectangle stays the same: origin (4, 0) with width (-3, 0) becomes origin (1, 0)
        // with width (3, 0). Dragging past the opposite side therefore doesn't mirror the picture.
        origin = origin + width;
        width = -width;
    }
    if (axes.d2.Dot(height) < 0) {
        origin = origin + height;
        height = -height;
    }
    // A side brought onto the opposite one leaves no picture: the frame keeps the last size that had area.
    const double least = GetDrwTolerance(KOVDrwTolerance::Length);
    if (width.Norm() < least || height.Norm() < least)
        return;
    // Three corners of the unchanged picture and their new places fix the transformation. Widening
    // a 4 by 2 frame at (0, 0) to 5 by 2 sends (4, 0) to (5, 0), a stretch of 1.25 along the
    // width.
    const std::optional<KOVMathTransformation2D> drag = KOVMathTransformation2D::Mapping(
        {p[BottomLeft], p[BottomLeft] + axes.u, p[BottomLeft] + axes.v}, {origin, origin + width, origin + height});
    if (!KOV_CHECK(drag))
        return;
    _dragTransformation = *drag;
    _box = {_converter->ViewToSheet(origin), _converter->ViewToSheet(width), _converter->ViewToSheet(height)};
    Place(true);
}

bool KOVDrwPictureManipAgent::WriteDrag()
{
    const KOVIDrwPicture_var picture = GetElement();
    const KOVIDibPicture_var frame = GetElement();
    if (!KOV_CHECK_POINTER(picture.Get()) || !KOV_CHECK_POINTER(frame.Get()))
        return false;
    const KOVMathTransformation2D& t = _dragTransformation;
    double width = 0;
    double height = 0;
    if (!Succeeded(picture->GetSize(width, height)))
        return false;
    const Axes axes = AxesOf(frame->GetCorners());
    const KOVMathPoint2D position = t * picture->GetPosition();
    // Each length is laid along its own axis, transformed and measured again, so a turned picture
    // scales properly: width 4 under a stretch of 1.25 along d1 becomes 5, and the height stays.
    const KOVMathVector2D size{(t * (axes.d1 * width)).Norm(), (t * (axes.d2 * height)).Norm()};
    // Half a frame written would be a change without its entry: one beyond a drawing is not written at all.
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    // Written as a negated "all below" so that a value that is not a number, for which every
    // comparison is false, is refused too.
    if (!(position.AsVector().Norm() < bound && size.x < bound && size.y < bound))
        return false;
    if (!Succeeded(picture->SetPosition(position)) || !Succeeded(picture->SetSize(size.x, size.y)))
        return false;
    // The margins scale with the frame, the first two along the height and the last two along the
    // width. Under a width stretch of 1.25, a third margin of 2 becomes 2.5 and the first is
    // unchanged.
    const std::array<double, 4> m = picture->GetMargins();
    picture->SetMargins({(t * (axes.d2 * m[0])).Norm(), (t * (axes.d2 * m[1])).Norm(), (t * (axes.d1 * m[2])).Norm(),
                         (t * (axes.d1 * m[3])).Norm()});
    // Unit axes mean that nothing but the position changed, so the narrower kind of change can be
    // announced.
    const bool translation = t.xAxis == KOVMathVector2D{1, 0} && t.yAxis == KOVMathVector2D{0, 1};
    using Change = KOVRokVisuEventsToolbox::PositionChange;
    return Succeeded(KOVRokVisuEventsToolbox::DispatchModifyPositionMatrix(picture, translation ? Change::Translation
                                                                                                : Change::Any));
}

void KOVDrwPictureManipAgent::EndOfManipulation(KOVCommand* sender, KOVNotification*, void*)
{
    // With _waiting still set no drag has begun, so there is nothing to write and the handles can
    // stay.
    if (!sender || _waiting)
        return;
    // The sender goes with the handles.
    const KOVString handleName = sender->GetName();
    const KOVIDrwPicture_var picture = GetElement();
    // A transformation still equal to the identity skips both the write and the undo entry, though
    // the handles are rebuilt all the same.
    const bool changes = picture && !picture->IsNull() && !(_dragTransformation == KOVMathTransformation2D());
    const bool written = changes && KOV_CHECK_TEXT(WriteDrag(), "The picture could not take its new frame.");

    // Removing the handles also takes away the preview box, and the new ones are placed on the
    // frame as it now stands, whether or not the write succeeded.
    RemoveHandles();
    CreateHandles();
    _waiting = true;
    _dragTransformation = {};
    // Recorded only after a successful write, so a refused drag leaves no undo entry.
    if (written)
        KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(UndoCatalog, UndoKeyOf(handleName)));
}

void KOVDrwPictureManipAgent::Edit(KOVCommand*, KOVNotification*, void*)
{
    // Reached from the move handle alone, as the corner and side handles have no edit callback.
    if (const KOVIEdit_var edit = GetElement())
        edit->Activate(nullptr);
}
