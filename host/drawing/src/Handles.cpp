/*
 * Draws the handles of a drawing and turns drags on them into moves and scalings of elements. A
 * KOVDrwHandle rebuilds its mark from its axis, and a KOVManipulatorAgent listens to the begin,
 * step and end notifications of the handles registered with it. A translation is shared: the agent
 * whose handle is dragged accumulates the steps in _total and passes the result to each
 * translating agent of its group. A scaling concerns one agent, whose bounds stay as they were
 * until the drag ends. Both give the model the whole move since the start, not the latest step.
 */
#include "drawing/Handles.h"

#include "drawing/Editing.h"
#include "drawing/Model.h"
#include "frame/Undo.h"
#include "system/Catalog.h"

namespace {

/// In half sides, from the anchor to the centre.
KOVMathVector2D StepsToCentre(KOVDrwHandleAnchor anchor)
{
    using enum KOVDrwHandleAnchor;
    return {anchor == MiddleLeft || anchor == BottomLeft ? 1.0 : 0.0,
            anchor == BottomLeft || anchor == BottomCenter ? 1.0 : 0.0};
}

KOVSymbol SymbolOf(KOVDrwHandleType type)
{
    switch (type) {
    case KOVDrwHandleType::Diamond:
        return KOVSymbol::FullDiamond;
    case KOVDrwHandleType::Triangle:
        return KOVSymbol::FullTriangle;
    case KOVDrwHandleType::SnapMark:
        return KOVSymbol::Concentric;
    case KOVDrwHandleType::Slider:
        return KOVSymbol::Dot;
    case KOVDrwHandleType::Disc:
        return KOVSymbol::FullCircle;
    // Frame and Invisible do not get here, because the constructor returns before asking for a
    // symbol.
    default:
        return KOVSymbol::FullSquare;
    }
}

} // namespace

KOVDrwHandleRep::KOVDrwHandleRep(KOVDrwHandleType type, double size, KOVMathPoint2D position, KOVMathVector2D right,
                                 KOVDrwHandleAnchor anchor, KOVMathVector2D up, double width, double height)
    : _type(type), _size(size)
{
    const KOVMathVector2D steps = StepsToCentre(anchor);
    if (type == KOVDrwHandleType::Frame) {
        const KOVMathVector2D along = right.Normalized() * (width / 2);
        // Upright unless told otherwise.
        const KOVMathVector2D side = (up.IsZero() ? right.Perpendicular() : up).Normalized() * (height / 2);
        // Both vectors are half sides, which is the unit of the steps. A 20 by 10 frame along x
        // with up (0, 1), anchored BottomLeft at (0, 0), has along (10, 0), side (0, 5) and its
        // centre at (10, 5).
        _centre = position + along * steps.x + side * steps.y;
        _size = 0;
        constexpr KOVGraphicAttributeSet dashed{KOVColors::Handle, KOVLineType::Dashed, KOVThickness::Thin};
        const std::array corners{_centre - along - side, _centre + along - side, _centre + along + side,
                                 _centre - along + side};
        // The modulo closes the outline: the fourth line runs from corner 3 back to corner 0.
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            Add<KOV2DLineRep>(corners[corner], corners[(corner + 1) % corners.size()], dashed);
        return;
    }
    const KOVMathVector2D across = right.Normalized() * (size / 2);
    _centre = position + across * steps.x + up.Normalized() * (size / 2 * steps.y);
    // The centre is already set here, so an invisible handle has a place although it draws
    // nothing.
    if (type == KOVDrwHandleType::Invisible)
        return;

    SetGraphicAttributeSet({.color = KOVColors::Handle});
    Add<KOV2DSymbolRep>(_centre, SymbolOf(type), size);
    if (type != KOVDrwHandleType::Slider)
        return;
    // Adds an arrowhead on either side of the dot. With size 10 along x, across is (5, 0): the tip
    // lies 10 from the centre, the base 5 from it, and the wings reach 3.5 to each side of the
    // axis.
    for (const KOVMathVector2D way : {across, -across}) {
        const KOVMathVector2D wing = way.Perpendicular() * 0.7;
        Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring{_centre + way * 2, _centre + way + wing, _centre + way - wing});
    }
}

KOVMathBox2D KOVDrwHandleRep::GetBoundingElement() const
{
    KOVMathBox2D box = KOV2DBagRep::GetBoundingElement();
    if (_type == KOVDrwHandleType::Invisible || _type == KOVDrwHandleType::Frame)
        return box;
    // These marks count for at least their nominal size around the centre, whatever box their
    // shapes report.
    return box.Add(KOVMathBox2D::Around(_centre, _size / 2));
}

