/*
 * Turns each pointer indication into a point on the sheet and reports a change, so that the
 * preview can be drawn again at the new place. AnalyseNotification receives the indications,
 * SetPoint converts them through the active view, and GetPoint hands the result to the preview.
 */
#include "KOVDrwFavoriteCstAgent.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Views.h"
#include "frame/Pointer.h"

namespace {

constexpr AgentBehavior FollowsPointer = AgentBehavior::AcceptOnHover | AgentBehavior::Preview | AgentBehavior::Repeat;

} // namespace

KOVDrwFavoriteCstAgent::KOVDrwFavoriteCstAgent(const KOVString& name, AgentBehavior behavior)
    : KOVDialogAgent(name, behavior | FollowsPointer, KOVCommandMode::Undefined), constraintText("")
{}

KOVDrwFavoriteCstAgent::~KOVDrwFavoriteCstAgent() = default;

// An indication is consumed here; other notifications go on to the father. A call without a sender
// or a notification leaves the point as it was.
KOVNotifPropagationMode KOVDrwFavoriteCstAgent::AnalyseNotification(KOVCommand* from, KOVNotification* notification)
{
    KOVNotifPropagationMode taken = KOVNotifPropagationMode::TransmitToFather;
    if (from && notification) {
        if (const auto indication = from->SendObject<KOV2DIndication>(notification)) {
            SetPoint(indication.Get());
            taken = KOVNotifPropagationMode::DontTransmit;
        } else {
            _point.reset();
        }
    }
    // Also reported when the point was cleared, so that an outdated label doesn't stay on the
    // screen.
    OnModify();
    return taken;
}

void KOVDrwFavoriteCstAgent::SetPoint(const KOV2DIndication* indication)
{
    // Cleared first, so that each early return leaves no point instead of the previous one.
    _point.reset();
    if (!indication)
        return;
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!view)
        return;
    _point = std::make_unique<KOVMathPoint2D>(KOVDrwCoordConverter(view).ViewToSheet(indication->Get2DPoint()));
}

std::unique_ptr<KOVMathPoint2D> KOVDrwFavoriteCstAgent::GetPoint() const
{
    return _point ? std::make_unique<KOVMathPoint2D>(*_point) : nullptr;
}
