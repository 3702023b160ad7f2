/*
 * Writes out the coordinates of the point that its leader touches, as a text of two or three
 * lines. The factory creates the element, gives it a leader, ties both to the picked element and
 * moves the text to its place. The text is worked out from the leader's end on each call of
 * GetString, in the axes of the view or, for the 3D form, in those of the model.
 */
#include "annotations/Text.h"
#include "drawing/GenerativeView.h"
#include "model/AnnotationFactory.h"

#include <algorithm>

namespace host {

namespace {

constexpr int Decimals = 2;

class CoordDimension final : public Text, public KOVIDftCoordDimension
{
    KOV_ELEMENT(CoordDimension, Text, "DftCoordDimension");

    CoordDimension(KOVMathPoint2D position, bool in3D)
        : Text(position, {}, {.anchor = KOVDrwAnchorPoint::MiddleLeft}), _in3D(in3D)
    {}

    KOVMathPoint2D GetAnchor() const override
    {
        // Leaders count from 1. Without one, the text's own position is measured, so there is a
        // point in either case.
        return GetNbLeader() > 0 ? GetLeader(1)->GetEndPoint() : GetPosition();
    }
    bool Is3D() const override { return _in3D; }

    KOVUnicodeString GetString() const override
    {
        const auto line = [](const char* axis, double value) { return axis + KOVText::BuildTrimmed(value, Decimals); };
        const KOVMathPoint2D anchor = GetAnchor();
        // The 3D form needs a view to lead back to the model; outside a view even a 3D dimension
        // gives X and Y alone.
        if (!_in3D || !OwningView())
            return line("X = ", anchor.x) + line("\nY = ", anchor.y);
        const KOVMathPoint point = AnchorInModel();
        return line("X = ", point.x) + line("\nY = ", point.y) + line("\nZ = ", point.z);
    }

    KOVDescription Describe() const override
    {
        return DescribeAs("coordinateDimension").Add("anchor", GetAnchor()).Add("in3D", _in3D);
    }

private:
    KOVMathPoint AnchorInModel() const
    {
        const KOVIDftGenView_var model = GetView();
        const KOVIDrawItem_var item = GetNbLeader() > 0 ? GetLeader(1)->GetAttachedElement() : nullptr;
        // A vertex comes in the item's own axes, so the item's placement has to carry it into the
        // model. This keeps its true depth, which the drawn point has lost.
        if (const std::optional<KOVMathPoint> vertex = item ? model->Get3DPoint(item) : std::nullopt)
            return model->GetPlacementTransformation(item) * *vertex;
        // With no vertex to ask, the anchor is taken to lie in the view's plane, so its depth is
        // that of the plane.
        return GetView()->GetPlane().EvalPoint(GetAnchor());
    }

    const bool _in3D;
};

} // namespace

KOVIDftCoordDimension_var AnnotationFactory::CreateCoordDimension(KOVMathPoint2D anchor,
                                                                  const KOVBaseUnknown_var& element,
                                                                  KOVMathPoint2D textPosition, bool in3D)
{
    // Checked before anything is created, so a refused call leaves the view unchanged.
    if (!anchor.IsFinite() || !textPosition.IsFinite() || Self().IsLocked())
        return {};
    // An anchor near one of the element's hot points is bound to such a point, any other to the
    // nearest place on the element.
    const bool onHotPoint = std::ranges::any_of(KOVDrwAnnotationServices::GetHotPoints(element),
                                                [&](KOVMathPoint2D point) { return point.IsNear(anchor); });
    const KOVAssProjectingMode mode = onHotPoint ? KOVAssProjectingMode::HotPoint : KOVAssProjectingMode::Nearest;

    const KOVHandle<CoordDimension> dimension = Self().Create<CoordDimension>(anchor, in3D);
    const KOVIDftLeader_var leader = dimension->AddLeader(KOVLeaderAnchor::Automatic, anchor, KOVDrwSymbolType::Dot);
    // The text is computed from the leader's end, hence the dependency.
    dimension->DependOn(leader);
    // What is no element of this view leaves both free.
    leader->AttachTo(element, mode);
    dimension->CreateAssociativePosition(element, 0, true, KOVAssPositioningBehavior::OnElement, mode);
    dimension->SetPosition(textPosition);
    return dimension;
}

} // namespace host
