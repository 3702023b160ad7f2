#pragma once

#include "drawing/Dimension.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

#include <optional>

class KOVAnnSelection;
class KOVICmdSwitchAgent;
KOV_HANDLE(KOVIDrawItem);
KOV_HANDLE(KOVIDrwThread);

/// Dimensions a thread: a thread dress-up, a generated element that stands for one, or the two sides of one seen from
/// the side. A click in empty space beforehand places the dimensions, or afterwards when a generated thread was
/// selected before the command started; the option bar turns their lines.
class KOVDrwDimThreadCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwDimThreadCmd, KOVStateCommand);
    KOV_RESOURCES("KOVDrwDimThreadCmd", KOVStateCommand);

    KOVDrwDimThreadCmd();
    ~KOVDrwDimThreadCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    void BuildGraph() override;

private:
    /// The host switch that keeps the older way of making the dimensions of generated items.
    static constexpr const char* OldThreadDimSwitch = "OLD_THREAD_DIM";

    bool ActionCreateThreadDim(void*);
    bool ActionChangeOrient(void*);
    bool FilterElement(KOVDialogAgent* agent, void*);
    bool FilterFirstLine(KOVDialogAgent* agent, void*);
    bool FilterSecondLine(KOVDialogAgent* agent, void*);
    /// A generated thread selected before the start waits for the click that places its dimensions.
    bool AwaitsPlacement(void*);

    /// Records the element's view and whether it is usable in 3D.
    bool IsElementInUsableView(const KOVBaseUnknown_var& element);
    /// An element of the pick list that may be dimensioned: a thread, or an item that stands for one.
    bool Counts(const KOVBaseUnknown_var& element);
    void RefreshOrientBar();
    /// The click in empty space, in the recorded view; nothing without one.
    std::optional<KOVMathPoint2D> PlacementInView() const;

    // Making the dimensions, in the recorded view.
    void CreateDimOnThread(const KOVIDrwThread_var& thread, std::optional<KOVMathPoint2D> point);
    void CreateDimsOnTwoLines(const KOVBaseUnknown_var& line1, const KOVBaseUnknown_var& line2,
                              std::optional<KOVMathPoint2D> point);
    void CreateDimsOnDrawItem(const KOVIDrawItem_var& item, std::optional<KOVMathPoint2D> point);
    KOVIDrwDimDimension_var CreateThreadDimension(const KOVAnnSelection* selection1, const KOVAnnSelection* selection2);
    KOVIDrwDimDimension_var CreateLengthDim(const KOVAnnSelection* selection);
    /// Whether dimensions on the selections may follow 3D.
    bool IsAssociative(std::initializer_list<const KOVAnnSelection*> selections) const;
    /// Runs the creation inside the view's sketch edition, swallows host errors and hands the result to the toolbar.
    KOVIDrwDimDimension_var Create(const std::function<KOVIDrwDimDimension_var()>& creation);
    KOVResult ApplyToolbarProperties(const KOVIDrwDimDimension_var& dimension);
    static void SetBeforeText(const KOVIDrwDimDimension_var& dimension, const KOVUnicodeString& before);

    KOVIView_var _view;
    KOVOwned<KOVPathElementAgent> _elemAgent;
    KOVOwned<KOVPathElementAgent> _lineAgent1;
    KOVOwned<KOVPathElementAgent> _lineAgent2;
    KOVOwned<KOV2DPointIndication> _pointIndication;
    KOVOwned<KOVAgentSet> _agentSet;
    KOVOwned<KOVICmdSwitchAgent> _orientBar;
    KOVDrwDimMeasuringMode _orientation = KOVDrwDimMeasuringMode::Horizontal;
    bool _3DView = true;
    /// Whether the selection valued the pick when the command started.
    bool _selectedBeforeStart = false;
    KOVDrwDim3DAssocMode _3DAssocMode;
};
