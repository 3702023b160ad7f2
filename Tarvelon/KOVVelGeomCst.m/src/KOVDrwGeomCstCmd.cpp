/*
 * Leads the user through two or three picks and makes a geometric constraint between the picked
 * elements. The first pick fixes the view and decides what the second may be; a pair with
 * generated geometry gets its proposal at the second pick, while a sketched pair waits for a third
 * line or a click in empty space. The filters reject unsuitable elements before an action sees
 * them. Cancel finally decides which of the constraints stay in the sketch, by the creation
 * setting and by their type.
 */
#include "KOVDrwGeomCstCmd.h"

#include "dialog/Menus.h"
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "drawing/Views.h"
#include "frame/Acquisition.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "visualisation/PathObject.h"

namespace {

constexpr const char* CreationKey = "CstCreation";

// Null for an agent that doesn't pick paths, as well as for one without an element.
KOVBaseUnknown_var ElementOf(KOVDialogAgent* agent)
{
    const auto* path = KOVSysDynamicCast<KOVPathElementAgent>(agent);
    return path ? KOVBaseUnknown_var(path->GetElementValue()) : nullptr;
}

// Null for an element that belongs to no view; Filter_OtherElement rejects such a candidate.
KOVIView_var ViewOf(const KOVBaseUnknown_var& element)
{
    const KOVIDrwEltInView_var inView = element;
    return inView ? inView->GetView() : nullptr;
}

bool IsDressUpLine(const KOVBaseUnknown_var& element)
{
    return KOVIDrwAxisLine_var(element) || KOVIDrwCenterLine_var(element);
}

/// A generated item, an axis line or a center line: what a constraint holds through a connector.
bool IsGenerated(const KOVBaseUnknown_var& element)
{
    return KOVIDrawItem_var(element) || IsDressUpLine(element);
}

bool IsCurveOrPoint(const KOVBaseUnknown_var& element)
{
    return KOVI2DCurve_var(element) || KOVI2DPoint_var(element);
}

/// Whether a drawing item stands for a cell of its part: only then can a connector hold it.
bool IsLinkedToTopology(const KOVIDrawItem_var& item)
{
    // One face, one edge or a linked cell is enough. The list of edges may be null, so it is
    // tested before use; the item itself must not be null.
    const std::unique_ptr<KOVIDrawItem::Cells> edges = item->GetEdges(KOVCellScope::Any, nullptr);
    return !item->GetFaces(KOVCellScope::Any, nullptr).empty() || (edges && !edges->empty()) ||
           item->GetLinkedCell(KOVCellScope::Any, nullptr);
}

} // namespace

KOVDrwGeomCstCmd::KOVDrwGeomCstCmd()
    : KOVStateCommand("KOVDrwGeomCstCmd", AgentBehavior::Repeatable, KOVCommandMode::Exclusive)
{
    // With the setting absent the default is 0, and Cancel then removes the constraints that were
    // made.
    _creates = KOVReadSetting(KOVDraftingOptions, CreationKey, 0) != 0;
    // The callback captures this command, so its identifier is kept for the destructor to remove
    // it.
    if (KOVSettingRepository* options = KOVSettingRepository::GetRepository(KOVDraftingOptions))
        _settingsCallback = options->GetCallbackManager().AddCallback(
            this, KOVRepositoryModified::ClassName(), [this](KOVNotification*, void*) { OnSettingsModified(); });
}

KOVDrwGeomCstCmd::~KOVDrwGeomCstCmd()
{
    // Without this, a later change of the settings would call into a destroyed command.
    if (KOVSettingRepository* options = KOVSettingRepository::GetRepository(KOVDraftingOptions))
        options->GetCallbackManager().RemoveCallback(_settingsCallback);
    // The pointers may still be null if the graph was never built. Destruction is requested and
    // not done at once, as an agent may still be in use by the dialog.
    for (KOVDialogAgent* agent : std::initializer_list<KOVDialogAgent*>{
             _pathAgent1, _pathAgent2, _pathAgent3, _indication, _visuAgent, _agentSet1, _agentSet2, _agentSet3,
             _contextualAgent1, _contextualAgent2}) {
        if (agent)
            agent->RequestDelayedDestruction();
    }
}

