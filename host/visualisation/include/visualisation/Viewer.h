#pragma once

#include "system/Notification.h"
#include "visualisation/PathElement.h"
#include "visualisation/Representation.h"

#include <limits>
#include <unordered_map>

/// The representations that lead from a root of the scene to a primitive that was picked.
struct KOVPickPath
{
    std::vector<KOVHandle<KOVRep>> reps;
    /// Set by a pick with the pointer, not by one in a rectangle.
    std::optional<KOVRepHit> hit;
    /// Whether it lies in the overlay.
    bool isHandle = false;

    /// The model objects of the representations, and the hit as a `KOVGraphicElementIntersection`.
    KOVHandle<KOVPathElement> Path() const;
    /// These two are taken from the representation nearest to the primitive that has one.
    KOVBaseUnknown* Manipulator() const;
    int PickCode() const;
};
using KOVPickPathList = std::vector<KOVPickPath>;

/// A position in the viewer's window: pixels from its upper left corner.
struct KOVPixel
{
    double x = 0;
    double y = 0;
};

enum class KOVCursor : int
{
    Default = 0,
    Busy = 1,
    NoEntry = 14
};

/// A window on one sheet: it holds the scene, draws it, and finds what lies under the pointer. Model coordinates are
/// the sheet's.
class KOVViewer : public KOVCallbackManager
{
    KOV_HOST_CLASS(KOVViewer, KOVCallbackManager);

    enum class Layer
    {
        Model,
        /// Previews and handles. Only what has a manipulator is picked there.
        Overlay
    };

    /// How near to what is drawn the pointer must come, in millimetres of the sheet.
    static constexpr double Aperture = 1;

    /// The window first shows a sheet of 420 x 297.
    explicit KOVViewer(int width = 1280, int height = 1024);
    ~KOVViewer() override;

    void AddRep(const KOVHandle<KOVRep>& rep, Layer layer = Layer::Model);
    /// From whichever layer holds it.
    void RemoveRep(KOVRep* rep);
    /// The root of a layer, brought up to date.
    const KOV2DBagRep& GetLayer(Layer layer);
    /// `updater` is run before each pick or drawing, and at the end of each gesture, to rebuild what has changed.
    void SetSceneUpdater(std::function<void()> updater) { _updater = std::move(updater); }
    /// Rebuilds what has changed, as a window does when a gesture ends.
    void UpdateScene();
    /// `work` is run once, before the next pick, drawing or read of a layer, ahead of the updater; a gesture's end
    /// does not run it. What only someone looking at the scene would see, such as the handles of a large selection,
    /// is made then, and not at every gesture that changes it.
    void BeforeNextLook(std::function<void()> work) { _beforeLook.push_back(std::move(work)); }

    /// All within the aperture, best first: handles, points, curves and texts, then areas, each kind by distance. A
    /// part of an element, told by its pick code, comes once.
    KOVPickPathList Pick(KOVMathPoint2D sheetPoint);
    /// The model's elements that touch the rectangle, each once and oldest first. The search stops at `limit`.
    KOVPickPathList PickInRectangle(const KOVMathBox2D& sheetBox, size_t limit = std::numeric_limits<size_t>::max());

    void Draw(KOVRepPainter& painter);

    /// Every representation of a highlighted object is drawn highlighted. Objects are not kept alive.
    void Highlight(KOVBaseUnknown* object);
    void Unhighlight(const KOVBaseUnknown* object);
    bool IsHighlighted(const KOVBaseUnknown* object) const;

    KOVCursor GetCursor() const { return _cursor; }
    void SetCursor(KOVCursor cursor) { _cursor = cursor; }
    /// The frame tells the viewer of each pointer position, in sheet coordinates.
    void SetPointer(KOVMathPoint2D sheetPoint) { _pointer = sheetPoint; }
    KOVMathPoint2D GetPointer() const { return _pointer; }
    KOVPixel GetMousePosition() const { return ModelToPixel(_pointer); }

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    /// Centres the box in the window, as large as it fits. A box without extent is ignored.
    void Reframe(const KOVMathBox2D& sheetBox);
    KOVPixel ModelToPixel(KOVMathPoint2D sheetPoint) const;
    KOVMathPoint2D PixelToModel(KOVPixel pixel) const;

private:
    /// The work asked for by BeforeNextLook, then the updater.
    void Look();

    KOVHandle<KOV2DBagRep> _model;
    KOVHandle<KOV2DBagRep> _overlay;
    std::function<void()> _updater;
    std::vector<std::function<void()>> _beforeLook;
    std::unordered_map<const KOVBaseUnknown*, KOVWeak<KOVBaseUnknown>> _highlights;
    KOVCursor _cursor = KOVCursor::Default;
    KOVMathPoint2D _pointer;
    int _width;
    int _height;
    KOVMathPoint2D _centre;
    double _pixelsPerMillimetre = 1;
};
using KOV2DViewer = KOVViewer;
