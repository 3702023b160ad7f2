#include "KOVDrwViewClippingManipAgent.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "drawing/ViewFraming.h"
#include "system/Error.h"

namespace {

constexpr const char* makeUpKeys[] = {"X", "Y", "Angle", "Scale"};
constexpr const char* moveName = "Move";
constexpr const char* scalePrefix = "Scale";

/// What a handle of this agent is named, by its vertex.
KOVString ScaleName(int vertex)
{
    return scalePrefix + std::to_string(vertex);
}

/// The outline is drawn just below the previews.
constexpr KOVGraphicAttributeSet outline{KOVColors::Preview, KOVLineType::SmallDotted, KOVThickness::Thin,
                                         KOVPriority::Preview - 1};

/// A projection that the host's geometry refuses leaves the vertex as it is.
void ProjectOnto(KOVMathPoint2D& vertex, KOVMathPoint2D through, KOVMathPoint2D point)
{
    try {
        const KOVMathVector2D along = through - vertex;
        if (along.IsZero())
            throw KOVError("a side of the polygon has no length");
        vertex = KOVMathLine2D::Through(vertex, through).Project(point);
    } catch (const KOVError&) {
    }
}

} // namespace

KOVDrwViewClippingManipAgent::KOVDrwViewClippingManipAgent(KOVBaseUnknown* view, int handleMode, bool liveUpdate)
    : KOV2DManipulatorAgent(view), _liveUpdate(liveUpdate)
{
    KOVViewer* viewer = KOVPemViewerToolbox::GetCurrentViewer();
    if (!viewer || !view)
        return;
    _viewer = viewer;
    _converter = KOVDrwCoordConverter(View());
    ReadBoth();
    BuildHandles(handleMode);
}

KOVDrwViewClippingManipAgent::~KOVDrwViewClippingManipAgent()
{
    DeleteAllManipulators();
    UnwatchMakeup();
}

std::optional<KOVMathPoint2D> KOVDrwViewClippingManipAgent::HandlePoint(KOVCommand& handle,
                                                                        KOVNotification* notification)
{
    const KOVHandle<KOV2DIndication> indication = handle.SendObject<KOV2DIndication>(notification);
    const KOVIView_var active = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!indication || !active)
        return std::nullopt;
    return KOVDrwCoordConverter(active).ViewToSheet(indication->Get2DPoint());
}

KOVDrwViewClippingManipAgent::Polygon KOVDrwViewClippingManipAgent::ReadPolygon(const KOVIView_var& view,
                                                                                const KOVDrwCoordConverter& converter)
{
    const KOVIDftFramingDefinition_var framing = view;
    bool framed = false;
    int count = 0;
    KOVIDftFramingDefinition::Kind kind{};
    if (!framing || Failed(framing->GetDescription(framed, count, kind)) || !framed || count < 3)
        return {};
    std::vector<double> coordinates(2 * static_cast<std::size_t>(count));
    // A failed read leaves no polygon at all, rather than a count without points.
    if (Failed(framing->GetPoints(count, coordinates.data())))
        return {};
    Polygon polygon;
    for (int i = 0; i < count; ++i)
        polygon.push_back(converter.ViewToSheet(KOVMathPoint2D{coordinates[2 * i], coordinates[2 * i + 1]}));
    return polygon;
}

void KOVDrwViewClippingManipAgent::WritePolygon(const KOVIView_var& view, const KOVDrwCoordConverter& converter,
                                                const Polygon& polygon)
{
    const KOVIDftFramingDefinition_var framing = view;
    bool framed = false;
    int count = 0;
    KOVIDftFramingDefinition::Kind kind{};
    if (!framing || Failed(framing->GetDescription(framed, count, kind)) || !framed || polygon.size() < 3)
        return;
    std::vector<double> coordinates;
    for (const KOVMathPoint2D point : polygon) {
        const KOVMathPoint2D inView = converter.SheetToView(point);
        coordinates.push_back(inView.x);
        coordinates.push_back(inView.y);
    }
    framing->SetPoints(static_cast<int>(polygon.size()), coordinates.data());
}

void KOVDrwViewClippingManipAgent::ReadBoth()
{
    _start = ReadPolygon(View(), _converter);
    _working = ReadPolygon(View(), _converter);
}

