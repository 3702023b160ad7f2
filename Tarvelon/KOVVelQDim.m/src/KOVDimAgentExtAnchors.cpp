/*
 * Lets the user choose the anchor of an extension line whose geometry offers several. Each anchor
 * in the skeleton carries two flags: attached for the one in use and chosen for the candidate.
 * Entering the handle records the line as last modified in the skeleton, and MoveLdrBag and
 * CommitAnchorChoice depend on that record. Dragging chooses the nearest anchor and release tells
 * the father if it differs from the attached one; the context menu reaches the same notification
 * through SelectExtLineAnchor.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDimensionSkeleton.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "drawing/AnnSelection.h"
#include "drawing/OptionalFaces.h"
#include "system/Check.h"

namespace {

/// An item's name is its line's number times this, plus its anchor's number; both count from 1.
constexpr int itemsPerLine = 100;

// The member pointer serves as the predicate, so one search finds either the attached or the
// chosen anchor. The result points into the line's own list and is null when no anchor has the
// flag.
const AmbiguitySolving* FindAnchor(const KOVExtensionLineSkeleton& line, bool AmbiguitySolving::*flag)
{
    const auto found = std::ranges::find_if(line.GetAnchorPossibility(), flag);
    return found == line.GetAnchorPossibility().end() ? nullptr : &*found;
}

void Choose(KOVExtensionLineSkeleton& line, const AmbiguitySolving& choice)
{
    // Compares addresses, so the choice must be an element of this very line and not a copy; a
    // copy would leave no anchor chosen.
    for (AmbiguitySolving& anchor : line.GetAnchorPossibility())
        anchor.chosen = &anchor == &choice;
}

} // namespace

void KOVDimAgentExt::AskForAmbiguityDataUpdate()
{
    if (_publisher)
        _publisher->DispatchCallbacks(KOVMake<KOVDimAgentAmbiguityInfoRequest>().Get(), _skeleton.get());
    // Done before the loop, so that the handle positions are computed with the converted anchor
    // points in place.
    ConvertAnchorPointToBrokenView();
    for (KOVExtensionLineSkeleton& line : _skeleton->GetLeaders())
        line.ComputeAmbiguityRepPosition(_handleOffset);
}

/// The anchors of geometry that is linked to 3D come as if the view were whole.
void KOVDimAgentExt::ConvertAnchorPointToBrokenView()
{
    const KOVIDftBrokenView_var broken = _view;
    if (!broken || !HasQuickDimFather())
        return;
    const KOVAnn3D2DSelection* const supports[] = {AskFather<KOVAnn3D2DSelection, KOVDimFirstSupportNotif>(),
                                                   AskFather<KOVAnn3D2DSelection, KOVDimSecondSupportNotif>()};
    for (KOVExtensionLineSkeleton& line : _skeleton->GetLeaders()) {
        // The line number is the index here, 0 for the first support and 1 for the second.
        const KOVAnn3D2DSelection* const support = supports[line.GetLdrNumber()];
        if (!support || support->GetType() != KOVAnnType::Linked)
            continue;
        // A point that the broken view can't convert keeps its coordinates.
        for (AmbiguitySolving& anchor : line.GetAnchorPossibility())
            anchor.anchorPoint = broken->ComputeCoordsInBrokenView(anchor.anchorPoint).value_or(anchor.anchorPoint);
    }
}

void KOVDimAgentExt::AddAmbiguityVisuInfo(KOVCommand* handle, KOVNotification* notification)
{
    AgentInPreactivate(handle, notification);
    // A handle other than that of the first line counts as the second line's.
    KOVExtensionLineSkeleton* const line =
        _skeleton ? _skeleton->GetLeader(handle == _preview->lines[0].ambiguity.Get() ? 0 : 1) : nullptr;
    if (!line)
        return;
    _skeleton->SetLastModifiedLdr(line);
    if (const AmbiguitySolving* attached = FindAnchor(*line, &AmbiguitySolving::attached); KOV_CHECK_POINTER(attached))
        ShowAnchors(*line, attached->handlePosition, {});
}

void KOVDimAgentExt::RemoveAmbiguityVisuInfo()
{
    AgentInEndPreactivate();
    if (!KOV_CHECK_POINTER(_skeleton))
        return;
    // A release that changes nothing has put the anchors away before the pointer leaves the handle.
    const KOVExtensionLineSkeleton* const line = _skeleton->GetLastModifiedLdr();
    // Cleared before the checks below, so that no path out leaves the line recorded for a later
    // drag.
    _skeleton->SetLastModifiedLdr(nullptr);
    if (!line || line->GetAnchorPossibility().empty())
        return;
    // The new mark has no children, which takes away the previews that ShowAnchors had added.
    if (const AmbiguitySolving* attached = FindAnchor(*line, &AmbiguitySolving::attached); KOV_CHECK_POINTER(attached))
        ShowMark(_preview->lines[line->GetLdrNumber()].ambiguity,
                 MakeMark(KOVDrwHandleType::Diamond, attached->handlePosition));
}

void KOVDimAgentExt::MoveLdrBag(KOVCommand* handle, KOVNotification* notification)
{
    const std::optional<KOVMathPoint> cursor = GetViewerCoordinatesOnNotification(handle, notification);
    if (!cursor)
        return;
    KOVExtensionLineSkeleton* const line = _skeleton ? _skeleton->GetLastModifiedLdr() : nullptr;
    if (!line || line->GetAnchorPossibility().empty())
        return ActivateSafeMode();
    const AmbiguitySolving* const attached = FindAnchor(*line, &AmbiguitySolving::attached);
    if (!KOV_CHECK_POINTER(attached))
        return;

    // The anchors are compared in view coordinates, and squared distances suffice for ordering.
    // With anchors at (0, 0) and (10, 0) and the cursor at (6, 0), 36 is compared with 16 and the
    // second wins; on a tie the earlier one does.
    const KOVMathPoint2D inView = GetViewCoord(*cursor);
    const AmbiguitySolving& nearest =
        *std::ranges::min_element(line->GetAnchorPossibility(), {}, [&](const AmbiguitySolving& each) {
            return (each.anchorPoint - inView).SquareNorm();
        });
    Choose(*line, nearest);

    // Measured from the attached anchor and not from the previous choice, so successive moves
    // don't add up. For angles the preview isn't displaced at all.
    const KOVMathVector2D displacement = nearest.handlePosition - attached->handlePosition;
    const bool lineMoves =
        _dimType != KOVDrwDimType::Angle && !displacement.IsZero(GetDrwTolerance(KOVDrwTolerance::Length));
    ShowAnchors(*line, nearest.handlePosition, lineMoves ? displacement : KOVMathVector2D{});
}

void KOVDimAgentExt::CommitAnchorChoice()
{
    const KOVExtensionLineSkeleton* const line = _skeleton ? _skeleton->GetLastModifiedLdr() : nullptr;
    if (!line)
        return;
    // Going back to the attached anchor changes nothing, so the father isn't told and the previews
    // are just put away.
    if (const AmbiguitySolving* chosen = FindAnchor(*line, &AmbiguitySolving::chosen); chosen && !chosen->attached)
        NotifyFather<KOVDimAgentExtensionLineDragNotif>();
    else
        RemoveAmbiguityVisuInfo();
}

/// Shows the line's handle with a preview of the line and a mark on each of its anchors.
void KOVDimAgentExt::ShowAnchors(const KOVExtensionLineSkeleton& line, KOVMathPoint2D handlePosition,
                                 KOVMathVector2D displacement)
{
    const KOVHandle<KOVDrwHandleRep> mark = MakeMark(KOVDrwHandleType::Diamond, handlePosition);
    for (const KOVHandle<KOVRep>& preview : {line.BuildRep(displacement), line.BuildAnchorPointRep()}) {
        if (preview) {
            // Keeps the previews from being picked in place of the handle they hang on.
            preview->SetPickable(false);
            mark->AddChild(preview);
        }
    }
    ShowMark(_preview->lines[line.GetLdrNumber()].ambiguity, mark);
}

/// Answers whether any line has a choice.
bool KOVDimAgentExt::AddAnchorMenu(KOVMenuMaker& menu)
{
    if (!HasStyle(KOVDimStyle::Anchors) || !_skeleton)
        return false;
    std::vector<const KOVExtensionLineSkeleton*> lines;
    for (const KOVExtensionLineSkeleton& line : _skeleton->GetLeaders()) {
        if (!line.GetAnchorPossibility().empty())
            lines.push_back(&line);
    }
    if (lines.empty())
        return false;

    menu.AddSeparator("Separator2");
    KOVMenuMaker anchors = menu.AddSubMenu({"ChangeExtLineAnchor"});
    for (const KOVExtensionLineSkeleton* line : lines) {
        const KOVString name = "ExtLineAnchor" + KOVText::BuildFromNum(line->GetLdrNumber() + 1);
        // With a single line its anchors go straight into the menu; with two, each line gets a
        // submenu of its own.
        CreateExtLineAnchorSubMenuContent(lines.size() == 1 ? anchors : anchors.AddSubMenu({name}), *line);
    }
    return true;
}

void KOVDimAgentExt::CreateExtLineAnchorSubMenuContent(KOVMenuMaker menu, const KOVExtensionLineSkeleton& line)
{
    const int lineNumber = line.GetLdrNumber();
    int count = 0;
    for (const AmbiguitySolving& anchor : line.GetAnchorPossibility()) {
        // The index counts from 0 for the selection, while count, now one higher, serves the name
        // and title. The third anchor of the first line gets index 2 and the name 103, from 1 *
        // 100 + 3.
        const size_t index = count++;
        // The callback captures numbers and not the anchor or the line, since the skeleton may
        // have changed by the time the item is chosen.
        menu.AddRadio({.name = KOVText::BuildFromNum((lineNumber + 1) * itemsPerLine + count),
                       .title = KOVDimServices::Text("Anchor") + " " + KOVText::BuildFromNum(count)},
                      anchor.attached, [this, lineNumber, index] { SelectExtLineAnchor(lineNumber, index); });
    }
}

void KOVDimAgentExt::SelectExtLineAnchor(int lineNumber, size_t index)
{
    KOVExtensionLineSkeleton* const line = _skeleton ? _skeleton->GetLeader(lineNumber) : nullptr;
    // Checks the captured numbers against the skeleton as it is now; a choice that no longer
    // exists is ignored.
    if (!line || index >= line->GetAnchorPossibility().size())
        return;
    const AmbiguitySolving& choice = line->GetAnchorPossibility()[index];
    _skeleton->SetLastModifiedLdr(line);
    Choose(*line, choice);
    ShowMark(_preview->lines[lineNumber].ambiguity, MakeMark(KOVDrwHandleType::Diamond, choice.handlePosition));
    // Picking the attached anchor again, or a line with none attached, moves the mark but doesn't
    // notify the father.
    if (!choice.attached && FindAnchor(*line, &AmbiguitySolving::attached))
        NotifyFather<KOVDimAgentExtensionLineDragNotif>();
}
