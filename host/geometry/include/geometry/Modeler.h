#pragma once

#include "geometry/Curve.h"
#include "system/Object.h"

#include <vector>

class KOVGeoFactory;
KOV_HANDLE(KOVGeometry);
KOV_HANDLE(KOVSurface);
KOV_HANDLE(KOVPlane);
KOV_HANDLE(KOVPCurve);
KOV_HANDLE(KOVCurve2D);
KOV_HANDLE(KOVPoint);
KOV_HANDLE(KOVPointOnSurface);

/// The type codes that KOVGeometry::IsATypeOf answers.
enum class KOVGeometryType : int
{
    Plane = 0x6090004
};

/// An object of a geometric container, which owns it until it is removed or the container is closed.
class KOVGeometry : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVGeometry, KOVBaseUnknown);

    /// Null once the container is closed.
    KOVGeoFactory* GetContainer() const;
    virtual bool IsATypeOf(KOVGeometryType type) const = 0;

protected:
    explicit KOVGeometry(KOVGeoFactory& container);

private:
    KOVWeak<KOVGeoFactory> _container;
};

class KOVSurface : public KOVGeometry
{
    KOV_HOST_CLASS(KOVSurface, KOVGeometry);

    using KOVGeometry::KOVGeometry;
};

/// A plane in space; its coordinates (u, v) are those of its two directions.
class KOVPlane : public KOVSurface
{
    KOV_HOST_CLASS(KOVPlane, KOVSurface);

    KOVPlane(KOVGeoFactory& container, const KOVMathPlane& plane) : KOVSurface(container), _plane(plane) {}

    const KOVMathPlane& GetPlane() const { return _plane; }
    bool IsATypeOf(KOVGeometryType type) const override { return type == KOVGeometryType::Plane; }

private:
    KOVMathPlane _plane;
};

/// A curve drawn on a plane, in the plane's coordinates.
class KOVPCurve : public KOVGeometry
{
    KOV_HOST_CLASS(KOVPCurve, KOVGeometry);

    KOVPCurve(KOVGeoFactory& container, KOVPlane_var support, KOVMathCurve2D curve)
        : KOVGeometry(container), _support(std::move(support)), _curve(std::move(curve))
    {}

    const KOVPlane_var& GetSurface() const { return _support; }
    const KOVMathCurve2D& GetCurve() const { return _curve; }
    bool IsATypeOf(KOVGeometryType) const override { return false; }

private:
    KOVPlane_var _support;
    KOVMathCurve2D _curve;
};

/// A segment or a circle arc of a container, in the coordinates of the view that it is meant for.
class KOVCurve2D : public KOVGeometry
{
    KOV_HOST_CLASS(KOVCurve2D, KOVGeometry);

    KOVCurve2D(KOVGeoFactory& container, KOVMathCurve2D curve) : KOVGeometry(container), _curve(std::move(curve)) {}

    const KOVMathCurve2D& GetCurve() const { return _curve; }
    bool IsATypeOf(KOVGeometryType) const override { return false; }

private:
    KOVMathCurve2D _curve;
};

/// A point in space: of a 3D model, or of a geometric container.
class KOVPoint : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVPoint);

    virtual KOVMathPoint GetModelPosition() const = 0;
};

/// A point of a container, on a plane, known by its surface parameters.
class KOVPointOnSurface : public KOVGeometry, public KOVPoint
{
    KOV_HOST_CLASS(KOVPointOnSurface, KOVGeometry);

    KOVPointOnSurface(KOVGeoFactory& container, KOVPlane_var support, KOVMathPoint2D parameters)
        : KOVGeometry(container), _support(std::move(support)), _parameters(parameters)
    {}

    const KOVPlane_var& GetSurface() const { return _support; }
    /// Its (u, v) on the surface.
    KOVMathPoint2D GetParameters() const { return _parameters; }
    KOVMathPoint GetModelPosition() const override
    {
        return _support ? _support->GetPlane().EvalPoint(_parameters) : KOVMathPoint();
    }
    bool IsATypeOf(KOVGeometryType) const override { return false; }

private:
    KOVPlane_var _support;
    KOVMathPoint2D _parameters;
};

/// A stretch of a curve's parameter.
struct KOVCrvLimits
{
    double low = 0;
    double high = 0;
};

