#include "KOVDrwFavoriteCstAgent.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "dialog/Menus.h"
#include "drawing/Constraint.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "drawing/Views.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* Catalog = "KOVDrwGeomCstCmd";
constexpr const char* CreationKey = "CstCreation";
constexpr const char* TypeKeyPrefix = "constraint_type_";

/// The kinds that this command creates; the others are made by dimensioning.
constexpr std::array acceptedTypes{KOVCstType::Fix,
                                   KOVCstType::Concentricity,
                                   KOVCstType::Parallelism,
                                   KOVCstType::On,
                                   KOVCstType::Tangency,
                                   KOVCstType::Symmetry,
                                   KOVCstType::Perpendicularity,
                                   KOVCstType::Midpoint,
                                   KOVCstType::Horizontal,
                                   KOVCstType::Vertical,
                                   KOVCstType::Equal};

bool IsAllowedConstraintType(KOVCstType type)
{
    return std::ranges::find(acceptedTypes, type) != acceptedTypes.end();
}

KOVString TypeKey(KOVCstType type)
{
    return TypeKeyPrefix + std::to_string(static_cast<int>(type));
}

KOVUnicodeString Message(const KOVString& key)
{
    return KOVMsgCatalog::BuildMessage(Catalog, key);
}

bool IsSketched(const KOVBaseUnknown_var& element)
{
    return KOVI2DWFGeometry_var(element).IsAlive();
}

} // namespace

/// Puts a geometric constraint between one to three sketched elements of a view: after each pick the pointer shows the
/// kind that a click in empty space makes, and the contextual menu offers every kind that suits.
class KOVDrwGeomCstCmd final : public KOVStateCommand
{
    KOV_CLASS(KOVDrwGeomCstCmd, KOVStateCommand);

    KOVDrwGeomCstCmd() : KOVStateCommand("KOVDrwGeomCstCmd", AgentBehavior::Repeatable, KOVCommandMode::Exclusive)
    {
        _creates = KOVReadSetting(KOVDraftingOptions, CreationKey, 0) != 0;
        if (KOVSettingRepository* options = KOVSettingRepository::GetRepository(KOVDraftingOptions))
            _settingsCallback = options->GetCallbackManager().AddCallback(
                this, KOVRepositoryModified::ClassName(), [this](KOVNotification*, void*) { OnSettingsModified(); });
    }

    ~KOVDrwGeomCstCmd() override
    {
        if (KOVSettingRepository* options = KOVSettingRepository::GetRepository(KOVDraftingOptions))
            options->GetCallbackManager().RemoveCallback(_settingsCallback);
        for (KOVDialogAgent* agent : std::initializer_list<KOVDialogAgent*>{
                 _pathAgent1, _pathAgent2, _pathAgent3, _indication, _visuAgent, _agentSet1, _agentSet2, _agentSet3,
                 _contextualAgent1, _contextualAgent2}) {
            if (agent)
                agent->RequestDelayedDestruction();
        }
    }

    KOV_RESOURCES("KOVDrwGeomCstCmd", KOVStateCommand);

    void BuildGraph() override
    {
        using Self = KOVDrwGeomCstCmd;
        constexpr AgentBehavior pickBehavior =
            AgentBehavior::SinglePath | AgentBehavior::Hover | AgentBehavior::Prehighlight;
        _pathAgent1 = MakePathAgent("_pathAgent1", pickBehavior);
        _pathAgent1->SetFilter(Filter(&Self::Filter_Element));
        AddCSOClient(_pathAgent1);
        _pathAgent2 = MakePathAgent("_pathAgent2", pickBehavior);
        _pathAgent2->SetFilter([this](KOVDialogAgent* agent) {
            return Filter_OtherElement(agent, nullptr) && Filter_Element(agent, nullptr);
        });
        AddCSOClient(_pathAgent2);
        _pathAgent3 = new KOVPathElementAgent("_pathAgent3", "", pickBehavior);
        _pathAgent3->SetFilter([this](KOVDialogAgent* agent) {
            return Filter_OtherElement(agent, nullptr) && Filter_Element(agent, nullptr);
        });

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
        AddTransition(second, EndOfCommand, IsOutputSet(_indication) && !IsOutputSet(_pathAgent2) && makes,
                      Action(&Self::Action_EndOnIndication));
        AddTransition(second, second, IsOutputSet(_indication) && !IsOutputSet(_pathAgent2),
                      Action(&Self::Action_KeepWaiting));
        AddTransition(third, EndOfCommand, IsOutputSet(_pathAgent3), Action(&Self::Action_ThirdSelection));
        AddTransition(third, EndOfCommand, IsOutputSet(_indication) && !IsOutputSet(_pathAgent3) && makes,
                      Action(&Self::Action_EndOnIndication));
        AddTransition(third, third, IsOutputSet(_indication) && !IsOutputSet(_pathAgent3),
                      Action(&Self::Action_KeepWaiting));
    }