namespace {

KOVPathElementAgent* MakePathAgent(const char* name, const char* type, AgentBehavior behavior)
{
    auto* agent = new KOVPathElementAgent(name, type, behavior);
    // An empty type leaves the agent without the further ones too.
    if (*type) {
        for (const char* more : {KOVI2DPoint::ClassName(), KOVIDrawItem::ClassName(), KOVIDrwAxisLine::ClassName(),
                                 KOVIDrwCenterLine::ClassName()})
            agent->AddElementType(more);
    }
    return agent;
}

KOVAgentSet* MakeSet(const char* name, std::initializer_list<KOVDialogAgent*> agents)
{
    auto* set = new KOVAgentSet(name, AgentBehavior::AllMembers);
    for (KOVDialogAgent* agent : agents)
        set->AddDialogAgent(agent);
    return set;
}

} // namespace

// Builds three states, one for each pick. Transitions from a state are added in the order in which
// they should be tried: the one that ends the command on a click comes before the one that loops,
// because the loop's condition also holds when the click would make something.
void KOVDrwGeomCstCmd::BuildGraph()
{
    using Self = KOVDrwGeomCstCmd;
    constexpr AgentBehavior pickBehavior =
        AgentBehavior::SinglePath | AgentBehavior::Hover | AgentBehavior::Prehighlight;
    // The comparison with the earlier picks runs first; the general test of the element follows
    // only if that passes.
    const auto other = [this](KOVDialogAgent* agent) {
        return Filter_OtherElement(agent, nullptr) && Filter_Element(agent, nullptr);
    };
    _pathAgent1 = MakePathAgent("_pathAgent1", KOVI2DCurve::ClassName(), pickBehavior);
    _pathAgent1->SetFilter(Filter(&Self::Filter_Element));
    AddCSOClient(_pathAgent1);
    _pathAgent2 = MakePathAgent("_pathAgent2", KOVI2DCurve::ClassName(), pickBehavior);
    _pathAgent2->SetFilter(other);
    AddCSOClient(_pathAgent2);
    _pathAgent3 = MakePathAgent("_pathAgent3", "", pickBehavior);
    _pathAgent3->SetFilter(other);

    _indication = new KOV2DPointIndication;
    _visuAgent = new KOVDrwFavoriteCstAgent("_visuAgent", AgentBehavior::NoUndo);

    _agentSet1 = MakeSet("_agentSet1", {_pathAgent1, _indication});
    _agentSet2 = MakeSet("_agentSet2", {_visuAgent, _pathAgent2, _indication});
    _agentSet3 = MakeSet("_agentSet3", {_visuAgent, _pathAgent3, _indication});
    _contextualAgent1 = new KOVDrwContextualMenuAgent("_contextualAgent1", AgentBehavior::NoUndo);
    _contextualAgent2 = new KOVDrwContextualMenuAgent("_contextualAgent2", AgentBehavior::NoUndo);

    KOVDialogState* first = GetInitialState("waitForFirstSelState");
    first->AddDialogAgent(_agentSet1);
    // The menus come first: the favourite's agent takes every gesture that has a place, a right click too.
    KOVDialogState* second = AddDialogState("waitForSecondSelState");
    second->AddDialogAgent(_contextualAgent1);
    second->AddDialogAgent(_agentSet2);
    KOVDialogState* third = AddDialogState("waitForThirdSelState");
    third->AddDialogAgent(_contextualAgent2);
    third->AddDialogAgent(_agentSet3);

    // A click that would make nothing is no end: the command waits for a pick that allows a kind.
    const KOVStateCondition makes = Condition(&Self::Condition_ClickCreates);
    AddTransition(first, second, IsOutputSet(_pathAgent1), Action(&Self::Action_FirstSelection));
    AddTransition(second, third, IsOutputSet(_pathAgent2), Action(&Self::Action_SecondSelection));
    // A click on an element sets both the path agent and the indication, so a click in empty space
    // is recognised by an indication without a path.
    AddTransition(second, EndOfCommand, IsOutputSet(_indication) && !IsOutputSet(_pathAgent2) && makes,
                  Action(&Self::Action_EndOnIndication));
    AddTransition(second, second, IsOutputSet(_indication) && !IsOutputSet(_pathAgent2),
                  Action(&Self::Action_KeepWaiting));
    // The third pick ends the command without the click condition, since its action computes the
    // constraint itself.
    AddTransition(third, EndOfCommand, IsOutputSet(_pathAgent3), Action(&Self::Action_ThirdSelection));
    AddTransition(third, EndOfCommand, IsOutputSet(_indication) && !IsOutputSet(_pathAgent3) && makes,
                  Action(&Self::Action_EndOnIndication));
    AddTransition(third, third, IsOutputSet(_indication) && !IsOutputSet(_pathAgent3),
                  Action(&Self::Action_KeepWaiting));
}

