/*
 * Drives the picking side of the command: a state graph collects threads, generated items or two
 * lines, and one shared action then makes the dimensions. The filters do more than accept or
 * refuse: through IsElementInUsableView they record _view and _3DView, which later tests, the
 * placement and the creation methods read. Those two members describe the element tested last, so
 * an element has to be tested again right before it is dimensioned. The orientation bar works
 * beside the picks and keeps its choice in a setting for the next run.
 */
#include "KOVDrwDimThreadCmd.h"

#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "drawing/DimensionServices.h"
#include "drawing/DressUp.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "frame/Editor.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

namespace {

constexpr const char* OrientSetting = "DimThreadOrient";

/// The items of the orientation bar, whose identifiers are stored in the setting.
enum class OrientItem
{
    // These numbers follow the order of the names given to KOVMakeOptionBar and are written to the
    // setting, so renumbering them would change what a saved choice means.
    Element = 0,
    Horizontal = 1,
    Vertical = 2
};

KOVDrwDimMeasuringMode OrientationOf(int item)
{
    // The argument is a plain int, so it may lie outside the enum; such a number shares the
    // default with 1. Thus 0 gives OnElement, 2 gives Vertical, and both 1 and 7 give Horizontal.
    switch (OrientItem{item}) {
    case OrientItem::Element:
        return KOVDrwDimMeasuringMode::OnElement;
    case OrientItem::Vertical:
        return KOVDrwDimMeasuringMode::Vertical;
    default:
        return KOVDrwDimMeasuringMode::Horizontal;
    }
}

bool IsUsableIn3D(KOVDrwUpdateStatus status)
{
    // Only these two states rule 3D out; a view in another state still counts as usable.
    return status != KOVDrwUpdateStatus::OutOfDate && status != KOVDrwUpdateStatus::SourceMissing;
}

/// An item that stands for a 3D thread.
bool IsThreadItem(const KOVIDrawItem_var& item)
{
    return item.IsAlive() && item->GetThreadDiameter().has_value();
}

// A null path gives an empty handle, so callers can pass on a path without testing it first.
template <class Wanted>
KOVHandle<Wanted> FindIn(const KOVPathElement* path)
{
    return path ? path->FindElement<Wanted>() : KOVHandle<Wanted>();
}

void RefuseWithCursor()
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetViewer().SetCursor(KOVCursor::NoEntry);
}

} // namespace

// The associativity mode is read once, so a change of the setting while the command runs doesn't
// reach it.
KOVDrwDimThreadCmd::KOVDrwDimThreadCmd()
    : KOVStateCommand(ClassName()), _3DAssocMode(KOVHuxSettingsToolbox::ReadDim3DAssocMode())
{}

// Defined here and not in the header, where the type of _orientBar is only forward-declared.
KOVDrwDimThreadCmd::~KOVDrwDimThreadCmd() = default;

