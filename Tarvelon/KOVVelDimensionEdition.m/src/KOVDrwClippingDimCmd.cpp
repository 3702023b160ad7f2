/*
 * Builds a dialog that picks dimensions and then either clips them or removes their clipping,
 * depending on the mode kept at construction. BuildGraph makes a single state for removal, and
 * three in a row for adding: the selection, a point for the side, a point for the cut. The agents
 * hold what was picked, and the final action reads it back from them. Both final actions hand a
 * small change to ChangeEach, which unfolds the selection into single dimensions and applies the
 * change to them one by one.
 */
#include "KOVDrwClippingDimCmd.h"

#include "drawing/Model.h"
#include "drawing/Views.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

constexpr const char* Catalog = "KOVDrwClippingDimCmd";
constexpr const char* AddMode = "Add";

enum Side
{
    FirstSide = 1,
    SecondSide = 2
};

/// The side of the line whose end is farther from the point; a tie gives the first.
Side SideShownBy(KOVMathPoint2D point, const KOVDimPoints& line)
{
    // With ends at (0,0) and (100,0), a point at (20,0) is 20 from the first end and 80 from the
    // second, so 20 > 80 fails and FirstSide is returned; a point at (90,0) gives 90 > 10 and
    // SecondSide.
    return line[0].DistanceTo(point) > line[1].DistanceTo(point) ? SecondSide : FirstSide;
}

} // namespace

KOV_REGISTER_FACTORY(KOVDrwClippingDimCmd, KOVDrwClippingDimCmd::Create(static_cast<const KOVString*>(argument)),
                     KOVArgumentKind::Text, {AddMode, "Remove"});

KOVDrwClippingDimCmd* KOVDrwClippingDimCmd::Create(const KOVString* mode)
{
    // The mode is dereferenced for the constructor, so null has to be stopped here.
    if (!KOV_CHECK_POINTER(mode))
        return nullptr;
    return new KOVDrwClippingDimCmd(*mode);
}

// The mode is moved into _mode before the body runs: Removes() can be used there, while the
// parameter must no longer be read.
KOVDrwClippingDimCmd::KOVDrwClippingDimCmd(KOVString mode)
    : KOVStateCommand("KOVDrwClippingDimCmd"), _mode(std::move(mode))
{
    // Any mode but "Remove" adds a clipping, and is titled so.
    const KOVString key = KOVString(GetName()) + (Removes() ? ".Remove.UndoTitle" : ".Add.UndoTitle");
    SetUndoTitle(KOVMsgCatalog::BuildMessage(Catalog, key));
}

KOVDrwClippingDimCmd::~KOVDrwClippingDimCmd() = default;

void KOVDrwClippingDimCmd::BuildGraph()
{
    using enum AgentBehavior;
    _selectionAgent =
        new KOVPathElementAgent("SelectionAgent", KOVIDrwDimDimension::ClassName(), Hover | MultiPick | Prehighlight);
    // Systems are accepted beside single dimensions; GetListOfDimensions unfolds them later.
    _selectionAgent->AddElementType(KOVIDrwDimSystem::ClassName());
    _selectionAgent->SetFilter(Filter(&KOVDrwClippingDimCmd::Filter_Selection));
    AddCSOClient(_selectionAgent);
    _firstPoint = new KOV2DPointIndication();
    _secondPoint = new KOV2DPointIndication();

    KOVDialogState* selection = GetInitialState("waitForSelectionState");
    selection->AddDialogAgent(_selectionAgent);
    if (Removes()) {
        selection->SetMessage(KOVMsgCatalog::BuildMessage(Catalog, KOVString(GetName()) + ".Remove.Message"));
        AddTransition(selection, EndOfCommand, IsOutputSet(_selectionAgent),
                      Action(&KOVDrwClippingDimCmd::Action_RemoveClipping));
        // Removal needs no points, so its graph stops here and the two point agents belong to no
        // state.
        return;
    }
    KOVDialogState* first = AddDialogState("waitFor1stPointState");
    first->AddDialogAgent(_firstPoint);
    KOVDialogState* second = AddDialogState("waitFor2ndPointState");
    second->AddDialogAgent(_secondPoint);
    // Only the last transition carries an action, so no dimension is touched until both points are
    // given.
    AddTransition(selection, first, IsOutputSet(_selectionAgent));
    AddTransition(first, second, IsOutputSet(_firstPoint));
    AddTransition(second, EndOfCommand, IsOutputSet(_secondPoint), Action(&KOVDrwClippingDimCmd::Action_AddClipping));
}

