#pragma once

#include "KOVDrwFramePreviewAgent.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Creates a projection of the active view on the side where the user clicks, or a corner view diagonally off it.
class KOVProjView final : public KOVStateCommand
{
public:
    KOVProjView();

    KOV_RESOURCES("KOVProjView", KOVStateCommand);
    void BuildGraph() override;

private:
    bool MeasureActiveView();
    bool UpdatePreview(void* data);
    bool CreateProjectionView(void* data);

    /// The active view's origin and frame, on the sheet.
    KOVMathPoint2D _viewPosition;
    KOVMathBox2D _referenceBox;
    KOVOwned<KOV2DPointIndication> _pointAgent;
    KOVOwned<KOVDrwFramePreviewAgent> _frameAgent;
};