// Settles what the command leaves behind. A constraint stays only if creation is switched on and
// its type is allowed; the proposal and the two end constraints are judged one by one by the same
// rule.
KOVStatusChangeRC KOVDrwGeomCstCmd::Cancel(KOVCommand*, KOVNotification*)
{
    using namespace KOVGeomCst;
    // Noted before the deletions, which clear the handles, so that the sketch is updated even if
    // nothing is kept.
    const bool anyConstraint = _proposal || _endConstraints[0] || _endConstraints[1];

    // A constraint on generated geometry is shown once its connectors are brought up to date.
    if (KOVI2DHybConstraint_var(_proposal) && !KOVI2DConstraint_var(_proposal) &&
        IsAllowedConstraintType(TypeOf(_proposal))) {
        if (const KOVISketchEditor_var editor = _view) {
            // Lives to the end of this block, so that the references and the sketch are updated
            // within one edition.
            const KOVSketchEdition edition(editor);
            if (const KOVISketchExternalReferences_var references = _view)
                references->UpdateExternalReferences();
            editor->UpdateSketch();
        }
        // Announced only if it will be kept and has a father in the model.
        if (const KOVISpecObject_var feature = _proposal; _creates && feature && feature->GetFather())
            KOVRokVisuEventsToolbox::DispatchCreate(_proposal);
    }

    const auto keeps = [this](const KOVBaseUnknown_var& constraint) {
        return _creates && IsAllowedConstraintType(TypeOf(constraint));
    };
    if (_proposal && !keeps(_proposal))
        DeleteProposal();
    // Those on generated geometry too: in APPLY mode nothing may stay.
    for (KOVBaseUnknown_var& end : _endConstraints) {
        if (end && !keeps(end)) {
            KOVDftModelToolbox::DeleteSpec(end);
            // Cleared so that a further call can't delete the same constraint twice.
            end = nullptr;
        }
    }
    if (anyConstraint) {
        if (const KOVISketchEditor_var editor = _view)
            editor->UpdateSketch();
    }
    return KOVStatusChangeRC::Completed;
}

// Accepts an element that can carry a constraint by itself, whatever the other picks are. A
// generated item must be linked to its part.
bool KOVDrwGeomCstCmd::Filter_Element(KOVDialogAgent* agent, void*)
{
    const auto* pathAgent = KOVSysDynamicCast<KOVPathElementAgent>(agent);
    if (!KOV_CHECK_POINTER(pathAgent) || !KOV_CHECK_POINTER(pathAgent->GetValue()))
        return false;
    const KOVPathElement& path = *pathAgent->GetValue();
    if (const KOVIDrawItem_var item = path.FindElement<KOVIDrawItem>(); item && !IsLinkedToTopology(item))
        return false;
    const KOVBaseUnknown_var element = pathAgent->GetElementValue();
    if (!IsElementPairAllowed(element, nullptr))
        return false;
    // The lock is asked only until a view is set: later picks must lie in the same view, which
    // passed this test at the first pick.
    return _view || !KOVPemWIVToolbox::GetLockStatus(path.FindElement<KOVIView>());
}

// Tests a second or third pick against the earlier ones: it must be a different element in the
// same view, and the pair must be allowed. A third pick is also compared with the second and must
// be a line.
bool KOVDrwGeomCstCmd::Filter_OtherElement(KOVDialogAgent* agent, void*)
{
    if (!KOV_CHECK_POINTER(agent) || !KOV_CHECK_POINTER(_pathAgent1) ||
        !KOV_CHECK_POINTER(KOVSysDynamicCast<KOVPathElementAgent>(agent)))
        return false;
    const KOVBaseUnknown_var candidate = ElementOf(agent);
    if (!candidate || !_first || candidate->IsEqual(_first.Get()))
        return false;
    if (agent == _pathAgent3) {
        if (!_second || candidate->IsEqual(_second.Get()))
            return false;
        // Three forms count as a line: a sketched line, a drawing item that is itself a line, and
        // any other element, such as an axis line, whose geometry in the path is one.
        const bool line = KOVI2DLine_var(candidate) || (KOVIDrawItem_var(candidate) && PUXLine2D_var(candidate)) ||
                          (!KOVIDrawItem_var(candidate) && PUXLine2D_var(GetPathGeometry(_pathAgent3)));
        if (!line)
            return false;
    }
    const KOVIView_var view = ViewOf(candidate);
    if (!view || view != ViewOf(_first))
        return false;
    return IsElementPairAllowed(candidate, _first) &&
           (agent != _pathAgent3 || IsElementPairAllowed(candidate, _second));
}

