#pragma once

#include "drawing/Text.h"
#include "model/Face.h"
#include "model/View.h"

namespace host {

/// Each operation is defined beside the element that it makes.
class DraftingFactory final : public Face<View>, public KOVIDftAnnotationFactory
{
    KOV_FACE(DraftingFactory, "View");

    KOVIDftBalloon_var CreateBalloon(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                     const KOVUnicodeString& text) override;
    KOVIDftTable_var CreateTable(KOVMathPoint2D position, const std::vector<KOVUnicodeString>& header,
                                 const std::vector<KOVUnicodeString>& cells) override;
    KOVIDftDatumFeature_var CreateDatumFeature(KOVMathPoint2D anchor, KOVMathPoint2D position) override;
    KOVIDftGDT_var CreateGDT(KOVMathPoint2D anchor, KOVMathPoint2D position, const KOVUnicodeString& text) override;
    KOVIDftWelding_var CreateWelding(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                     const KOVUnicodeString& text) override;
    KOVIDftRough_var CreateRoughness(KOVMathPoint2D position) override;
    KOVIDftArrow_var CreateArrow(KOVMathPoint2D tail, KOVMathPoint2D head, const KOVBaseUnknown_var& element) override;
};

/// What the view's KOVIAnnFactory makes; empty in a locked view.
KOVIDftDatumTarget_var CreateDatumTarget(View& view, KOVMathPoint2D anchor, KOVMathPoint2D position);
/// The leader symbol of the current style of that kind of annotation.
KOVDrwSymbolType LeaderSymbolOf(const KOVUnicodeString& styleKind);

} // namespace host
