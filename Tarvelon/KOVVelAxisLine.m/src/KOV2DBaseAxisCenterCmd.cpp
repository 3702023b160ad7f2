/*
 * Creates an axis line between two circles and a centre line for each circle involved. The circles
 * come either one after the other, through State1 and State2, or as a multiple selection that ends
 * the command straight from State1. SelectObj or CreateAxCtrLine sets the view that serves as
 * factory, InitialiseObj decides whether the input is complete, and both ways end in MarkCircles,
 * which creates the elements and applies the toolbar properties.
 */
#include "KOV2DBaseAxisCenterCmd.h"

#include "KOVVelCenterLine.m/src/KOVDressUpServices.h"
#include "drawing/Sketch.h"

#include <optional>

namespace {

constexpr AgentBehavior selectionBehavior =
    AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;
constexpr AgentBehavior pickBehavior = AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat;

constexpr const char* notAssociative = "KOVVelAxlCtrlNonAssoc";

KOVIView_var ViewOf(const KOVPathElement* path)
{
    return path ? path->FindElement<KOVIView>() : nullptr;
}

/// Centres that lie together are no pair: concentric circles give no axis, and a circle is never paired with itself.
bool AreApart(double distance)
{
    return distance > KOVGetDefaultTolerance();
}

/// The positions, counting from 1, of the two points farthest apart; the first such pair wins.
std::optional<std::pair<int, int>> FarthestApart(const KOVMathSetOfPointsND& points)
{
    std::optional<std::pair<int, int>> best;
    double bestDistance = 0;
    const int count = points.GetNumberOfPoints();
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const double* a = points.GetPoint(i);
            const double* b = points.GetPoint(j);
            const double distance = std::hypot(a[0] - b[0], a[1] - b[1]);
            if (AreApart(distance) && distance > bestDistance) {
                bestDistance = distance;
                best = {i + 1, j + 1};
            }
        }
    }
    return best;
}

} // namespace

KOV2DBaseAxisCenterCmd::KOV2DBaseAxisCenterCmd() : KOVStateCommand("CreateAxisCenterLines") {}

KOV2DBaseAxisCenterCmd::~KOV2DBaseAxisCenterCmd() = default;

void KOV2DBaseAxisCenterCmd::BuildGraph()
{
    _selectionAgent = CreatePathElementAgent("_ObjectAgent A");
    _firstAgent = CreatePathElementAgent("_ObjectAgent A");
    _secondAgent = CreatePathElementAgent("_ObjectAgent B");
    // No state has been made yet at this point: without its three agents the command requests its
    // own end.
    if (!_selectionAgent || !_firstAgent || !_secondAgent) {
        RequestDelayedDestruction();
        return;
    }
    _selectionAgent->SetBehavior(selectionBehavior);
    _selectionAgent->SetElementType(PUXCircle2D::ClassName());
    AddCSOClient(_selectionAgent);
    for (KOVPathElementAgent* agent : {_firstAgent.Get(), _secondAgent.Get()}) {
        agent->SetBehavior(pickBehavior);
        agent->SetElementType(PUXCircle2D::ClassName());
    }
    // The first circle, picked again, is refused: the command waits for another.
    _secondAgent->SetFilter([this](KOVDialogAgent*) {
        const KOVBaseUnknown_var first = _firstAgent->GetElementValue();
        const KOVBaseUnknown_var candidate = _secondAgent->GetElementValue();
        return !first || !candidate || !first->IsEqual(candidate.Get());
    });

    KOVDialogState* first = GetInitialState("State1");
    first->AddDialogAgent(_firstAgent);
    // State1 listens to both agents, so the user's way of selecting decides which transition is
    // taken.
    first->AddDialogAgent(_selectionAgent);
    KOVDialogState* second = AddDialogState("State2");
    second->AddDialogAgent(_secondAgent);

    using Self = KOV2DBaseAxisCenterCmd;
    AddTransition(first, second, IsOutputSet(_firstAgent), Action(&Self::SelectObj));
    // InitialiseObj is the condition of both final transitions and tells them apart by the agent
    // that has output.
    AddTransition(second, EndOfCommand, IsOutputSet(_secondAgent) && Condition(&Self::InitialiseObj),
                  Action(&Self::CreateAxisCenterLine));
    AddTransition(first, EndOfCommand, IsOutputSet(_selectionAgent) && Condition(&Self::InitialiseObj),
                  Action(&Self::CreateAxCtrLine));
}

