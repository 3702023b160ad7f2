/*
 * Turns drags on an inserted object's frame into new placement attributes. ReadFrame loads the
 * frame from the attributes and converts three of its corners to sheet coordinates, and
 * UpdateAgent lays the manipulator on them. BeginMove takes a fresh frame, and each Move then
 * applies the total movement since the start to that same frame, so Move must not change the
 * stored corners. The result is converted back to the view and written only when it can be placed.
 */
#include "commands/EditAdapters.h"
#include "drawing/Handles.h"
#include "drawing/Model.h"
#include "drawing/Pictures.h"
#include "drawing/Views.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Error.h"

#include <array>

/// Lets the user move an inserted object by its frame, and resize it by four scale handles on its corners. Its
/// placement lives in the attributes "XPos", "YPos", "Width" and "Height", in its view's coordinates. It can't turn.
class KOVDrwOleSiteEditMove2D : public KOVHuxEditMove2DAdapter
{
    KOV_DATA_EXTENSION(KOVDrwOleSiteEditMove2D, KOVHuxEditMove2DAdapter, "DrwOleSite");

    // The corners are read again at the start of each drag, since an earlier drag may have changed
    // the attributes.
    void BeginMove(const KOVMathTransformation2D& total) override;
    void Move(const KOVMathTransformation2D& total) override;
    KOVCommand* CreateTranslateManipulator() override;
    KOVCommand* CreateRotateManipulator() override { return nullptr; }

private:
    bool ReadFrame();
    void UpdateAgent();

    // The three corners are in sheet coordinates once ReadFrame has finished, and stay fixed
    // during a drag.
    KOVMathPoint2D _origin;
    KOVMathPoint2D _widthCorner;
    KOVMathPoint2D _heightCorner;
    KOVDrwCoordConverter _converter;
    // Kept from ReadFrame so that Move can undo the same turn when it goes back to the view.
    double _viewAngle = 0.0;
    /// The host owns the agent and may end it at any time.
    KOVWeak<KOV2DManipulatorAgent> _agent;
};

KOV_BOA(KOVIEditMove2D, KOVDrwOleSiteEditMove2D);

namespace {

// The order is shared by the keys, by the values read in ReadFrame and by those written in Move;
// all three must change together.
constexpr std::array<const char*, 4> PlacementAttributes{"XPos", "YPos", "Width", "Height"};
using Style = KOVManipulator::ManipulationStyle;

/// The four attribute keys, or nothing when one is missing.
std::optional<std::array<KOVISpecAttrKey, 4>> PlacementKeys(const KOVISpecAttrAccess_var& attributes)
{
    std::array<KOVISpecAttrKey, 4> keys;
    for (std::size_t each = 0; each < keys.size(); ++each) {
        // A null attribute access counts as a missing key. Because it is all four keys or none, a
        // placement is never read or written in part.
        const std::optional<KOVISpecAttrKey> key =
            attributes ? attributes->GetAttrKey(PlacementAttributes[each]) : std::nullopt;
        if (!KOV_CHECK_HANDLE(key))
            return std::nullopt;
        keys[each] = *key;
    }
    return keys;
}

} // namespace

bool KOVDrwOleSiteEditMove2D::ReadFrame()
{
    const KOVISpecObject_var feature = GetImpl();
    const KOVIView_var view = feature ? feature->GetFather() : nullptr;
    if (!KOV_CHECK_POINTER(feature.Get()) || !KOV_CHECK_POINTER(view.Get()))
        return false;
    const KOVISpecAttrAccess_var attributes = feature;
    const std::optional<std::array<KOVISpecAttrKey, 4>> keys = PlacementKeys(attributes);
    if (!keys)
        return false;
    std::array<double, 4> values{};
    // An attribute without a readable value counts as 0.
    for (std::size_t each = 0; each < values.size(); ++each)
        values[each] = attributes->GetReal((*keys)[each]).value_or(0.0);
    const auto [x, y, w, h] = values;
    _origin = {x, y};
    _widthCorner = _origin + KOVMathVector2D{w, 0};
    _heightCorner = _origin + KOVMathVector2D{0, h};

    _viewAngle = 0.0;
    if (const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view))
        _viewAngle = makeUp->GetAngle();
    else
        KOV_FAIL_CHECK("Failed to get KOVIDftViewMakeUp.");
    // The frame stays parallel to the sheet even in a turned view, so the corners are turned back
    // about the origin before the view's own turn is applied. In a view at 90 degrees and scale 1,
    // an object at (10, 20) with width 30 has its width corner moved from (40, 20) to (10, -10),
    // which lands 30 to the right of the origin on the sheet.
    const KOVMathTransformation2D upright = KOVMathTransformation2D::Rotation(-_viewAngle, _origin);
    _converter.SetBaseView(view);
    _origin = _converter.ViewToSheet(upright * _origin);
    _widthCorner = _converter.ViewToSheet(upright * _widthCorner);
    _heightCorner = _converter.ViewToSheet(upright * _heightCorner);
    return true;
}

