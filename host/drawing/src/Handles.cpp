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

KOVDrwHandle::KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVDrwHandleType type,
                           KOVDrwHandleAnchor anchor, KOVMathPoint2D position, KOVBaseUnknown* element)
    : KOVVisuHandle(father, name, style), _mark(std::pair(type, anchor))
{
    SetPosition(position);
    SetBeginsWithZeroStep(true);
    CoverElement(element);
    UpdateMark();
}

void KOVDrwHandle::UpdateMark()
{
    if (!_mark)
        return;
    const KOVManipulatorAxis& axis = GetAxis();
    SetNewHandleRepresentation(KOVMake<KOVDrwHandleRep>(_mark->first, KOVDrwHandleRep::DefaultSize, axis.origin,
                                                        axis.firstDirection, _mark->second, axis.secondDirection));
}

KOVManipulatorAgent::KOVManipulatorAgent(KOVBaseUnknown* element) : _element(element ? element->GetImpl() : nullptr) {}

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

std::vector<KOVManipulatorAgent*> KOVManipulatorAgent::Translating()
{
    std::vector<KOVManipulatorAgent*> agents = GetAgentList();
    std::erase_if(agents, [](const KOVManipulatorAgent* agent) { return !agent->HasTranslationManipulators(); });
    return agents;
}

void KOVManipulatorAgent::TranslateActivate(KOVCommand*, KOVNotification*, void*) {}

void KOVManipulatorAgent::TranslateBeginManipulate(KOVCommand*, KOVNotification*, void*)
{
    _total.emplace();
    for (KOVManipulatorAgent* agent : Translating()) {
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
    for (KOVManipulatorAgent* agent : Translating()) {
        agent->EndManipulateModel(0);
        agent->EndMoveManipulators();
        agent->UpdateManipulators();
    }
    _total.reset();
    KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "Move.UndoTitle"));
}

void KOVManipulatorAgent::BeginManipulateModel(int)
{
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
    for (KOVVisuHandle* handle : GetManipulatorList())
        DeleteManipulator(handle);
}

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
