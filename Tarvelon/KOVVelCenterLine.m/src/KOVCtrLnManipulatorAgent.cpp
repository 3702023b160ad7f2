/*
 * Turns drags of the handles on center line and axis line ends into changes of the lines'
 * extensions. Activation stores start and stop positions in the listed agents of this class; each
 * drag step then becomes one transformation, handed to those agents whose lines are of the same
 * sort as the dragged one. Such an agent moves its handles first, which limits the step and leaves
 * the permitted change in _change, and then adds that change to its line. The static members carry
 * the key state, the sign of the step and the pivot radius from the dragged agent to the others.
 */
#include "KOVCtrLnManipulatorAgent.h"

#include "dialog/Menus.h"
#include "drawing/SimpleText.h"
#include "drawing/Text.h"
#include "frame/Manipulator.h"
#include "frame/Undo.h"
#include "system/Catalog.h"

namespace {

/// Held while an end is dragged, it moves that end alone.
constexpr KOVModifiers singleEndKey = KOVModifiers::Control;
constexpr int endCount = 4;
/// Of a center line whose branches 2 and 4 turn about a pivot, the handles that stand on them.
constexpr int firstTurningHandle = 3;
/// Of a KOVModify sent by a manipulator.
constexpr int changedByManipulator = 1;

/// Padded with zeros to one value for each end.
std::array<double, endCount> ExtensionsOf(const KOVIDrwCenterLine_var& line)
{
    std::array<double, endCount> values{};
    const KOVRawColldouble list = line->GetExtensions();
    // The list counts from 1, the array from 0: {5, 3} gives 5, 3, 0, 0, and values after the
    // fourth are dropped.
    for (int end = 1; end <= std::min(endCount, list.Size()); ++end)
        values[std::size_t(end - 1)] = list[end];
    return values;
}

/// Of each end, without its extension. Those of a line's branch data, or else, as for a circle, that of end 1.
std::array<double, endCount> BranchLengthsOf(const KOVIDrwCenterLine_var& line,
                                             const std::vector<KOVMathPoint2D>& points,
                                             const std::array<double, endCount>& extensions)
{
    std::array<double, endCount> lengths{};
    // The distance to point 1 includes that end's extension: 30 with an extension of 5 gives a
    // branch of 25.
    lengths.fill(points.size() > 1 ? points[0].DistanceTo(points[1]) - extensions[0] : 0.0);
    // An ellipse's branches differ: each is measured, so that none is shortened past the centre.
    const KOVRawColldouble measured = line->GetBranchData().lengths;
    if (measured.Size() == endCount) {
        for (int end = 1; end <= endCount; ++end)
            lengths[std::size_t(end - 1)] = measured[end];
    }
    return lengths;
}

/// Adds to the first value of the list, a missing one counting 0; the others stay as they are.
void AddToFirst(KOVRawColldouble& list, double change)
{
    if (list.IsEmpty())
        list = std::vector<double>{change};
    else
        list[1] += change;
}

void TellChanged(const KOVBaseUnknown_var& line)
{
    if (const KOVIModelEvents_var events = line)
        events->GetCallbackManager().DispatchCallbacks(
            KOVMake<KOVModify>(line, KOVBaseUnknown::ClassName(), changedByManipulator).Get());
}

} // namespace

// Limits the change of a center line's ends, in the units of the line's view. `reach` is where the
// pointer stood before the step, measured from the centre, `length` the signed step, `base` the
// present length of the dragged end, and `bases` the lengths of the ends that move together, empty
// when one end moves alone.
double KOVCtrLnDrag::CenterLineChange(double reach, double length, double base, std::span<const double> bases)
{
    if (length > 0) {
        // An end grows only once the pointer is beyond it: with base 40 and reach 30, a step of 5
        // gives 0; with reach 38 it gives 3.
        const double target = reach + length;
        return target <= base ? 0.0 : target - base;
    }
    double change = length;
    // The shortest end sets the limit, so that none passes the centre: a step of -10 with ends of
    // 25 and 6 becomes -6.
    for (const double other : bases) {
        if (other < std::abs(change))
            change = -other;
    }
    // Nor may the pointer's own reach go below zero: -6 with a reach of 4 becomes -4, and a reach
    // already at or below zero permits no shortening.
    if (change + reach < 0)
        change = reach > 0 ? -reach : 0.0;
    return change;
}

