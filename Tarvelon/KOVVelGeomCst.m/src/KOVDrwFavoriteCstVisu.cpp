/*
 * Draws the favourite agent's texts at the pointer as a representation that can't be picked.
 * BuildRep copies the point and both texts from the agent at each build, so a change in the agent
 * shows once the representation is built again.
 */
#include "KOVDrwFavoriteCstAgent.h"
#include "KOVVelUtilities.m/src/KOVPointerFeedback.h"
#include "system/Dictionary.h"
#include "visualisation/GeoVisu.h"

/// Shows beside the pointer the constraint that a click in empty space would make, and, below it, the mode.
class KOVDrwFavoriteCstVisu : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVDrwFavoriteCstVisu, KOVExtIVisu, "KOVDrwFavoriteCstAgent");

    KOVHandle<KOVRep> BuildRep() override
    {
        const auto* agent = KOVSysDynamicCast<KOVDrwFavoriteCstAgent>(GetImpl());
        // An empty representation is returned instead of null when there is nothing to show.
        if (!agent)
            return KOVMake<KOV2DRep>();
        _point = agent->GetPoint();
        _constraintText = agent->constraintText;
        _modeText = agent->modeText;
        if (!_point || (_constraintText.empty() && _modeText.empty()))
            return KOVMake<KOV2DRep>();

        const auto rep = KOVMake<KOV2DCustomRep>();
        // Both texts are placed at the same point; the opposite anchors put this one above it and
        // the mode below, so they don't overlap.
        rep->AddGP(KOVMake<KOV2DAnnotationTextGP>(*_point, _prefix + _constraintText, KOVTextAnchor::BottomLeft),
                   KOVCursorLabelAttributes);
        if (!_modeText.empty())
            rep->AddGP(KOVMake<KOV2DAnnotationTextGP>(*_point, _prefix + "(" + _modeText + ")", KOVTextAnchor::TopLeft),
                       KOVCursorLabelAttributes);
        // The label lies next to the pointer and would otherwise get in the way of picking the
        // geometry under it.
        rep->SetPickable(false);
        return rep;
    }

    /// Never adapted in place: each change builds it again.
    bool ModifyRep(const KOVNotification& /*change*/) override { return false; }

private:
    std::unique_ptr<KOVMathPoint2D> _point;
    KOVUnicodeString _constraintText;
    KOVUnicodeString _modeText;
    const KOVUnicodeString _prefix = KOVLabelIndent;
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwFavoriteCstVisu);
