/*
 * Turns an axis line's geometry, parameters and extensions into two draggable end handles.
 * Translate reads the line in view coordinates, works out where its ends appear, converts them to
 * sheet coordinates and returns an agent that holds both handles. Rotation gives no command, the
 * direct move methods do nothing, and the move panel is refused, so dragging an end is the one
 * edit offered here.
 */
#include "KOVVelCenterLine.m/src/KOVDressUpHandles.h"
#include "drawing/Editing.h"
#include "system/Dictionary.h"

/// Lets the user drag the ends of an axis line, which lengthens or shortens its extensions.
class KOVDrwAxisLineEdit : public KOVIEditMove2D
{
    KOV_CODE_EXTENSION(KOVDrwAxisLineEdit, KOVBaseUnknown, "DrwAxisLine");

    KOVCommand* Translate() override;
    KOVCommand* Rotate() override { return nullptr; }
    void BeginMove(const KOVMathTransformation2D&) override {}
    void Move(const KOVMathTransformation2D&) override {}
    void EndMove(const KOVMathTransformation2D&) override {}
};

/// The move panel is not offered for axis lines.
class KOVDrwAxisLineEditPanel : public KOVIEditMovePanel
{
    KOV_CODE_EXTENSION(KOVDrwAxisLineEditPanel, KOVBaseUnknown, "DrwAxisLine");

    bool CanUseMovePanel() override { return false; }
};

KOV_BOA(KOVIEditMove2D, KOVDrwAxisLineEdit);
KOV_BOA(KOVIEditMovePanel, KOVDrwAxisLineEditPanel);

// Returns null when there is no view, no axis line or no usable geometry. The agent is created
// after the last of these checks, so no early return has to release it.
KOVCommand* KOVDrwAxisLineEdit::Translate()
{
    if (!KOVDressUpHandles::ViewOfEditedLine(GetImpl()))
        return nullptr;
    const KOVIDrwAxisLine_var line = GetImpl();
    if (!line)
        return nullptr;
    std::vector<KOVMathSegment2D> lines;
    KOVRawColldouble starts;
    KOVRawColldouble ends;
    line->GetGeometry(lines, starts, ends);
    // Without its geometry and parameters there are no ends to hold.
    if (lines.empty() || starts.IsEmpty() || ends.IsEmpty())
        return nullptr;
    KOVRawColldouble startExtensions;
    KOVRawColldouble endExtensions;
    line->GetExtensions(startExtensions, endExtensions);
    // These collections count from 1. A line without extensions is treated as having extensions of
    // length 0.
    const double startExtension = startExtensions.IsEmpty() ? 0.0 : startExtensions[1];
    const double endExtension = endExtensions.IsEmpty() ? 0.0 : endExtensions[1];

    const KOVIDrwEltInView_var inView = GetImpl();
    const KOVIView_var view = inView ? inView->GetView() : nullptr;
    if (!view)
        return nullptr;
    const KOVDrwCoordConverter converter(view);
    auto* agent = new KOVCtrLnManipulatorAgent(GetImpl());

    // Only the first segment is used, together with the first parameter and extension of each end.
    const KOVMathSegment2D& geometry = lines.front();
    const KOVMathVector2D way = (geometry.end - geometry.start).Normalized();
    const double length = geometry.Length();
    // Parameters are fractions of the segment's length, extensions are lengths added outwards.
    // With length 100, parameters 0 and 1 and extensions of 5, the ends lie at -5 and 105 along
    // way.
    const KOVMathPoint2D start = geometry.start + way * (length * starts[1] - startExtension);
    const KOVMathPoint2D end = geometry.start + way * (length * ends[1] + endExtension);
    const KOVMathVector2D normal = way.Perpendicular();
    const KOVMathVector2D front = converter.ViewToSheet(way);
    const KOVMathVector2D left = converter.ViewToSheet(normal);
    using Style = KOVManipulator::ManipulationStyle;
    // The start handle takes the negated directions, so that outwards is its forward direction, as
    // front is for the end handle.
    KOVDressUpHandles::AddEndHandle(*agent, "AxisLineHandle", Style::DirectionTranslation, converter.ViewToSheet(start),
                                    -front, -left, -front);
    KOVDressUpHandles::AddEndHandle(*agent, "AxisLineHandle", Style::DirectionTranslation, converter.ViewToSheet(end),
                                    front, left, front);
    agent->UpdateManipulators();
    return agent;
}
