#pragma once

#include "commands/AnnotationCommand.h"
#include "drawing/Leader.h"

/// An indication, in the active view's coordinates, that can also be valued by moves of the pointer.
class KOVHuxIndicationAgent : public KOVIndicationAgent
{
    KOV_HOST_CLASS(KOVHuxIndicationAgent, KOVIndicationAgent);

    enum class Style
    {
        Clicks = 1,
        ClicksAndMoves = 3
    };

    using KOVIndicationAgent::KOVIndicationAgent;

    void SetIndicationAgentStyle(Style style) { _style = style; }

protected:
    Reaction ReactionTo(const KOVPointerNotification& notification) const override;

private:
    Style _style = Style::Clicks;
};

/// The dialog that adds leaders to an annotation: the user picks the annotation, unless a leader was given, then clicks
/// the end of each leader, on an element or off any, until the command is ended. The next leader is made as soon as the
/// pointer moves, follows it, and is dropped if it is never placed.
class KOVHuxAddLeaderCmd : public KOVHuxAnnotCmd
{
    KOV_HOST_CLASS(KOVHuxAddLeaderCmd, KOVHuxAnnotCmd);

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    /// With the path of an element, the annotation is picked and one leader is tied to that element at once.
    KOVHuxAddLeaderCmd(const KOVString& name, KOVPathElement* path, KOVCommandMode mode);

    KOVHandle<KOVPathElement> GetPathElementForPositionManager() override;

    /// These make `_referenceAgent` and `_associationAgent`.
    virtual void CreateRefElemAgent() = 0;
    virtual void CreateAssocElemAgent() = 0;
    /// Both in the annotation's view.
    virtual KOVResult GetIndicationPoint(KOVMathPoint2D& point) = 0;
    virtual KOVResult GetSelectionPoint(KOVMathPoint2D& point) = 0;
    virtual bool Filter_RefElem(KOVDialogAgent* agent, void*) = 0;
    /// Takes the place of Filter_RefElem when the command was given a path.
    virtual bool Filter_RefAutoAssocElem(KOVDialogAgent* agent, void*) = 0;
    virtual bool Filter_AssocElem(KOVDialogAgent* agent, void*) = 0;
    virtual bool Filter_IndicAgent(KOVDialogAgent* agent, void*);
    virtual bool EnterState_AssocElemSel(void*) = 0;
    virtual bool Action_ValuateRefElem(void*) = 0;
    virtual bool Action_AutoAddAssoc(void*) = 0;
    /// Makes `_createdLeader`.
    virtual bool Action_CreateLeader(void*) = 0;
    virtual bool Action_AddAssoc(void*) = 0;
    virtual bool Action_AddNoAssoc(void*) = 0;

    KOVBaseUnknown_var _reference;
    KOVIDrwLeader_var _givenLeader;
    int _anchorIndex = 0;
    /// The path that the command was given.
    KOVHandle<KOVPathElement> _associationPath;
    KOVBaseUnknown_var _candidate;
    KOVOwned<KOV2DBasePathElementAgent> _referenceAgent;
    KOVOwned<KOV2DBasePathElementAgent> _associationAgent;
    KOVOwned<KOVHuxIndicationAgent> _indicationAgent;
    KOVHandle<KOVPathElement> _referenceFactoryPath;
    KOVISpecObject_var _createdLeader;
    KOVListValKOVBaseUnknown_var _associatedElements;
    KOVAssProjectingMode _projectingMode = KOVAssProjectingMode::Nearest;

private:
    KOVDialogState* BuildReferenceState();
    void BuildLeaderEndState(KOVDialogState& state);
    bool IsReferenceEditable() const;
    bool FollowPointer();
    /// Whether the end goes to an element: one clicked, or one that the pointer is over.
    bool HoldsAssociation() const;
    bool Action_Track(void*);
    bool Action_Place(void*);
    bool Action_DropPendingLeader(void*);

    KOVOwned<KOVAgentSet> _endAgents;
    KOVISpecObject_var _pendingLeader;
};
