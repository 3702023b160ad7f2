#include "editor/DrawingEditor.h"

#include "drawing/EditorToolbox.h"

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
    return KOVMake<host::DrawingEditor>();
}
