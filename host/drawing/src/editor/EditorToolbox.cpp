/*
 * Answers questions about the current editor and changes its selection sets, without keeping any
 * state. The active drawing, sheet and view are found in a chain, each step starting from the one
 * before and passing null on, so callers outside a drawing editor get null and not an error. The
 * snapping and settings functions read their options afresh at each call.
 */
#include "drawing/EditorToolbox.h"

#include "drawing/ContextSpecific.h"
#include "editor/DrawingEditor.h"
#include "system/Settings.h"

#include <algorithm>

KOVIDrawing_var KOVDftEditorToolbox::GetActiveWorkingForm()
{
    // The cast also fails when the current editor is of another kind, which then counts as having
    // no drawing.
    const auto* editor = KOVSysDynamicCast<host::DrawingEditor>(KOVFrmEditor::GetCurrentEditor());
    return editor ? editor->GetDrawing() : nullptr;
}

KOVISheet_var KOVDftEditorToolbox::GetActiveWorkingSheet()
{
    const KOVIDrawing_var drawing = GetActiveWorkingForm();
    return drawing ? drawing->GetCurrentSheet() : nullptr;
}

KOVIView_var KOVDftEditorToolbox::GetActiveWorkingView()
{
    const KOVISheet_var sheet = GetActiveWorkingSheet();
    return sheet ? sheet->GetCurrentView() : nullptr;
}

// Climbs from the element through its fathers, then reverses the list, because a path runs from
// the root to the leaf: a view in a sheet in a drawing gives drawing, sheet, view. An element that
// is no spec object makes a path of itself alone, and a null element gives null.
KOVHandle<KOVPathElement> KOVSktEditorToolbox::BuildPathInEditor(const KOVBaseUnknown_var& element)
{
    std::vector<KOVBaseUnknown_var> objects{element.Impl()};
    for (KOVISpecObject_var feature = element; feature && (feature = feature->GetFather());)
        objects.emplace_back(feature);
    std::reverse(objects.begin(), objects.end());
    return element ? KOVMake<KOVPathElement>(objects) : nullptr;
}

void KOVSktEditorToolbox::EmptySO()
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor()) {
        editor->GetSO(KOVSOKind::Current).Empty();
        editor->GetSO(KOVSOKind::Highlighted).Empty();
    }
}

void KOVSktEditorToolbox::PutElemInSO(const KOVBaseUnknown_var& element, KOVSOKind set)
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor(); editor && element.IsAlive())
        editor->GetSO(set).AddElement(BuildPathInEditor(element));
}

void KOVSktEditorToolbox::PutElemsInSO(const KOVListValKOVBaseUnknown_var& elements, KOVSOKind set)
{
    for (const KOVBaseUnknown_var& element : elements)
        PutElemInSO(element, set);
}

void KOVSktEditorToolbox::RemoveElemFromSO(const KOVBaseUnknown_var& element, KOVSOKind set)
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetSO(set).RemoveElement(element.Get());
}

KOVViewer* KOVPemViewerToolbox::GetCurrentViewer()
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    return editor ? &editor->GetViewer() : nullptr;
}

// A document that ignores the grid settles the matter before any setting is read. When a
// notification is given, its Shift state replaces the argument; holding Shift suspends snapping.
// Compare the result with S_OK: S_FALSE is a success code too, so Succeeded() cannot tell the
// answers apart.
KOVResult KOVHuxSnapToolbox::MustSnapOnGrid(KOVCommand* sender, KOVNotification* notification, bool shift)
{
    if (const KOVIHuxSettingSnapContext_var document = KOVDftEditorToolbox::GetActiveWorkingForm();
        document && document->IgnoresGrid())
        return S_FALSE;
    if (notification)
        shift = KOVHuxModifierToolbox::ShiftPressed(sender, notification) == S_OK;
    return KOVReadSetting(KOVDraftingOptions, "SnapToGrid", 0) != 0 && !shift ? S_OK : S_FALSE;
}

// Each coordinate goes to the nearest multiple of the spacing, halves away from zero: with a
// spacing of 10, (14, 26) becomes (10, 30) and -15 becomes -20. A spacing under the length
// tolerance, zero and negative ones included, leaves the point alone and keeps the division
// meaningful.
KOVMathPoint2D KOVHuxSnapToolbox::SnapOnGrid(KOVMathPoint2D point)
{
    const double spacing = KOVReadSetting(KOVDraftingOptions, "GridSpacing", 10.0);
    if (spacing < GetDrwTolerance(KOVDrwTolerance::Length))
        return point;
    return {std::round(point.x / spacing) * spacing, std::round(point.y / spacing) * spacing};
}

int KOVHuxSettingsToolbox::ReadLockBackgroundView()
{
    return KOVReadSetting(KOVDraftingOptions, "LockBackgroundView", 0);
}

KOVDrwDim3DAssocMode KOVHuxSettingsToolbox::ReadDim3DAssocMode()
{
    return KOVDrwDim3DAssocMode{KOVReadSetting(KOVDraftingOptions, "DimForce2D", 1)};
}

bool KOVDrwVersioningToolbox::IsOldQDimRecord()
{
    return KOVReadSetting(KOVDraftingOptions, "OldQDimRecord", 0) != 0;
}
