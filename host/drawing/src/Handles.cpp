#include "drawing/Handles.h"

#include "drawing/Editing.h"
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
    default:
        return KOVSymbol::FullSquare;
    }
}

} // namespace

KOVDrwHandleRep::KOVDrwHandleRep(KOVDrwHandleType type, double size, KOVMathPoint2D position, KOVMathVector2D right,
                                 KOVDrwHandleAnchor anchor, KOVMathVector2D up)
    : _type(type), _size(size)
{
    const KOVMathVector2D across = right.Normalized() * (size / 2);
    const KOVMathVector2D steps = StepsToCentre(anchor);
    _centre = position + across * steps.x + up.Normalized() * (size / 2 * steps.y);
    if (type == KOVDrwHandleType::Invisible)
        return;

    SetGraphicAttributeSet({.color = KOVColors::Handle});
    Add<KOV2DSymbolRep>(_centre, SymbolOf(type), size);
    if (type != KOVDrwHandleType::Slider)
        return;
    for (const KOVMathVector2D way : {across, -across}) {
        const KOVMathVector2D wing = way.Perpendicular() * 0.7;
        Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring{_centre + way * 2, _centre + way + wing, _centre + way - wing});
    }
}

KOVMathBox2D KOVDrwHandleRep::GetBoundingElement() const
{
    KOVMathBox2D box = KOV2DBagRep::GetBoundingElement();
    return _type == KOVDrwHandleType::Invisible ? box : box.Add(KOVMathBox2D::Around(_centre, _size / 2));
}

KOVDrwHandle::KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVBaseUnknown* element)
    : KOVVisuHandle(father, name, style)
{
    CoverElement(element);
}

KOVManipulatorAgent::KOVManipulatorAgent(KOVBaseUnknown* element) : _element(element ? element->GetImpl() : nullptr) {}

void KOVManipulatorAgent::AddManipulator(KOVVisuHandle* handle)
{
    if (handle)
        _handles.emplace_back(handle);
}

template <class Operation>
void KOVManipulatorAgent::MoveListedElements(Operation operation)
{
    for (const KOVManipulatorAgent* agent : GetAgentList()) {
        if (const KOVIEditMove2D_var element = agent->_element; agent->_translates && element.IsAlive())
            (*element.*operation)(*_total);
    }
}

void KOVManipulatorAgent::AddTranslationHandle(KOVVisuHandle* handle)
{
    if (!handle)
        return;
    AddManipulator(handle);
    _translates = true;
    AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(), [this](KOVCommand*, KOVNotification*) {
        _total.emplace();
        MoveListedElements(&KOVIEditMove2D::BeginMove);
    });
    AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), [this](KOVCommand*, KOVNotification* step) {
        if (!_total)
            return;
        _total = static_cast<KOVManipulate*>(step)->GetTransformation() * *_total;
        MoveListedElements(&KOVIEditMove2D::Move);
    });
    AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(), [this](KOVCommand*, KOVNotification*) {
        if (!_total)
            return;
        MoveListedElements(&KOVIEditMove2D::EndMove);
        _total.reset();
        KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "Move.UndoTitle"));
    });
}

void KOVManipulatorAgent::DeleteManipulator(KOVVisuHandle* handle)
{
    RemoveAnalyseNotificationCB(handle);
    std::erase_if(_handles, [handle](const KOVOwned<KOVVisuHandle>& each) { return each.Get() == handle; });
}

void KOVManipulatorAgent::DeleteAllManipulators()
{
    for (KOVVisuHandle* handle : GetManipulatorList())
        DeleteManipulator(handle);
}

std::vector<KOVVisuHandle*> KOVManipulatorAgent::GetManipulatorList() const
{
    std::vector<KOVVisuHandle*> handles;
    for (KOVVisuHandle* handle : _handles) {
        if (handle)
            handles.push_back(handle);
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
    if (std::ranges::find(agents, this) == agents.end())
        agents.push_back(this);
    return agents;
}

bool KOVManipulatorAgent::IsInGroup() const
{
    return _agents && std::ranges::any_of(*_agents, [this](const KOVWeak<KOVManipulatorAgent>& agent) {
               return agent && agent.Get() != this && !agent->IsDestructionRequested();
           });
}

void KOVManipulatorAgent::RequestDelayedDestruction()
{
    DeleteAllManipulators();
    KOVCommand::RequestDelayedDestruction();
}
