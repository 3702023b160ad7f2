/*
 * Draws and places the handles from the ditto's present state. UpdateHandles is the entry: it
 * rebuilds the axis symbol, moves the corner handles and redraws the text frames, then refreshes
 * the viewer if asked. Shapes are written in the ditto's own coordinates and carried to the sheet
 * by two matrices, the ditto's placement in its view and the view's placement on the sheet. When
 * the rep or a matrix cannot be read, the handle concerned is left as it was.
 */
#include "KOVDrwDittoManipulatorAgent.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

#include <numbers>
#include <utility>

namespace {

/// The axis symbol's arms and its grab area, in the ditto's units.
constexpr double armLength = 20;
// With arms of 20 this makes the grab area a square from -2 to 22 on both axes.
constexpr double grabMargin = 2;
constexpr double arrowLength = 2;
// Measured on either side of the arrow's axis, so the head opens by 45 degrees in all.
constexpr double arrowHalfAngle = std::numbers::pi / 8;
/// Around a text's box, in the ditto's units.
constexpr double textMargin = 2;

constexpr KOVGraphicAttributeSet axisLook{KOVColors::Axis, KOVLineType::Solid, KOVThickness::Thin,
                                          KOVPriority::Preview};

/// A filled arrowhead whose tip is at `tip`, pointing along `direction`.
KOVHandle<KOVRep> ArrowHead(KOVMathPoint2D tip, KOVMathVector2D direction)
{
    // Runs from the tip back along the arrow and is turned both ways to give the other two
    // corners. For a tip at (0, 20) pointing along (0, 1) it is (0, -2), and the corners fall near
    // (0.77, 18.15) and (-0.77, 18.15).
    const KOVMathVector2D back = -direction.Normalized() * arrowLength;
    return KOVMake<KOV2DPolygonRep>(
        KOV2DPolygonRep::Ring{tip, tip + back.Rotated(arrowHalfAngle), tip + back.Rotated(-arrowHalfAngle)},
        KOV2DPolygonRep::Fill::Solid, axisLook);
}

} // namespace

// Gives null when the element has no visualisation, no rep or a rep of another type. The plain
// pointer does not keep the rep alive, so callers use it at once and do not store it.
KOVSibDittoRep* KOVDrwDittoManipulatorAgent::GetDittoRep(const KOVBaseUnknown_var& element)
{
    const KOVI2DGeoVisu_var visu = element;
    const KOVHandle<KOVRep> rep = visu ? visu->GiveRep() : nullptr;
    auto* dittoRep = KOVSysDynamicCast<KOVSibDittoRep>(rep.Get());
    KOV_CHECK_POINTER(dittoRep);
    return dittoRep;
}

KOVResult KOVDrwDittoManipulatorAgent::GetDittoTexts(const KOVBaseUnknown_var& ditto,
                                                     std::vector<KOVBaseUnknown_var>& texts)
{
    const KOVSibDittoRep* rep = GetDittoRep(ditto);
    if (!rep)
        return E_UNEXPECTED;
    KOVListValKOVBaseUnknown_var children;
    KOVRokDittoServices::GetTrueDittoChildrenList(ditto, children);
    for (const KOVBaseUnknown_var& child : children) {
        // A child that the ditto's rep does not draw is left out, since BuildTextHandleRep would
        // find no box to frame.
        if (rep->GetSubRep(child))
            texts.push_back(child);
    }
    return S_OK;
}

// Gives the transformation from the ditto's own coordinates to those of its view. The matrix is
// written on success alone, so a caller must test the result first.
KOVResult KOVDrwDittoManipulatorAgent::GetDittoMatrix(const KOVBaseUnknown_var& element,
                                                      KOVMathTransformation2D& matrix)
{
    if (!element)
        return E_UNEXPECTED;
    const KOVI2DDitto_var ditto = element;
    KOVDittoMatrix placement{};
    if (!KOV_CHECK_TEXT(ditto, "Element type not supported !!") || Failed(ditto->GetPositionMatrix(placement)))
        return E_FAIL;
    matrix = KOVDittoTransformation(placement);
    return S_OK;
}

