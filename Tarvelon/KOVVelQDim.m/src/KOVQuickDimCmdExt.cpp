/*
 * Works on the dimensions in _createdDims directly and keeps a stacked or cumulated group in line
 * by running an alignment engine over them. FinishProposal places a new proposal, applies its
 * angle sector and then calls both line-up methods, each of which returns at once unless _dimMode
 * is its own. Dragging a group ends in the stacked line-up too. The rest sets up the direction
 * agent and reads the line picked with it.
 */
#include "KOVQuickDimCmdExt.h"

#include "KOVDimAmbiguity.h"
#include "KOVDimQueries.h"
#include "KOVDrwQDimMoveServices.h"
#include "KOVDrwRecognitionAgent.h"
#include "commands/DimensionAgents.h"
#include "drawing/EditorToolbox.h"

namespace {

constexpr unsigned OnFirstWithDefaultValues = KOVHuxLineUpEngine::OnFirstDimension | KOVHuxLineUpEngine::RestoreValues;

} // namespace

KOVQuickDimCmdExt::KOVQuickDimCmdExt(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode)
    : KOVQuickDimCmdBase(name, mode, commandMode)
{}

KOVStatusChangeRC KOVQuickDimCmdExt::Cancel(KOVCommand* from, KOVNotification* notification)
{
    // The base class cancels while _ambiguity is still set; it is dropped afterwards, and the base
    // status is what the caller gets.
    const KOVStatusChangeRC status = KOVQuickDimCmdBase::Cancel(from, notification);
    _ambiguity = nullptr;
    return status;
}

KOVDrwRecognitionAgentAdapter* KOVQuickDimCmdExt::CreateRecognitionAgent(KOVRecognitionFlags flags)
{
    // The Background flag is masked out whatever the caller asks for; the other flags pass
    // unchanged.
    return new KOVDrwRecognitionAgent("RecognitionAgent", flags & ~KOVRecognitionFlags::Background);
}

void KOVQuickDimCmdExt::ManipAgent_InitSystemMode()
{
    RestrictManipStyle(GetGroupManipStyle() | ManipStyle::DragLine | ManipStyle::DragValue);
    if (_sketcherMode && !_createdDims.empty())
        KOVDrwQDimMoveServices::RestoreValuePosition(_createdDims.front());
}

void KOVQuickDimCmdExt::DimensionOrSystemMove(const Drag& drag)
{
    // With _nbSel at 2 only the single dimension moves and no alignment runs. From 3 on the whole
    // group moves, and a stack is then lined up again because the move changes its positions.
    if (_nbSel < 3) {
        DimensionMove(drag);
        return;
    }
    GroupMove(drag, true);
    LineUpStackedDimensions();
}

void KOVQuickDimCmdExt::FinishProposal(const Position& position)
{
    // In sketcher mode the proposal is first brought to the pointer, whose position is asked for
    // in sheet coordinates. The sector and the alignment come after, so that they work on the
    // moved dimension.
    if (_sketcherMode)
        DimensionOrSystemMove(
            {.point = *KOVAsk<KOVMathPoint2D>(*_selectionEngine, "KOVMathPoint2DInSheet"), .direct = true});
    ApplyAngleSector(position);
    LineUpStackedDimensions();
    LineUpCumulatedDimensions();
}

void KOVQuickDimCmdExt::LineUpStackedDimensions()
{
    if (_dimMode != KOVDrwDimMode::Stacked)
        return;
    // The style is a set of bits: the base pair applies to both kinds of group, and the user's
    // settings add to it.
    unsigned style = OnFirstWithDefaultValues;
    if (KOVHuxSettingsToolbox::ReadLineUpStackValue())
        style |= KOVHuxLineUpEngine::AlignStackedValues;

    KOVHuxLineUpEngine engine(style);
    engine.SetDimensions(_createdDims);
    // Only stacks get offsets; the cumulated line-up leaves the engine's own.
    engine.SetOffsets(KOVHuxSettingsToolbox::ReadLineUpOffsetLength(), KOVHuxSettingsToolbox::ReadLineUpOffsetAngle());
    engine.Align();
}

void KOVQuickDimCmdExt::LineUpCumulatedDimensions()
{
    if (_dimMode != KOVDrwDimMode::Cumulated)
        return;
    unsigned style = OnFirstWithDefaultValues;
    if (KOVHuxSettingsToolbox::ReadLineUpCumulValue())
        style |= KOVHuxLineUpEngine::AlignCumulatedValues;
    if (KOVHuxSettingsToolbox::ReadLineUpAutoFunnel())
        style |= KOVHuxLineUpEngine::AutomaticFunnels;

    KOVHuxLineUpEngine engine(style);
    engine.SetDimensions(_createdDims);
    engine.Align();
}

KOVPathElementAgent* KOVQuickDimCmdExt::CreateDirectionAgent()
{
    auto* agent = new KOVHuxDimDirectionAgent;
    agent->SetFilter(Filter(&KOVQuickDimCmdExt::Filter_Direction));
    return agent;
}

void KOVQuickDimCmdExt::DimensionUpdateDirectionAgent()
{
    auto* agent = KOVSysDynamicCast<KOVHuxDimDirectionAgent>(_directionAgent.Get());
    if (!agent)
        return;
    // The agent listens for a line only when the user defines the direction and that direction
    // isn't given as an angle. Otherwise it is idle, but its view is still kept up to date.
    const bool takesLine = _activeMeasuringMode == MeasuringMode::UserDefined && _alongDirMode != AlongDir::Angle;
    agent->SetBehavior(takesLine ? AgentBehavior::Active : AgentBehavior::Idle);
    agent->SetView(_view);
}

std::optional<KOVAnn3D2DSelection> KOVQuickDimCmdExt::TakeDirectionLine(KOVPathElement&)
{
    const auto* agent = KOVSysDynamicCast<KOVHuxDimDirectionAgent>(_directionAgent.Get());
    // Without a view yet, the command takes on that of the picked line, and an empty result means
    // that this failed. Once _view is set, the call is skipped.
    if (!_view && !WorkInDirectionView(agent->GetView(), true))
        return {};
    return agent->GetSelection();
}
