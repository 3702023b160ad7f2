/*
 * Computes where each element of a set goes along X and Y, and writes it through the element's
 * accessor. SetElements puts the old set back and captures the new one as sorted coordinates,
 * ranks and anchor kinds. Apply then picks a reference and a step for each axis, turns them into a
 * target for each element, and chooses a text's anchor kind when a mode sets a side. Elements,
 * ranks and both anchor lists share one index, the place in selection order, and must be filled
 * together. Restore and IsAtCapture rely on the same capture.
 */
#include "KOVDrwEltPositioningEngine.h"

#include "drawing/TextProperties.h"
#include "drawing/Views.h"
#include "system/Check.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

using Mode = KOVDrwPositioningMode;

// The values of these modes are lengths on the sheet, so Apply divides their steps by the view's
// scale.
bool TakesValue(Mode mode)
{
    return mode == Mode::Move || mode == Mode::SpaceFromMinimum || mode == Mode::SpaceFromMaximum;
}

bool CountsFromLargest(Mode mode)
{
    return mode == Mode::AlignOnMaximum || mode == Mode::SpaceFromMaximum;
}

/// Every mode from AlignOnMinimum on sets a side of the elements, which a text's anchor point follows.
bool SetsASide(Mode mode)
{
    // The test rests on the enumerators' numbers: Unchanged (0) and Move (2) lie below
    // AlignOnMinimum (3). The number given to a new mode decides whether it changes anchor points.
    return static_cast<int>(mode) >= static_cast<int>(Mode::AlignOnMinimum);
}

/// An anchor kind is 10 t + r: r from 1 to 9 runs down each column, left, centre then right; t is kept. An r of 0,
/// which names no point, is read as 1.
struct AnchorKind
{
    // Kind 18 splits into tens 1, column 2 and row 1: its digit 8 becomes 7, and 7 / 3 is 2 with 1
    // left over. Kind() puts them together again as 10 + 6 + 1 + 1.
    explicit AnchorKind(int kind)
        : tens(kind / 10), column((std::max(kind % 10, 1) - 1) / 3), row((std::max(kind % 10, 1) - 1) % 3)
    {}

    int Kind() const { return 10 * tens + 3 * column + row + 1; }

    int tens;
    int column;
    int row;
};

// The values are those of AnchorKind's column and row, so they can be assigned to either.
enum Side
{
    /// A column or a row: left or top, centre or middle, right or bottom.
    First = 0,
    Between = 1,
    Last = 2
};

/// The column (along X) or row (along Y) on which a positioning puts the elements' anchor points.
std::optional<int> SideOf(Mode mode, Side smallest, Side largest)
{
    switch (mode) {
    case Mode::AlignOnMinimum:
    case Mode::SpaceFromMinimum:
        return smallest;
    case Mode::AlignOnMaximum:
    case Mode::SpaceFromMaximum:
        return largest;
    case Mode::Centre:
        return Between;
    default:
        // Unchanged and Move leave the column or row alone. Distribute ends here too, but
        // UpdateAnchorPoint deals with it before it asks.
        return std::nullopt;
    }
}

constexpr int Kind(KOVDrwAnchorPoint anchor)
{
    return static_cast<int>(anchor);
}

} // namespace

void KOVDrwEltPositioningEngine::SetElements(const std::vector<KOVBaseUnknown_var>& elements)
{
    // This must come before the list is cleared, as it needs the old elements with their capture.
    // It also means that an element in both sets is captured at its original place, not at the one
    // a positioning gave it.
    Restore();
    _elements.clear();
    for (const KOVBaseUnknown_var& element : elements) {
        if (const KOVDrwEltPositionAccess* access = KOVDrwEltPositionAccess::Find(element))
            _elements.push_back({element, access});
    }
    CaptureElements();
}

void KOVDrwEltPositioningEngine::CaptureElements()
{
    std::vector<KOVMathPoint2D> places;
    _anchors.clear();
    for (const auto& [object, access] : _elements) {
        places.push_back(access->Read(object));
        _anchors.push_back(access->ReadAnchor(object));
    }
    // The working kinds start from the captured ones and then change with each positioning, while
    // _anchors stays as it is for Restore.
    _workingAnchors = _anchors;
    SortCoordinates(places);
    // An empty set has no smallest coordinate to read, so its reference is 0.
    for (Axis& axis : _axes)
        axis.reference = axis.sorted.empty() ? 0 : axis.Smallest();
}

