/*
 * Fills the contextual menu of the quick dimension command. Which items appear depends on the
 * picks, the current dimension and the system being worked on. A chosen item passes its value to
 * the matching palette bar or agent and then runs the code that handles a change there, so that
 * menu and palette agree.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimAgentExt.h"
#include "KOVDimNames.h"
#include "KOVDimServices.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "dialog/OptionAgents.h"

void KOVQuickDimCmdBase::CreateContextualMenu(KOVCommand* sender, KOVNotification* notification, void* data)
{
    KOVDlgContextualMenu* contextualMenu = KOVMenuMaker::MenuOf(notification);
    if (!contextualMenu)
        return;
    const bool oneProposal = _manipulators.size() == 1;
    if (_currentDim && oneProposal && _manipulators.front())
        _manipulators.front()->CreateContextualMenu(sender, notification, data);

    const KOVIDrwDimSystem_var system = GetSystem();
    const auto inSystem = system ? system->GetDimensions() : std::vector<KOVIDrwDimDimension_var>();
    // An undecided type is taken from the last dimension of the system, so that what is added goes
    // on with that type.
    if (_dimType == KOVDrwDimType::Undecided && !inSystem.empty())
        _dimType = inSystem.back()->GetDimType();

    KOVMenuMaker menu(*this, *contextualMenu, KOVDimServices::Catalog);
    // The mode can be chosen here only while there is neither a current dimension nor one in the
    // system. The direction items below stay longer, up to the second pick.
    if (!_currentDim && inSystem.empty() && HasStyle(ManipStyle::MeasuringModeMenu))
        AddMeasuringModeItems(menu);
    if (_nbSel < 3 && _activeMeasuringMode == MeasuringMode::UserDefined)
        AddAlongDirItems(menu);
    AddSystemMenuItems(menu);

    if (!HasStyle(ManipStyle::IntersectionSwitch))
        return;
    if (!_currentDim || oneProposal)
        menu.AddSeparator();
    menu.AddCheck({.name = "DetectIntersectionPoint",
                   .key = "KOVDrwQuickDimCmd.IntersectionAgentResource.Check.Title",
                   .icon = "I_DrwDimIntersection",
                   .catalog = "KOVDrwQuickDimCmd"},
                  Read(&KOVQuickDimCmdBase::ReadIntersDetect) != 0,
                  [this](bool checked) { SelectDetectIntersectionPoint(checked); });
}

void KOVQuickDimCmdBase::AddMeasuringModeItems(KOVMenuMaker& menu)
{
    for (const KOVDimNames::MeasuringMode& item : KOVDimNames::MeasuringModes) {
        if (item.mode == MeasuringMode::UserDefined && !HasStyle(ManipStyle::UserDirection))
            continue;
        // The mode is captured by value, as the action runs only when the item is chosen, after
        // the loop has ended.
        menu.AddRadio({.name = item.name, .icon = item.icon}, item.mode == _activeMeasuringMode,
                      [this, mode = item.mode] { SelectMeasuringMode(mode); });
    }
}

void KOVQuickDimCmdBase::AddAlongDirItems(KOVMenuMaker& menu)
{
    const std::pair<AlongDir, KOVMenuMaker::Item> items[] = {
        {AlongDir::Parallel, {.name = "DirectionParallel", .icon = "I_DrwDimUserDefinedMeasureParallel"}},
        {AlongDir::Perpendicular,
         {.name = "DirectionPerpendicular", .icon = "I_DrwDimUserDefinedMeasurePerpendicular"}},
        {AlongDir::Angle, {.name = "DirectionAngle", .icon = "I_DrwDimUserDefinedMeasureAngle"}}};

    menu.AddSeparator();
    for (const auto& [mode, item] : items)
        menu.AddRadio(item, mode == _alongDirMode, [this, mode = mode] { SelectAlongDirMode(mode); });
}

void KOVQuickDimCmdBase::SelectMeasuringMode(MeasuringMode mode)
{
    // Set directly because SetActiveDimMeasuringMode does nothing without a bar or a current
    // choice. The bar has to be set before ChangeMeasuringMode, which reads the mode back from it.
    _activeMeasuringMode = mode;
    SetActiveDimMeasuringMode(mode);
    ChangeMeasuringMode(true);
}

void KOVQuickDimCmdBase::SelectAlongDirMode(AlongDir mode)
{
    if (!_alongDirBar || mode == _alongDirMode)
        return;
    // _alongDirMode isn't set here: Action_DimAlongDir reads the bar and needs the old value to
    // see what has changed.
    _alongDirBar->SetCurrentChoice(static_cast<int>(mode));
    Action_DimAlongDir(nullptr);
}

void KOVQuickDimCmdBase::SelectDetectIntersectionPoint(bool detect)
{
    if (_intersectionAgent) {
        _intersectionAgent->SetState(detect);
        _intersectionAgent->Accept(_intersectionAgent);
    }
    RefreshSDOAgents();
}
