/*
 * Names the geometry under the pointer and keeps a bounded list of element paths for the current
 * view. The agent turns each notification into a position and a type name, then signals the
 * change. The stack holds the newest path first and is shared by those who hold it at the same
 * time.
 */
#include "drawing/Recognition.h"

#include "drawing/Sketch.h"
#include "drawing/Views.h"

KOVString KOVGeomTypeName(const KOVAnn2DGeometry& geometry)
{
    // A quarter arc of radius 10 has ends about 14.1 apart, so it is open and becomes ArcCircle2D.
    const bool open = geometry.curve && geometry.curve->StartPoint().DistanceTo(geometry.curve->EndPoint()) >=
                                            GetDrwTolerance(KOVDrwTolerance::Length);
    switch (geometry.GetGeometryType()) {
    case KOVAnn2DType::Point:
        return "Point2D";
    case KOVAnn2DType::Line:
        return "Line2D";
    case KOVAnn2DType::Circle:
        return open ? "ArcCircle2D" : "Circle2D";
    case KOVAnn2DType::Ellipse:
        return open ? "ArcEllipse2D" : "Ellipse2D";
    case KOVAnn2DType::Curve:
        return "Curve2D";
    default:
        return {};
    }
}

KOVDrwGeomTypeAgent::KOVDrwGeomTypeAgent(const KOVString& id)
    : KOVPathElementAgent(id, PUXPoint2D::ClassName(),
                          AgentBehavior::Hover | AgentBehavior::Preview | AgentBehavior::NoUndo)
{
    AddElementType(PUXCurve2D::ClassName());
}

KOVBaseUnknown_var KOVDrwGeomTypeAgent::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    // Cleared first, so that a notification without a path leaves no stale position or name
    // behind.
    _position.reset();
    _type.clear();
    if (const Path path = KOVPathElementAgent::DecodeNotification(sender, notification)) {
        _position = KOVSysDynamicCast<KOVPointerNotification>(notification)->pointer.inSheet;
        _type = KOVGeomTypeName(KOVAnn2DGeometry::Of(path->Leaf()));
    }
    OnModify();
    return {};
}

KOVHandle<KOVDrwFarElementStack> KOVDrwFarElementStack::GetUniqueInstance()
{
    // The weak reference does not keep the stack alive: once its last holder lets go, the next
    // call starts an empty one.
    static KOVWeak<KOVDrwFarElementStack> instance;
    if (instance)
        return instance.Get();
    const auto stack = KOVMake<KOVDrwFarElementStack>();
    instance = stack.Get();
    return stack;
}

void KOVDrwFarElementStack::SetCurrentView(const KOVIView_var& view)
{
    // The exchange yields the former view, so setting the same view again keeps the paths.
    if (std::exchange(_view, view) != view)
        _paths.clear();
}

void KOVDrwFarElementStack::AddElementInFirstPos(const Path& path)
{
    const KOVBaseUnknown_var element = path ? path->FindElement(_type) : nullptr;
    if (!element || path->FindElement<KOVIView>() != _view)
        return;
    // An element already listed moves to the front instead of appearing twice, and the resize then
    // drops the oldest path beyond Capacity.
    std::erase_if(_paths, [&](const Path& earlier) { return earlier->FindElement(_type) == element; });
    _paths.insert(_paths.begin(), path);
    _paths.resize(std::min(_paths.size(), Capacity));
}

std::vector<KOVDrwFarElementStack::Path> KOVDrwFarElementStack::GetElements() const
{
    std::vector<Path> paths = _paths;
    // Dead paths are dropped from the copy; the stack itself stays as it is.
    std::erase_if(paths, [](const Path& path) { return !path->Leaf().IsAlive(); });
    return paths;
}
