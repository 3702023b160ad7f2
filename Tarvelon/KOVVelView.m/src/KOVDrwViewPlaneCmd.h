#pragma once

#include "KOVDrwViewPlaneWnd.h"
#include "drawing/SketchEditor.h"
#include "frame/StateCommand.h"

/// Sets the active view's plane in space: typed into the panel, taken from an isometric preset, or that of an
/// auxiliary view looking along a line picked in another view.
class KOVDrwViewPlaneCmd final : public KOVStateCommand
{
public:
    KOVDrwViewPlaneCmd();

    KOV_RESOURCES("KOVDrwViewPlaneCmd", KOVStateCommand);
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    void BuildGraph() override;

private:
    bool TakeLine(void*);
    bool ApplyPlane(void*);
    bool HidePanel(void*);

    KOVOwned<KOVPathElementAgent> _lineAgent;
    KOVOwned<KOVDialogAgent> _okAgent;
    KOVOwned<KOVDialogAgent> _cancelAgent;
    KOVOwned<KOVDrwViewPlaneWnd> _panel;
    /// The last plane computed from a line.
    KOVMathVector _firstVector;
    KOVMathVector _secondVector;
    KOVISketch_var _sketch;
};