// Gives the move of an axis line's dragged end, which may not cross `stop`. `pointer` is the
// position after the step, `way` the direction in which the end lengthens.
KOVMathVector2D KOVCtrLnDrag::AxisLineStep(KOVMathPoint2D end, KOVMathPoint2D pointer, KOVMathPoint2D stop,
                                           KOVMathVector2D step, KOVMathVector2D way, bool shortening)
{
    // A pointer that has passed the stop puts the end exactly on it, rather than applying the
    // whole step.
    if (shortening)
        return (pointer - stop).Dot(way) < 0 ? stop - end : step;
    const KOVMathPoint2D before = pointer - step;
    // The pointer comes back from beyond the stop, where the end has waited, so only the part past
    // the stop counts. Along one axis with the stop at 0, going from -5 to -3 gives no move, and
    // from -1 to 2 gives 2.
    if ((stop - before).Dot(way) > 0)
        return (pointer - stop).Dot(way) <= 0 ? KOVMathVector2D() : pointer - stop;
    return step;
}

// 1 moves the ends together, 0 the dragged end alone. Static, because the agents of other lines
// must follow the same choice during a drag.
int KOVCtrLnManipulatorAgent::_GlobalMove = 1;
// 1 when the current step lengthens, -1 when it shortens; lengths are computed unsigned and
// multiplied by it.
double KOVCtrLnManipulatorAgent::_DirFactor = 0.0;
// Distance from centre to pivot of the dragged line, in sheet units; set before a rotation is
// handed to the agents.
double KOVCtrLnManipulatorAgent::_OrgRadius = 0.0;

KOVCtrLnManipulatorAgent::KOVCtrLnManipulatorAgent(KOVBaseUnknown* element) : KOV2DManipulatorAgent(element)
{
    const KOVIDrwEltInView_var inView = element;
    _converter = std::make_unique<KOVDrwCoordConverter>(inView ? inView->GetView() : nullptr);
}

KOVCtrLnManipulatorAgent::~KOVCtrLnManipulatorAgent()
{
    // The handles are held weakly and may be gone before the agent. Those still alive must lose
    // their callbacks, which call methods of this agent.
    for (const KOVWeak<KOVManipulator>& handle : _handles) {
        if (handle)
            RemoveCtrLnManipulator(handle.Get());
    }
}

// The order of the calls matters: a handle's position, counted from 1, decides which end it stands
// for in EndOf. A command that is no KOVVisuHandle is ignored.
void KOVCtrLnManipulatorAgent::AddCtrLnManipulator(KOVCommand* handle)
{
    auto* manipulator = KOVSysDynamicCast<KOVVisuHandle>(handle);
    if (!manipulator)
        return;
    AddManipulator(manipulator, 1);
    using Self = KOVCtrLnManipulatorAgent;
    AddAnalyseNotificationCB(handle, KOVPreactivate::ClassName(), &Self::CtrLinePreactivate);
    AddAnalyseNotificationCB(handle, KOVEndPreactivate::ClassName(), &Self::CtrLineEndPreactivate);
    AddAnalyseNotificationCB(handle, KOVBeginManipulate::ClassName(), &Self::CtrLineBeginManipulate);
    AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), &Self::CtrLineManipulate);
    AddAnalyseNotificationCB(handle, KOVEndManipulate::ClassName(), &Self::CtrLineEndManipulate);
    AddAnalyseNotificationCB(handle, KOVActivate::ClassName(), &Self::CtrLineActivate);
    // A right click on an end opens no contextual menu.
    AddAnalyseNotificationCB(handle, KOVContext::ClassName(), &Self::DoNothingCB);
    _handles.emplace_back(manipulator);
}

void KOVCtrLnManipulatorAgent::RemoveCtrLnManipulator(KOVCommand* handle)
{
    if (handle)
        RemoveAnalyseNotificationCB(handle);
}

