#include "KOVDrwMoveBoxAgent.h"
#include "drawing/Handles.h"
#include "system/Dictionary.h"
#include "system/Settings.h"
#include "visualisation/GeoVisu.h"

/// Draws the box of a KOVDrwMoveBoxAgent: the frame of the picture about to be placed, centred on the pointer.
class KOVDrwMoveBoxVisu final : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVDrwMoveBoxVisu, KOVExtIVisu, "KOVDrwMoveBoxAgent");

    KOVHandle<KOVRep> BuildRep() override;

private:
    std::array<double, 2> _position{};
    std::array<double, 2> _size{};
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwMoveBoxVisu);

KOVHandle<KOVRep> KOVDrwMoveBoxVisu::BuildRep()
{
    if (const auto* agent = KOVSysDynamicCast<KOVDrwMoveBoxAgent>(GetImpl())) {
        agent->GetPosition(_position.data());
        agent->GetSize(_size.data());
    }
    if (_size[0] == 0.0 || _size[1] == 0.0)
        return KOVMake<KOV2DBagRep>();
    // A frame has no mark to grow with the zoom, so "ManipZoom" has nothing to act on.
    const double referenceSize = KOVReadSetting(KOVDraftingOptions, "ManipRefSize", 2.0);
    return KOVMake<KOVDrwHandleRep>(KOVDrwHandleType::Frame, referenceSize, KOVMathPoint2D{_position[0], _position[1]},
                                    KOVMathVector2D{1.0, 0.0}, KOVDrwHandleAnchor::Center, KOVMathVector2D{}, _size[0],
                                    _size[1]);
}
