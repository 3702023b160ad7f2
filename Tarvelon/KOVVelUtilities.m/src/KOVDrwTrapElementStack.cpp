/*
 * Collects pickable elements near the mouse by trying rectangles of different sizes.
 * FillAroundMouse first picks in the whole window, and narrows down only if that finds more than
 * the wanted maximum without passing the abandon limit. PickInTrap empties the set before each
 * attempt, so the set reflects the last rectangle tried.
 */
#include "KOVDrwTrapElementStack.h"

namespace {

constexpr int WantedMinimum = 10;
constexpr int WantedMaximum = 20;
/// A window with more elements than this, of any kind, is not searched.
constexpr int AbandonLimit = 1000;
constexpr int LeastHalfSize = 20;
constexpr int Rounds = 5;

/// The bisection of the trap's half size along one axis of the window.
struct Extent
{
    int window;
    double mouse;
    int low = LeastHalfSize;
    // Reads window, which must therefore stay declared before it.
    int high = window / 2;

    int HalfSize() const { return (low + high) / 2; }
    /// As near to the mouse as keeps the trap inside the window.
    int Centre() const
    {
        // With a window of 1280 and a half size of 330, a mouse at 1200 gives the centre 950 and a
        // mouse at 100 gives 330.
        return mouse + HalfSize() > window ? window - HalfSize()
                                           : static_cast<int>(std::max<double>(mouse, HalfSize()));
    }
};

} // namespace

KOVDrwTrapElementStack::KOVDrwTrapElementStack(KOVViewer* viewer) : _viewer(viewer)
{
    ReadWindowSize();
}

void KOVDrwTrapElementStack::ReadWindowSize()
{
    if (_viewer) {
        _windowWidth = _viewer->GetWidth();
        _windowHeight = _viewer->GetHeight();
    }
}

void KOVDrwTrapElementStack::SetCurrentView(const KOVIView_var& view)
{
    if (view && std::exchange(_view, view) != view)
        Empty();
}

int KOVDrwTrapElementStack::PickInTrap(int centreX, int centreY, int halfWidth, int halfHeight)
{
    Empty();
    if (!_viewer)
        return 0;
    const auto corner = [&](double side) {
        return _viewer->PixelToModel({centreX + side * halfWidth, centreY + side * halfHeight});
    };
    // Asking for one pick beyond the limit is enough to tell a full result from an overflowing
    // one.
    const KOVPickPathList picks =
        _viewer->PickInRectangle(KOVMathBox2D::Between(corner(-1), corner(1)), AbandonLimit + 1);
    if (picks.size() > AbandonLimit)
        return static_cast<int>(picks.size());

    for (const KOVPickPath& pick : picks) {
        const Path path = pick.Path();
        if (_view && path->FindElement<KOVIView>() == _view && path->FindElement(_type))
            AddElement(path);
        // Stops at the 21st element; the answer 21 means too many, not an exact count.
        if (GetSize() > WantedMaximum) {
            Empty();
            return WantedMaximum + 1;
        }
    }
    return GetSize();
}

void KOVDrwTrapElementStack::FillAroundMouse()
{
    Empty();
    if (!_view || !_viewer)
        return;
    const int inWindow = PickInTrap(_windowWidth / 2, _windowHeight / 2, _windowWidth / 2, _windowHeight / 2);
    if (inWindow > AbandonLimit || inWindow <= WantedMaximum)
        return;

    const KOVPixel mouse = _viewer->GetMousePosition();
    Extent x{_windowWidth, mouse.x};
    Extent y{_windowHeight, mouse.y};
    for (int round = 0; round < Rounds; ++round) {
        const int count = PickInTrap(x.Centre(), y.Centre(), x.HalfSize(), y.HalfSize());
        if (count >= WantedMinimum && count <= WantedMaximum)
            return;
        // Too many elements lower the upper bound, too few raise the lower one. For a width of
        // 1280 the half size starts at 330, then becomes 175 or 485. If five rounds miss the
        // range, the last attempt's result stays: empty, or fewer than 10 elements.
        for (Extent* extent : {&x, &y})
            (count > WantedMaximum ? extent->high : extent->low) = extent->HalfSize();
    }
}
