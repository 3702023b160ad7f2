/*
 * Puts square handles on the points of an element and reshapes the element while one is dragged.
 * The base agent reads the points with GetPoints, replaces the dragged one and passes the whole
 * set to SetPoints; the box and line agents translate between these points and their element. A
 * drag works from the points saved at its start, and its end records one undo step. _atStart also
 * serves as the sign that a drag is under way.
 */
#include "commands/ShapeHandles.h"

#include "drawing/Views.h"
#include "frame/Undo.h"
#include "system/Catalog.h"

KOVHuxPointsManipAgent::KOVHuxPointsManipAgent(KOVBaseUnknown* element, KOVPathElement* path)
    : KOVManipulatorAgent(element)
{
    // The element's own view is preferred; the path is consulted only for an element that does not
    // offer the interface.
    if (const KOVIDrwEltInView_var inView = element)
        _view = inView->GetView();
    else if (path)
        _view = path->FindElement<KOVICoordinateSpace>();
}

void KOVHuxPointsManipAgent::AddHandles(std::uint32_t wanted)
{
    const std::size_t count = GetElement() ? GetPoints().size() : 0;
    for (std::size_t point = 0; point < count; ++point) {
        // Bit n of the mask asks for a handle on point n: 5, binary 101, gives handles on points 0
        // and 2.
        if ((wanted >> point & 1) == 0)
            continue;
        auto* handle = new KOVDrwHandle(this, "Point", KOVManipulator::ManipulationStyle::FreeTranslation);
        AddManipulator(handle);
        _handleOfPoint.emplace_back(point, handle);

        AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(),
                                 [this](KOVCommand*, KOVNotification*) { _atStart = GetPoints(); });
        AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(),
                                 [this, handle, point](KOVCommand*, KOVNotification*) {
                                     // Each move starts again from the saved points rather than
                                     // the current ones. The dragged index thus keeps its meaning
                                     // even if the element now returns its corners in another
                                     // order, and no error builds up over a long drag.
                                     Points points = _atStart;
                                     points.at(point) = KOVDrwCoordConverter(_view).SheetToView(handle->GetPosition());
                                     SetPoints(points, point);
                                     PlaceHandles();
                                 });
        AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(), [this](KOVCommand*, KOVNotification*) {
            // The exchange ends the drag and tells whether one had begun, so an end without a
            // start records nothing. It has to come before PlaceHandles, which sets the positions
            // only while _atStart is empty.
            if (std::exchange(_atStart, {}).empty())
                return;
            PlaceHandles();
            KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(KOVManipulatorAgent::ClassName(), "Stretch.UndoTitle"));
        });
    }
    if (count > 0)
        PlaceHandles();
}

void KOVHuxPointsManipAgent::PlaceHandles()
{
    const Points points = GetPoints();
    for (const auto& [point, handle] : _handleOfPoint) {
        if (!handle)
            continue;
        const KOVMathPoint2D onSheet = KOVDrwCoordConverter(_view).ViewToSheet(points[point]);
        // During a drag the position is the pointer's, even when the box has turned over.
        if (_atStart.empty())
            handle->SetPosition(onSheet);
        // The drawn square follows the element's point during a drag too, although the handle's
        // position is left alone then.
        handle->SetNewHandleRepresentation(
            KOVMake<KOVDrwHandleRep>(KOVDrwHandleType::Square, KOVDrwHandleRep::DefaultSize, onSheet));
    }
}

KOVVel2DBoxManipAgent::KOVVel2DBoxManipAgent(KOVI2DBoxManipulatable* box, std::uint32_t handles, KOVPathElement* path)
    : KOVHuxPointsManipAgent(box, path)
{
    // Called here and not in the base constructor, because AddHandles needs GetPoints of this
    // class, which a virtual call cannot reach while the base is being built.
    AddHandles(handles);
}

KOVHuxPointsManipAgent::Points KOVVel2DBoxManipAgent::GetPoints() const
{
    const auto corners = KOVQuery<KOVI2DBoxManipulatable>(GetElement())->GetBox().Corners();
    return {corners.begin(), corners.end()};
}

void KOVVel2DBoxManipAgent::SetPoints(const Points& points, std::size_t dragged)
{
    // The corner two places on stays fixed while one is dragged. With four corners, dragging 1
    // keeps 3, and dragging 3 keeps (3 + 2) % 4 = 1. This relies on the corners being listed in
    // order around the box.
    const KOVMathPoint2D opposite = points[(dragged + 2) % points.size()];
    KOVQuery<KOVI2DBoxManipulatable>(GetElement())->SetBox(KOVMathBox2D::Between(points[dragged], opposite));
}

KOVHux2DLineManipAgent::KOVHux2DLineManipAgent(KOVI2DLineManipulatable* line, KOVIHux2DLineAgentObservable_var observer,
                                               std::uint32_t handles)
    : KOVHuxPointsManipAgent(line, nullptr), _observer(std::move(observer))
{
    AddHandles(handles);
}

KOVHuxPointsManipAgent::Points KOVHux2DLineManipAgent::GetPoints() const
{
    const KOVMathSegment2D line = KOVQuery<KOVI2DLineManipulatable>(GetElement())->GetLine();
    return {line.start, line.end};
}

void KOVHux2DLineManipAgent::SetPoints(const Points& points, std::size_t)
{
    auto* element = KOVQuery<KOVI2DLineManipulatable>(GetElement());
    element->SetLine({points.front(), points.back()});
    // The observer is given the line read back from the element, so it learns what the element
    // holds and not merely what was asked for.
    if (_observer)
        _observer->OnLineChanged(element->GetLine());
}