    KOVStatusChangeRC Cancel(KOVCommand*, KOVNotification*) override
    {
        const bool anyConstraint = _proposal || _endConstraints[0] || _endConstraints[1];
        const auto keeps = [this](const KOVBaseUnknown_var& constraint) {
            const KOVI2DConstraint_var cst = constraint;
            return cst && IsAllowedConstraintType(cst->GetCstType()) && _creates;
        };
        if (_proposal && !keeps(_proposal))
            DeleteProposal();
        for (KOVBaseUnknown_var& end : _endConstraints) {
            if (end && !keeps(end)) {
                KOVDftModelToolbox::DeleteSpec(end);
                end = nullptr;
            }
        }
        if (anyConstraint) {
            if (const KOVISketchEditor_var editor = _view)
                editor->UpdateSketch();
        }
        return KOVStatusChangeRC::Completed;
    }

    void* SendCommandSpecificObject(const char* className, KOVNotification* notification) override
    {
        KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(className, notification);
        if (!menu)
            return nullptr;
        KOVMenuMaker maker(*this, *menu, Catalog);
        bool offered = false;
        for (const KOVCstType type : CandidateTypes()) {
            if (!IsAllowedConstraintType(type))
                continue;
            offered = true;
            maker.AddCheck({.name = TypeKey(type), .key = TypeKey(type)}, false,
                           [this, type](bool checked) { OnConstraintTypeItem(type, checked); });
        }
        if (!offered)
            maker.AddPush({.name = "no_cst", .key = "NO_CST"}, {});
        _contextualAgent1->InitializeAcquisition();
        _contextualAgent2->InitializeAcquisition();
        return menu;
    }

private:
    static KOVPathElementAgent* MakePathAgent(const char* name, AgentBehavior behavior)
    {
        auto* agent = new KOVPathElementAgent(name, KOVI2DCurve::ClassName(), behavior);
        agent->AddElementType(KOVI2DPoint::ClassName());
        return agent;
    }

    static KOVAgentSet* MakeSet(const char* name, std::initializer_list<KOVDialogAgent*> agents)
    {
        auto* set = new KOVAgentSet(name, AgentBehavior::AllMembers);
        for (KOVDialogAgent* agent : agents)
            set->AddDialogAgent(agent);
        return set;
    }

    static KOVBaseUnknown_var ElementOf(KOVDialogAgent* agent)
    {
        const auto* path = KOVSysDynamicCast<KOVPathElementAgent>(agent);
        return path ? KOVBaseUnknown_var(path->GetElementValue()) : nullptr;
    }

    static KOVIView_var ViewOf(const KOVBaseUnknown_var& element)
    {
        const KOVIDrwEltInView_var inView = element;
        return inView ? inView->GetView() : nullptr;
    }

    bool Filter_Element(KOVDialogAgent* agent, void*)
    {
        const KOVBaseUnknown_var element = ElementOf(agent);
        if (!KOV_CHECK_HANDLE(element) || !IsSketched(element))
            return false;
        return _view || !KOVPemWIVToolbox::GetLockStatus(ViewOf(element));
    }

    bool Filter_OtherElement(KOVDialogAgent* agent, void*)
    {
        const KOVBaseUnknown_var candidate = ElementOf(agent);
        if (!candidate || !_first || candidate->IsEqual(_first.Get()))
            return false;
        if (agent == _pathAgent3) {
            if (!_second || candidate->IsEqual(_second.Get()) || !KOVI2DLine_var(candidate))
                return false;
        }
        const KOVIView_var view = ViewOf(candidate);
        return view && view == ViewOf(_first);
    }

    bool Action_FirstSelection(void*)
    {
        _first = ElementOf(_pathAgent1);
        _view = ViewOf(_first);
        _firstPoint = PickPoint();
        UpdateFavoriteConstraint();
        return true;
    }

    bool Action_SecondSelection(void*)
    {
        _second = ElementOf(_pathAgent2);
        _secondPoint = PickPoint();
        _pathAgent3->SetElementType(KOVI2DLine::ClassName());
        UpdateFavoriteConstraint();
        return true;
    }

    bool Action_ThirdSelection(void*)
    {
        _third = ElementOf(_pathAgent3);
        DeleteProposal();
        _proposal = ComputeConstraint(_first, _second, _third);
        const KOVI2DLine_var first = _first;
        const KOVI2DLine_var second = _second;
        if (first && second) {
            const KOVMathSegment2D one = first->GetSegment();
            const KOVMathSegment2D two = second->GetSegment();
            KOVI2DPoint_var start2 = second->GetStartPoint();
            KOVI2DPoint_var end2 = second->GetEndPoint();
            if ((one.end - one.start).Dot(two.end - two.start) < 0)
                std::swap(start2, end2);
            _endConstraints[0] = ComputeConstraint(first->GetStartPoint(), start2, _third);
            _endConstraints[1] = ComputeConstraint(first->GetEndPoint(), end2, _third);
        }
        return true;
    }

    bool Condition_ClickCreates(void*) { return _proposal || _favorite != KOVCstType::Unknown; }

    bool Action_EndOnIndication(void*)
    {
        if (const KOVI2DConstraint_var proposal = _proposal;
            proposal && IsAllowedConstraintType(proposal->GetCstType()))
            return true;
        ChangeConstraintType(_favorite);
        return true;
    }