void KOVDrwDimThreadCmd::BuildGraph()
{
    using Self = KOVDrwDimThreadCmd;
    using enum AgentBehavior;
    _elemAgent = new KOVPathElementAgent("_elemAgent", KOVIDrwThread::ClassName(), Hover | MultiPick | Prehighlight);
    _elemAgent->AddElementType(KOVIDrawItem::ClassName());
    _elemAgent->SetFilter(Filter(&Self::FilterElement));

    _lineAgent1 = new KOVPathElementAgent("_lineAgent1", KOVI2DLine::ClassName(), Hover | Prehighlight);
    _lineAgent1->AddElementType(KOVIDrawItem::ClassName());
    _lineAgent1->SetFilter(Filter(&Self::FilterFirstLine));
    _lineAgent2 = new KOVPathElementAgent("_lineAgent2", KOVI2DLine::ClassName(), Hover | Prehighlight | NoUndo);
    _lineAgent2->AddElementType(KOVIDrawItem::ClassName());
    _lineAgent2->SetFilter(Filter(&Self::FilterSecondLine));

    // Only a click in empty space places the dimensions; a pick leaves the place as it was.
    _pointIndication = new KOV2DPointIndication;
    _pointIndication->SetFilter([this](KOVDialogAgent*) { return !_pointIndication->IsOnElement(); });

    // One set lets the picks and the placing click be awaited in the same state. No transition out
    // of that state tests the click alone, so a click stores its point and the command goes on
    // waiting for a pick.
    _agentSet = new KOVAgentSet("_agentSet", AllMembers);
    _agentSet->AddDialogAgent(_elemAgent);
    _agentSet->AddDialogAgent(_lineAgent1);
    _agentSet->AddDialogAgent(_pointIndication);
    // What was selected before the command started values the set: threads first, else a first line.
    AddCSOClient(_elemAgent);
    AddCSOClient(_lineAgent1);

    _orientBar = KOVMakeOptionBar(*this, "OrientBar", "OrientBarRessource", {"_refElem", "_refHori", "_refVert"},
                                  NoUndo | Repeat);
    if (_orientBar) {
        AddSDOElement(_orientBar);
        const int stored = KOVReadSetting(KOVDraftingOptions, OrientSetting, static_cast<int>(OrientItem::Element));
        // _orientation is taken from the bar and not from the stored number, so that it agrees
        // with what the bar shows. If 9 is stored and refused, the bar goes to 0 and _orientation
        // becomes OnElement.
        if (Failed(_orientBar->SetCurrentChoice(stored)))
            _orientBar->SetCurrentChoice(static_cast<int>(OrientItem::Element));
        _orientation = OrientationOf(_orientBar->GetCurrentChoice().value_or(0));
        RefreshOrientBar();
    }

    KOVDialogState* selection = GetInitialState("waitForSelState");
    selection->AddDialogAgent(_agentSet);
    selection->AddDialogAgent(_orientBar);
    KOVDialogState* secondLine = AddDialogState("waitFor2sdLineState");
    secondLine->AddDialogAgent(_lineAgent2);
    KOVDialogState* placement = AddDialogState("waitForPlacementState");
    placement->AddDialogAgent(_pointIndication);

    if (_orientBar)
        AddTransition(selection, selection, IsOutputSet(_orientBar), Action(&Self::ActionChangeOrient));
    // This transition shares its agent with the next one but has a further condition, so it is
    // added first; the other way round, the general one could end the command before the placing
    // click is awaited.
    AddTransition(selection, placement, IsOutputSet(_elemAgent) && Condition(&Self::AwaitsPlacement));
    AddTransition(selection, EndOfCommand, IsOutputSet(_elemAgent), Action(&Self::ActionCreateThreadDim));
    AddTransition(selection, secondLine, IsOutputSet(_lineAgent1));
    // This state holds only _lineAgent2, so a click that is to place the dimensions of two lines
    // must come before the first line is picked.
    AddTransition(secondLine, EndOfCommand, IsOutputSet(_lineAgent2), Action(&Self::ActionCreateThreadDim));
    AddTransition(placement, EndOfCommand, IsOutputSet(_pointIndication), Action(&Self::ActionCreateThreadDim));
}