KOVResult KOVDrwDittoManipulatorAgent::GetViewToSheetMatrix(const KOVBaseUnknown_var& element,
                                                            KOVMathTransformation2D& matrix)
{
    const KOVIDrwEltInView_var inView = element;
    if (!KOV_CHECK_TEXT(inView, "Element type not supported !!"))
        return E_FAIL;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(inView->GetView());
    if (!makeUp)
        return E_FAIL;
    const double scale = makeUp->GetScale();
    // A scale that is zero, negative or not finite is replaced by 1, which keeps the matrix
    // invertible for the corner drag. With position (100, 50), no angle and scale 0.5, the view
    // point (20, 10) lands on (110, 55).
    matrix = KOVMathTransformation2D::Placement(makeUp->GetPosition(), makeUp->GetAngle(),
                                                std::isfinite(scale) && scale > 0 ? scale : 1.0);
    return S_OK;
}

KOVResult KOVDrwDittoManipulatorAgent::UpdateHandles(int redraw)
{
    const KOVBaseUnknown_var ditto = GetElement();
    if (!KOVI2DDitto_var(ditto))
        return E_FAIL;
    BuildTranslateHandleRep(ditto, _translateHandle.Get());
    PlaceCornerHandles(ditto);
    // The result speaks for the text frames alone; the two calls before it skip quietly what they
    // cannot draw.
    const KOVResult result = UpdateTextHandles(ditto);
    if (redraw != 0) {
        if (KOVViewer* viewer = _viewer.Get())
            viewer->UpdateScene();
    }
    UpdateManipulators();
    return result;
}

void KOVDrwDittoManipulatorAgent::BuildTranslateHandleRep(const KOVBaseUnknown_var& ditto, KOVDrwHandle* handle) const
{
    KOVMathTransformation2D placement;
    KOVMathTransformation2D viewToSheet;
    if (!handle || !GetDittoRep(ditto) || Failed(GetDittoMatrix(ditto, placement)) ||
        Failed(GetViewToSheetMatrix(ditto, viewToSheet)))
        return;
    const auto bag = KOVMake<KOV2DBagRep>();
    // The right-hand matrix applies first: from the ditto to its view, then to the sheet. The
    // symbol therefore turns and scales with the ditto.
    bag->SetMatrix(viewToSheet * placement);
    const KOVMathPoint2D origin;
    bag->AddChild(ArrowHead({0, armLength}, {0, 1}));
    bag->AddChild(ArrowHead({armLength, 0}, {1, 0}));
    bag->Add<KOV2DLineRep>(origin, KOVMathPoint2D{armLength, 0}, axisLook);
    bag->Add<KOV2DLineRep>(origin, KOVMathPoint2D{0, armLength}, axisLook);
    const double low = -grabMargin;
    const double high = armLength + grabMargin;
    // The invisible square lets the pointer catch the symbol between its thin arms as well as on
    // them.
    bag->Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring{{low, low}, {low, high}, {high, high}, {high, low}},
                              KOV2DPolygonRep::Fill::Invisible);
    handle->SetNewHandleRepresentation(bag);
}

