/*
 * Supplies a command and two agents, built on the toolkit's base classes, that let tests watch the
 * toolkit without making dimensions. Notifications from the engine set the outputs of two plain
 * agents, whose transitions write each result into a Findings object owned by the caller. In the
 * other direction, the toolkit asks the command for the current curve, the partial state and the
 * measuring mode through SendCommandSpecificObject. A pick must be noted before the partial curve
 * or the handles are used.
 */
#pragma once

#include "KOVDimCurveExtremityAgentExt.h"
#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDimQueries.h"
#include "KOVDrwQuickDimSelectionEngineAdapter.h"
#include "KOVDrwRecognitionAgent.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "visualisation/PathObject.h"

// What another library would write on top of the exported classes.

class SiblingEngine : public KOVDrwQuickDimSelectionEngineAdapter
{
public:
    using KOVDrwQuickDimSelectionEngineAdapter::KOVDrwQuickDimSelectionEngineAdapter;

private:
    KOVPathElementAgent* CreatePathElementAgent(const KOVString& id) override
    {
        auto* agent =
            new KOVPathElementAgent(id, PUXPoint2D::ClassName(), AgentBehavior::Hover | AgentBehavior::Repeat);
        agent->AddElementType(PUXCurve2D::ClassName());
        // Without this type a line inside a center line could not be picked, since it is reached
        // through its path object.
        agent->AddElementType(KOVIPathObject::ClassName());
        return agent;
    }
    KOVIView_var GetElementView(KOVPathElement* path) override { return path->Search<KOVIView>(); }
    bool IsElementInEngineView(KOVPathElement* path) override
    {
        // Before the first pick there is no working view and any view will do. Afterwards only
        // elements of that view count.
        return !_workingView || GetElementView(path) == _workingView;
    }
};

class SiblingPartialCurveAgent : public KOVDimPartialCurveAgentExt
{
public:
    SiblingPartialCurveAgent() : KOVDimPartialCurveAgentExt("PartialCurveAgent") {}

    const char* GetLateType() const override { return "KOV2DLDimPartialCurveAgent"; }

private:
    std::optional<KOVMathPoint2D> GetPointFromPath(KOVPathElement* path) override
    {
        const PUXPoint2D_var point = path->Leaf();
        // The conversion gives an empty handle for a leaf that is not a point, so a curve under
        // the pointer yields no position.
        return point ? std::optional(point->GetPoint()) : std::nullopt;
    }
    KOVIView_var GetViewFromPath(KOVPathElement* path) override { return path->Search<KOVIView>(); }
};

/// What the agents have told the command. It outlasts the command.
struct Findings
{
    // Picks are only ever added, so one that was undone stays in the list.
    std::vector<KOVAnn3D2DSelection> picks;
    /// The projections of the points chosen on the curve.
    std::vector<KOVMathPoint2D> limits;
    /// What the partial-curve agent's own value was at each: the name of an existing point, or "".
    std::vector<std::string> limitValues;
    std::vector<KOVMathPoint2D> extremities;
    bool ended = false;
};

/// Drives the toolkit as a dimension command does, but only takes note of the results.
class SiblingCommand : public KOVStateCommand
{
public:
    /// The general dimension command's mode.
    static constexpr auto AnyElement = KOVSelectionEngineMode{0x100C3E};

    // Members are built in the order of their declaration, not of this list. The engine therefore
    // receives this before _findings and the other agents exist, while partialCurve is ready when
    // the body sets its father.
    SiblingCommand(Findings& findings, KOVSelectionEngineMode mode, KOVRecognitionFlags flags)
        : KOVStateCommand("SiblingCommand"), engine(new SiblingEngine(this, "KOVQuickDimSelectionEngine", mode)),
          recognition(new KOVDrwRecognitionAgent("RecognitionAgent", flags)), _findings(findings)
    {
        SetUndoTitle("Pick");
        partialCurve->SetFather(this);
    }

    // The command answers to this name although it derives only from KOVStateCommand.
    bool IsAKindOf(std::string_view name) const override
    {
        return name == "KOVQuickDimCmdExtNew" || KOVStateCommand::IsAKindOf(name);
    }