/// A root container of geometry and the factory of what it holds.
class KOVGeoFactory : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVGeoFactory, KOVBaseUnknown);

    explicit KOVGeoFactory(double tolerance) : _tolerance(tolerance) {}

    double GetTolerance() const { return _tolerance; }
    /// Empty once the container is closed.
    KOVPlane_var CreatePlane(const KOVMathPlane& plane);
    KOVPCurve_var CreatePCurve(const KOVPlane_var& support, const KOVMathCurve2D& curve);
    KOVPointOnSurface_var CreatePoint(const KOVPlane_var& support, KOVMathPoint2D parameters);
    /// These raise a KOVError for what is not finite or has no extent: two points that coincide, a radius that is not
    /// positive, angles that are the same.
    KOVCurve2D_var CreateSegment2D(KOVMathPoint2D start, KOVMathPoint2D end);
    /// Counter-clockwise from the start angle to the end angle, in radians.
    KOVCurve2D_var CreateArc2D(double radius, KOVMathPoint2D centre, double startAngle, double endAngle);
    /// Ignores what it does not hold.
    void Remove(const KOVGeometry* object);
    int GetObjectCount() const { return static_cast<int>(_objects.size()); }
    /// Lets go of all it holds; it makes nothing more.
    void Close();

private:
    template <class T>
    KOVHandle<T> Hold(KOVHandle<T> object);

    double _tolerance;
    bool _closed = false;
    std::vector<KOVGeometry_var> _objects;
};

/// A container made by the factory of that class name, the only one being "KOVGeoFactory"; empty for another. The
/// host keeps no files of geometry: the file must be null.
KOVHandle<KOVGeoFactory> QUNCreateRootContainer(const char* file, const char* factoryClass, double tolerance);

/// Where an edge, seen in its plane, and a target, seen in its own, meet in space, brought onto a third plane: the edge
/// swept along its plane's normal meets the target swept along its own. Curves come in the third plane's coordinates,
/// points by their (u, v). A line edge with a point or a line target is exact; anything else is sampled within 0.01.
class KOVCombiViewPCrv : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVCombiViewPCrv, KOVBaseUnknown);

    /// Computes at once.
    KOVCombiViewPCrv(KOVGeoFactory& factory, KOVPCurve_var edge, KOVGeometry_var target, KOVPlane_var edgePlane,
                     KOVPlane_var targetPlane, KOVPlane_var resultPlane);

    /// Bounds the edge's parameter from here on, beyond its own ends if asked; the curve must be the edge.
    KOVResult SetLimits(const KOVCrvLimits& limits, const KOVPCurve* curve);
    /// Computes anew.
    void Run();

    void BeginningCurve() { _nextCurve = 0; }
    /// False past the last; GetPCurve then gives the curve reached.
    bool NextCurve() { return ++_nextCurve <= static_cast<int>(_curves.size()); }
    KOVPCurve_var GetPCurve() const;
    void BeginningPoint() { _nextPoint = 0; }
    bool NextPoint() { return ++_nextPoint <= static_cast<int>(_points.size()); }
    KOVPointOnSurface_var GetPoint() const;

    /// Removes from the container what it made.
    void Remove();

private:
    KOVWeak<KOVGeoFactory> _factory;
    KOVPCurve_var _edge;
    KOVGeometry_var _target;
    KOVPlane_var _edgePlane;
    KOVPlane_var _targetPlane;
    KOVPlane_var _resultPlane;
    std::optional<KOVCrvLimits> _limits;
    std::vector<KOVPCurve_var> _curves;
    std::vector<KOVPointOnSurface_var> _points;
    int _nextCurve = 0;
    int _nextPoint = 0;
};

/// Empty for a missing argument, or when the edge's and the target's planes are parallel.
KOVHandle<KOVCombiViewPCrv> CreateCombiViewPCrv(KOVGeoFactory* factory, const KOVPCurve* edge, KOVGeometry* target,
                                                KOVPlane* edgePlane, KOVPlane* targetPlane, KOVPlane* resultPlane,
                                                int skill = 0);

/// The pure geometry behind KOVCombiViewPCrv, planes given with unit directions.
struct KOVCombinedViews
{
    std::vector<KOVMathCurve2D> curves;
    std::vector<KOVMathPoint2D> points;
};
/// A line edge with limits is taken over them, beyond its own ends.
KOVCombinedViews KOVCombineViews(const KOVMathCurve2D& edge, const KOVMathPlane& edgePlane,
                                 const std::optional<KOVCrvLimits>& edgeLimits,
                                 const std::variant<KOVMathCurve2D, KOVMathPoint2D>& target,
                                 const KOVMathPlane& targetPlane, const KOVMathPlane& resultPlane);
