/*
 * Carries out what the user does with the proposed dimensions: creating and deleting them from the
 * tree, dragging them with the pointer, lining them up and choosing from the contextual menu.
 * TakeAsCurrent and ForgetCurrent set and clear the current dimension together with its
 * manipulator, and dragging and line-up work on that pair. A creation makes its dimension current,
 * pointer moves drag it, and a click that lines it up ends its placement through Action_CreateDim.
 * The contextual menu is filled in SendCommandSpecificObject, and its choices come back by item
 * name to Context_ChangeCtx.
 */
#include "KOVDrwDimAgent.h"
#include "KOVDrwDlgTree.h"
#include "KOVFeatureDimCmdExt.h"
#include "KOVFeatureDimCmdPanel.h"
#include "KOVVelQDim.m/src/KOVDrwQDimMoveServices.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "commands/DimensionAgents.h"
#include "dialog/OptionAgents.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

using SystemMode = KOVFeatureDimCmdExt::SystemMode;

constexpr const char* PanelCatalog = "KOVFeatureDimCmdPanel";

} // namespace

// Needs _tree and _lineUpAgent, which it uses untested; both callers check them first. The
// proposal must already have been created, since its dimension and its manipulator are looked up
// in the tree.
void KOVFeatureDimCmdExt::TakeAsCurrent(int analysis, int proposal)
{
    const KOVIDrwDimDimension_var dimension = _tree->GetDimension(analysis, proposal);
    if (!dimension) {
        // The analyser made nothing: there is nothing to drag, line up or update.
        ForgetCurrent();
        return;
    }
    _currentDim = dimension;
    // Action_CreateDeleteDimension takes this back before it deletes the dimension.
    _lineUpAgent->AddUndetectableElement(dimension);
    _currentManipulator = _tree->GetAgent(analysis, proposal);
    if (const KOVISpecObject_var feature = dimension)
        feature->Update();
}

// Drops the two references together, because a drag needs both; the dimension itself stays in the
// drawing.
void KOVFeatureDimCmdExt::ForgetCurrent()
{
    _currentDim = nullptr;
    _currentManipulator = nullptr;
}

// Compares each selected line's check with whether it has a dimension, and acts only where they
// differ. A checked line without one gets it, an unchecked line with one loses it. If several
// lines create dimensions, the last one handled ends up as the current one.
bool KOVFeatureDimCmdExt::Action_CreateDeleteDimension(void*)
{
    if (!KOV_CHECK_POINTER(_selectPanelAgent && _tree && _lineUpAgent))
        return false;
    _selectPanelAgent->InitializeAcquisition();
    std::vector<int> lines;
    // The lines are copied out before ClearSelect, which would leave nothing to read.
    _tree->GetSelectedLines(lines);
    _tree->ClearSelect();

    for (const int line : lines) {
        int analysis = 0;
        int proposal = 0;
        bool hasDimension = false;
        _tree->GetLineInfo(line, analysis, proposal, hasDimension);
        // Proposals count from 1, as the menu items do; a line that leaves the 0 set above stands
        // for none.
        if (proposal < 1)
            continue;
        // The line's state says what the user wants; a creation that failed left a checked line without a dimension.
        const bool checked = _tree->GetColumnItem(0, line).text == "Check";
        if (!checked && hasDimension) {
            const KOVIDrwDimDimension_var dimension = _tree->GetDimension(analysis, proposal);
            _lineUpAgent->RemoveUndetectableElement(dimension);
            // Compared before the deletion, so that no drag or line-up reaches a dimension that is
            // gone.
            if (dimension == _currentDim)
                ForgetCurrent();
            _tree->DeleteProposedDimension(analysis, proposal);
        } else if (checked && !hasDimension) {
            _tree->CreateProposedDimension(analysis, proposal, _style);
            TakeAsCurrent(analysis, proposal);
        }
    }
    return false;
}

