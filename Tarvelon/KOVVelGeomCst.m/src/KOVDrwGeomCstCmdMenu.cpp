/*
 * Builds the contextual menu from the candidate kinds that the command allows, and turns a choice
 * in it into a new proposal followed by acceptance of the indication.
 */
#include "KOVDrwGeomCstCmd.h"

#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "dialog/Menus.h"
#include "frame/Acquisition.h"

using namespace KOVGeomCst;

void* KOVDrwGeomCstCmd::SendCommandSpecificObject(const char* className, KOVNotification* notification)
{
    KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(className, notification);
    if (!menu)
        return nullptr;
    KOVMenuMaker maker(*this, *menu, Catalog);
    bool offered = false;
    for (const KOVCstType type : CandidateTypes()) {
        if (!IsAllowedConstraintType(type))
            continue;
        offered = true;
        maker.AddCheck({.name = TypeKey(type), .key = TypeKey(type)}, false,
                       [this, type](bool checked) { OnConstraintTypeItem(type, checked); });
    }
    // With no allowed candidate the menu still opens, holding one entry that has no action.
    if (!offered)
        maker.AddPush({.name = "no_cst", .key = "NO_CST"}, {});
    _contextualAgent1->InitializeAcquisition();
    _contextualAgent2->InitializeAcquisition();
    return menu;
}

void KOVDrwGeomCstCmd::OnConstraintTypeItem(KOVCstType type, bool checked)
{
    // Unticking leaves the proposal as it is, but the indication is accepted either way.
    if (checked)
        ChangeConstraintType(type);
    _indication->Accept();
}