// Counts from 1. A handle that isn't found is taken for the first.
int KOVCtrLnManipulatorAgent::PositionOf(const KOVCommand* handle) const
{
    for (std::size_t position = 0; position < _handles.size(); ++position) {
        if (_handles[position].Get() == handle)
            return int(position) + 1;
    }
    return 1;
}

KOVManipulator* KOVCtrLnManipulatorAgent::HandleAt(int position) const
{
    const std::vector<KOVVisuHandle*> handles = GetManipulatorList();
    return position >= 1 && position <= int(handles.size()) ? handles[std::size_t(position - 1)] : nullptr;
}

// Translates a handle position into the line's end number, 1 to 4, where 1 and 3 lie opposite each
// other, as do 2 and 4. Four handles stand in the order 1, 3, 2, 4; two handles stand on ends 2
// and 4.
int KOVCtrLnManipulatorAgent::EndOf(int position) const
{
    const int count = int(GetManipulatorList().size());
    // The position may come from a dragged line with four handles while this line has two: 3 and 4
    // then mean this line's 1 and 2.
    if (position > count)
        position -= 2;
    if (count == 2)
        return position == 1 ? 2 : 4;
    constexpr std::array<int, endCount> fourHandles{1, 3, 2, 4};
    return position >= 1 && position <= endCount ? fourHandles[std::size_t(position - 1)] : 1;
}

bool KOVCtrLnManipulatorAgent::IsCenterLine() const
{
    return KOVIDrwCenterLine_var(GetElement()).IsAlive();
}

void KOVCtrLnManipulatorAgent::CtrLineActivate(KOVCommand* handle, KOVNotification* notification, void*)
{
    _GlobalMove = 1;
    if (const auto* event = static_cast<const KOVMouseEvent*>(
            handle ? handle->SendCommandSpecificObject(KOVMouseEvent::ClassName(), notification) : nullptr);
        event && HasAny(event->pointer.modifiers, singleEndKey))
        _GlobalMove = 0;

    // The other agents are prepared too, since CtrLineManipulate will move their lines by the same
    // step.
    const int position = PositionOf(handle);
    for (KOVManipulatorAgent* agent : GetAgentList()) {
        if (auto* each = KOVSysDynamicCast<KOVCtrLnManipulatorAgent>(agent))
            each->InitializeMPoint(position);
    }
}

// Prepares a drag from the handle at `index`, a position in the activated agent that is mapped
// onto this agent's own handles.
void KOVCtrLnManipulatorAgent::InitializeMPoint(int index)
{
    const int count = int(GetManipulatorList().size());
    const int position = index > count ? index - 2 : index;
    if (const KOVManipulator* handle = HandleAt(position))
        _start = _current = handle->GetPosition();
    _change = 0;

    if (const KOVIDrwCenterLine_var line = GetElement(); line.IsAlive()) {
        int kind = 0;
        const std::vector<KOVMathPoint2D> points = line->GetPointsAndKind(kind);
        if (points.size() <= 1)
            return;
        const std::array<double, endCount> extensions = ExtensionsOf(line);
        const std::size_t end = std::size_t(EndOf(position) - 1);
        _stop = points[0];
        // The pointer starts on the end, so its reach is the whole length from the centre, branch
        // plus extension.
        _reach = BranchLengthsOf(line, points, extensions)[end] + extensions[end];
    } else {
        InitializeAxlStopPoint(position);
    }
}

// Sets the point that a shortened axis line end can't pass: the middle when both ends move, as
// they meet there, or else the opposite end.
void KOVCtrLnManipulatorAgent::InitializeAxlStopPoint(int index)
{
    const std::vector<KOVVisuHandle*> handles = GetManipulatorList();
    const int count = int(handles.size());
    if (_GlobalMove != 0) {
        if (count >= 2)
            _stop = KOVInterpolate(handles[0]->GetPosition(), handles[1]->GetPosition(), 0.5);
        return;
    }
    // Handles 1 and 2 are each other's opposite. Positions 3 and 4, from a line with four handles,
    // stand for 1 and 2, so their opposites are 2 and 1.
    const int other = index > count ? 5 - index : 3 - index;
    if (other >= 1 && other <= count)
        _stop = handles[std::size_t(other - 1)]->GetPosition();
}

