/*
 * Builds the drag handles of a center line from its points and branch directions and gives them to
 * a KOVCtrLnManipulatorAgent, which carries out the drag. Rotation and the move panel are turned
 * off for these lines. The order in which the handles are added is a contract with the agent,
 * which derives the end numbers from it.
 */
#include "KOVDressUpHandles.h"
#include "commands/EditAdapters.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Lets the user drag the ends of a center line, which lengthens or shortens its extensions.
class KOVDrwCenterLineEdit : public KOVHuxEditMove2DAdapter
{
    KOV_DATA_EXTENSION(KOVDrwCenterLineEdit, KOVHuxEditMove2DAdapter, "DrwCenterLine");

    KOVCommand* CreateTranslateManipulator() override;
    KOVCommand* CreateRotateManipulator() override { return nullptr; }
};

/// The move panel is not offered for center lines.
class KOVDrwCenterLineEditPanel : public KOVIEditMovePanel
{
    KOV_CODE_EXTENSION(KOVDrwCenterLineEditPanel, KOVBaseUnknown, "DrwCenterLine");

    bool CanUseMovePanel() override { return false; }
};

KOV_BOA(KOVIEditMove2D, KOVDrwCenterLineEdit);
KOV_BOA(KOVIEditMovePanel, KOVDrwCenterLineEditPanel);

KOVCommand* KOVDrwCenterLineEdit::CreateTranslateManipulator()
{
    // This and the following checks run before the agent is created, so an early return leaves
    // nothing behind.
    const KOVIView_var view = KOVDressUpHandles::ViewOfEditedLine(GetImpl());
    if (!view)
        return nullptr;
    const KOVIDrwCenterLine_var line = GetImpl();
    if (!KOV_CHECK_HANDLE(line))
        return nullptr;
    const KOVDrwCenterLineBranches branches = line->GetBranchData();
    constexpr int branchCount = 4;
    if (!KOV_CHECK(branches.directionsX.Size() == branchCount && branches.directionsY.Size() == branchCount))
        return nullptr;
    int kind = 0;
    const std::vector<KOVMathPoint2D> points = line->GetPointsAndKind(kind);
    // Point 0 is the centre and points 1 to 4 are the ends, so five are needed for the indexing
    // below.
    if (points.size() <= branchCount || kind <= 0)
        return nullptr;

    auto* agent = new KOVCtrLnManipulatorAgent(GetImpl());
    const KOVDrwCoordConverter converter(view);
    // Kinds below Plain get handles on ends 2 and 4 alone, the others on all four.
    const bool fourBranches = kind >= static_cast<int>(KOVDrwCenterLineKind::Plain);
    const int first = fourBranches ? 1 : 2;
    const double angle = KOVMathVector2D{1, 0}.GetAngleTo({branches.directionsX[first], branches.directionsY[first]});
    using Style = KOVManipulator::ManipulationStyle;
    // Adds opposite ends in pairs, giving 1, 3, 2, 4 or just 2, 4, the order that EndOf expects.
    for (int end = first; end <= 2; ++end) {
        // The second pair stands square to the first: with branch 1 at 30 degrees, ends 2 and 4
        // use 120.
        const double x = end == first ? angle : angle + KOVHalfPi;
        const KOVMathVector2D front = converter.ViewToSheet(KOVMathVector2D{std::cos(x), std::sin(x)});
        const KOVMathVector2D left = converter.ViewToSheet(KOVMathVector2D{-std::sin(x), std::cos(x)});
        // The ends of a pivoting line's arcs turn about the pivot, wherever the pointer goes.
        const Style style = kind == static_cast<int>(KOVDrwCenterLineKind::Pivoting) && end == 2
                                ? Style::FreeTranslation
                                : Style::DirectionTranslation;
        KOVDressUpHandles::AddEndHandle(*agent, "CenterLineHandle", style,
                                        converter.ViewToSheet(points[std::size_t(end)]), front, left, front);
        // The opposite handle faces the other way, so that outwards means lengthening there too,
        // yet it is dragged along the same line.
        KOVDressUpHandles::AddEndHandle(*agent, "CenterLineHandle", style,
                                        converter.ViewToSheet(points[std::size_t(end + 2)]), -front, -left, front);
    }
    agent->UpdateManipulators();
    return agent;
}