// Aligns the current dimension on the clicked point, then ends the placement; without a current
// dimension the click just ends it.
bool KOVFeatureDimCmdExt::Action_LineUp(void*)
{
    if (!KOV_CHECK_POINTER(_lineUpAgent && _lineUpEngine))
        return false;
    // Read before the agent is reset, since the reset gives up the clicked point.
    const std::optional<KOVMathPoint2D> point = _lineUpAgent->GetAmbiguityPointOnWorkingView();
    _lineUpAgent->InitializeAcquisition();
    if (!KOV_CHECK(point))
        return false;
    if (_currentDim) {
        // In stacked mode the engine keeps the dimensions it already holds; replacing them here
        // would align the current one alone.
        if (_systemMode != SystemMode::Stacked)
            _lineUpEngine->SetDimensions({_currentDim});
        int stackValues = 0;
        ReadIntSetting("DrwLineUpStackVal", stackValues);
        _lineUpEngine->SetStyle(stackValues != 0 ? unsigned{KOVHuxLineUpEngine::AlignStackedValues} : 0U);
        _lineUpEngine->SetReference(*point);
        _lineUpEngine->SetOffsets(0, 0);
        _lineUpEngine->Align();
    }
    return Action_CreateDim(nullptr);
}

// Ends the placement and leaves the dimension where it stands. The current manipulator came from
// the tree, so it is forgotten before the tree removes its agents.
bool KOVFeatureDimCmdExt::Action_CreateDim(void*)
{
    if (_indicationAgent)
        _indicationAgent->InitializeAcquisition();
    ForgetCurrent();
    if (_tree)
        _tree->RemoveAllAgents();
    return false;
}

// Returns true on both paths, so it rejects no pointer move; its work is to record the point and
// drag the current dimension.
bool KOVFeatureDimCmdExt::Filter_MouseTracking(KOVDialogAgent*, void*)
{
    _tracked = true;
    if (!_indicationAgent)
        return true;
    _trackedPoint = _indicationAgent->GetPointInSheet();
    const bool modifier = _indicationAgent->GetModifier() != KOVModifiers::None;
    // The modifier key reverses the mode: with _sketcherMode true the dimension follows the
    // pointer while no key is held, with _sketcherMode false only while one is.
    if (_sketcherMode != modifier && _selectionView && _currentDim)
        Dimension_Move(_trackedPoint, nullptr, nullptr, false, true);
    return true;
}

void KOVFeatureDimCmdExt::Dimension_Move(KOVMathPoint2D point, KOVCommand* command, KOVNotification* notification,
                                         bool shiftHeld, bool direct)
{
    // The manipulator or the dimension may go away between two pointer moves, so both are tested
    // at each call.
    if (!_currentManipulator || _currentManipulator->IsDestructionRequested() || !_currentDim.IsAlive())
        return;
    using namespace KOVDrwQDimMoveServices;
    KOVDimDragOptions options{.direct = direct};
    // Any status other than S_OK means no snapping.
    options.snapOnGrid = GetSnapOnGridStatus(_snap, _snapOnGrid, _currentDim, command, notification, shiftHeld) == S_OK;
    options.snapOnValue = GetSnapValueStatus(_snap, _snapValue, _currentDim, command, notification, shiftHeld) == S_OK;
    _currentManipulator->DragLdc(KOVDrwDimPartToMove::DimensionLine, point, options);
}

