#pragma once

#include "KOVQuickDimCmdBase.h"

/// The earlier base of dimension commands, kept for the libraries that derive from it. It makes no systems, and lines
/// cumulated and stacked dimensions up itself.
class KOV_EXPORT KOVQuickDimCmdExt : public KOVQuickDimCmdBase
{
    KOV_CLASS(KOVQuickDimCmdExt, KOVStateCommand);

    /// A null mode is independent dimensions.
    KOVQuickDimCmdExt(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode);

    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    bool Filter_Direction(KOVDialogAgent*, void*) { return IsWaitingForDirection(); }

private:
    KOVDrwRecognitionAgentAdapter* CreateRecognitionAgent(KOVRecognitionFlags flags) final;
    KOVDimAgentExt* ManipAgentSystem_Create(const KOVIDrwDimSystem_var&) final { return nullptr; }
    void ManipAgent_InitSystemMode() final;
    void DimensionOrSystemMove(const Drag& drag) final;
    void FinishProposal(const Position& position) final;
    KOVPathElementAgent* CreateDirectionAgent() final;
    void DimensionUpdateDirectionAgent() final;
    std::optional<KOVAnn3D2DSelection> TakeDirectionLine(KOVPathElement& path) final;
    void SetDirectionAside() final { _direction.reset(); }

    /// Each does nothing outside its mode.
    void LineUpStackedDimensions();
    void LineUpCumulatedDimensions();
};
