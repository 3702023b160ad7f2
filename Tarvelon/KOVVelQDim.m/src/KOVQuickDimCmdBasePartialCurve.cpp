/*
 * Limits a curve dimension to a part of its curve. BeginPartialCurve unlocks the agent that takes
 * the limits, each of which is a picked element or a new point made on the curve. With the measure
 * mode variant, a picked extremity can take the place of the second point. Complete limits end the
 * acquisition and rebuild the dimension.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimCurveExtremityAgentExt.h"
#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDimQueries.h"
#include "KOVDimServices.h"
#include "drawing/Generated.h"
#include "system/Check.h"

using KOVDimServices::IsMeasureModeVariant;

void KOVQuickDimCmdBase::BeginPartialCurve()
{
    _selectionEngine->SelectionEngineStyleForPartialCurve();
    if (_partialCurveAgent) {
        _partialCurveAgent->LockAgent(false);
        CurveExtremityAgent_Add();
    }
}

// An undo calls this whether or not a partial curve was begun, so it can't count on a preceding
// BeginPartialCurve.
void KOVQuickDimCmdBase::EndPartialCurve()
{
    _selectionEngine->SelectionEngineStyleForSelection();
    if (_partialCurveAgent) {
        _partialCurveAgent->LockAgent(true);
        CurveExtremityAgent_Remove();
    }
}

void KOVQuickDimCmdBase::ForgetPartialCurve()
{
    EndPartialCurve();
    _partialPoint1.reset();
    _partialPoint2.reset();
    DeleteGeometry(_curvePoint1);
    DeleteGeometry(_curvePoint2);
    _partialCurve = false;
}

// Two points are enough in any case. A single point is enough only with a picked extremity and the
// variant.
bool KOVQuickDimCmdBase::IsPartialCurveComplete() const
{
    return _partialPoint1 && (_partialPoint2 || (_extremityPicked && IsMeasureModeVariant()));
}

bool KOVQuickDimCmdBase::Action_SetPartialCurvePoint(void*)
{
    if (!KOV_CHECK_POINTER(_partialCurveAgent) || !KOV_CHECK_POINTER(_selectionEngine))
        return false;

    KOVBaseUnknown_var point;
    KOVIProduct_var product;
    if (const KOVPathElement* path = _partialCurveAgent->GetValue()) {
        point = path->Leaf();
        if (const KOVIPrtPart_var part = path->FindElement<KOVIPrtPart>())
            product = part->GetProduct();
    } else if (Succeeded(CreatePointOnCurve(point))) {
        // The point of an earlier choice still carries the proposal, and goes with it.
        if (KOVBaseUnknown_var earlier = std::exchange(_partialPoint1 ? _curvePoint2 : _curvePoint1, point))
            _proposalGeometry.push_back(std::move(earlier));
    }
    // Reset before the test for a missing point, so that a failed try can be followed by another
    // pick.
    _partialCurveAgent->InitializeAcquisition();
    if (!point)
        return false;

    (_partialPoint1 ? _partialPoint2 : _partialPoint1).emplace(_view, point, product);
    if (!IsPartialCurveComplete())
        return false;
    EndPartialCurve();
    if (const std::optional<KOVError> error = KOVGuarded([this] { Action_DimRebuild(nullptr); })) {
        // The limits enclose nothing, so the last one is asked for again.
        DeleteGeometry(_partialPoint2 ? _curvePoint2 : _curvePoint1);
        (_partialPoint2 ? _partialPoint2 : _partialPoint1).reset();
        // Has to come before Throw, which leaves the method. The limit dropped above is the second
        // if there is one, otherwise the first, as when the extremity had been picked earlier.
        BeginPartialCurve();
        KOVDrwError(error->GetMsgId(), error->GetMsgCatalog()).Throw();
    }
    return true;
}

void KOVQuickDimCmdBase::CurveExtremityAgent_Add()
{
    if (!IsMeasureModeVariant())
        return;
    auto* curve = KOVAsk<KOVAnn3D2DSelection>(*this, KOVDimFirstSelectionNotif());
    if (!KOV_CHECK_POINTER(curve) || !KOV_CHECK_HANDLE(curve->GetGeometry()))
        return;

    curve->FormatReliantData(MeasuringMode::OnElement);
    _curveExtremityAgent = new KOVDimCurveExtremityAgentExt(curve->GetGeometry().Get(), this);
    AddAnalyseNotificationCB(_curveExtremityAgent, KOVDimCurveExtremityAgentNotif::ClassName(),
                             &KOVQuickDimCmdBase::Action_CurveExtremitySelection);
}

void KOVQuickDimCmdBase::CurveExtremityAgent_Remove()
{
    RemoveAnalyseNotificationCB(_curveExtremityAgent);
    _curveExtremityAgent = nullptr;
}

void KOVQuickDimCmdBase::Action_CurveExtremitySelection(KOVCommand*, KOVNotification*, void*)
{
    if (!KOV_CHECK_POINTER(_curveExtremityAgent) || !KOV_CHECK_POINTER(_selectionEngine) ||
        !KOV_CHECK_POINTER(_partialCurveAgent) || !KOV_CHECK_POINTER(_nbSel > 0))
        return;

    // The indicated point is stored with the first pick and has to be read before the agent is
    // removed below.
    GetPick(1).selection.SetAmbiguityPoint(_curveExtremityAgent->GetIndication());
    _extremityPicked = true;
    CurveExtremityAgent_Remove();
    // The extremity and the point can come in either order. If the point is still to come,
    // Action_SetPartialCurvePoint finds the limits complete and rebuilds the dimension then.
    if (_partialPoint1) {
        EndPartialCurve();
        Action_DimRebuild(nullptr);
    }
}
