/*
 * Creates a sheet, makes it the current one and records an undo step, all during activation.
 */
#include "commands/SheetCreation.h"

#include "drawing/EditorToolbox.h"
#include "system/Catalog.h"

KOVStatusChangeRC KOVSheetCreateCmdAdapter::Activate(KOVCommand*, KOVNotification*)
{
    // Requested before any work, so that the command goes away after failure as well as success.
    RequestDelayedDestruction();

    KOVBaseUnknown_var sheet;
    if (Failed(CreateSheet(&sheet)) || Failed(CompleteSheetCreation(sheet.Get()))) {
        // A sheet that was created but could not be completed must not stay in the drawing.
        KOVDftModelToolbox::DeleteSpec(sheet);
        return KOVStatusChangeRC::Aborted;
    }
    KOVSktEditorToolbox::EmptySO();
    KOVDftEditorToolbox::GetActiveWorkingForm()->SetCurrentSheet(sheet);

    const bool detail = GetSheetCreationMode() == KOVSheetCreationMode::DetailSheet;
    KOVUndoRequest::Record(
        KOVMsgCatalog::BuildMessage(GetName(), GetName() + (detail ? ".Detail.UndoTitle" : ".UndoTitle")));
    return KOVStatusChangeRC::Completed;
}
