/*
 * Turns pointer notifications into a point on the curve that the father command has as its first
 * support. DecodeNotification refreshes the curve through SetCurve, takes a point from the pick or
 * from the indicated position, and projects it. An accepted point returns the path of the curve,
 * not of the picked element. The point and its projection stay in the members, where GetPoint
 * reads them.
 */
#include "KOVDimPartialCurveAgentExt.h"

#include "KOVDimQueries.h"
#include "KOVPointerFeedback.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"
#include "system/Environment.h"

KOVDimPartialCurveAgentExt::KOVDimPartialCurveAgentExt(const KOVString& name)
    : KOVPathElementAgent(name, nullptr, KOVFeedbackBehavior), _homeView(KOVDftEditorToolbox::GetActiveWorkingView())
{}

void KOVDimPartialCurveAgentExt::GetPoint(KOVMathPoint& point, KOVMathPoint& projection) const
{
    point = {_point.x, _point.y};
    projection = {_projection.x, _projection.y};
}

void KOVDimPartialCurveAgentExt::LockAgent(bool locked)
{
    _locked = locked;
    // Dropping the path makes SetCurve fetch the support again at the next notification it
    // handles, even if the geometry is the same.
    _curvePath = nullptr;
    OnModify();
}

KOVBaseUnknown_var KOVDimPartialCurveAgentExt::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    if (_locked || !sender || !notification)
        return {};
    // Comes first, because the view comparison, the conversion and the projection below all depend
    // on the curve and its view.
    SetCurve();
    if (!KOV_CHECK_HANDLE(_curveView))
        return {};

    const Path picked = KOVPathElementAgent::DecodeNotification(sender, notification);
    std::optional<KOVMathPoint2D> point = picked ? GetPointFromPath(picked.Get()) : std::nullopt;
    _onPoint = point.has_value();
    // Having no pick is fine, as the indicated position then serves. A pick has to give a point in
    // the curve's own view.
    const bool acceptable = !picked || (_onPoint && GetViewFromPath(picked.Get()) == _curveView);
    // When a generated point is required, an indicated position is no substitute, so the stored
    // point and projection are left as they are.
    if (!_onPoint && NeedsGeneratedPoint()) {
        OnModify();
        return {};
    }
    if (!_onPoint)
        point = GetIndicatedPoint(*sender, notification);

    // A failed projection keeps the last _point but resets _projection.
    const auto projection = point ? ProjectOnCurve(*point) : std::nullopt;
    if (projection)
        _point = *point;
    _projection = projection ? projection->point : KOVMathPoint2D();
    OnModify();
    // A pick that gives no point can still update the projection from the indicated position, yet
    // the result is null.
    return acceptable && projection ? _curvePath : nullptr;
}

void KOVDimPartialCurveAgentExt::SetCurve()
{
    KOVCommand* father = GetFather();
    // The support is requested only from a father of this kind; with another one, the curve and
    // its view stay as they were.
    if (!KOV_CHECK_POINTER(father && father->IsAKindOf("KOVQuickDimCmdExtNew")))
        return;
    const auto* support = KOVAsk<KOVAnn3D2DSelection>(*father, KOVDimFirstSupportNotif());
    if (!KOV_CHECK_POINTER(support) || !KOV_CHECK_HANDLE(support->GetGeometry()))
        return;
    // The same geometry as before needs no new path, view or curve.
    if (_curvePath && _curvePath->Leaf() == support->GetGeometry())
        return;

    _curvePath = KOVMake<KOVPathElement>(support->GetGeometry());
    _curveView = KOVAskView(*father);
    if (!_curveView)
        KOV_FAIL_CHECK("Failed to get view creation from command");
    _curve = support->GetKOVGeom();
}

std::optional<KOVMathPoint2D> KOVDimPartialCurveAgentExt::GetIndicatedPoint(KOVCommand& sender,
                                                                            KOVNotification* notification) const
{
    const auto indication = sender.SendObject<KOV2DIndication>(notification);
    if (!indication)
        return std::nullopt;
    // The indication is converted from the view that was active at construction to the sheet, and
    // from there to the curve's view, since the two views may differ.
    const KOVMathPoint2D onSheet = KOVDrwCoordConverter(_homeView).ViewToSheet(indication->Get2DPoint());
    return KOVDrwCoordConverter(_curveView).SheetToView(onSheet);
}

bool KOVDimPartialCurveAgentExt::NeedsGeneratedPoint() const
{
    // Both conditions are needed: the mode alone has no effect unless the environment variable is
    // set.
    return _trueDimMode && KOVGetEnv("KOV_RUQ_LA");
}

std::optional<KOVAnnCurvesServices::Projection> KOVDimPartialCurveAgentExt::ProjectOnCurve(KOVMathPoint2D point) const
{
    // Without a curve there is no projection, so DecodeNotification accepts nothing.
    return _curve ? KOVAnnCurvesServices::ProjectPointOnPCurve(*_curve, point) : std::nullopt;
}