// A constraint needs at least one sketched element: a sketched line with a generated edge passes,
// a generated edge with an axis line doesn't. With a null other, only the rule for the single
// element applies.
bool KOVDrwGeomCstCmd::IsElementPairAllowed(const KOVBaseUnknown_var& element, const KOVBaseUnknown_var& other)
{
    if (!KOV_CHECK_HANDLE(element))
        return false;
    if (IsGenerated(element) && IsGenerated(other))
        return false;
    if (IsDressUpLine(element)) {
        // A dress-up line on sketched geometry would move with it: only one that follows 3D alone is a support.
        bool onlyBasedOn3D = true;
        // The answer starts as true, so the line is accepted if the service doesn't set it.
        KOVDrwAxisLineServices::IsOnlyBasedOn3D(element, onlyBasedOn3D);
        return onlyBasedOn3D;
    }
    return true;
}

// Gives the geometry that the pick path holds for an element. Axis and center lines are stored in
// this form, not as the element itself, because the constraint is computed on it.
KOVBaseUnknown_var KOVDrwGeomCstCmd::GetPathGeometry(KOVPathElementAgent* agent)
{
    if (!KOV_CHECK_POINTER(agent) || !KOV_CHECK_POINTER(agent->GetValue()))
        return nullptr;
    const KOVIPathObject_var geometry = agent->GetValue()->FindElement<KOVIPathObject>();
    if (!KOV_CHECK_TEXT(geometry, "NULL handler"))
        return nullptr;
    return geometry;
}

// Stores the first element and its kind, then the view and the clicked place.
bool KOVDrwGeomCstCmd::Action_FirstSelection(void*)
{
    if (!KOV_CHECK_POINTER(_pathAgent1))
        return false;
    const KOVBaseUnknown_var element = ElementOf(_pathAgent1);
    if (!IsGenerated(element) && IsCurveOrPoint(element)) {
        _first = element;
        _firstKind = Kind::Sketched;
    } else if (IsGenerated(element)) {
        _firstKind = Kind::Generated;
        _first = KOVIDrawItem_var(element) ? element : GetPathGeometry(_pathAgent1);
        KOVListValKOVString sketched;
        sketched.Append(KOVI2DCurve::ClassName());
        sketched.Append(KOVI2DPoint::ClassName());
        // After a generated element the second must be sketched, so the agent is narrowed to
        // curves and points; the filter would reject a generated one anyway.
        _pathAgent2->SetOrderedTypeList(sketched);
    }
    // Must come before PickPoint, which converts into this view and gives nothing without it.
    if (_first)
        _view = ViewOf(_first);
    _firstPoint = PickPoint();
    UpdateFavoriteConstraint();
    return true;
}

// Splits on the kinds of the two picks. Two sketched lines make no proposal yet: the agent for the
// third pick gets its types and the favourite is worked out. A sketched line and a generated edge
// get their proposal at once.
bool KOVDrwGeomCstCmd::Action_SecondSelection(void*)
{
    if (!KOV_CHECK_POINTER(_pathAgent2))
        return false;
    const KOVBaseUnknown_var element = ElementOf(_pathAgent2);
    if (_firstKind == Kind::Sketched && IsGenerated(element)) {
        _secondKind = Kind::Generated;
        _second = KOVIDrawItem_var(element) ? element : GetPathGeometry(_pathAgent2);
    } else if (IsCurveOrPoint(element)) {
        _second = element;
        _secondKind = Kind::Sketched;
    }
    _secondPoint = PickPoint();
    const bool generated = _firstKind == Kind::Generated || _secondKind == Kind::Generated;
    if (!generated) {
        _pathAgent3->SetElementType(KOVI2DLine::ClassName());
        for (const char* more :
             {KOVIDrawItem::ClassName(), KOVIDrwAxisLine::ClassName(), KOVIDrwCenterLine::ClassName()})
            _pathAgent3->AddElementType(more);
    } else {
        // An earlier proposal is removed first; overwriting the handle alone would leave its
        // constraint in the sketch.
        DeleteProposal();
        _proposal = ComputeConstraint(_first, _second, nullptr);
    }
    UpdateFavoriteConstraint();
    return true;
}