KOVStatusChangeRC KOVDrwDimThreadCmd::Activate(KOVCommand*, KOVNotification* notification)
{
    // The selection values the pick before the first activation; no click can have come before it.
    const auto* activation = KOVSysDynamicCast<KOVStateActivateNotification>(notification);
    // Activations of other types leave the flag as it was. _elemAgent is tested because it is null
    // until BuildGraph has made it.
    if (activation && activation->GetType() == KOVStateActivateNotification::Type::Begin)
        _selectedBeforeStart = _elemAgent && _elemAgent->IsOutputSet();
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKinds({"DistanceLengthDimension", "DiameterDimension"});
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVDrwDimThreadCmd::Cancel(KOVCommand*, KOVNotification*)
{
    // Takes back the dimension kinds that Activate gave to the toolbar.
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKind({});
    return KOVStatusChangeRC::Completed;
}

void KOVDrwDimThreadCmd::RefreshOrientBar()
{
    KOVRefreshPalette({{_orientBar}});
}

bool KOVDrwDimThreadCmd::ActionChangeOrient(void*)
{
    if (!_orientBar)
        return true;
    if (const std::optional<int> item = _orientBar->GetCurrentChoice()) {
        // The mode serves the current run; the setting receives the bar's own number, which
        // BuildGraph hands back to the bar next time.
        _orientation = OrientationOf(*item);
        if (KOVSettingRepository* options = KOVSettingRepository::GetRepository(KOVDraftingOptions))
            options->WriteSetting(OrientSetting, *item);
    }
    // Clears the bar's output. Left set, it would keep the condition of the selection state's own
    // transition fulfilled.
    _orientBar->InitializeAcquisition();
    return true;
}

bool KOVDrwDimThreadCmd::IsElementInUsableView(const KOVBaseUnknown_var& element)
{
    // The element may be a view itself, as when FilterSecondLine passes one, or something that
    // lies in a view. The assignment also drops the view recorded before, so nothing of an earlier
    // element remains.
    _view = element;
    if (const KOVIDrwEltInView_var inView = element; !_view && inView)
        _view = inView->GetView();
    if (!KOV_CHECK_HANDLE(_view))
        return false;

    // Recorded before the lock test, because callers read _3DView even when the answer is false.
    _3DView = IsUsableIn3D(KOVPemWIVToolbox::GetViewUpdateStatus(_view));
    if (KOVPemWIVToolbox::GetLockStatus(_view))
        return false;
    // A view that is out of date is still accepted for plain 2D dimensions, unless the mode is
    // Required.
    return _3DView || _3DAssocMode != KOVDrwDim3DAssocMode::Required;
}

bool KOVDrwDimThreadCmd::Counts(const KOVBaseUnknown_var& element)
{
    // A thread dress-up may be dimensioned without 3D when the mode allows it; a generated item
    // may not.
    if (const KOVIDrwThread_var thread = element)
        return IsElementInUsableView(thread);
    const KOVIDrawItem_var item = element;
    // _3DView has to come last: the call before it sets the member for this very item.
    return IsThreadItem(item) && IsElementInUsableView(item) && _3DView;
}

bool KOVDrwDimThreadCmd::FilterElement(KOVDialogAgent*, void*)
{
    const std::vector<KOVPathElementAgent::Path>& values = _elemAgent->GetValues();
    // The search stops at the first element that counts, so one good element lets the whole pick
    // through. ActionCreateThreadDim tests the elements again one by one.
    const bool counted = std::ranges::any_of(values, [this](const KOVPathElementAgent::Path& path) {
        return Counts(FindIn<KOVIDrwThread>(path.Get())) || Counts(FindIn<KOVIDrawItem>(path.Get()));
    });
    if (!counted)
        RefuseWithCursor();
    return counted;
}

bool KOVDrwDimThreadCmd::AwaitsPlacement(void*)
{
    // No further click is needed when one was already made, nor under the older switch, with which
    // CreateDimsOnDrawItem makes nothing.
    if (!_selectedBeforeStart || _pointIndication->IsOutputSet() ||
        KOVDrwDimServices::CheckVariableActivation(OldThreadDimSwitch))
        return false;
    // A path that also holds a thread is left out, since it will be dimensioned as a thread, which
    // can do without a point.
    return std::ranges::any_of(_elemAgent->GetValues(), [this](const KOVPathElementAgent::Path& path) {
        const KOVIDrawItem_var item = FindIn<KOVIDrawItem>(path.Get());
        return !FindIn<KOVIDrwThread>(path.Get()) && IsThreadItem(item) && Counts(item);
    });
}

bool KOVDrwDimThreadCmd::FilterFirstLine(KOVDialogAgent*, void*)
{
    const KOVPathElement* path = _lineAgent1->GetValue();
    bool accepted = false;
    if (const KOVI2DLine_var line = FindIn<KOVI2DLine>(path)) {
        accepted = IsElementInUsableView(line);
    } else {
        const KOVIDrawItem_var item = FindIn<KOVIDrawItem>(path);
        const bool usableLine = PUXLine2D_var(item) && IsElementInUsableView(item);
        // With 3D usable, the values of _elemAgent decide and not this path; only without 3D does
        // a generated straight line count as one side of a thread.
        if (_3DView)
            accepted = FilterElement(_elemAgent, nullptr);
        else
            accepted = usableLine && _3DAssocMode != KOVDrwDim3DAssocMode::Required;
    }
    if (!accepted)
        RefuseWithCursor();
    return accepted;
}

bool KOVDrwDimThreadCmd::FilterSecondLine(KOVDialogAgent*, void*)
{
    KOVBaseUnknown_var first = _lineAgent1->GetElementValue();
    KOVBaseUnknown_var second = _lineAgent2->GetElementValue();
    // Both lines must be of the same kind; a sketched line with a generated one is refused.
    const bool sketched = KOVI2DLine_var(first) && KOVI2DLine_var(second);
    const bool generated = KOVIDrawItem_var(first) && KOVIDrawItem_var(second) && PUXLine2D_var(first) &&
                           PUXLine2D_var(second) && !_3DView && _3DAssocMode != KOVDrwDim3DAssocMode::Required;
    bool accepted = false;
    if (sketched || generated) {
        const KOVIDrwEltInView_var firstInView = first;
        const KOVIDrwEltInView_var secondInView = second;
        const KOVIView_var view = firstInView ? firstInView->GetView() : KOVIView_var();
        const KOVI2DGeometricOperators_var operators = view;
        // The lines must share one view and lie apart: two lines on top of each other have
        // distance 0 and enclose no diameter. The handles are tested ahead of the calls that use
        // them, and the view test records the common view.
        accepted = secondInView && view && view == secondInView->GetView() && IsElementInUsableView(view) &&
                   operators &&
                   std::abs(operators->GetDistance(*PUXLine2D_var(first), *PUXLine2D_var(second))) >=
                       GetDrwTolerance(KOVDrwTolerance::Length);
    }
    if (!accepted)
        RefuseWithCursor();
    return accepted;
}

std::optional<KOVMathPoint2D> KOVDrwDimThreadCmd::PlacementInView() const
{
    // Needs _view to be recorded already, since the same click on the sheet has different
    // coordinates in each view.
    if (!_pointIndication->IsOutputSet())
        return std::nullopt;
    return KOVDrwCoordConverter(_view).SheetToView(_pointIndication->GetPointInSheet());
}

bool KOVDrwDimThreadCmd::ActionCreateThreadDim(void*)
{
    if (!KOV_CHECK_POINTER(_lineAgent1.Get()) || !KOV_CHECK_POINTER(_lineAgent2.Get()))
        return false;

    // Each element is tested on its own, in its own view: one that passes lets no other through.
    std::vector<KOVIDrwThread_var> threads;
    std::vector<KOVIDrawItem_var> items;
    // Each path enters one list at most, with the thread taking precedence, so an item that comes
    // with its thread isn't dimensioned twice.
    for (const KOVPathElementAgent::Path& path : _elemAgent->GetValues()) {
        if (const KOVIDrwThread_var thread = FindIn<KOVIDrwThread>(path.Get()))
            threads.push_back(thread);
        else if (const KOVIDrawItem_var item = FindIn<KOVIDrawItem>(path.Get()); IsThreadItem(item))
            items.push_back(item);
    }

    const KOVBaseUnknown_var line1 = _lineAgent1->GetElementValue();
    const KOVBaseUnknown_var line2 = _lineAgent2->GetElementValue();
    // The view test must run before generated is worked out, which reads the _3DView that it sets
    // for this line.
    if (_lineAgent2->IsOutputSet() && line1 && line2 && IsElementInUsableView(line1)) {
        const bool sketched = KOVI2DLine_var(line1) && KOVI2DLine_var(line2);
        const bool generated = !_3DView && _3DAssocMode != KOVDrwDim3DAssocMode::Required && KOVIDrawItem_var(line1) &&
                               KOVIDrawItem_var(line2) && PUXLine2D_var(line1) && PUXLine2D_var(line2);
        if (sketched || generated)
            CreateDimsOnTwoLines(line1, line2, PlacementInView());
    }
    // Counts runs right before the creation because it records the view in which PlacementInView
    // converts the click and the dimension is made. Testing all elements first would leave the
    // last one's view for every dimension.
    for (const KOVIDrwThread_var& thread : threads) {
        if (Counts(thread))
            CreateDimOnThread(thread, PlacementInView());
    }
    for (const KOVIDrawItem_var& item : items) {
        if (Counts(item))
            CreateDimsOnDrawItem(item, PlacementInView());
    }

    // Drops the picks and the click, so that they don't carry over into another acquisition.
    _elemAgent->InitializeAcquisition();
    _pointIndication->InitializeAcquisition();
    _agentSet->InitializeAcquisition();
    return true;
}

KOV_COMMAND(KOVDrwDimThreadCmd);
