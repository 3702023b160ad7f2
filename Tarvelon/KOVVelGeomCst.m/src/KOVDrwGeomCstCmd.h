#pragma once

#include "KOVDrwFavoriteCstAgent.h"
#include "drawing/Constraint.h"
#include "frame/StateCommand.h"
#include "system/Settings.h"

#include <array>
#include <optional>

class KOV2DPointIndication;
class KOVAgentSet;
class KOVDrwContextualMenuAgent;
class KOVPathElementAgent;

/// Puts a geometric constraint between one to three elements of a view: sketched geometry, generated items, and the
/// lines of axis lines and center lines. After each pick the pointer shows the kind that a click in empty space makes,
/// and the contextual menu offers every kind that suits. The graph and the picks are here; the proposal and the menu
/// continue in KOVDrwGeomCstCmdProposal.cpp and KOVDrwGeomCstCmdMenu.cpp.
class KOVDrwGeomCstCmd final : public KOVStateCommand
{
    KOV_CLASS(KOVDrwGeomCstCmd, KOVStateCommand);

    KOVDrwGeomCstCmd();
    ~KOVDrwGeomCstCmd() override;

    KOV_RESOURCES("KOVDrwGeomCstCmd", KOVStateCommand);

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand*, KOVNotification*) override;
    void* SendCommandSpecificObject(const char* className, KOVNotification* notification) override;

private:
    /// What an element picked so far is.
    enum class Kind
    {
        None = 0,
        Sketched = 2,
        /// A generated item, or the line of an axis line or a center line.
        Generated = 3
    };

    bool Filter_Element(KOVDialogAgent* agent, void*);
    bool Filter_OtherElement(KOVDialogAgent* agent, void*);
    bool IsElementPairAllowed(const KOVBaseUnknown_var& element, const KOVBaseUnknown_var& other);
    KOVBaseUnknown_var GetPathGeometry(KOVPathElementAgent* agent);

    bool Action_FirstSelection(void*);
    bool Action_SecondSelection(void*);
    bool Action_ThirdSelection(void*);
    bool Action_EndOnIndication(void*);
    bool Action_KeepWaiting(void*);
    bool Condition_ClickCreates(void*);

    /// In view coordinates; the indication is re-armed.
    std::optional<KOVMathPoint2D> PickPoint();
    void MakeEndPointConstraints();

    std::vector<KOVCstType> CandidateTypes() const;
    void UpdateFavoriteConstraint();
    void OnSettingsModified();
    KOVBaseUnknown_var ComputeConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                         const KOVBaseUnknown_var& e3);
    /// The kind that dimensioning would propose for elements among which one is generated.
    KOVCstType ExpertConstraintType(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2) const;
    KOVBaseUnknown_var CreateConstraint(const KOVBaseUnknown_var& e1, const KOVBaseUnknown_var& e2,
                                        const KOVBaseUnknown_var& e3, KOVCstType type);
    void ChangeConstraintType(KOVCstType type);
    void DeleteProposal();
    void OnConstraintTypeItem(KOVCstType type, bool checked);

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
    Kind _firstKind = Kind::None;
    Kind _secondKind = Kind::None;
    KOVCstType _favorite = KOVCstType::Unknown;
    bool _creates = false;
    KOVCallback _settingsCallback = 0;
    std::optional<KOVMathPoint2D> _firstPoint;
    std::optional<KOVMathPoint2D> _secondPoint;
};

namespace KOVGeomCst {

inline constexpr const char* Catalog = "KOVDrwGeomCstCmd";

/// The kinds that this command creates; the others are made by dimensioning.
bool IsAllowedConstraintType(KOVCstType type);
/// "constraint_type_" and the code.
KOVString TypeKey(KOVCstType type);
KOVUnicodeString Message(const KOVString& key);
bool IsSketched(const KOVBaseUnknown_var& element);
/// Its own type, for either kind of constraint; Unknown for anything else.
KOVCstType TypeOf(const KOVBaseUnknown_var& constraint);

} // namespace KOVGeomCst