void KOVDrwEltPositioningEngine::SortCoordinates(const std::vector<KOVMathPoint2D>& places)
{
    // Coordinates 30, 10, 20 in selection order give sorted 10, 20, 30 and ranks 2, 0, 1.
    // CapturedOf(0) is then sorted[2], which is 30, so no separate list of places is kept.
    for (const int along : {X, Y}) {
        const auto coordinate = [&](int place) { return along == X ? places[place].x : places[place].y; };
        std::vector<int> order(places.size());
        std::iota(order.begin(), order.end(), 0);
        // Equal coordinates keep their selection order.
        std::ranges::stable_sort(order, {}, coordinate);
        Axis& axis = _axes[along];
        axis.sorted.assign(places.size(), 0);
        axis.rankOf.assign(places.size(), 0);
        for (size_t rank = 0; rank < order.size(); ++rank) {
            axis.sorted[rank] = coordinate(order[rank]);
            axis.rankOf[order[rank]] = static_cast<int>(rank);
        }
    }
}

void KOVDrwEltPositioningEngine::SetReferences(Mode modeX, Mode modeY)
{
    for (const auto& [axis, mode] : {std::pair{&_axes[X], modeX}, std::pair{&_axes[Y], modeY}}) {
        if (!axis->sorted.empty())
            axis->reference = CountsFromLargest(mode) ? axis->Largest() : axis->Smallest();
    }
}

double KOVDrwEltPositioningEngine::ComputeStep(Axis& axis, Mode mode, double value)
{
    const size_t count = axis.sorted.size();
    switch (mode) {
    // A value of 10 followed by 15 moves the elements by 10, then by 5 more.
    case Mode::Move:
        // The value is the whole move since the engine was made.
        return value - std::exchange(axis.lastMove, value);
    case Mode::Centre:
        return count >= 2 ? (axis.Largest() - axis.reference) * 0.5 : 0;
    case Mode::Distribute:
        // Captured at 10, 15 and 50, three elements get a step of 20 and go to 10, 30 and 50. The
        // count test also keeps a single element from dividing by 0.
        return count >= 2 ? (axis.Largest() - axis.reference) / static_cast<double>(count - 1) : 0;
    default:
        return value;
    }
}

double KOVDrwEltPositioningEngine::Target(const Axis& axis, Mode mode, size_t place, double current, double step) const
{
    // Ranks come from the capture, not from present places, so repeating an alignment or a spacing
    // gives the same targets again. Move alone starts from the current coordinate.
    const auto rank = static_cast<double>(axis.rankOf[place]);
    const auto count = static_cast<double>(_elements.size());
    switch (mode) {
    case Mode::Move:
        return current + step;
    case Mode::AlignOnMinimum:
    case Mode::AlignOnMaximum:
        return axis.reference;
    case Mode::Centre:
        return axis.reference + step;
    case Mode::SpaceFromMinimum:
    case Mode::Distribute:
        return axis.reference + rank * step;
    case Mode::SpaceFromMaximum:
        // With a largest of 100 and a step of 10, three elements go to 80, 90 and 100; the last
        // rank stays on the reference.
        return axis.reference - (count - 1 - rank) * step;
    default:
        return current;
    }
}

double KOVDrwEltPositioningEngine::GetElementScale(const KOVBaseUnknown_var& element)
{
    const KOVIDrwEltInView_var inView = element;
    // Each link missing on the way to the make-up gives a scale of 1, which leaves lengths
    // undivided.
    if (!KOV_CHECK_HANDLE(inView))
        return 1.0;
    const KOVIView_var view = inView->GetView();
    if (!KOV_CHECK_HANDLE(view))
        return 1.0;
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    if (!KOV_CHECK_HANDLE(makeUp))
        return 1.0;
    return makeUp->GetScale();
}

int KOVDrwEltPositioningEngine::DefaultAnchorPoint(Mode modeX, Mode modeY)
{
    // Y is asked first, and X decides only when Y is Unchanged or Move.
    switch (modeY) {
    case Mode::AlignOnMinimum:
    case Mode::SpaceFromMinimum:
        return Kind(KOVDrwAnchorPoint::BottomCenter);
    case Mode::AlignOnMaximum:
    case Mode::Distribute:
    case Mode::SpaceFromMaximum:
        return Kind(KOVDrwAnchorPoint::TopCenter);
    case Mode::Centre:
        return Kind(KOVDrwAnchorPoint::MiddleCenter);
    default:
        break;
    }
    switch (modeX) {
    case Mode::AlignOnMinimum:
    case Mode::SpaceFromMinimum:
    case Mode::Distribute:
        return Kind(KOVDrwAnchorPoint::MiddleLeft);
    case Mode::AlignOnMaximum:
    case Mode::SpaceFromMaximum:
        return Kind(KOVDrwAnchorPoint::MiddleRight);
    case Mode::Centre:
        return Kind(KOVDrwAnchorPoint::MiddleCenter);
    default:
        return Kind(KOVDrwAnchorPoint::TopLeft);
    }
}