void KOVCtrLnManipulatorAgent::CtrLineManipulate(KOVCommand* handle, KOVNotification* notification, void*)
{
    auto* dragged = KOVSysDynamicCast<KOVManipulator>(handle);
    const auto* step = static_cast<const KOVManipulate*>(
        dragged ? dragged->SendCommandSpecificObject(KOVTransformation2DNotification::ClassName(), notification)
                : nullptr);
    // Without the step nothing is known of the drag: the handles and the line stay as they are.
    if (!step)
        return;
    // Read again at each step, so pressing or releasing the key during a drag takes effect at
    // once.
    _GlobalMove = 1;
    if (const auto* event = static_cast<const KOVMouseEvent*>(
            dragged->SendCommandSpecificObject(KOVMouseEvent::ClassName(), notification));
        event && HasAny(event->pointer.modifiers, singleEndKey))
        _GlobalMove = 0;

    // The handle has followed the pointer already; it is placed anew below, from the line.
    dragged->SetPosition(step->GetTransformation().Inverse() * dragged->GetPosition());
    KOVMathVector2D move = step->GetTransformation().translation;
    const int position = PositionOf(handle);
    const KOVMathVector2D way = dragged->GetAxis().firstDirection;
    // Handle axes point outwards, so a move along the axis lengthens and one against it shortens.
    _DirFactor = move.Dot(way) > 0 ? 1.0 : -1.0;

    KOVMathTransformation2D transformation = KOVMathTransformation2D::Translation(move);
    const bool centerLine = IsCenterLine();
    if (const KOVIDrwCenterLine_var line = GetElement(); line.IsAlive() && position >= firstTurningHandle) {
        int kind = 0;
        const std::vector<KOVMathPoint2D> points = line->GetPointsAndKind(kind);
        // Points 1 to 4 are the ends and point 5 is the pivot, hence at least six points.
        if (kind == static_cast<int>(KOVDrwCenterLineKind::Pivoting) && points.size() > endCount + 1) {
            const KOVMathPoint2D centre = _converter->ViewToSheet(points[0]);
            const KOVMathPoint2D pivot = _converter->ViewToSheet(points[endCount + 1]);
            // _current follows the pointer by the full move, even where the end itself is held
            // back, so the angle is measured between two pointer positions.
            const KOVMathPoint2D old = std::exchange(_current, _current + move);
            const KOVMathVector from = {(old - pivot).x, (old - pivot).y, 0};
            const KOVMathVector to = {(_current - pivot).x, (_current - pivot).y, 0};
            double angle = from.AngleTo(to, {0, 0, 1});
            // Handles 3 and 4 stand at opposite ends of the arc: a positive turn lengthens at the
            // one and shortens at the other.
            _DirFactor = position == firstTurningHandle ? 1.0 : -1.0;
            // Keeps the angle below a half turn, with the direction in _DirFactor: 350 degrees at
            // handle 3 become 10 with factor -1.
            if (angle >= 180.0) {
                angle = 360.0 - angle;
                _DirFactor = -_DirFactor;
            }
            // A turn the other way shortens what the same turn forward lengthens.
            if (angle < 0) {
                angle = -angle;
                _DirFactor = -_DirFactor;
            }
            _OrgRadius = centre.DistanceTo(pivot);
            transformation = KOVMathTransformation2D::Rotation(KOVToRadians(angle), pivot);
        }
    }

    for (KOVManipulatorAgent* agent : GetAgentList()) {
        auto* each = KOVSysDynamicCast<KOVCtrLnManipulatorAgent>(agent);
        if (!each || each->IsCenterLine() != centerLine)
            continue;
        // This order is required: MoveManipulators reads the line's old extensions and sets
        // _change, which ManipulateModel then adds to them.
        each->MoveManipulators(position, transformation);
        each->ManipulateModel(position, transformation);
        each->UpdateManipulators();
    }
}

