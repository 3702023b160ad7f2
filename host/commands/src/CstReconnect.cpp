/*
 * Moves one leg of a selected constraint to another element, and describes the supports of a
 * constraint's legs by name and highlight path. The command reads the selection once, while it
 * builds its graph, and takes its agent and filter from the constraint. After a pick,
 * KOVReconnectCandidate decides which object of the picked path goes to ReconnectOneLeg. In the
 * adapter, the overloads that take a leg number fetch the leg's element and leave the work to
 * those that take an element.
 */
#include "commands/CstReconnect.h"

#include "dialog/MessageBoxes.h"
#include "drawing/ConstructionLines.h"
#include "drawing/Generated.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"
#include "system/Dictionary.h"
#include "visualisation/PathObject.h"

// An element that is a KOVIDrawItem or a KOVI2DWFGeometry is taken whole. For others a path object
// found in the picked path goes first, and the element itself is used when there is none. Without
// a picked path the search is skipped.
KOVBaseUnknown_var KOVReconnectCandidate(const KOVPathElementAgent& agent)
{
    const KOVBaseUnknown_var element = agent.GetElementValue();
    const bool whole = KOVIDrawItem_var(element) || KOVI2DWFGeometry_var(element);
    const KOVIPathObject_var inside =
        agent.GetValue() && !whole ? agent.GetValue()->FindElement<KOVIPathObject>() : KOVIPathObject_var();
    return inside ? KOVBaseUnknown_var(inside) : element;
}

KOVICst_var KOVCstReconnectAdapter::GetConstraint() const
{
    return KOVICst_var(GetImpl());
}

KOVUnicodeString KOVCstReconnectAdapter::GetSupportName(int leg) const
{
    const KOVICst_var constraint = GetConstraint();
    // When the implementation is not a constraint, a null element is passed on instead of a null
    // constraint being dereferenced.
    return GetSupportName(constraint ? constraint->GetLegElement(leg) : KOVBaseUnknown_var());
}

KOVUnicodeString KOVCstReconnectAdapter::GetSupportName(const KOVBaseUnknown_var& element) const
{
    const KOVBaseUnknown_var support = KOVSupportOwnerOf(element);
    if (!support)
        return {};
    const KOVIAlias_var alias = support;
    // An empty alias counts as none, so the support is then named by its type instead of by a
    // blank.
    if (alias && !alias->GetAlias().empty())
        return alias->GetAlias();
    return support->GetLateType();
}

KOVIView_var KOVCstReconnectAdapter::GetSite() const
{
    const KOVIDrwEltInView_var inView = GetConstraint();
    return inView ? inView->GetView() : KOVIView_var();
}

KOVHandle<KOVPathElement> KOVCstReconnectAdapter::GetHighlightPath(int leg) const
{
    const KOVICst_var constraint = GetConstraint();
    return GetHighlightPath(constraint ? constraint->GetLegElement(leg) : KOVBaseUnknown_var());
}

KOVHandle<KOVPathElement> KOVCstReconnectAdapter::GetHighlightPath(const KOVBaseUnknown_var& element) const
{
    const KOVBaseUnknown_var support = KOVSupportOwnerOf(element);
    const KOVIDrwEltInView_var inView = support;
    // The path starts at a view, so a support that lies in none gets an empty handle rather than a
    // path with a null first element.
    if (!inView || !inView->GetView())
        return {};
    return KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>{inView->GetView(), support});
}

/// Moves one leg of the selected constraint onto the element that the user picks next; the constraint supplies the
/// agent and the filter. Without one selected constraint that can be reconnected it ends at once; a leg other than 1
/// or 2 is refused, with a warning.
class KOVHuxCstReconnectCmd final : public KOVStateCommand
{
    KOV_HOST_CLASS(KOVHuxCstReconnectCmd, KOVStateCommand);

    // A null pointer becomes leg 0, which BuildGraph refuses like any other wrong number.
    explicit KOVHuxCstReconnectCmd(const int* leg) : KOVStateCommand("KOVHuxCstReconnectCmd"), _leg(leg ? *leg : 0) {}

    KOV_RESOURCES("KOVHuxCstReconnectCmd", KOVStateCommand);

    void BuildGraph() override
    {
        if (_leg != FirstLeg && _leg != SecondLeg) {
            KOVDlgNotify::Show(
                "NoSuchLeg", KOVDlgNotify::Kind::Warning,
                KOVMsgCatalog::BuildMessage(GetName(), GetName() + ".NoSuchLeg", {std::to_string(_leg)}));
            return;
        }
        KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
        const std::vector<KOVHandle<KOVPathElement>> selected =
            editor ? editor->GetCSO()->GetElements() : std::vector<KOVHandle<KOVPathElement>>();
        if (selected.size() != 1)
            return;
        const KOVICst_var constraint = selected.front()->Leaf();
        // The same object is asked for a second interface. The test below turns away a constraint
        // that does not offer it, and one that has no element at this leg.
        _reconnect = constraint;
        if (!constraint || !_reconnect || !constraint->GetLegElement(_leg))
            return;

        _agent = _reconnect->CreateReconnectAgent();
        if (!_agent)
            return;
        // The filter is created for the agent and told its leg while it is still a plain pointer.
        // SetFilter then takes ownership, so nothing here may delete it.
        KOVAcquisitionFilter* filter = _reconnect->CreateReconnectFilter(_agent.Get(), _leg);
        _reconnect->SetFilterLeg(filter, _leg);
        _agent->SetFilter(std::unique_ptr<KOVAcquisitionFilter>(filter));

        KOVDialogState* pick = GetInitialState("PickNewSupport");
        pick->AddDialogAgent(_agent.Get());
        AddTransition(pick, EndOfCommand, IsOutputSet(_agent.Get()), Action(&KOVHuxCstReconnectCmd::Reconnect));
    }

private:
    // The result goes back to the transition as its action's outcome: a failed ReconnectOneLeg
    // gives false.
    bool Reconnect(void*)
    {
        KOVBaseUnknown_var connected;
        return Succeeded(_reconnect->ReconnectOneLeg(_leg, KOVReconnectCandidate(*_agent).Get(), connected));
    }

    static constexpr int FirstLeg = 1;
    static constexpr int SecondLeg = 2;

    int _leg;
    KOVICstReconnect_var _reconnect;
    // Owned by the command; the state and the transition's condition are given plain pointers to
    // it, so it has to live as long as they are in use.
    KOVOwned<KOVIndicatePathElement> _agent;
};

KOV_COMMAND_WITH_MODE(KOVHuxCstReconnectCmd, int);
