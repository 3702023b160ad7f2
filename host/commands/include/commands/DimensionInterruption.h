#pragma once

#include "drawing/Views.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

class KOVICmdSwitchAgent;

/// The dialog that breaks the extension lines of a dimension: the user picks the dimension, then the two ends of the
/// gap, and the extension line nearer to them, or both as the option bar says, is left out between them. A derived
/// class names the setting repository in which the bar's choice is kept, and converts points between the views of two
/// objects.
class KOVHuxDimensionInterruptionCmd : public KOVStateCommand
{
    KOV_HOST_CLASS(KOVHuxDimensionInterruptionCmd, KOVStateCommand);

    /// The items of the option bar "InterruptionLines".
    static constexpr const char* OneLine = "One";
    static constexpr const char* BothLines = "Both";

    ~KOVHuxDimensionInterruptionCmd() override;

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVHuxDimensionInterruptionCmd", KOVStateCommand);

protected:
    /// The text, when it names an item of the bar, is the choice of this run in place of the remembered one.
    KOVHuxDimensionInterruptionCmd(const KOVString& name, const KOVString* text);

    virtual KOVString GetRepositoryName() = 0;
    /// From the view of the source object into that of the target object.
    virtual KOVResult ConvertPointBetweenObjectViews(KOVMathPoint2D point, const KOVBaseUnknown_var& source,
                                                     const KOVBaseUnknown_var& target, KOVMathPoint2D& converted) = 0;
    /// An agent that listens beside the pick of the dimension, for instance to tell what lies under the pointer;
    /// null for none. The command owns it.
    virtual KOVDialogAgent* CreateDimensionFilterAgent() = 0;

    /// The converter of the view in which the object lies, or of the object itself when it is a view. Fails for an
    /// object in no view.
    KOVResult GetConverterFromObjInView(const KOVBaseUnknown_var& object, KOVDrwCoordConverter& converter) const;

private:
    /// Where the pointer was, in the dimension's view.
    std::optional<KOVMathPoint2D> PointInDimensionView(const KOV2DPointIndication& indication,
                                                       const KOVPathElementAgent& under);
    bool Action_TakeDimension();
    bool Action_TakeFirstPoint();
    bool Action_Interrupt();
    void Action_ChooseLines();
    bool InterruptsBoth() const;

    KOVString _initialChoice;
    KOVOwned<KOVPathElementAgent> _dimensionAgent;
    KOVOwned<KOVDialogAgent> _filterAgent;
    KOVOwned<KOVAgentSet> _dimensionAgents;
    KOVOwned<KOV2DPointIndication> _firstPoint;
    KOVOwned<KOV2DPointIndication> _secondPoint;
    /// Whatever lies under the pointer at each of the two points.
    KOVOwned<KOVPathElementAgent> _firstUnder;
    KOVOwned<KOVPathElementAgent> _secondUnder;
    KOVOwned<KOVAgentSet> _firstAgents;
    KOVOwned<KOVAgentSet> _secondAgents;
    KOVOwned<KOVICmdSwitchAgent> _lines;
    int _oneLineItem = 0;
    int _bothLinesItem = 0;
    KOVBaseUnknown_var _dimension;
    KOVMathPoint2D _from;
};