// Reduces the step to a signed length, which this agent applies along its own axis. A line lying
// in another direction is thus stretched by the same amount on the sheet.
void KOVCtrLnManipulatorAgent::MoveManipulators(int index, const KOVMathTransformation2D& step)
{
    // Cleared first, so that after an early return ManipulateModel adds nothing.
    _change = 0;
    const int count = int(GetManipulatorList().size());
    if (count == 0)
        return;
    KOVMathVector2D move = step.translation;
    // A line with two handles has no counterpart to handle 3 or 4 when a single end is dragged, so
    // a translation is dropped for it.
    if (index > count) {
        index -= 2;
        if (_GlobalMove == 0)
            move = {};
    }
    // Center lines are reckoned in view units; axis lines stay in sheet units until their change
    // is stored.
    const double scale = _converter ? _converter->GetViewToSheetMatrix().Scale() : 1.0;
    const bool centerLine = IsCenterLine();
    if (centerLine)
        move = move * (1 / scale);

    const KOVManipulator* handle = HandleAt(index);
    if (!handle)
        return;
    const KOVMathVector2D way = handle->GetAxis().firstDirection;
    double angle = 0;
    KOVMathPoint2D fixed;
    double length = 0;
    if (step.IsRotation(angle, fixed)) {
        double degrees = KOVToDegrees(angle);
        if (degrees < 0)
            degrees += 360;
        // Arc length in view units: a radius of 100 on the sheet at scale 2 is 50, and 90 degrees
        // of it give about 78.5.
        length = _OrgRadius / scale * KOVPi * degrees / 180 * _DirFactor;
    } else {
        length = move.Norm() * _DirFactor;
    }
    if (centerLine)
        MoveCenterLineHandles(index, length, scale);
    else
        MoveAxisLineHandles(index, way * length, scale);
}

void KOVCtrLnManipulatorAgent::MoveAxisLineHandles(int index, KOVMathVector2D step, double scale)
{
    KOVManipulator* handle = HandleAt(index);
    // Set again for each step, as _GlobalMove may have changed since the last one and the ends
    // have moved.
    InitializeAxlStopPoint(index);
    const KOVManipulatorAxis axis = handle->GetAxis();
    const KOVMathPoint2D pointer = _start + step;
    const KOVMathVector2D move =
        KOVCtrLnDrag::AxisLineStep(axis.origin, pointer, _stop, step, axis.firstDirection, _DirFactor < 0);
    // Keeps the pointer's position, not the end's, so that AxisLineStep can tell when it comes
    // back past the stop.
    _start = pointer;
    _change = move.Norm() * _DirFactor / scale;
    handle->SetPosition(axis.origin + move);
    if (_GlobalMove == 0)
        return;
    // The opposite end mirrors the move, which keeps the middle of the line in place.
    if (KOVManipulator* other = HandleAt(index % 2 == 1 ? 2 : 1))
        other->SetPosition(other->GetPosition() - move);
}