    bool Action_KeepWaiting(void*)
    {
        _indication->InitializeAcquisition();
        return false;
    }

    std::optional<KOVMathPoint2D> PickPoint()
    {
        if (!_indication->IsOutputSet() || !_view)
            return std::nullopt;
        const KOVMathPoint2D inView = KOVDrwCoordConverter(_view).SheetToView(_indication->GetPoint());
        _indication->InitializeAcquisition();
        return inView;
    }

    std::vector<KOVCstType> CandidateTypes() const
    {
        const KOVI2DConstraintAnalysis_var analysis = _view;
        if (!analysis || !IsSketched(_first) || (_second && !IsSketched(_second)))
            return {};
        return analysis->GetPossibleTypes(_first, _second, _third);
    }

    void UpdateFavoriteConstraint()
    {
        // A pick that allows nothing must not keep the favourite of the one before: the click would make nothing.
        _favorite = KOVCstType::Unknown;
        for (const KOVCstType type : CandidateTypes()) {
            if (IsAllowedConstraintType(type)) {
                _favorite = type;
                break;
            }
        }
        if (!_visuAgent)
            return;
        if (_favorite == KOVCstType::Unknown) {
            _visuAgent->modeText = "";
            _visuAgent->constraintText = Message("NO_CST");
        } else {
            _visuAgent->constraintText = Message(TypeKey(_favorite));
            _visuAgent->modeText = Message(_creates ? "CREATE" : "APPLY");
        }
        _visuAgent->OnModify();
    }

    void OnSettingsModified()
    {
        _creates = KOVReadSetting(KOVDraftingOptions, CreationKey, 0) != 0;
        if (_favorite != KOVCstType::Unknown && _visuAgent) {
            _visuAgent->modeText = Message(_creates ? "CREATE" : "APPLY");
            _visuAgent->OnModify();
        }
    }

    KOVBaseUnknown_var ComputeConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                         const KOVBaseUnknown_var& e3)
    {
        const KOVI2DConstraintAnalysis_var analysis = _view;
        if (!KOV_CHECK_TEXT(analysis, "NULL handler") || !IsSketched(e1))
            return nullptr;
        for (const KOVCstType type : analysis->GetPossibleTypes(e1, e2, e3)) {
            if (!IsAllowedConstraintType(type))
                continue;
            if (KOVBaseUnknown_var constraint = CreateConstraint(e1, e2, e3, type))
                return constraint;
        }
        return nullptr;
    }

    KOVBaseUnknown_var CreateConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                        const KOVBaseUnknown_var& e3, KOVCstType type)
    {
        const KOVI2DConstraintFactory_var factory = _view;
        const KOVISketchEditor_var editor = _view;
        if (!KOV_CHECK_HANDLE(e1) || !KOV_CHECK_TEXT(factory, "NULL handler") ||
            !KOV_CHECK_TEXT(editor, "NULL handler"))
            return nullptr;
        std::vector<KOVCstLeg> legs{{e1, _firstPoint}};
        if (e2)
            legs.push_back({e2, _secondPoint});
        if (e3)
            legs.push_back({e3, std::nullopt});
        const KOVSketchEdition edition(editor);
        return factory->CreateConstraint(type, legs);
    }

    void ChangeConstraintType(KOVCstType type)
    {
        const std::vector<KOVCstType> types = CandidateTypes();
        if (!IsAllowedConstraintType(type) || std::ranges::find(types, type) == types.end())
            return;
        DeleteProposal();
        _proposal = CreateConstraint(_first, _second, _third, type);
    }

    void DeleteProposal()
    {
        if (_proposal)
            KOVDftModelToolbox::DeleteSpec(_proposal);
        _proposal = nullptr;
    }

    void OnConstraintTypeItem(KOVCstType type, bool checked)
    {
        if (checked)
            ChangeConstraintType(type);
        _indication->Accept();
    }

    KOVPathElementAgent* _pathAgent1 = nullptr;
    KOVPathElementAgent* _pathAgent2 = nullptr;
    KOVPathElementAgent* _pathAgent3 = nullptr;
    KOV2DPointIndication* _indication = nullptr;
    KOVDrwFavoriteCstAgent* _visuAgent = nullptr;
    KOVAgentSet* _agentSet1 = nullptr;
    KOVAgentSet* _agentSet2 = nullptr;
    KOVAgentSet* _agentSet3 = nullptr;
    KOVDrwContextualMenuAgent* _contextualAgent1 = nullptr;
    KOVDrwContextualMenuAgent* _contextualAgent2 = nullptr;
    KOVIView_var _view;
    KOVBaseUnknown_var _first;
    KOVBaseUnknown_var _second;
    KOVBaseUnknown_var _third;
    KOVBaseUnknown_var _proposal;
    std::array<KOVBaseUnknown_var, 2> _endConstraints;
    KOVCstType _favorite = KOVCstType::Unknown;
    bool _creates = false;
    KOVCallback _settingsCallback = 0;
    std::optional<KOVMathPoint2D> _firstPoint;
    std::optional<KOVMathPoint2D> _secondPoint;
};

KOV_COMMAND(KOVDrwGeomCstCmd);