    void BuildGraph() override
    {
        // Transitions test the output of an agent, so each notification of the engine is routed to
        // an agent of its own.
        _picked->AcceptOnNotify(engine, KOVDimCmdSelectionNotif::ClassName());
        _ended->AcceptOnNotify(engine, KOVDimCmdEndNotif::ClassName());
        KOVDialogState* state = GetInitialState("Pick");
        // The members are owners of different types, so the list has to name the common pointer
        // type.
        for (KOVDialogAgent* agent :
             std::initializer_list<KOVDialogAgent*>{recognition, partialCurve, engine, _picked, _ended})
            state->AddDialogAgent(agent);

        const KOVDiaAction notePick([this] {
            // The transition leads back to the same state, so the output has to be cleared for the
            // next pick to be told apart from this one.
            _picked->InitializeAcquisition();
            _findings.picks.push_back(*KOVAsk<KOVAnn3D2DSelection>(*engine, "KOVAnn3D2DSelection"));
        });
        const KOVDiaAction noteLimit([this] {
            // The value is read before the agent is initialised again, so that the name belongs to
            // the point just chosen.
            const KOVIAlias_var picked = KOVBaseUnknown_var(partialCurve->GetElementValue());
            _findings.limitValues.push_back(picked ? picked->GetAlias() : "");
            partialCurve->InitializeAcquisition();
            KOVMathPoint point, projection;
            partialCurve->GetPoint(point, projection);
            _findings.limits.push_back(projection.As2D());
        });
        // Undo and redo act on the selection held by the engine and leave the notes alone.
        AddTransition(state, state, IsOutputSet(_picked),
                      notePick.BeforeUndo(KOVDiaAction([this] { engine->BeforeUndoCleanSelection(nullptr); }))
                          .BeforeRedo(KOVDiaAction([this] { engine->BeforeRedoRestoreSelection(nullptr); })));
        AddTransition(state, state, IsOutputSet(partialCurve), noteLimit);
        AddTransition(state, EndOfCommand, IsOutputSet(_ended), KOVDiaAction([this] { _findings.ended = true; }));
    }

    // A name goes to the engine, and otherwise the type of query decides, so query must not be
    // null when name is. The caller has to cast to the type that its query implies. The last
    // answer needs at least one pick, and its address holds only until the list grows.
    void* SendCommandSpecificObject(const char* name, KOVNotification* query) override
    {
        if (name)
            return engine->SendCommandSpecificObject(name, query);
        if (query->IsAKindOf(KOVDimAgentPartialCurveNotif::ClassName()))
            return &_partial;
        if (query->IsAKindOf(KOVDimAgentModifyMeasureModeNotif::ClassName()))
            return measuringMode ? &*measuringMode : nullptr;
        return &_findings.picks.front();
    }

    void BeginPartialCurve()
    {
        // Set first, so that an agent that asks during the next two calls already finds the
        // partial state.
        _partial = true;
        engine->SelectionEngineStyleForPartialCurve();
        partialCurve->LockAgent(false);
    }

    void OfferExtremities()
    {
        extremities = new KOVDimCurveExtremityAgentExt(_findings.picks.front().GetGeometry().Get(), this);
        // The callback reads the agent through the member, so it reports the end chosen at that
        // moment.
        AddAnalyseNotificationCB(extremities, KOVDimCurveExtremityAgentNotif::ClassName(),
                                 [this](auto...) { _findings.extremities.push_back(extremities->GetIndication()); });
    }

    KOVOwned<KOVQuickDimSelectionEngineExt> engine;
    KOVOwned<KOVDrwRecognitionAgent> recognition;
    KOVOwned<KOVDimPartialCurveAgentExt> partialCurve = new SiblingPartialCurveAgent;
    KOVOwned<KOVDimCurveExtremityAgentExt> extremities;
    // When this is empty the query for the measuring mode is answered with null, and no handles
    // are offered.
    std::optional<KOVDrwDimMeasuringMode> measuringMode = KOVDrwDimMeasuringMode::OnElement;

private:
    Findings& _findings;
    KOVOwned<KOVDialogAgent> _picked = new KOVDialogAgent("SelectionAgent");
    KOVOwned<KOVDialogAgent> _ended = new KOVDialogAgent("_endAgent");
    bool _partial = false;
};