// Applies `length`, in view units, to the dragged end and, unless it moves alone, to the others.
// Needs the centre and four ends from the line.
void KOVCtrLnManipulatorAgent::MoveCenterLineHandles(int index, double length, double scale)
{
    const KOVIDrwCenterLine_var line = GetElement();
    if (!line.IsAlive())
        return;
    int kind = 0;
    const std::vector<KOVMathPoint2D> points = line->GetPointsAndKind(kind);
    if (points.size() <= endCount)
        return;
    const std::array<double, endCount> extensions = ExtensionsOf(line);
    const std::array<double, endCount> branches = BranchLengthsOf(line, points, extensions);
    const auto base = [&](int end) { return branches[std::size_t(end - 1)] + extensions[std::size_t(end - 1)]; };
    const bool pivoting = kind == static_cast<int>(KOVDrwCenterLineKind::Pivoting) && points.size() > endCount + 1;
    const double pivotRadius = pivoting ? points[0].DistanceTo(points[endCount + 1]) : 0.0;

    const int count = int(GetManipulatorList().size());
    const int end = EndOf(index);
    std::vector<double> bases;
    // When one end moves alone the list stays empty, and the other ends don't limit the
    // shortening.
    if (_GlobalMove != 0) {
        for (int j = 0; j < count; ++j)
            bases.push_back(base(EndOf((j + index) % count + 1)));
    }
    const double change = KOVCtrLnDrag::CenterLineChange(_reach, length, base(end), bases);
    // Takes the whole step, even if the change was cut. With reach and end at 10, a step of -15
    // changes the end by -10 and leaves the reach at -5; a following 8 brings it to 3, and the end
    // grows by 3 only.
    _reach += length;
    _change = change;

    const KOVMathPoint2D pivot = pivoting ? _converter->ViewToSheet(points[endCount + 1]) : KOVMathPoint2D();
    // Arc length divided by radius: a change of 10 at radius 50 is a turn of 0.2 radians. Handles
    // 3 and 4 take it in opposite directions, so both ends of the arc grow or shrink together.
    const double turn = pivoting ? KOVToRadians(change * 180 / (pivotRadius * KOVPi)) : 0.0;
    const auto place = [&](int position, KOVMathVector2D offset) {
        KOVManipulator* handle = HandleAt(position);
        if (!handle)
            return;
        if (pivoting && position == firstTurningHandle)
            handle->SetPosition(KOVMathTransformation2D::Rotation(turn, pivot) * handle->GetPosition());
        else if (pivoting && position == firstTurningHandle + 1)
            handle->SetPosition(KOVMathTransformation2D::Rotation(-turn, pivot) * handle->GetPosition());
        else
            handle->SetPosition(handle->GetPosition() + offset);
    };

    const KOVManipulator* dragged = HandleAt(index);
    // Back to sheet units, in which the handles stand: a change of 3 at scale 2 moves them by 6.
    KOVMathVector2D offset = dragged->GetAxis().firstDirection * (scale * change);
    place(index, offset);
    if (_GlobalMove == 0)
        return;
    for (int j = 0; j <= count - 2; ++j) {
        // Goes round the ends from the dragged one: a quarter turn for each of four, or straight
        // across for two.
        offset = count == endCount ? offset.Perpendicular() : -offset;
        int position = 0;
        if (count == endCount) {
            // Gives the next end number, and 5 - position swaps 2 and 3 to make it a handle
            // position. From end 1 the ends 2, 3, 4 follow, at handles 3, 2, 4.
            position = (j + end) % count + 1;
            if (position == 2 || position == 3)
                position = 5 - position;
        } else {
            position = end == 2 ? 2 : 1;
        }
        place(position, offset);
    }
}

// Adds the _change left by MoveManipulators to the stored extensions, so calling it twice for one
// step would count the step twice.
void KOVCtrLnManipulatorAgent::ManipulateModel(int index, const KOVMathTransformation2D&)
{
    if (const KOVIDrwCenterLine_var line = GetElement(); line.IsAlive()) {
        std::array<double, endCount> extensions = ExtensionsOf(line);
        // All four values change and are written back, even for a line with two handles.
        if (_GlobalMove != 0) {
            for (double& extension : extensions)
                extension += _change;
        } else {
            extensions[std::size_t(EndOf(index) - 1)] += _change;
        }
        line->SetExtensions(std::vector<double>(extensions.begin(), extensions.end()));
        TellChanged(line);
        return;
    }
    if (const KOVIDrwAxisLine_var line = GetElement(); line.IsAlive()) {
        KOVRawColldouble start;
        KOVRawColldouble end;
        line->GetExtensions(start, end);
        // Handle 1 belongs to the start of an axis line, the other one to its end.
        if (_GlobalMove != 0 || index == 1)
            AddToFirst(start, _change);
        if (_GlobalMove != 0 || index != 1)
            AddToFirst(end, _change);
        line->SetExtensions(start, end);
        TellChanged(line);
    }
}

void KOVCtrLnManipulatorAgent::BeginManipulateModel(int, const KOVMathTransformation2D&) {}

void KOVCtrLnManipulatorAgent::EndManipulateModel(int, const KOVMathTransformation2D&) {}

void KOVCtrLnManipulatorAgent::CtrLineBeginManipulate(KOVCommand*, KOVNotification*, void*) {}

void KOVCtrLnManipulatorAgent::CtrLineEndManipulate(KOVCommand*, KOVNotification*, void*)
{
    // Recorded once, when the drag ends, rather than at its steps.
    KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "UndoTitle"));
}

void KOVCtrLnManipulatorAgent::CtrLinePreactivate(KOVCommand*, KOVNotification*, void*) {}

void KOVCtrLnManipulatorAgent::CtrLineEndPreactivate(KOVCommand*, KOVNotification*, void*) {}
