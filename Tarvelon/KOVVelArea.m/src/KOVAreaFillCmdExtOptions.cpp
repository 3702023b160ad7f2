/*
 * Keeps the mode switch, the isolation button, the palette and the contextual menu in step. A menu
 * item doesn't change _detectionMode or _isolated itself: it sets the agent and accepts it, so
 * that the transitions waiting for that agent's output run and update the fields.
 */
#include "KOVAreaFillCmdExt.h"

#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "system/Check.h"

std::optional<KOVAreaFillCmdExt::DetectionMode> KOVAreaFillCmdExt::GetDetectionMode() const
{
    if (!KOV_CHECK_POINTER(_modeAgent))
        return std::nullopt;
    for (const DetectionMode mode : {DetectionMode::Automatic, DetectionMode::WithProfileSelection}) {
        // The choices are the enum's own numbers, 0 and 1. A choice of 2 would match neither,
        // reach the failed check and give no mode, and Condition_ModeChanged would then report no
        // change.
        if (_modeAgent->GetCurrentChoice() == static_cast<int>(mode))
            return mode;
    }
    KOV_FAIL_CHECK("Undefined value in enum");
    return std::nullopt;
}

KOVResult KOVAreaFillCmdExt::SetDetectionMode(DetectionMode mode)
{
    if (!KOV_CHECK_POINTER(_modeAgent))
        return E_UNEXPECTED;
    return KOV_CHECK_TEXT(Succeeded(_modeAgent->SetCurrentChoice(static_cast<int>(mode))), "Undefined value in enum")
               ? S_OK
               : E_FAIL;
}

void KOVAreaFillCmdExt::SetIsolateState(bool isolated)
{
    if (KOV_CHECK_POINTER(_isolateAgent))
        _isolateAgent->SetState(isolated);
}

void KOVAreaFillCmdExt::UpdateIsolateSensitivity()
{
    _isolateAgent->SetSensitivity(_selectionAgent->HasInteractiveCurve());
    // Refreshed after the sensitivity is set, so that the palette is built from the new state.
    FillPalette();
}

void KOVAreaFillCmdExt::FillPalette()
{
    KOVRefreshPalette({{_modeAgent}, {_separatorAgent}, {_isolateAgent}});
}

void* KOVAreaFillCmdExt::SendCommandSpecificObject(const char* className, KOVNotification* context)
{
    if (!KOV_CHECK_POINTER(_contextAgent) || !KOV_CHECK_POINTER(_selectionAgent))
        return nullptr;
    if (!KOV_CHECK_TEXT(className && std::string_view(className) == KOVDlgContextualMenu::ClassName(),
                        "SendCommandSpecificObject used in wrong context."))
        return nullptr;
    KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(context);
    if (!menu)
        return nullptr;

    KOVMenuMaker maker(*this, *menu, Catalog);
    const auto addMode = [&](DetectionMode mode, const KOVString& name) {
        // The name is part of the keys: "Automatic" gives
        // "KOVAreaFillCmdExt.ModeAgentResource.Automatic.Title" and "I_AreaFillAutomatic", so it
        // can't be renamed alone. The mode is captured by value because the item is used after
        // addMode has returned.
        maker.AddRadio({.name = name,
                        .key = "KOVAreaFillCmdExt.ModeAgentResource." + name + ".Title",
                        .icon = "I_AreaFill" + name},
                       _detectionMode == mode, [this, mode] { OnModeItemModified(mode); });
    };
    addMode(DetectionMode::Automatic, "Automatic");
    addMode(DetectionMode::WithProfileSelection, "WithProfileSelection");
    maker.AddSeparator("Separator1");
    maker.AddCheck({.name = "IsolateAgentResource",
                    .key = "KOVAreaFillCmdExt.IsolateAgentResource.Check.Title",
                    .icon = "I_AreaFillIsolated",
                    .sensitive = _selectionAgent->HasInteractiveCurve()},
                   _isolated, [this](bool isolated) { OnIsolateItemModified(isolated); });
    _contextAgent->InitializeAcquisition();
    return menu;
}

void KOVAreaFillCmdExt::OnModeItemModified(DetectionMode mode)
{
    // _detectionMode must not be set here as well: Condition_ModeChanged compares it with the
    // switch, would find them equal, and the state would not change.
    SetDetectionMode(mode);
    _modeAgent->Accept();
}

void KOVAreaFillCmdExt::OnIsolateItemModified(bool isolated)
{
    // Set before accepting, because Action_IsolateChanged reads the button's state once its output
    // is there.
    SetIsolateState(isolated);
    _isolateAgent->Accept();
}