KOVDrwHandle::KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVBaseUnknown* element)
    : KOVVisuHandle(father, name, style)
{
    CoverElement(element);
}

KOVDrwHandle::KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVDrwHandleType type,
                           KOVDrwHandleAnchor anchor, KOVMathPoint2D position, KOVBaseUnknown* element)
    : KOVVisuHandle(father, name, style), _mark(std::pair(type, anchor))
{
    SetPosition(position);
    SetBeginsWithZeroStep(true);
    CoverElement(element);
    // The mark is built from the axis, so this has to come after the position is set.
    UpdateMark();
}

void KOVDrwHandle::UpdateMark()
{
    // A handle made by the constructor without a type has no mark of its own, and its
    // representation is left alone.
    if (!_mark)
        return;
    const KOVManipulatorAxis& axis = GetAxis();
    SetNewHandleRepresentation(KOVMake<KOVDrwHandleRep>(_mark->first, KOVDrwHandleRep::DefaultSize, axis.origin,
                                                        axis.firstDirection, _mark->second, axis.secondDirection));
}

KOVManipulatorAgent::KOVManipulatorAgent(KOVBaseUnknown* element) : _element(element ? element->GetImpl() : nullptr) {}

// A null handle is ignored. The flag decides whether UpdateManipulators redraws the handle: zero
// leaves it out.
void KOVManipulatorAgent::AddManipulator(KOVVisuHandle* handle, int flag)
{
    if (handle)
        _handles.push_back({handle, flag});
}

void KOVManipulatorAgent::AddTranslationHandle(KOVVisuHandle* handle)
{
    if (!handle)
        return;
    AddManipulator(handle);
    _translates = true;
    AddAnalyseNotificationCB(handle, KOVActivate::ClassName(), &KOVManipulatorAgent::TranslateActivate);
    AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(), &KOVManipulatorAgent::TranslateBeginManipulate);
    AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), &KOVManipulatorAgent::TranslateManipulate);
    AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(), &KOVManipulatorAgent::TranslateEndManipulate);
}

void KOVManipulatorAgent::UpdateManipulators()
{
    for (const Registered& each : _handles) {
        if (auto* handle = KOVSysDynamicCast<KOVDrwHandle>(each.handle.Get()); handle && each.flag != 0)
            handle->UpdateMark();
    }
}

// Narrows the group to the agents that can be translated, so one that has only scale handles does
// not follow a shared move.
std::vector<KOVManipulatorAgent*> KOVManipulatorAgent::Translating()
{
    std::vector<KOVManipulatorAgent*> agents = GetAgentList();
    std::erase_if(agents, [](const KOVManipulatorAgent* agent) { return !agent->HasTranslationManipulators(); });
    return agents;
}

void KOVManipulatorAgent::TranslateActivate(KOVCommand*, KOVNotification*, void*) {}

void KOVManipulatorAgent::TranslateBeginManipulate(KOVCommand*, KOVNotification*, void*)
{
    // A fresh identity also marks that a translation is in progress; the step and end callbacks do
    // nothing without it.
    _total.emplace();
    for (KOVManipulatorAgent* agent : Translating()) {
        // The move is set first because BeginManipulateModel passes the current move on to the
        // element.
        agent->SetCurrentMove(*_total);
        agent->BeginMoveManipulators();
        agent->BeginManipulateModel(0);
    }
}

void KOVManipulatorAgent::TranslateManipulate(KOVCommand* handle, KOVNotification* notification, void*)
{
    const auto* step = static_cast<const KOVManipulate*>(
        handle ? handle->SendCommandSpecificObject(KOVTransformation2DNotification::ClassName(), notification)
               : nullptr);
    if (!_total || !step)
        return;
    // The new step is applied after those before it, so steps of (5, 0) and (3, 0) give a total of
    // (8, 0). Each agent gets this total, which must therefore be applied to the starting state
    // and not on top of the previous total.
    _total = step->GetTransformation() * *_total;
    for (KOVManipulatorAgent* agent : Translating()) {
        agent->SetCurrentMove(*_total);
        agent->ManipulateModel(0);
        agent->MoveManipulators();
        agent->UpdateManipulators();
    }
}

void KOVManipulatorAgent::TranslateEndManipulate(KOVCommand*, KOVNotification*, void*)
{
    if (!_total)
        return;
    // No new move is set here: each agent finishes with the total of the last step, which is still
    // its current move.
    for (KOVManipulatorAgent* agent : Translating()) {
        agent->EndManipulateModel(0);
        agent->EndMoveManipulators();
        agent->UpdateManipulators();
    }
    // Ends the translation, so a repeated end notification is ignored. The undo step is recorded
    // once for the whole group, after every agent has finished.
    _total.reset();
    KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "Move.UndoTitle"));
}

