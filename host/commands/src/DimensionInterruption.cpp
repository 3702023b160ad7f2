/*
 * Interrupts the extension lines of a dimension between two points that the user indicates. Three
 * states follow one another, for the dimension, the first point and the second point, and the
 * action that leaves the last one adds the interruption. The points may be indicated over
 * different views, so each is converted to the view of the dimension before use. A switch present
 * in all three states chooses between the nearer line and both, and its value is kept as a
 * setting.
 */
#include "commands/DimensionInterruption.h"

#include "dialog/OptionAgents.h"
#include "drawing/Dimension.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "geometry/Curve.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

constexpr const char* LinesSetting = "DimInterruptionLines";

enum ExtensionLines
{
    One = 1,
    Both = 2
};

/// Of the extension lines of the dimension, that nearer to the point: 1 or 2. Nothing for a dimension that has none.
std::optional<int> NearerExtensionLine(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point)
{
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    if (!line || !dimension->GetExtensionLine())
        return std::nullopt;
    const KOVDimPoints measured = dimension->GetMeasuredPoints();
    const KOVDimPoints ends = line->GetPoints();
    double distances[2];
    for (int i = 0; i < 2; ++i)
        distances[i] = KOVMathSegment2D(measured[i], ends[i]).DistanceTo(point);
    return distances[1] < distances[0] ? 2 : 1;
}

} // namespace

KOVHuxDimensionInterruptionCmd::KOVHuxDimensionInterruptionCmd(const KOVString& name, const KOVString* text)
    : KOVStateCommand(name), _initialChoice(text ? *text : KOVString())
{}

KOVHuxDimensionInterruptionCmd::~KOVHuxDimensionInterruptionCmd() = default;

void KOVHuxDimensionInterruptionCmd::BuildGraph()
{
    using enum AgentBehavior;
    _dimensionAgent = new KOVPathElementAgent("DimensionAgent", KOVIDrwDimDimension::ClassName(), Hover | Prehighlight);
    _dimensionAgents = new KOVAgentSet("DimensionAgents", AllMembers);
    // The filter agent is optional; without one the set holds the dimension agent alone.
    if (KOVDialogAgent* filter = CreateDimensionFilterAgent()) {
        _filterAgent = filter;
        _dimensionAgents->AddDialogAgent(_filterAgent);
    }
    _dimensionAgents->AddDialogAgent(_dimensionAgent);
    AddCSOClient(_dimensionAgent);

    _firstPoint = new KOV2DPointIndication();
    _secondPoint = new KOV2DPointIndication();
    _firstUnder = new KOVPathElementAgent("FirstPointElement");
    _secondUnder = new KOVPathElementAgent("SecondPointElement");
    // The element under the pointer is acquired with the point because PointInDimensionView uses
    // it to find the view that the point belongs to. The transitions below wait for the point
    // alone, so a click on no element can count too.
    _firstAgents = new KOVAgentSet("FirstPointAgents", AllMembers);
    _firstAgents->AddDialogAgent(_firstUnder);
    _firstAgents->AddDialogAgent(_firstPoint);
    _secondAgents = new KOVAgentSet("SecondPointAgents", AllMembers);
    _secondAgents->AddDialogAgent(_secondUnder);
    _secondAgents->AddDialogAgent(_secondPoint);

    _lines = KOVSktAgentFactory::CreateSwitchAgent("InterruptionLines", "InterruptionLinesResource");
    // This comes before the states are made, so a missing switch leaves the command without a
    // graph, and the lines below can use _lines freely.
    if (!KOV_CHECK_POINTER(_lines.Get()))
        return;
    _oneLineItem = _lines->AddChoice(OneLine);
    _bothLinesItem = _lines->AddChoice(BothLines);
    // A choice given at construction wins. If it is neither of the two known ones, the stored
    // setting decides, and one line is the default when nothing is stored.
    const bool both =
        _initialChoice == BothLines ||
        (_initialChoice != OneLine && KOVReadSetting(GetRepositoryName(), LinesSetting, int(One)) == Both);
    _lines->SetCurrentChoice(both ? _bothLinesItem : _oneLineItem);
    AddSDOElement(_lines);

    KOVDialogState* dimension = GetInitialState("DimensionState");
    KOVDialogState* first = AddDialogState("FirstPointState");
    KOVDialogState* second = AddDialogState("SecondPointState");
    dimension->AddDialogAgent(_dimensionAgents);
    first->AddDialogAgent(_firstAgents);
    second->AddDialogAgent(_secondAgents);
    const KOVDiaAction choose([this] { Action_ChooseLines(); });
    // The transition from each state to itself lets the user change the switch at any step without
    // losing the points taken so far. It is declared without undo, so it adds no step of its own.
    for (KOVDialogState* state : {dimension, first, second}) {
        state->AddDialogAgent(_lines);
        AddTransition(state, state, IsLastModifiedAgentCondition(_lines), choose.DeclareNoUndo());
    }
    AddTransition(dimension, first, IsOutputSet(_dimensionAgent), KOVDiaAction([this] { Action_TakeDimension(); }));
    AddTransition(first, second, IsOutputSet(_firstPoint), KOVDiaAction([this] { Action_TakeFirstPoint(); }));
    AddTransition(second, EndOfCommand, IsOutputSet(_secondPoint), KOVDiaAction([this] { Action_Interrupt(); }));
}