bool KOVDrwClippingDimCmd::Filter_Selection(KOVDialogAgent*, void*)
{
    KOVSO* candidates = _selectionAgent->GetListOfValues();
    if (!KOV_CHECK_POINTER(candidates) || !KOV_CHECK(candidates->GetSize() > 0))
        return false;
    // The dimensions of a chain can't be cut short without breaking it, whether the chain or one of them is picked:
    // a chain stands before its dimensions in their paths.
    for (const KOVSO::Path& path : candidates->GetElements()) {
        if (path->FindElement<KOVIDrwChainedDimSystem>())
            candidates->RemoveElement(path.Get());
    }
    // A pick that is partly chained still goes through with what is left; it is refused once
    // nothing remains.
    return candidates->GetSize() > 0;
}

bool KOVDrwClippingDimCmd::GetListOfDimensions(std::vector<KOVBaseUnknown_var>& dimensions) const
{
    const std::vector<KOVPathElementAgent::Path>& paths = _selectionAgent->GetValues();
    if (!KOV_CHECK(!paths.empty()))
        return false;
    for (const KOVPathElementAgent::Path& path : paths) {
        const KOVBaseUnknown_var leaf = path->Leaf();
        // A system is replaced by its dimensions and anything else is taken as it stands: a system
        // of three picked with one lone dimension gives four entries. Duplicates are kept.
        if (const KOVIDrwDimSystem_var system = leaf) {
            for (const KOVIDrwDimDimension_var& dimension : system->GetDimensions())
                dimensions.emplace_back(dimension);
        } else {
            dimensions.push_back(leaf);
        }
    }
    return true;
}

bool KOVDrwClippingDimCmd::ChangeEach(const std::function<KOVResult(const KOVIDrwDimDimension_var&)>& change) const
{
    std::vector<KOVBaseUnknown_var> dimensions;
    if (!KOV_CHECK(GetListOfDimensions(dimensions)))
        return false;
    bool changed = false;
    for (const KOVBaseUnknown_var& object : dimensions) {
        const KOVIDrwDimDimension_var dimension = object;
        const KOVISpecObject_var model = KOVIDrwDimDimensionMdl_var(object);
        if (!KOV_CHECK_HANDLE(dimension) || !KOV_CHECK_HANDLE(model))
            continue;
        // A refusal doesn't stop the others: if the second of three dimensions fails, the first
        // and third are still updated and the answer is true.
        if (Succeeded(change(dimension))) {
            model->Update();
            changed = true;
        }
    }
    return changed;
}

bool KOVDrwClippingDimCmd::Action_AddClipping(void*)
{
    if (!KOV_CHECK_POINTER(_firstPoint && _secondPoint))
        return false;
    const KOVMathPoint2D side{_firstPoint->GetX(), _firstPoint->GetY()};
    const KOVMathPoint2D at{_secondPoint->GetX(), _secondPoint->GetY()};
    return ChangeEach([&](const KOVIDrwDimDimension_var& dimension) -> KOVResult {
        const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
        const KOVIDrwEltInView_var inView = dimension;
        // A dimension without a view interface ends up with an empty view, which the next check
        // refuses.
        const KOVIView_var view = inView ? inView->GetView() : KOVIView_var();
        if (!KOV_CHECK_HANDLE(line) || !KOV_CHECK_HANDLE(view))
            return E_FAIL;
        // Points are on the sheet; each dimension is cut where they fall in its own view.
        const KOVDrwCoordConverter converter(view);
        // Both points are converted with the same view, so that the side is judged by distances
        // measured in the frame of the line's own ends.
        return dimension->Clip(converter.SheetToView(at), SideShownBy(converter.SheetToView(side), line->GetPoints()));
    });
}

bool KOVDrwClippingDimCmd::Action_RemoveClipping(void*)
{
    return ChangeEach([](const KOVIDrwDimDimension_var& dimension) { return dimension->RemoveClipping(); });
}