void KOVManipulatorAgent::Set2DAxis(const KOVManipulatorAxis& axis)
{
    // BoundCorners uses dot products with these directions as lengths, which holds only for unit
    // vectors.
    _axis = {axis.origin, axis.firstDirection.Normalized(), axis.secondDirection.Normalized()};
    PlaceScaleHandles();
}

void KOVManipulatorAgent::Set2DBounds(KOVMathPoint2D first, KOVMathPoint2D opposite)
{
    _boundsFirst = first;
    _boundsOpposite = opposite;
    PlaceScaleHandles();
}

// Splits the diagonal along the two axis directions and returns the corners in order around the
// box. With bounds (0, 0) and (4, 3) and axes x and y they are (0, 0), (4, 0), (4, 3) and (0, 3).
// Opposite corners are therefore two places apart, and corners 0 and 2 are enough to restore the
// bounds; this needs the two directions to be perpendicular.
std::array<KOVMathPoint2D, 4> KOVManipulatorAgent::BoundCorners(const KOVMathTransformation2D& move) const
{
    const KOVMathVector2D diagonal = _boundsOpposite - _boundsFirst;
    const KOVMathVector2D along = _axis.firstDirection * _axis.firstDirection.Dot(diagonal);
    const KOVMathVector2D across = _axis.secondDirection * _axis.secondDirection.Dot(diagonal);
    return {move * _boundsFirst, move * (_boundsFirst + along), move * (_boundsFirst + along + across),
            move * (_boundsFirst + across)};
}

// The move affects only where the handles are shown; the stored bounds do not change.
void KOVManipulatorAgent::PlaceScaleHandles(const KOVMathTransformation2D& move)
{
    const std::array<KOVMathPoint2D, 4> corners = BoundCorners(move);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        if (KOVDrwHandle* handle = _scaleHandles[corner].Get()) {
            handle->SetAxis({corners[corner], _axis.firstDirection, _axis.secondDirection});
            handle->UpdateMark();
        }
    }
}

void KOVManipulatorAgent::Add2DScaleHandle(const std::array<KOVDrwHandle*, 4>& handles)
{
    // The place of a handle in the array ties it to the corner with the same index in
    // BoundCorners. A null entry leaves that corner without a handle.
    for (std::size_t corner = 0; corner < handles.size(); ++corner) {
        KOVDrwHandle* handle = handles[corner];
        if (!handle)
            continue;
        AddManipulator(handle);
        _scaleHandles[corner] = handle;
        AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(),
                                 [this, corner](KOVCommand*, KOVNotification*) { ScaleBegin(corner); });
        AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(),
                                 [this, corner](KOVCommand*, KOVNotification*) { ScaleStep(corner); });
        AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(),
                                 [this](KOVCommand*, KOVNotification*) { ScaleEnd(); });
    }
    PlaceScaleHandles();
}

void KOVManipulatorAgent::ScaleBegin(std::size_t corner)
{
    const KOVDrwHandle* handle = _scaleHandles[corner].Get();
    if (!handle)
        return;
    // Steps are measured from here, since the handle's own origin changes during the drag.
    _scaleStart = handle->GetAxis().origin;
    SetCurrentMove({});
    BeginManipulateModel(0);
}

void KOVManipulatorAgent::ScaleStep(std::size_t corner)
{
    const KOVDrwHandle* handle = _scaleHandles[corner].Get();
    if (!_scaleStart || !handle)
        return;
    // The bounds are still those from before the drag, so each step computes the complete scaling
    // afresh and rounding does not build up.
    const std::array<KOVMathPoint2D, 4> corners = BoundCorners();
    const KOVMathPoint2D fixed = corners[(corner + 2) % corners.size()];
    const KOVMathVector2D from = corners[corner] - fixed;
    // Pulling corner (4, 3) by (4, 0) with (0, 0) fixed turns from (4, 3) into to (8, 3), so the
    // ratios below are 2 along x and 1 along y.
    const KOVMathVector2D to = from + (handle->GetAxis().origin - *_scaleStart);
    const auto ratio = [](KOVMathVector2D direction, KOVMathVector2D before, KOVMathVector2D after) {
        const double length = direction.Dot(before);
        // A box with no extent in this direction keeps its scale there, which avoids a division by
        // nearly zero.
        return std::abs(length) > GetDrwTolerance(KOVDrwTolerance::Length) ? direction.Dot(after) / length : 1.0;
    };
    const KOVMathVector2D u = _axis.firstDirection;
    const KOVMathVector2D v = _axis.secondDirection;
    const double su = ratio(u, from, to);
    const double sv = ratio(v, from, to);
    // Scales by su along u and by sv along v, about the fixed corner.
    const KOVMathTransformation2D linear{u * (su * u.x) + v * (sv * v.x), u * (su * u.y) + v * (sv * v.y), {}};
    // The translation brings the fixed corner back to its place: doubling x about (1, 0) moves it
    // to (2, 0), and adding (-1, 0) returns it to (1, 0).
    const KOVMathTransformation2D total{linear.xAxis, linear.yAxis, fixed - linear * fixed};
    SetCurrentMove(total);
    ManipulateModel(0);
    PlaceScaleHandles(total);
}

