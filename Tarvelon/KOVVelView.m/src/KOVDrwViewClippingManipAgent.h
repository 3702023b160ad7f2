#pragma once

#include "drawing/Handles.h"
#include "drawing/Views.h"

/// Shows the polygon that clips a view, with a "Move" handle that drags all of it and a "Scale" handle on each vertex;
/// a four-point polygon stays a rectangle. Each drag is written into the view when it ends.
class KOVDrwViewClippingManipAgent : public KOV2DManipulatorAgent
{
    KOV_CLASS(KOVDrwViewClippingManipAgent, KOV2DManipulatorAgent);

    /// Handle mode 1 makes the handles. With live update, every redraw also writes the polygon into the view.
    KOVDrwViewClippingManipAgent(KOVBaseUnknown* view, int handleMode, bool liveUpdate);
    ~KOVDrwViewClippingManipAgent() override;

    /// The handle callbacks, which other agents of a view's polygon may take too.
    void BeginDrag(KOVCommand* sender, KOVNotification* notification, void*);
    void DragMove(KOVCommand* sender, KOVNotification* notification, void*);
    void DragVertex(KOVCommand* sender, KOVNotification* notification, void*);
    void EndDrag(KOVCommand* sender, KOVNotification* notification, void*);

    /// Where the pointer of a handle's notification is on the sheet; nothing without an indication or an active
    /// view.
    static std::optional<KOVMathPoint2D> HandlePoint(KOVCommand& handle, KOVNotification* notification);

private:
    using Polygon = std::vector<KOVMathPoint2D>;

    /// On the sheet. A view that is not framed, or whose points can't be read, gives none.
    static Polygon ReadPolygon(const KOVIView_var& view, const KOVDrwCoordConverter& converter);
    static void WritePolygon(const KOVIView_var& view, const KOVDrwCoordConverter& converter, const Polygon& polygon);
    void BuildHandles(int mode);
    void WatchMakeup();
    void UnwatchMakeup();
    void MakeupChanged(KOVNotification*, void*);
    void ReadBoth();
    void RedrawPolygon();

    KOVIView_var View() const { return GetElement(); }
    int Count() const { return static_cast<int>(_working.size()); }

    KOVDrwHandle* _moveHandle = nullptr;
    std::vector<KOVDrwHandle*> _scaleHandles;
    Polygon _start;
    KOVMathPoint2D _dragStart;
    Polygon _working;
    int _draggedVertex = -1;
    bool _liveUpdate = false;
    KOVDrwCoordConverter _converter;
    KOVWeak<KOVViewer> _viewer;
    KOVBaseUnknown_var _watchedMakeup;
};