void KOVDrwDittoManipulatorAgent::PlaceCornerHandles(const KOVBaseUnknown_var& ditto)
{
    const KOVSibDittoRep* rep = GetDittoRep(ditto);
    KOVMathTransformation2D viewToSheet;
    if (!rep || Failed(GetViewToSheetMatrix(ditto, viewToSheet)))
        return;
    const KOVMathTransformation2D toSheet = viewToSheet * rep->GetMatrix();
    // What the ditto shows, in the detail's own coordinates, made symmetric about its origin.
    const KOVMathBox2D content = rep->GetContentBox();
    if (content.IsEmpty()) {
        // A box around nothing has no corners to grab: left where they were made, they would scale it from afar.
        for (KOVWeak<KOVDrwHandle>& corner : _cornerHandles) {
            // The slot is emptied before the handle is deleted, so later updates pass over it.
            // Corner handles are made in the constructor alone, so a deleted one does not come
            // back during this agent's life.
            if (KOVDrwHandle* handle = std::exchange(corner, {}).Get())
                DeleteManipulator(handle);
        }
        return;
    }
    // The larger reach on either side of the origin is used for both. Content from (-10, 0) to
    // (30, 20) gives low (-30, -20) and high (30, 20), so the four corners lie equally far from
    // the pivot.
    const KOVMathPoint2D low{std::min(content.min.x, -content.max.x), std::min(content.min.y, -content.max.y)};
    const KOVMathPoint2D high{std::max(content.max.x, -content.min.x), std::max(content.max.y, -content.min.y)};
    // The order fixes which numbered handle stands where: index 0, the low corner, belongs to the
    // handle whose name ends in 1.
    const std::array<KOVMathPoint2D, 4> corners{low, KOVMathPoint2D{low.x, high.y}, high,
                                                KOVMathPoint2D{high.x, low.y}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        if (KOVDrwHandle* handle = _cornerHandles[corner].Get()) {
            handle->SetPosition(toSheet * corners[corner]);
            handle->UpdateMark();
        }
    }
}

KOVResult KOVDrwDittoManipulatorAgent::UpdateTextHandles(const KOVBaseUnknown_var& ditto) const
{
    if (!ditto)
        return E_INVALIDARG;
    if (!KOV_CHECK(_textHandles.size() == _texts.size()))
        return E_FAIL;
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        // The handles are held weakly, so one may be gone; its text is then skipped and the others
        // are still redrawn.
        KOVDrwHandle* handle = _textHandles[i].Get();
        if (!KOV_CHECK_HANDLE(_texts[i]) || !KOV_CHECK_POINTER(handle))
            continue;
        // The implementations are compared, not the handles that refer to them. Outside a hover
        // _textUnderCursor is null, so the frames take the plain colour.
        const bool underCursor = _textUnderCursor && _textUnderCursor->GetImpl() == _texts[i]->GetImpl();
        BuildTextHandleRep(ditto, _texts[i], *handle, underCursor ? KOVColors::Handle : KOVColors::CursorLabel);
    }
    return S_OK;
}

void KOVDrwDittoManipulatorAgent::BuildTextHandleRep(const KOVBaseUnknown_var& ditto, const KOVBaseUnknown_var& text,
                                                     KOVDrwHandle& handle, KOVColor colour)
{
    const KOVSibDittoRep* rep = GetDittoRep(ditto);
    const KOVRep* textRep = rep ? rep->GetSubRep(text) : nullptr;
    KOVMathTransformation2D viewToSheet;
    if (!textRep || Failed(GetViewToSheetMatrix(ditto, viewToSheet)))
        return;
    // All that the text shows, in the detail's coordinates: this host's text box gives only the letters' extent.
    KOVMathBox2D box = textRep->GetBoundingElement();
    if (box.IsEmpty())
        return;
    // The margin is added in the ditto's units, before the matrix applies: a box from (0, 0) to
    // (30, 5) is framed from (-2, -2) to (32, 7).
    box = box.Inflated(textMargin);

    const KOVGraphicAttributeSet look{colour, KOVLineType::SmallDotted, KOVThickness::Thin, KOVPriority::Preview - 1};
    const auto bag = KOVMake<KOV2DBagRep>();
    bag->SetMatrix(viewToSheet * rep->GetMatrix());
    const std::array<KOVMathPoint2D, 4> corners{box.min, KOVMathPoint2D{box.min.x, box.max.y}, box.max,
                                                KOVMathPoint2D{box.max.x, box.min.y}};
    // The remainder closes the frame: the last side runs from corner 3 back to corner 0.
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        bag->Add<KOV2DLineRep>(corners[corner], corners[(corner + 1) % corners.size()], look);
    // Fills the frame invisibly, so that the pointer finds the handle anywhere inside it and not
    // just on the dotted lines.
    bag->Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring(corners.begin(), corners.end()), KOV2DPolygonRep::Fill::Invisible,
                              look);
    handle.SetNewHandleRepresentation(bag);
}