// Replaces the proposal by one that includes the third line, then ties the ends of the first two
// to it as well.
bool KOVDrwGeomCstCmd::Action_ThirdSelection(void*)
{
    if (!KOV_CHECK_POINTER(_pathAgent3))
        return false;
    const KOVBaseUnknown_var element = ElementOf(_pathAgent3);
    if (KOVI2DLine_var(element) || KOVIDrawItem_var(element))
        _third = element;
    else if (IsDressUpLine(element))
        _third = GetPathGeometry(_pathAgent3);
    DeleteProposal();
    _proposal = ComputeConstraint(_first, _second, _third);
    MakeEndPointConstraints();
    return true;
}

// Applies only when the first two picks are both lines. It pairs their end points and constrains
// each pair with the third line; the results are kept in _endConstraints so that Cancel can judge
// them with the proposal.
void KOVDrwGeomCstCmd::MakeEndPointConstraints()
{
    const KOVI2DLine_var first = _first;
    const KOVI2DLine_var second = _second;
    if (!first || !second)
        return;
    KOVI2DPoint_var start1 = first->GetStartPoint();
    KOVI2DPoint_var end1 = first->GetEndPoint();
    KOVI2DPoint_var start2 = second->GetStartPoint();
    KOVI2DPoint_var end2 = second->GetEndPoint();
    if (!KOV_CHECK(start1 && end1 && start2 && end2))
        return;
    // The sign of the dot product tells the senses apart. With a first line from (0,0) to (10,0)
    // and a second from (10,5) to (0,5), it is 10 * -10 = -100, so the second's ends are swapped
    // and (0,0) is paired with (0,5). At 0, for perpendicular lines, the order stays.
    const KOVMathVector2D d1 = end1->GetPoint() - start1->GetPoint();
    const KOVMathVector2D d2 = end2->GetPoint() - start2->GetPoint();
    // Lines drawn in opposite senses pair their ends crosswise.
    if (d1.Dot(d2) < 0)
        std::swap(start2, end2);
    _endConstraints[0] = ComputeConstraint(start1, start2, _third);
    _endConstraints[1] = ComputeConstraint(end1, end2, _third);
}

// Makes the same two tests as Action_EndOnIndication, and the two must be changed together:
// otherwise a click could end the command without a constraint.
bool KOVDrwGeomCstCmd::Condition_ClickCreates(void*)
{
    // A proposal of a kind that this command doesn't keep, as a distance on generated geometry, makes nothing.
    return (_proposal && KOVGeomCst::IsAllowedConstraintType(KOVGeomCst::TypeOf(_proposal))) ||
           _favorite != KOVCstType::Unknown;
}

// A proposal of an allowed type is taken as it is; the favourite is used only if there is none.
bool KOVDrwGeomCstCmd::Action_EndOnIndication(void*)
{
    if (_proposal && KOVGeomCst::IsAllowedConstraintType(KOVGeomCst::TypeOf(_proposal)))
        return true;
    if (_favorite != KOVCstType::Unknown) {
        ChangeConstraintType(_favorite);
        return true;
    }
    _indication->InitializeAcquisition();
    return false;
}

bool KOVDrwGeomCstCmd::Action_KeepWaiting(void*)
{
    // Clears the click, which would otherwise still count as set and trigger the transition again.
    _indication->InitializeAcquisition();
    return false;
}

// Gives the clicked place in the coordinates of the view, or nothing without an indication or a
// view.
std::optional<KOVMathPoint2D> KOVDrwGeomCstCmd::PickPoint()
{
    if (!_indication->IsOutputSet() || !_view)
        return std::nullopt;
    const KOVMathPoint2D inView = KOVDrwCoordConverter(_view).SheetToView(_indication->GetPoint());
    // The click is used up here. If it stayed set, the next state would see an indication without
    // a path and take it for a click in empty space.
    _indication->InitializeAcquisition();
    return inView;
}

KOV_COMMAND(KOVDrwGeomCstCmd);
