#pragma once

#include "drawing/Dimension.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

#include <vector>

class KOV2DBasePathElementAgent;
class KOV2DPointIndication;
class KOVDrwRecognitionAgent;

/// The dialog that attaches a dimension to other geometry: the user picks the dimension, then, in its view, the one,
/// two or three elements that a dimension of its type measures, and the dimension is rebuilt on them. A derived class
/// gives the agents and says which dimensions can be re-routed.
class KOV_EXPORT KOVRerouteDimCmdExt : public KOVStateCommand
{
public:
    ~KOVRerouteDimCmdExt() override;

    void BuildGraph() override;
    KOV_RESOURCES("KOVRerouteDimCmdExt", KOVStateCommand);

protected:
    explicit KOVRerouteDimCmdExt(const KOVString& name);

    /// The command owns what these make.
    virtual KOV2DBasePathElementAgent* CreateDimSelAgent() = 0;
    virtual KOV2DBasePathElementAgent* CreateEdgeSelAgent() = 0;
    virtual KOVDialogAgent* CreateRecognitionAgentForDim() = 0;
    virtual KOVDrwRecognitionAgent* CreateRecognitionAgent() = 0;
    /// Whether the dimension that the agent holds may be re-routed.
    virtual bool FilterDimension(KOVDialogAgent* agent) = 0;

private:
    /// How many parents the dimension's type needs.
    enum ParentCount
    {
        OneParent = 1,
        TwoParents = 2,
        ThreeParents = 3,
        /// One element that the view generated, or two others.
        OneOrTwoParents = 4
    };

    /// An unsupported type, or a dimension without a model or a view, is refused with a failed check.
    bool Condition_DimensionSupported(void*);
    bool Action_SelectDimension(void*);
    bool Action_SelectParent(void*);
    bool Action_Reroute(void*);
    /// Whether the parent being picked is the last one needed.
    bool Condition_Reroute(void*);
    bool Filter_ParentSelection(KOVDialogAgent* agent, void*);
    bool UR_AfterUndoSelectDimension(void*);
    bool UR_AfterRedoSelectDimension(void*);
    bool UR_AfterUndoSelectParent(void*);
    bool UR_AfterRedoSelectParent(void*);

    /// Nothing for a type that can't be re-routed.
    std::optional<ParentCount> ParentCountOf(const KOVIDrwDimDimension_var& dimension) const;
    /// Settles "one or two" by the first parent.
    static ParentCount ResolveOneOrTwo(const KOVBaseUnknown_var& firstParent);
    void ShowProgress();
    bool LineUpItsSystem();

    /// Each parent with the place where it was picked, in the dimension's view.
    std::vector<KOVMathPoint2D> _pickPoints;
    std::vector<KOVBaseUnknown_var> _parents;
    /// Taken back by undo, for redo.
    std::vector<std::pair<KOVBaseUnknown_var, KOVMathPoint2D>> _undoneParents;
    KOVIView_var _dimensionView;
    /// The dimension's view while its pick is undone.
    KOVIView_var _savedDimensionView;
    KOVIDrwDimDimension_var _dimension;
    KOVOwned<KOV2DBasePathElementAgent> _dimensionAgent;
    KOVOwned<KOV2DBasePathElementAgent> _edgeAgent;
    KOVOwned<KOVDialogAgent> _dimensionRecognitionAgent;
    KOVOwned<KOVDrwRecognitionAgent> _edgeRecognitionAgent;
    KOVOwned<KOV2DPointIndication> _pointIndication;
    KOVOwned<KOVAgentSet> _dimensionAgentSet;
    KOVOwned<KOVAgentSet> _edgeAgentSet;
    int _parentCount = OneParent;
    /// As the type gave it, before the first parent settled it.
    int _typeParentCount = OneParent;
    KOVDrwDimType _dimensionType = KOVDrwDimType::Undecided;
};