void KOVManipulatorAgent::ScaleEnd()
{
    // Taking the start point out ends the scaling, so an end without a begin, or a second end,
    // does nothing.
    if (!std::exchange(_scaleStart, std::nullopt))
        return;
    EndManipulateModel(0);
    // The scaled corners become the new bounds, from which the next drag starts. Until this point
    // the bounds have to stay unscaled, as ScaleStep computes from them.
    const std::array<KOVMathPoint2D, 4> corners = BoundCorners(GetCurrentMove());
    _boundsFirst = corners[0];
    _boundsOpposite = corners[2];
    PlaceScaleHandles();
    // A drag that ends with no change leaves no entry in the undo list.
    if (!(GetCurrentMove() == KOVMathTransformation2D()))
        KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "Scale.UndoTitle"));
}

void KOVManipulatorAgent::MoveManipulators()
{
    PlaceScaleHandles(GetCurrentMove());
}

// Makes the translated corners the new bounds. Without this the next PlaceScaleHandles would put
// the scale handles back where the translation began.
void KOVManipulatorAgent::EndMoveManipulators()
{
    const std::array<KOVMathPoint2D, 4> corners = BoundCorners(GetCurrentMove());
    _boundsFirst = corners[0];
    _boundsOpposite = corners[2];
}

void KOVManipulatorAgent::BeginManipulateModel(int)
{
    // The element has to offer KOVIEditMove2D and still be alive; otherwise the handles move and
    // the model stays as it is. The step and the end make the same check, because the element can
    // go during a drag.
    if (const KOVIEditMove2D_var element = _element; element.IsAlive())
        element->BeginMove(_currentMove);
}

void KOVManipulatorAgent::ManipulateModel(int)
{
    if (const KOVIEditMove2D_var element = _element; element.IsAlive())
        element->Move(_currentMove);
}

void KOVManipulatorAgent::EndManipulateModel(int)
{
    if (const KOVIEditMove2D_var element = _element; element.IsAlive())
        element->EndMove(_currentMove);
}

void KOVManipulatorAgent::DeleteManipulator(KOVVisuHandle* handle)
{
    RemoveAnalyseNotificationCB(handle);
    std::erase_if(_handles, [handle](const Registered& each) { return each.handle.Get() == handle; });
}

void KOVManipulatorAgent::DeleteAllManipulators()
{
    // The list is a copy, so DeleteManipulator can erase from _handles while this loop runs.
    for (KOVVisuHandle* handle : GetManipulatorList())
        DeleteManipulator(handle);
}

// Handles that no longer exist are skipped, though their entries stay in _handles.
std::vector<KOVVisuHandle*> KOVManipulatorAgent::GetManipulatorList() const
{
    std::vector<KOVVisuHandle*> handles;
    for (const Registered& each : _handles) {
        if (each.handle)
            handles.push_back(each.handle.Get());
    }
    return handles;
}

std::vector<KOVManipulatorAgent*> KOVManipulatorAgent::GetAgentList()
{
    std::vector<KOVManipulatorAgent*> agents;
    if (_agents) {
        for (const KOVWeak<KOVManipulatorAgent>& agent : *_agents) {
            if (agent && !agent->IsDestructionRequested())
                agents.push_back(agent.Get());
        }
    }
    // The agent belongs in its own list even when it has no group or the group does not hold it,
    // so a lone agent still moves its own element.
    if (std::ranges::find(agents, this) == agents.end())
        agents.push_back(this);
    return agents;
}

// True only when another agent of the group is still in use; being the sole member does not count.
bool KOVManipulatorAgent::IsInGroup() const
{
    return _agents && std::ranges::any_of(*_agents, [this](const KOVWeak<KOVManipulatorAgent>& agent) {
               return agent && agent.Get() != this && !agent->IsDestructionRequested();
           });
}

void KOVManipulatorAgent::RequestDelayedDestruction()
{
    // The callbacks of the scale handles hold a pointer to this agent, so they are removed before
    // its destruction is requested.
    DeleteAllManipulators();
    KOVCommand::RequestDelayedDestruction();
}
