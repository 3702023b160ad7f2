/*
 * Draws the dashed rectangle of the agent's frame, centred on the agent's position. The four sides
 * are laid out around the origin and the bag's matrix then moves them, so the frame lends its size
 * alone and not its own place.
 */
#include "KOVDrwFramePreviewAgent.h"
#include "system/Dictionary.h"
#include "visualisation/GeoVisu.h"
#include "visualisation/Representation.h"

/// Draws the frame of a KOVDrwFramePreviewAgent.
class KOVEDrwFramePreviewAgent2DGeoVisu final : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVEDrwFramePreviewAgent2DGeoVisu, KOVBaseUnknown, "KOVDrwFramePreviewAgent");

    KOVHandle<KOVRep> BuildRep() override;
};

KOV_TIE(KOVI2DGeoVisu, KOVEDrwFramePreviewAgent2DGeoVisu);

KOVHandle<KOVRep> KOVEDrwFramePreviewAgent2DGeoVisu::BuildRep()
{
    const auto bag = KOVMake<KOV2DBagRep>();
    const auto* agent = KOVSysDynamicCast<KOVDrwFramePreviewAgent>(GetImpl());
    if (!agent)
        return bag;
    const double halfWidth = agent->GetFrame().Width() / 2;
    const double halfHeight = agent->GetFrame().Height() / 2;
    // Written as a negation so that a NaN size is refused too; the caller then gets an empty bag,
    // not a null handle.
    if (!(halfWidth > 0 && halfHeight > 0))
        return bag;

    constexpr KOVGraphicAttributeSet dashed{KOVColors::Handle, KOVLineType::Dashed, KOVThickness::Medium};
    // A frame of 40 by 30 gives corners at (±20, ±15), and the closing flag adds the fourth side.
    const KOVMathPolyline2D outline{
        {{-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, -halfHeight}}, true};
    for (const KOVMathSegment2D& side : outline.Segments())
        bag->Add<KOV2DLineRep>(side.start, side.end, dashed);
    bag->SetPickable(false);
    bag->SetMatrix(KOVMathTransformation2D::Placement(agent->GetPosition()));
    return bag;
}