void KOVDrwOleSiteEditMove2D::UpdateAgent()
{
    KOV2DManipulatorAgent* agent = _agent.Get();
    if (!agent)
        return;
    const KOVMathVector2D u = _widthCorner - _origin;
    const KOVMathVector2D v = _heightCorner - _origin;
    agent->Set2DAxis({_origin, u.Normalized(), v.Normalized()});
    // The opposite corner isn't stored; it is the origin plus both sides.
    agent->Set2DBounds(_origin, _origin + u + v);
}

KOVCommand* KOVDrwOleSiteEditMove2D::CreateTranslateManipulator()
{
    const KOVISpecObject_var feature = GetImpl();
    const KOVI2DGeoVisu_var visu = GetImpl();
    if (!KOV_CHECK_HANDLE(feature) || !KOV_CHECK_HANDLE(visu))
        return nullptr;
    ReadFrame();
    auto* agent = new KOV2DManipulatorAgent(GetImpl());
    // The member must be set before UpdateAgent, which reaches the agent only through it.
    _agent = agent;
    // The panel would otherwise offer a rotation, which Move refuses.
    agent->SetRotationWithPanelAvailability(false);
    UpdateAgent();

    if (visu->GiveRep())
        agent->AddTranslationHandle(new KOVDrwHandle(agent, "RectangleHandle", Style::FreeTranslation, GetImpl()));
    else
        KOV_FAIL_CHECK("Failed to give rep.");

    std::array<KOVDrwHandle*, 4> scaleHandles{};
    for (KOVDrwHandle*& handle : scaleHandles)
        handle = new KOVDrwHandle(agent, "RectangleHandle", Style::FreeTranslation, KOVDrwHandleType::Square,
                                  KOVDrwHandleAnchor::Center);
    agent->Add2DScaleHandle(scaleHandles);
    agent->UpdateManipulators();
    return agent;
}

void KOVDrwOleSiteEditMove2D::BeginMove(const KOVMathTransformation2D& total)
{
    ReadFrame();
    UpdateAgent();
    Move(total);
}

void KOVDrwOleSiteEditMove2D::Move(const KOVMathTransformation2D& total)
{
    double angle = 0.0;
    KOVMathPoint2D centre;
    if (total.IsRotation(angle, centre)) {
        KOVDrwError("NO_ROTATION", ClassName(), DRWERRORBEHAVIOR::ShowAndReturn).Throw();
        // Nothing has been written yet, so the object keeps its placement.
        return;
    }
    const KOVIOleInsertedObject_var inserted = GetImpl();
    const KOVISpecObject_var feature = GetImpl();
    const KOVISpecAttrAccess_var attributes = GetImpl();
    if (!KOV_CHECK_POINTER(inserted.Get()) || !KOV_CHECK_POINTER(feature.Get()))
        return;
    const std::optional<std::array<KOVISpecAttrKey, 4>> keys = PlacementKeys(attributes);
    if (!keys)
        return;

    KOVMathPoint2D q0 = total * _origin;
    KOVMathPoint2D q1 = total * _widthCorner;
    KOVMathPoint2D q2 = total * _heightCorner;
    // Only the horizontal part of the width and the vertical part of the height are kept, so the
    // frame stays upright.
    KOVMathVector2D a{q1.x - q0.x, 0};
    KOVMathVector2D b{0, q2.y - q0.y};
    // A frame turned over by the drag is turned back, so that its width and height stay positive.
    if (a.x < 0) {
        // With corners at x = 10 and x = 4, a.x is -6: the origin goes to 4, the width corner to
        // 10, and the width becomes 6. The height corner follows the new origin.
        q0 = q1;
        q1 = q0 - a;
        q2 = q0 + b;
        a = {q1.x - q0.x, 0};
        b = {0, q2.y - q0.y};
    }
    if (b.y < 0) {
        q0 = q2;
        q1 = q0 + a;
        q2 = q0 - b;
    }
    const KOVMathPoint2D viewOrigin = _converter.SheetToView(q0);
    // The turn is the reverse of the one in ReadFrame. Its centre is the new origin, so r0 stays
    // where it is and only the two other corners move around it.
    const KOVMathTransformation2D turned = KOVMathTransformation2D::Rotation(_viewAngle, viewOrigin);
    const KOVMathPoint2D r0 = turned * viewOrigin;
    const KOVMathPoint2D r1 = turned * _converter.SheetToView(q1);
    const KOVMathPoint2D r2 = turned * _converter.SheetToView(q2);

    const std::array values{r0.x, r0.y, r1.x - r0.x, r2.y - r0.y};
    // A corner brought onto the opposite side leaves no object, and one taken far away a placement that no drawing
    // holds: the object keeps the last placement that it could take, as reckoned in its view's units.
    if (!KOVDrwInsertedObjects::IsPlaceable(r0, values[2], values[3]))
        return;
    for (std::size_t each = 0; each < values.size(); ++each)
        attributes->SetReal((*keys)[each], values[each]);
    // Sent after all four attributes are set, so the display doesn't see a half-changed placement.
    KOVRokVisuEventsToolbox::DispatchModify(inserted);
}
