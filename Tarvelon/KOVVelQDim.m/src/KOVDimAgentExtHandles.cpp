/*
 * Creates the handles of a dimension and connects each to the gestures it answers. DefineHandles
 * goes from the dimension line and value to the foreshortening point and then to the extension
 * lines, with style bits deciding most of what is made. A new handle passes through AdoptHandle
 * before its callbacks are added, and most are recorded in _preview, which must exist by then.
 * Hiding and showing set one flag and leave the rest to RefreshHandles, though showing also
 * rebuilds the move handle.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimensionSkeleton.h"
#include "dialog/Menus.h"
#include "drawing/ViewEvents.h"
#include "system/Check.h"

using enum KOVDimStyle;

namespace {

/// A handle that listens to a right or a double click keeps it from the command.
constexpr auto swallow = [] {};

} // namespace

/// A handle of the dimension line or the value, which one bit of the style asks for.
struct KOVDimAgentExt::HandleKind
{
    KOVDimStyle style;
    // A pointer to member, so that one loop can fill a different field of the preview record for
    // each row.
    KOVWeak<KOVVisuHandle> PreviewLdc::*place;
    // A plain function pointer, which lambdas without captures convert to; this lets the table be
    // constexpr. A null result means no handle.
    KOVVisuHandle* (*create)(KOVDimAgentExt&);
    void (KOVDimAgentExt::*addCallbacks)(KOVVisuHandle*);
};

KOVResult KOVDimAgentExt::DefineHandles()
{
    using Agent = KOVDimAgentExt;
    // The rows are handled in this order. The two text rows share their callbacks and differ in
    // the name they pass, which later tells the editor which text to change.
    static constexpr HandleKind kinds[] = {
        {TextBeforeHandle, &PreviewLdc::textBefore,
         [](Agent& agent) { return agent.CreateInsertTextHandles(TextBeforeName); }, &Agent::AddInsertTextHandlesCB},
        {TextAfterHandle, &PreviewLdc::textAfter,
         [](Agent& agent) { return agent.CreateInsertTextHandles(TextAfterName); }, &Agent::AddInsertTextHandlesCB},
        {ValueHandle, &PreviewLdc::value, [](Agent& agent) { return agent.CreateMoveValueHandle(); },
         &Agent::AddMovePartHandleCB},
        {LineHandle, &PreviewLdc::line, [](Agent& agent) { return agent.CreateMoveDimLineHandle(); },
         &Agent::AddMovePartHandleCB},
        {LeaderHandle, &PreviewLdc::leader, [](Agent& agent) { return agent.CreateMoveLeaderHandle(); },
         &Agent::AddMovePartHandleCB},
        {SecondaryPartHandle, &PreviewLdc::secondaryPart, [](Agent& agent) { return agent.CreateMove2dPartHandle(); },
         &Agent::AddMovePartHandleCB},
    };

    // Without a representation the method fails before any handle or callback has been added.
    if (!KOV_CHECK_POINTER(GetDimensionRep()))
        return E_UNEXPECTED;
    // The move handle is left out only when the dimension is being created in a system and no drag
    // style is set.
    if (!_creationInSystem || HasStyle(AnyDrag))
        DefineMoveHandle(false);

    for (const HandleKind& kind : kinds) {
        // A style bit that is off gives a null handle, which AdoptHandle turns down, so both cases
        // skip the body.
        if (KOVVisuHandle* handle = HasStyle(kind.style) ? kind.create(*this) : nullptr; AdoptHandle(handle)) {
            _preview->dimension.*kind.place = handle;
            (this->*kind.addCallbacks)(handle);
        }
    }
    // No style bit decides here: the handle exists when the dimension has a foreshortening point
    // that can be moved.
    if (KOVVisuHandle* handle = GetMovableForeshorteningPoint() ? CreateForeshortenedHandle() : nullptr;
        AdoptHandle(handle)) {
        _preview->dimension.foreshortened = handle;
        AddForeshortenedHandleCB(handle);
    }
    if (_skeleton) {
        for (KOVExtensionLineSkeleton& line : _skeleton->GetLeaders())
            DefineExtensionLineHandles(line);
    }

    _dimModifCookie = AddDimensionModificationCB();
    if (_publisher) {
        _publisher->AddCallback(this, KOVModifyPositionMatrix::ClassName(), [this](KOVNotification* event, void*) {
            // Moves of other views are ignored. The callback is registered for this one class
            // name, which is what the static cast relies on.
            if (static_cast<KOVModifyPositionMatrix*>(event)->view == _view)
                RefreshHandles();
        });
    }
    RefreshHandles();
    return S_OK;
}

// The flag is false when the handles are first defined and true when ShowHandles rebuilds this
// one. With no representation, or no handle created, the recorded move handle is left untouched.
void KOVDimAgentExt::DefineMoveHandle(bool shownAgain)
{
    PreviewLdc& record = _preview->dimension;
    record.rep = GetDimensionRep();
    if (KOVVisuHandle* handle = record.rep ? CreateManipHandles(record.rep.Get(), shownAgain) : nullptr;
        AdoptHandle(handle)) {
        record.move = handle;
        AddManipHandlesCB(handle);
    }
}

void KOVDimAgentExt::DefineExtensionLineHandles(KOVExtensionLineSkeleton& line)
{
    const int number = line.GetLdrNumber();
    // The line number is both the index into the preview records and the side that the slots below
    // refer to.
    PreviewLdr& record = _preview->lines[number];
    if (KOVVisuHandle* handle = HasStyle(Anchors) ? CreateAmbiguitySolvingHandles(&line) : nullptr;
        AdoptHandle(handle)) {
        record.ambiguity = handle;
        AddAmbiguitySolvingHandlesCB(handle);
    }

    // A half dimension does not draw its first extension line.
    if (number == 0 && _skeleton->IsHalfDimension())
        return;
    // Both slots are filled even if the style asks for neither handle.
    record.overRun = {TopAndBottomHandle::Kind::OverRun, number};
    record.blanking = {TopAndBottomHandle::Kind::Blanking, number};
    for (const auto& [style, slot] :
         {std::pair(OverRunHandles, &record.overRun), {BlankingHandles, &record.blanking}}) {
        if (KOVVisuHandle* handle = HasStyle(style) ? CreateOverRunOrBlankingHandles(&line, *slot) : nullptr;
            AdoptHandle(handle))
            AddOverRunOrBlankingHandlesCB(handle, *slot);
    }
}

/// Answers whether there is a handle.
bool KOVDimAgentExt::AdoptHandle(KOVVisuHandle* handle)
{
    if (!handle)
        return false;
    // Only a drafting handle can take the plane path; any other kind still becomes a manipulator,
    // without one.
    if (auto* drafting = KOVSysDynamicCast<KOVDrwHandle>(handle); KOV_CHECK_HANDLE(drafting))
        drafting->SetPlanePath(_planePath);
    AddManipulator(handle);
    return true;
}

void KOVDimAgentExt::AddManipHandlesCB(KOVVisuHandle* handle)
{
    // This handle answers preactivation in every state, while those that go through
    // AddPreactivationCB do so only during creation.
    Listen<KOVPreactivate>(handle, &KOVDimAgentExt::AgentInPreactivate);
    Listen<KOVEndPreactivate>(handle, &KOVDimAgentExt::AgentInEndPreactivate);
    // A gesture style without a drag style gives a handle that can be pressed and released but
    // does not follow the pointer.
    if (HasStyle(AnyGesture)) {
        Listen<KOVBeginManipulate>(handle, &KOVDimAgentExt::Callback_BeginManipulateHandle);
        Listen<KOVActivate>(handle, &KOVDimAgentExt::DimensionActivate);
        Listen<KOVEndManipulate>(handle, &KOVDimAgentExt::DimensionEndManipulate);
    }
    if (HasStyle(AnyDrag))
        Listen<KOVManipulate>(handle, &KOVDimAgentExt::DragLdcCB);
    if (_creation)
        AddAnalyseNotificationCB(handle, KOVContext::ClassName(), &KOVDimAgentExt::CreateContextualMenu);
}

void KOVDimAgentExt::AddInsertTextHandlesCB(KOVVisuHandle* handle)
{
    // The name is copied into the callback, because EditText uses it to choose between the text
    // before and the text after the value.
    Listen<KOVActivate>(handle, [this, name = handle->GetName()] { EditText(name); });
    Listen<KOVContext>(handle, swallow);
    AddPreactivationCB(handle);
}

void KOVDimAgentExt::AddMovePartHandleCB(KOVVisuHandle* handle)
{
    Listen<KOVBeginManipulate>(handle, &KOVDimAgentExt::Callback_BeginManipulateHandle);
    Listen<KOVActivate>(handle, &KOVDimAgentExt::DimensionActivate);
    Listen<KOVEndManipulate>(handle, &KOVDimAgentExt::DimensionEndManipulate);
    Listen<KOVManipulate>(handle, &KOVDimAgentExt::DragMoveHandleCB);
    Listen<KOVEdit>(handle, swallow);
    Listen<KOVContext>(handle, swallow);
    AddPreactivationCB(handle);
}

// Right and double clicks are not listened to here, so they are not kept from the command as they
// are on the part handles.
void KOVDimAgentExt::AddForeshortenedHandleCB(KOVVisuHandle* handle)
{
    Listen<KOVActivate>(handle, &KOVDimAgentExt::ActivateForeshortenedHandleCB);
    Listen<KOVBeginManipulate>(handle, &KOVDimAgentExt::Callback_BeginManipulateHandle);
    Listen<KOVEndManipulate>(handle, &KOVDimAgentExt::Callback_EndManipulateHandle);
    Listen<KOVManipulate>(handle, &KOVDimAgentExt::DragForeshortenedHandleCB);
}

void KOVDimAgentExt::AddAmbiguitySolvingHandlesCB(KOVVisuHandle* handle)
{
    Listen<KOVManipulate>(handle, &KOVDimAgentExt::MoveLdrBag);
    // The moves before this only go to MoveLdrBag; the choice of anchor is committed once, on
    // release.
    Listen<KOVEndManipulate>(handle, &KOVDimAgentExt::CommitAnchorChoice);
    Listen<KOVContext>(handle, swallow);
    if (_creation) {
        Listen<KOVPreactivate>(handle, &KOVDimAgentExt::AddAmbiguityVisuInfo);
        Listen<KOVEndPreactivate>(handle, &KOVDimAgentExt::RemoveAmbiguityVisuInfo);
    }
}

void KOVDimAgentExt::AddOverRunOrBlankingHandlesCB(KOVVisuHandle* handle, const TopAndBottomHandle& slot)
{
    // The slot is captured by value, as the callback runs long after this call has returned. The
    // command and the notification are passed on because the step and the Control key are read
    // from them.
    AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), [this, slot](KOVCommand* from, KOVNotification* step) {
        AdjustOverRunAndBlanking(slot, from, step);
    });
    Listen<KOVBeginManipulate>(handle, &KOVDimAgentExt::Callback_BeginManipulateHandle);
    // Ends in its own method rather than the common one, so that the overrun carry is cleared
    // before the usual end of a gesture.
    Listen<KOVEndManipulate>(handle, &KOVDimAgentExt::EndManipOverRunAndBlanking);
    Listen<KOVEdit>(handle, [this, slot] { TuneOverRunAndBlanking(slot); });
    Listen<KOVContext>(handle, swallow);
    AddPreactivationCB(handle);
}

void KOVDimAgentExt::AddPreactivationCB(KOVVisuHandle* handle)
{
    if (!_creation)
        return;
    Listen<KOVPreactivate>(handle, &KOVDimAgentExt::AgentInPreactivate);
    Listen<KOVEndPreactivate>(handle, &KOVDimAgentExt::AgentInEndPreactivate);
}

void KOVDimAgentExt::HideHandles()
{
    _handlesHidden = true;
    // The anchor mark is hidden separately here, before the handles are refreshed.
    if (_preview)
        HideMark(_preview->dimension.anchor);
    RefreshHandles();
}

void KOVDimAgentExt::ShowHandles()
{
    _handlesHidden = false;
    if (_preview && !_safeMode) {
        // The record is emptied before the old handle is deleted, so it does not keep that handle
        // if DefineMoveHandle creates no new one. In safe mode the old handle stays, and only the
        // flag changes.
        DeleteManipulator(std::exchange(_preview->dimension.move, {}).Get());
        DefineMoveHandle(true);
    }
    RefreshHandles();
}