int KOVDrwEltPositioningEngine::DistributionAnchor(size_t place, int fallback)
{
    if (place >= _workingAnchors.size())
        return Kind(KOVDrwAnchorPoint::TopLeft);
    // Taken by reference so that a fallback is stored: the elements handled afterwards find the
    // same kind here.
    int& kind = _workingAnchors[place];
    if (kind == KOVDrwEltPositionAccess::NoAnchor)
        kind = fallback;
    return kind;
}

int KOVDrwEltPositioningEngine::UpdateAnchorPoint(size_t place, Mode modeX, Mode modeY)
{
    int kind = _workingAnchors[place];
    if (kind == KOVDrwEltPositionAccess::NoAnchor)
        kind = DefaultAnchorPoint(modeX, modeY);

    // A distribution takes over the whole kind of one element, whereas an alignment, a spacing or
    // a centring replaces just the column here, or the row below, and keeps the rest.
    if (modeX == Mode::Distribute)
        kind = DistributionAnchor(0, Kind(KOVDrwAnchorPoint::MiddleLeft));
    else if (const std::optional<int> column = SideOf(modeX, First, Last)) {
        AnchorKind parts(kind);
        parts.column = *column;
        kind = parts.Kind();
    }
    // The sides are swapped against X because Y grows upwards while rows count from the top: the
    // smallest Y is the bottom row, Last.
    if (modeY == Mode::Distribute)
        kind = DistributionAnchor(_elements.size() - 1, Kind(KOVDrwAnchorPoint::TopCenter));
    else if (const std::optional<int> row = SideOf(modeY, Last, First)) {
        AnchorKind parts(kind);
        parts.row = *row;
        kind = parts.Kind();
    }
    _workingAnchors[place] = kind;
    return kind;
}

void KOVDrwEltPositioningEngine::Apply(Mode modeX, Mode modeY, double valueX, double valueY)
{
    if (modeX == Mode::Unchanged && modeY == Mode::Unchanged)
        return;
    // The references must be set before the steps, since Centre and Distribute measure their span
    // from them.
    SetReferences(modeX, modeY);
    const double stepX = ComputeStep(_axes[X], modeX, valueX);
    const double stepY = ComputeStep(_axes[Y], modeY, valueY);
    const bool givenLengths = TakesValue(modeX) || TakesValue(modeY);
    const bool setsASide = SetsASide(modeX) || SetsASide(modeY);

    for (size_t place = 0; place < _elements.size(); ++place) {
        const auto& [object, access] = _elements[place];
        const KOVMathPoint2D current = access->Read(object);
        double scale = 1;
        if (access->InViewCoordinates())
            scale = GetElementScale(object);
        // The given lengths are on the sheet. The computed steps are the element's own already, but they are divided
        // too when the other axis takes a value.
        const double divisor = givenLengths && scale > 0 ? scale : 1;
        // For a view scale of 0.5, a given spacing of 50 on the sheet becomes 100 in the element's
        // coordinates.
        const KOVMathPoint2D target{Target(_axes[X], modeX, place, current.x, stepX / divisor),
                                    Target(_axes[Y], modeY, place, current.y, stepY / divisor)};
        const std::optional<int> anchor =
            setsASide ? std::optional(UpdateAnchorPoint(place, modeX, modeY)) : std::nullopt;
        access->Position(object, target, anchor);
    }
}

void KOVDrwEltPositioningEngine::Restore()
{
    for (size_t place = 0; place < _elements.size(); ++place) {
        const auto& [object, access] = _elements[place];
        // Uses nothing but the capture, so it can be called after any number of positionings, and
        // does nothing for an empty set.
        access->Restore(object, {_axes[X].CapturedOf(place), _axes[Y].CapturedOf(place)}, _anchors[place]);
    }
}

bool KOVDrwEltPositioningEngine::IsAtCapture() const
{
    for (size_t place = 0; place < _elements.size(); ++place) {
        const auto& [object, access] = _elements[place];
        const KOVMathPoint2D captured{_axes[X].CapturedOf(place), _axes[Y].CapturedOf(place)};
        // The anchor kind counts as well: a text back at its place with another kind is still
        // changed.
        if (access->Read(object) != captured || access->ReadAnchor(object) != _anchors[place])
            return false;
    }
    // An empty set is at its capture.
    return true;
}
