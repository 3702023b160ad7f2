/*
 * Ties the editor frame to its drawing: closing goes through the frame first and then the drawing,
 * and the active space is the current view of the current sheet, or null without a sheet.
 */
#include "editor/DrawingEditor.h"

#include "drawing/EditorToolbox.h"
#include "editor/SelectCommand.h"

namespace host {

void DrawingEditor::Close()
{
    KOVFrmEditor::Close();
    _drawing->Close();
}

KOVHandle<KOVICoordinateSpace> DrawingEditor::GetActiveSpace() const
{
    const KOVISheet_var sheet = _drawing->GetCurrentSheet();
    return sheet ? sheet->GetCurrentView() : nullptr;
}

} // namespace host

KOVHandle<KOVFrmEditor> KOVOpenDrawing()
{
    const KOVHandle<KOVFrmEditor> editor = KOVMake<host::DrawingEditor>();
    // Installed as the default command, so selection is what runs when no other command does.
    editor->GetEngine().SetDefaultCommand(new host::SelectCommand(*editor->GetCSO(), editor->GetViewer()));
    return editor;
}