KOVStatusChangeRC KOV2DBaseAxisCenterCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "AxisLine");
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOV2DBaseAxisCenterCmd::Cancel(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

KOVPathElementAgent* KOV2DBaseAxisCenterCmd::CreatePathElementAgent(const KOVString& name)
{
    return KOVDressUpServices::CreatePathElementAgent(name);
}

KOVResult KOV2DBaseAxisCenterCmd::SetTBProp(KOVBaseUnknown_var& element)
{
    return KOVDressUpServices::SetTBProp(GetEditor(), element);
}

// A failed result tells the callers to stop; the path has no part in it.
KOVResult KOV2DBaseAxisCenterCmd::TestView(const KOVIView_var& view, KOVPathElement*)
{
    return KOVDressUpServices::EndIfLocked(*this, view);
}

// True only for an axis or centre line that is linked to no element; an element of another kind
// gives false and so causes no warning.
bool KOV2DBaseAxisCenterCmd::IsNonAssocDressupElem(KOVBaseUnknown_var& element)
{
    if (const KOVIDrwAxisLine_var axis = element)
        return axis->GetAssociatedElements().IsEmpty();
    if (const KOVIDrwCenterLine_var centerLine = element)
        return centerLine->GetAssociatedElements().IsEmpty();
    return false;
}

KOVResult KOV2DBaseAxisCenterCmd::DisplayNonAssocPanel()
{
    KOVDressUpServices::ShowWarning(notAssociative);
    return S_OK;
}

bool KOV2DBaseAxisCenterCmd::SelectObj(void*)
{
    KOVPathElement* path = _firstAgent && _firstAgent->IsOutputSet() ? _firstAgent->GetValue() : nullptr;
    const KOVIView_var view = ViewOf(path);
    if (!view || Failed(TestView(view, path)))
        return false;
    // Kept for two uses: InitialiseObj compares the second circle's view with it, and MarkCircles
    // creates the elements through it.
    _factory = view;
    return true;
}

bool KOV2DBaseAxisCenterCmd::InitialiseObj(void*)
{
    if (_secondAgent->IsOutputSet()) {
        KOVPathElement* path = _secondAgent->GetValue();
        if (!path)
            return false;
        const KOVIView_var view = ViewOf(path);
        // Both circles must be in one view. On a mismatch the second pick is cleared after the
        // warning, while the first circle is kept.
        if (!view || !view->IsEqual(_factory.Get())) {
            KOVDressUpServices::ShowWarning("KOVVelAxisLineInvalidViews");
            _secondAgent->InitializeAcquisition();
            return false;
        }
        if (Failed(TestView(view, path)))
            return false;
        // Stored only once all checks have passed, as MarkCircles reads these two members.
        _firstCircle = _firstAgent->GetElementValue();
        _secondCircle = _secondAgent->GetElementValue();
        return true;
    }
    if (_selectionAgent->IsOutputSet()) {
        const KOVSO* selection = _selectionAgent->GetListOfValues();
        if (!selection)
            return false;
        if (selection->GetSize() >= 2)
            return true;
        // One circle makes no axis, so the selection is cleared and the condition fails.
        _selectionAgent->InitializeAcquisition();
        return false;
    }
    return false;
}

// Expects _firstCircle, _secondCircle and _factory to be set; `others` holds further circles on
// the same axis, which get a centre line only.
bool KOV2DBaseAxisCenterCmd::MarkCircles(const std::vector<KOVBaseUnknown_var>& others)
{
    KOVBaseUnknown_var axis =
        _factory ? KOVBaseUnknown_var(_factory->CreateAxisLine(_firstCircle, _secondCircle)) : nullptr;
    // The order matters: the axis is at 0 and the centre lines of the two main circles at 1 and 2,
    // which the return value tests. A failure among the others does not change the result.
    std::vector<KOVBaseUnknown_var> made{axis};
    const auto centerLine = [this, &axis](const KOVBaseUnknown_var& circle) {
        return _factory ? KOVBaseUnknown_var(_factory->CreateCenterLine(circle, axis)) : nullptr;
    };
    made.push_back(centerLine(_firstCircle));
    made.push_back(centerLine(_secondCircle));
    for (const KOVBaseUnknown_var& circle : others)
        made.push_back(centerLine(circle));

    bool isolated = false;
    for (KOVBaseUnknown_var& element : made) {
        if (!element)
            continue;
        SetTBProp(element);
        isolated = IsNonAssocDressupElem(element) || isolated;
    }
    // One warning covers all the elements, however many of them are isolated.
    if (isolated)
        DisplayNonAssocPanel();
    return made[0] && made[1] && made[2];
}

bool KOV2DBaseAxisCenterCmd::CreateAxisCenterLine(void*)
{
    // Concentric circles give no axis, picked as selected: nothing is made.
    const PUXCircle2D_var first = _firstCircle;
    const PUXCircle2D_var second = _secondCircle;
    if (!first || !second || !AreApart(first->GetArc().centre.DistanceTo(second->GetArc().centre)))
        return false;
    // Just the two picked circles take part, so there are no others.
    return MarkCircles({});
}

// Finds the two outermost circles of a multiple selection, makes them the ends of the axis and
// hands the rest to MarkCircles. Selected elements that are not circles are passed over.
bool KOV2DBaseAxisCenterCmd::CreateAxCtrLine(void*)
{
    constexpr int dimension = 2;
    constexpr int expected = 20;
    KOVMathSetOfPointsND centres(dimension, expected);
    const KOVSO* selection = _selectionAgent ? _selectionAgent->GetListOfValues() : nullptr;
    if (!selection)
        return false;

    for (const KOVSO::Path& path : *selection) {
        const PUXCircle2D_var circle = path->FindElement<PUXCircle2D>();
        if (!circle)
            continue;
        const KOVMathPoint2D centre = circle->GetArc().centre;
        const std::array coordinates{centre.x, centre.y};
        centres.AddPoint(coordinates.data());
        // Centre k and circle k must belong together, because the positions found among the
        // centres are used as indices into _circles.
        _circles.Append(KOVISpecObject_var(circle));
        if (!_factory) {
            const KOVIView_var view = ViewOf(path.Get());
            if (Failed(TestView(view, path.Get())))
                return false;
            _factory = view;
        }
    }
    // One axis has to run through all the centres, so they must lie on a line within the default
    // tolerance.
    if (!_factory || !centres.IsLinear(0, 1, 0.0, KOVGetDefaultTolerance()))
        return false;

    const std::optional<std::pair<int, int>> farthest = FarthestApart(centres);
    if (!farthest)
        return false;
    const auto [a, b] = *farthest;
    if (a <= _circles.Size() && b <= _circles.Size()) {
        _firstCircle = _circles[a];
        _secondCircle = _circles[b];
    }
    // The circles are held in _circles by now, so the selection is no longer needed.
    _selectionAgent->InitializeAcquisition();

    std::vector<KOVBaseUnknown_var> others;
    // With four circles of which 1 and 4 are farthest apart, 2 and 3 are left as others; with just
    // two the loop does not run.
    for (int k = 1; _circles.Size() > 2 && k <= _circles.Size(); ++k) {
        if (k != a && k != b)
            others.emplace_back(_circles[k]);
    }
    return MarkCircles(others);
}
