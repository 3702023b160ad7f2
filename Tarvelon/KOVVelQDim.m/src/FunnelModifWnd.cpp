/*
 * Edits a dimension's funnel through a frame that is filled on construction and written back by
 * ApplyToDimension, which refreshes the drawing only after a change.
 */
#include "FunnelModifWnd.h"

#include "KOVDimNotifications.h"
#include "drawing/DimensionFrames.h"
#include "drawing/Model.h"

FunnelModifWnd::FunnelModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name)
    : KOVDimModifWnd(manipulator, parent, name), _frame(new KOVDrwDimFrameFunnel(this, "FrameFunnel"))
{
    _frame->Init(GetDimension(), GetDimension() && GetDimension()->IsHalfDimension());
}

void FunnelModifWnd::ApplyToDimension()
{
    _frame->Apply(GetDimension());
    if (const KOVIDrwProperties_var properties = GetDimension(); properties && _frame->ThereWasSomeChange())
        properties->Refresh();
}

std::function<void()> FunnelModifWnd::SaveDimension() const
{
    const KOVIDrwDimExtensionLineLinear_var lines = GetDimension()->GetExtensionLine();
    // The funnel is read now and captured by value, so the returned function restores this state
    // whatever is applied in between.
    return [lines, funnel = lines ? lines->GetFunnel() : std::nullopt] {
        if (lines)
            lines->SetFunnel(funnel);
    };
}

void FunnelModifWnd::Report()
{
    NotifyFather<KOVDimAgentFunnelModeNotif>();
}
