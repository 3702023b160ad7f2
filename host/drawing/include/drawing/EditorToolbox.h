#pragma once

#include "drawing/Views.h"
#include "frame/Editor.h"

/// Opens a new drawing in a new editor, which becomes the current one. The drawing has one sheet of 420 x 297, whose
/// main view is active.
KOVHandle<KOVFrmEditor> KOVOpenDrawing();

/// What is being edited; empty handles while no drawing is open.
class KOVDftEditorToolbox
{
public:
    /// The drawing.
    static KOVIDrawing_var GetActiveWorkingForm();
    static KOVISheet_var GetActiveWorkingSheet();
    static KOVIView_var GetActiveWorkingView();
    /// What the user is working in, as that interface: the drawing, or an empty handle.
    template <class Interface>
    static KOVHandle<Interface> GetUIActiveObject()
    {
        return GetActiveWorkingForm();
    }
};

/// A layout of 2D views of its own, edited in place of a drawing. This host has no such editor.
class KOVI2DLayout : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DLayout);
};

/// The current editor's sets.
class KOVSktEditorToolbox
{
public:
    /// From the drawing down to the element.
    static KOVHandle<KOVPathElement> BuildPathInEditor(const KOVBaseUnknown_var& element);

    /// Empties the current selection and the highlighted set.
    static void EmptySO();
    /// An empty handle and a deleted element are left out.
    static void PutElemInSO(const KOVBaseUnknown_var& element, KOVSOKind set = KOVSOKind::Current);
    static void PutElemsInSO(const KOVListValKOVBaseUnknown_var& elements, KOVSOKind set = KOVSOKind::Current);
    static void RemoveElemFromSO(const KOVBaseUnknown_var& element, KOVSOKind set = KOVSOKind::Current);
};

class KOVPemViewerToolbox
{
public:
    static KOVViewer* GetCurrentViewer();
};

/// The grid of the options "SnapToGrid" (0 or 1) and "GridSpacing" (millimetres) of "DraftingOptions".
class KOVHuxSnapToolbox
{
public:
    /// S_OK when snapping is on and Shift is not held. Shift is read from the notification when there is one.
    static KOVResult MustSnapOnGrid(KOVCommand* sender, KOVNotification* notification, bool shift);
    static KOVResult MustSnapOnGridDraftSettings(KOVCommand* sender, KOVNotification* notification, bool shift)
    {
        return MustSnapOnGrid(sender, notification, shift);
    }
    /// The nearest point of the grid, whether snapping is on or not.
    [[nodiscard]] static KOVMathPoint2D SnapOnGrid(KOVMathPoint2D point);
};

/// How dimensions treat generated geometry: the values of the setting "DimForce2D".
enum class KOVDrwDim3DAssocMode
{
    /// They follow its 3D source, and refuse a view that is not up to date.
    Required = 0,
    /// They follow it where the view is up to date, and take it as it is drawn elsewhere.
    WherePossible = 1,
    /// They always take it as it is drawn.
    Never = 2
};

class KOVHuxSettingsToolbox
{
public:
    /// "LockBackgroundView" of "DraftingOptions", 0 unless set.
    static int ReadLockBackgroundView();
    /// "DimForce2D" of "DraftingOptions", WherePossible unless set.
    static KOVDrwDim3DAssocMode ReadDim3DAssocMode();

    /// For lining up dimensions: "DrwLineUpCumulVal" and "DrwLineUpStackVal", off unless set.
    static bool ReadLineUpCumulValue();
    static bool ReadLineUpStackValue();
    /// "DrwLineUpAutoFunnel", on unless set.
    static bool ReadLineUpAutoFunnel();
    /// "DrwLineUpOffsetLength" and "DrwLineUpOffsetAngle", 10 mm unless set.
    static double ReadLineUpOffsetLength();
    static double ReadLineUpOffsetAngle();
};

class KOVDrwVersioningToolbox
{
public:
    /// Whether dimensions are made as before the present quick dimension: "OldQDimRecord" of "DraftingOptions".
    static bool IsOldQDimRecord();
};
