#include "commands/ArrowCommand.h"

#include "drawing/Text.h"
#include "frame/Acquisition.h"

KOV2DBaseArrowCmd::KOV2DBaseArrowCmd(const KOVString& name) : KOV2DBaseCmd(name, Cmd2DBaseMode::Creation)
{
    SetRepeatMode(false);
}

KOV2DBaseArrowCmd::~KOV2DBaseArrowCmd() = default;

void KOV2DBaseArrowCmd::BuildGraph()
{
    if (Failed(InitSelectionAgent(SelectionStyle::Plain)) || !_selectionAgent) {
        RequestDelayedDestruction();
        return;
    }
    _tailIndication = new KOV2DPointIndication;
    _tailIndication->SetMode(KOV2DPointIndication::Mode::Clicks);

    KOVDialogState* pick = GetInitialState("SelectionState");
    pick->AddDialogAgent(_selectionAgent);
    KOVDialogState* tail = AddDialogState("TailState");
    tail->AddDialogAgent(_tailIndication);
    AddTransition(pick, tail, IsOutputSet(_selectionAgent) && Condition(&KOV2DBaseArrowCmd::TakeHead));
    AddTransition(tail, EndOfCommand, IsOutputSet(_tailIndication), Action(&KOV2DBaseArrowCmd::CreateArrow));
}

bool KOV2DBaseArrowCmd::TakeHead(void*)
{
    ResetSelection();
    const std::optional<KOVMathPoint2D> head =
        Succeeded(ProcessSelection()) ? _selectionAgent->GetIndicationInViewOfFeature(0) : std::nullopt;
    if (!head) {
        _selectionAgent->InitializeAcquisition();
        return false;
    }
    _head = *head;
    return true;
}

bool KOV2DBaseArrowCmd::CreateArrow(void*)
{
    const KOVMathPoint2D tail = KOVDrwCoordConverter(_pickView).SheetToView(_tailIndication->GetPoint());
    const KOVIDftAnnotationFactory_var factory = _pickView;
    _annotation = factory ? KOVISpecObject_var(factory->CreateArrow(tail, _head, GetAnchorElement())) : nullptr;
    return _annotation.IsAlive();
}