// Fills the contextual menu, or returns null if the request is not for one. The item names are a
// contract with Context_ChangeCtx: digits stand for a proposal, the other names are compared there
// as text.
void* KOVFeatureDimCmdExt::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(name, notification);
    if (!menu)
        return nullptr;
    KOVMenuMaker maker(*this, *menu, PanelCatalog);
    const auto onToggle = [this](KOVString item) {
        // Holds its own copy of the item name, because the callback runs after this method has
        // returned.
        return [this, item](bool checked) { Context_ChangeCtx(item, checked); };
    };

    std::vector<KOVUnicodeString> names;
    int checked = 0;
    if (_tree)
        _tree->GetLastAnalysisNames(names, checked);
    // With a single proposal there is nothing to choose. Item k shows names[k - 1]: with three
    // names and checked at 2, the items are "1", "2" and "3", and "2" is ticked and gets an empty
    // callback, as it is already in force.
    if (names.size() >= 2) {
        for (int k = 1; k <= std::ssize(names); ++k) {
            const KOVString item = std::to_string(k);
            maker.AddCheck({.name = item, .title = names[k - 1]}, k == checked,
                           k == checked ? std::function<void(bool)>() : onToggle(item));
        }
        maker.AddSeparator("pSeparator");
    }
    // The mode can be changed here only while no features are held; the All and None items below
    // take its place once there are some.
    if (_modeSwitch && _features.empty()) {
        const KOVString key = KOVString(ClassName()) + ".ModeAgentResource.";
        maker.AddCheck(
            {.name = "pModeMultiItem", .key = key + "Multi.Title", .icon = "I_DrwFeatDimMulti", .catalog = ClassName()},
            _systemMode == SystemMode::Multi, onToggle("pModeMultiItem"));
        maker.AddCheck(
            {.name = "pModeChainItem", .key = key + "Chain.Title", .icon = "I_DrwFeatDimChain", .catalog = ClassName()},
            _systemMode == SystemMode::Chained, onToggle("pModeChainItem"));
        maker.AddSeparator("pSeparator");
    }
    if (!_features.empty()) {
        maker.AddCheck({.name = "pCreateAllItem", .key = "All"}, false, onToggle("pCreateAllItem"));
        maker.AddCheck({.name = "pCreateNoneItem", .key = "None"}, false, onToggle("pCreateNoneItem"));
        maker.AddSeparator("pSeparator");
    }
    const bool shown = _panel && _panel->GetVisibility();
    // The title names what a click will do, while the tick shows the present state.
    maker.AddCheck({.name = "pShowItem", .key = shown ? "HidePanel" : "ShowPanel", .icon = "I_DrwFeatDimHideShow"},
                   shown, onToggle("pShowItem"));
    if (_menuAgent)
        _menuAgent->InitializeAcquisition();
    return menu;
}

void KOVFeatureDimCmdExt::Context_ChangeCtx(const KOVString& item, bool checked)
{
    // The empty test matters: all_of is true for an empty text, and std::stoi would then throw.
    if (!item.empty() && std::ranges::all_of(item, [](char c) { return c >= '0' && c <= '9'; })) {
        if (!_tree || !_lineUpAgent)
            return;
        const int proposal = std::stoi(item);
        // The proposal that gives way may be the current one.
        ForgetCurrent();
        _tree->CheckSingleDimension(proposal, _style);
        // The numbered items belong to the last analysis, so the analyser count serves as its
        // index: item "3" with two analyses takes proposal 3 of analysis 2.
        TakeAsCurrent(_tree->GetAnalyserCount(), proposal);
    } else if (item == "pModeMultiItem" || item == "pModeChainItem") {
        if (!_modeSwitch)
            return;
        const bool multi = item == "pModeMultiItem";
        _systemMode = multi ? SystemMode::Multi : SystemMode::Chained;
        // Keeps the switch in step with _systemMode when the mode is changed from the menu.
        _modeSwitch->SetCurrentChoice(multi ? _multiItem : _chainItem);
        RefreshSDOAgents();
    } else if (item == "pShowItem") {
        if (!_checkAgent || !_panel)
            return;
        _checkAgent->SetState(checked);
        ShowPanel(checked);
        RefreshSDOAgents();
    } else if (item == "pCreateAllItem" && _tree) {
        _tree->CheckAll();
    } else if (item == "pCreateNoneItem" && _tree) {
        _tree->UncheckAll();
    }
}