void KOVDrwViewClippingManipAgent::BuildHandles(int mode)
{
    using Style = KOVManipulator::ManipulationStyle;
    const auto listen = [this](KOVDrwHandle* handle,
                               void (KOVDrwViewClippingManipAgent::*drag)(KOVCommand*, KOVNotification*, void*)) {
        AddAnalyseNotificationCB(handle, KOVManipulator::GetKOVActivate(), &KOVManipulatorAgent::DoNothingCB);
        AddAnalyseNotificationCB(handle, KOVManipulator::GetKOVBeginManipulate(),
                                 &KOVDrwViewClippingManipAgent::BeginDrag);
        if (drag)
            AddAnalyseNotificationCB(handle, KOVManipulate::ClassName(), drag);
        AddAnalyseNotificationCB(handle, KOVManipulator::GetKOVEndManipulate(), &KOVDrwViewClippingManipAgent::EndDrag);
        AddManipulator(handle, 1);
    };
    if (mode == 1) {
        _moveHandle = new KOVDrwHandle(this, moveName, Style::Fixed);
        _moveHandle->SetNewHandleRepresentation(KOVMake<KOV2DCustomRep>());
        listen(_moveHandle, &KOVDrwViewClippingManipAgent::DragMove);
    }
    _scaleHandles.clear();
    if (mode == 1) {
        for (int i = 0; i < Count(); ++i)
            _scaleHandles.push_back(new KOVDrwHandle(this, ScaleName(i), Style::FreeTranslation,
                                                     KOVDrwHandleType::Square, KOVDrwHandleAnchor::Center));
    }
    for (KOVDrwHandle* handle : _scaleHandles)
        listen(handle, mode == 1 ? &KOVDrwViewClippingManipAgent::DragVertex : nullptr);
    WatchMakeup();
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::WatchMakeup()
{
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(View());
    const KOVISpecAttrAccess_var attributes = makeUp;
    const KOVISpecEvents_var events = makeUp;
    if (!attributes || !events)
        return;
    _watchedMakeup = makeUp;
    for (const char* key : makeUpKeys) {
        if (!attributes->GetAttrKey(key))
            continue;
        const KOVISpecEvents::ChangeEvents changes = events->GetChangeEvents(key);
        for (const KOVString& event : {changes.before, changes.after}) {
            events->GetCallbackManager().AddCallback(
                this, event, [this](KOVNotification* notification, void* data) { MakeupChanged(notification, data); });
        }
    }
}

void KOVDrwViewClippingManipAgent::UnwatchMakeup()
{
    if (const KOVISpecEvents_var events = std::exchange(_watchedMakeup, {}))
        events->GetCallbackManager().RemoveCallbacks(this);
}

void KOVDrwViewClippingManipAgent::MakeupChanged(KOVNotification*, void*)
{
    _converter = KOVDrwCoordConverter(View());
    ReadBoth();
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::BeginDrag(KOVCommand* sender, KOVNotification* notification, void*)
{
    auto* handle = KOVSysDynamicCast<KOVDrwHandle>(sender);
    if (!handle || Count() < 3)
        return;
    _draggedVertex = -1;
    for (int i = 0; i < static_cast<int>(_scaleHandles.size()); ++i) {
        if (handle->GetName() == ScaleName(i)) {
            _draggedVertex = i;
            break;
        }
    }
    ReadBoth();
    _dragStart = HandlePoint(*handle, notification).value_or(_dragStart);
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::DragMove(KOVCommand* sender, KOVNotification* notification, void*)
{
    auto* handle = KOVSysDynamicCast<KOVDrwHandle>(sender);
    if (!handle || handle->GetName() != moveName || _start.size() != _working.size())
        return;
    const std::optional<KOVMathPoint2D> point = HandlePoint(*handle, notification);
    if (!point)
        return;
    const KOVMathVector2D offset = *point - _dragStart;
    for (std::size_t i = 0; i < _working.size(); ++i)
        _working[i] = _start[i] + offset;
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::DragVertex(KOVCommand* sender, KOVNotification* notification, void*)
{
    const int k = _draggedVertex;
    auto* handle = KOVSysDynamicCast<KOVDrwHandle>(sender);
    if (k < 0 || k >= Count() || !handle)
        return;
    const std::optional<KOVMathPoint2D> point = HandlePoint(*handle, notification);
    if (!point)
        return;
    _working[k] = *point;
    if (Count() == 4) {
        const int next = (k + 1) % 4;
        const int opposite = (k + 2) % 4;
        const int previous = (k + 3) % 4;
        ProjectOnto(_working[next], _working[opposite], *point);
        ProjectOnto(_working[previous], _working[opposite], *point);
    }
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::EndDrag(KOVCommand*, KOVNotification*, void*)
{
    if (Count() < 3)
        return;
    WritePolygon(View(), _converter, _working);
    KOVRokVisuEventsToolbox::DispatchModify(View());
    RedrawPolygon();
}

void KOVDrwViewClippingManipAgent::RedrawPolygon()
{
    if (Count() <= 2)
        return;
    if (_moveHandle) {
        const auto bag = KOVMake<KOV2DBagRep>();
        for (int i = 0; i < Count(); ++i)
            bag->AddChild(KOVMake<KOV2DLineRep>(_working[i], _working[(i + 1) % Count()], outline));
        _moveHandle->SetNewHandleRepresentation(bag);
    }
    const KOVMathVector2D u = _working[1] - _working[0];
    const KOVMathVector2D v = _working[Count() - 1] - _working[0];
    for (int i = 0; i < static_cast<int>(_scaleHandles.size()) && i < Count(); ++i)
        _scaleHandles[i]->SetAxis({_working[i], u, v});
    if (_liveUpdate) {
        WritePolygon(View(), _converter, _working);
        KOVRokVisuEventsToolbox::DispatchModify(View());
    }
    UpdateManipulators();
}
