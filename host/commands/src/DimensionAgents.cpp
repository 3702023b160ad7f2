/*
 * Two path agents for dimension commands that narrow what can be picked and turn the pick into
 * geometry. One refuses the elements on its own list and gives a point in the working view; the
 * other can be held to one view and gives a line.
 */
#include "commands/DimensionAgents.h"

#include "drawing/DimensionServices.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"

namespace {

constexpr AgentBehavior PickWithoutStep = AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::NoUndo;

} // namespace

KOVHux3PtsAmbiguityAgent::KOVHux3PtsAmbiguityAgent(const KOVString& id)
    : KOVPathElementAgent(id, KOVIDrwDimDimension::ClassName(), PickWithoutStep)
{}

std::optional<KOVMathPoint2D> KOVHux3PtsAmbiguityAgent::GetAmbiguityPointOnWorkingView() const
{
    if (!GetValue() || !_workingView)
        return {};
    const auto middle = KOVDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(GetElementValue());
    if (!middle)
        return {};
    // The middle point is in the coordinates of the dimension's own view, so it passes through the
    // sheet, which both views share, to reach the working view.
    const KOVMathPoint2D onSheet =
        KOVDrwCoordConverter(GetValue()->FindElement<KOVIView>()).ViewToSheet(middle->origin);
    return KOVDrwCoordConverter(_workingView).SheetToView(onSheet);
}

void KOVHux3PtsAmbiguityAgent::AddUndetectableElement(const KOVBaseUnknown_var& element)
{
    if (element && !_undetectable.Locate(element))
        _undetectable.Append(element);
}

KOVPathElementAgent::Path KOVHux3PtsAmbiguityAgent::PrecheckPath(KOVPathElement* path)
{
    // A null result refuses the path. Only the leaf is compared, so a listed element higher up in
    // the path does not matter.
    return _undetectable.Locate(path->Leaf()) ? nullptr : path;
}

KOVHuxDimDirectionAgent::KOVHuxDimDirectionAgent()
    : KOVPathElementAgent("DirectionAgent", PUXLine2D::ClassName(), PickWithoutStep | AgentBehavior::Idle)
{}

KOVIView_var KOVHuxDimDirectionAgent::GetView() const
{
    return GetValue() ? GetValue()->FindElement<KOVIView>() : nullptr;
}

std::optional<KOVAnn3D2DSelection> KOVHuxDimDirectionAgent::GetSelection() const
{
    const KOVAnn3D2DSelection line(GetView(), GetElementValue());
    // A pick whose 2D geometry is not a line counts as no selection.
    return line.Get2DGeometry().AsLine() ? std::optional(line) : std::nullopt;
}

KOVPathElementAgent::Path KOVHuxDimDirectionAgent::PrecheckPath(KOVPathElement* path)
{
    // While _view is null, paths of any view pass.
    return !_view || path->FindElement<KOVIView>() == _view ? path : nullptr;
}