KOVStatusChangeRC KOVHuxDimensionInterruptionCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    _dimension = nullptr;
    return KOVStateCommand::Cancel(from, notification);
}

// A view is used directly, and for any other object the view that holds it is used. The converter
// is written only on success, so after E_FAIL it still has its former value.
KOVResult KOVHuxDimensionInterruptionCmd::GetConverterFromObjInView(const KOVBaseUnknown_var& object,
                                                                    KOVDrwCoordConverter& converter) const
{
    KOVIView_var view = object;
    if (const KOVIDrwEltInView_var inView = object; !view && inView)
        view = inView->GetView();
    if (!view.IsAlive())
        return E_FAIL;
    converter = KOVDrwCoordConverter(view);
    return S_OK;
}

std::optional<KOVMathPoint2D>
KOVHuxDimensionInterruptionCmd::PointInDimensionView(const KOV2DPointIndication& indication,
                                                     const KOVPathElementAgent& under)
{
    KOVBaseUnknown_var source = under.IsOutputSet() && under.GetValue() ? under.GetValue()->Leaf() : nullptr;
    KOVDrwCoordConverter sourceConverter;
    // When nothing usable lies under the point, the active working view takes over. Source and
    // converter are replaced together, because the conversion below needs a point expressed in the
    // view of that same source.
    if (Failed(GetConverterFromObjInView(source, sourceConverter))) {
        source = KOVDftEditorToolbox::GetActiveWorkingView();
        if (!KOV_CHECK(Succeeded(GetConverterFromObjInView(source, sourceConverter))))
            return std::nullopt;
    }
    KOVMathPoint2D converted;
    // The indicated point is in sheet coordinates: it goes to the source's view first, and from
    // there to the view of the dimension.
    if (!KOV_CHECK(Succeeded(ConvertPointBetweenObjectViews(sourceConverter.SheetToView(indication.GetPoint()), source,
                                                            _dimension, converted))))
        return std::nullopt;
    return converted;
}

bool KOVHuxDimensionInterruptionCmd::Action_TakeDimension()
{
    KOVPathElement* path = _dimensionAgent->GetValue();
    _dimension = path ? path->FindElement<KOVIDrwDimDimension>() : nullptr;
    // The dimension has been stored by now, so the agents can be cleared without losing it. The
    // later actions use _dimension and not the agent.
    _dimensionAgents->InitializeAcquisition();
    return KOV_CHECK_HANDLE(_dimension);
}

bool KOVHuxDimensionInterruptionCmd::Action_TakeFirstPoint()
{
    const std::optional<KOVMathPoint2D> point = PointInDimensionView(*_firstPoint, *_firstUnder);
    // _from changes only when the conversion succeeds; otherwise the action reports failure and
    // the old value stays.
    if (point)
        _from = *point;
    return point.has_value();
}

bool KOVHuxDimensionInterruptionCmd::Action_Interrupt()
{
    const KOVIDrwDimDimension_var dimension = _dimension;
    const std::optional<KOVMathPoint2D> to = PointInDimensionView(*_secondPoint, *_secondUnder);
    if (!KOV_CHECK_HANDLE(dimension) || !to)
        return false;
    const KOVIDrwDimExtensionLine_var extensionLines = dimension->GetExtensionLine();
    // The middle of the gap decides which line is nearer, not one of its ends: points (0, 0) and
    // (10, 4) are judged at (5, 2).
    const std::optional<int> nearer = NearerExtensionLine(dimension, KOVMidpoint(_from, *to));
    if (!extensionLines || !nearer)
        return false;
    bool interrupted = false;
    for (const int line : {1, 2}) {
        if ((InterruptsBoth() || line == *nearer) && Succeeded(extensionLines->AddInterruption({line, _from, *to})))
            interrupted = true;
    }
    // The update waits until the loop is over, so two interruptions cost one update, and it is
    // left out when none was added.
    if (const KOVISpecObject_var feature = dimension; interrupted && feature)
        feature->Update();
    return interrupted;
}

void KOVHuxDimensionInterruptionCmd::Action_ChooseLines()
{
    // Clearing the agent lets the next change of the switch be noticed as a new one. The choice is
    // read afterwards from the current item, not from the agent's output.
    _lines->InitializeAcquisition();
    KOVSaveSetting(GetRepositoryName(), LinesSetting, InterruptsBoth() ? int(Both) : int(One));
}

// Also false while there is no switch, so the absence of one means the nearer line only.
bool KOVHuxDimensionInterruptionCmd::InterruptsBoth() const
{
    return _lines && _lines->GetCurrentChoice() == _bothLinesItem;
}
