/*
 * Turns each pointer notification into a box position and then calls OnModify, whether or not a
 * point was found. The point is kept twice, as view coordinates and, once the converter has been
 * applied, as sheet coordinates. Until SetView has been given a view there is no converter, and
 * both hold the same numbers.
 */
#include "KOVDrwMoveBoxAgent.h"

#include "drawing/EditorToolbox.h"
#include "frame/Pointer.h"
#include "system/Dictionary.h"

namespace {

/// It follows every move, shows a preview and goes on following while valued.
constexpr AgentBehavior followingBehavior =
    AgentBehavior::AcceptOnHover | AgentBehavior::Preview | AgentBehavior::Repeat;

} // namespace

KOVDrwMoveBoxAgent::KOVDrwMoveBoxAgent(const KOVString& name, AgentBehavior behavior)
    : KOVDialogAgent(name, behavior | followingBehavior, KOVCommandMode::Undefined)
{}

KOVNotifPropagationMode KOVDrwMoveBoxAgent::AnalyseNotification(KOVCommand* sender, KOVNotification* notification)
{
    if (!sender)
        return KOVNotifPropagationMode::TransmitToFather;
    // Cleared first, so that a notification without a 2D indication leaves no old position for
    // GetPosition to copy.
    _sheetPosition.reset();
    _viewPosition.reset();
    if (const auto indication = sender->SendObject<KOV2DIndication>(notification)) {
        KOVMathPoint2D point = indication->Get2DPoint();
        // Snapping comes before the conversion, so the grid works on view coordinates and both
        // stored positions derive from the snapped point.
        if (_snapOnGrid && KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(sender, notification, false) == S_OK)
            point = KOVHuxSnapToolbox::SnapOnGrid(point);
        _viewPosition = Pair{point.x, point.y};
        if (_converter)
            point = _converter->ViewToSheet(point);
        _sheetPosition = Pair{point.x, point.y};
    }
    OnModify();
    return KOVNotifPropagationMode::TransmitToFather;
}

void KOVDrwMoveBoxAgent::SetView(const KOVIView_var& view)
{
    if (view)
        _converter = std::make_unique<KOVDrwCoordConverter>(view);
}

void KOVDrwMoveBoxAgent::SetSize(double width, double height)
{
    _size = Pair{width, height};
}

void KOVDrwMoveBoxAgent::GetSize(double* size) const
{
    if (size && _size)
        std::copy(_size->begin(), _size->end(), size);
}

void KOVDrwMoveBoxAgent::GetPosition(double* position) const
{
    if (position && _sheetPosition)
        std::copy(_sheetPosition->begin(), _sheetPosition->end(), position);
}
