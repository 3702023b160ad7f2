/*
 * Uses GEOS to find overlapping boxes and the faces that paths enclose. For a face, the paths
 * become one set of lines, a union splits these where they cross, and polygonizing turns the
 * pieces into polygons, of which one is chosen and copied out as contours. All calls share the
 * context from `Geos`, and unique pointers own the results, while rings and member polygons are
 * only borrowed from their parents.
 */
#include "Arrangement.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <memory>

namespace host {
namespace {

constexpr std::size_t TreeNodeCapacity = 10;

/// Makes one point of those that differ only by rounding errors.
double OnFineGrid(double coordinate)
{
    constexpr double StepsPerMillimetre = 1e7;
    // Coordinates snap to the nearest step: 1.00000004 becomes 1, and 1.00000006 becomes
    // 1.0000001.
    return std::round(coordinate * StepsPerMillimetre) / StepsPerMillimetre;
}

GEOSContextHandle_t Geos()
{
    // Made on first use and kept until the program ends. It has no message handlers, so failures
    // show only in what the calls return.
    static const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(), GEOS_finish_r);
    return context.get();
}

struct Destroy
{
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(Geos(), geometry); }
    void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(Geos(), tree); }
};
using Geometry = std::unique_ptr<GEOSGeometry, Destroy>;

Geometry ToLines(std::span<const Path> paths)
{
    std::vector<GEOSGeometry*> lines;
    for (const Path& path : paths) {
        const auto size = static_cast<unsigned>(path.size());
        GEOSCoordSequence* points = GEOSCoordSeq_create_r(Geos(), size, 2);
        for (unsigned i = 0; i < size; ++i)
            GEOSCoordSeq_setXY_r(Geos(), points, i, OnFineGrid(path[i].x), OnFineGrid(path[i].y));
        // The line takes over the coordinate sequence. A path of one point makes no line and is
        // left out.
        if (GEOSGeometry* line = GEOSGeom_createLineString_r(Geos(), points))
            lines.push_back(line);
    }
    // The collection takes over the lines but not the array, so the vector of raw pointers has
    // nothing to free.
    return Geometry(
        GEOSGeom_createCollection_r(Geos(), GEOS_MULTILINESTRING, lines.data(), static_cast<unsigned>(lines.size())));
}

KOVMathRegion2D::Contour ToContour(const GEOSGeometry* ring)
{
    const GEOSCoordSequence* points = GEOSGeom_getCoordSeq_r(Geos(), ring);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(Geos(), points, &size);
    // GEOS rings repeat their first point at the end and contours do not: a square comes with five
    // points and keeps four. The check stops an empty ring from wrapping around to a huge size.
    KOVMathRegion2D::Contour contour(size > 0 ? size - 1 : 0);
    for (unsigned i = 0; i < contour.size(); ++i)
        GEOSCoordSeq_getXY_r(Geos(), points, i, &contour[i].x, &contour[i].y);
    return contour;
}

double AreaOf(const GEOSGeometry* polygon)
{
    double area = 0;
    GEOSArea_r(Geos(), polygon, &area);
    return area;
}

PlaneFace ToFace(const GEOSGeometry* polygon)
{
    // The outer contour comes first, then the holes.
    PlaneFace face{.region{{ToContour(GEOSGetExteriorRing_r(Geos(), polygon))}}, .area = AreaOf(polygon)};
    for (int i = 0; i < GEOSGetNumInteriorRings_r(Geos(), polygon); ++i)
        face.region.contours.push_back(ToContour(GEOSGetInteriorRingN_r(Geos(), polygon, i)));
    // The length covers the rings of the holes too.
    GEOSLength_r(Geos(), polygon, &face.perimeter);
    return face;
}

bool Holds(const GEOSGeometry* polygon, KOVMathPoint2D point)
{
    KOVMathBox2D box;
    GEOSGeom_getExtent_r(Geos(), polygon, &box.min.x, &box.min.y, &box.max.x, &box.max.y);
    // The cheap box test comes first, so contours are built only for polygons that may hold the
    // point.
    return box.Contains(point) && ToFace(polygon).region.Contains(point);
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> OverlappingPairs(std::span<const KOVMathBox2D> boxes)
{
    std::vector<Geometry> rectangles;
    // Sized in advance, because the tree keeps the addresses of these elements and growth would
    // move them.
    std::vector<std::size_t> positions(boxes.size());
    const std::unique_ptr<GEOSSTRtree, Destroy> tree(GEOSSTRtree_create_r(Geos(), TreeNodeCapacity));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        positions[i] = i;
        rectangles.emplace_back(
            GEOSGeom_createRectangle_r(Geos(), boxes[i].min.x, boxes[i].min.y, boxes[i].max.x, boxes[i].max.y));
        GEOSSTRtree_insert_r(Geos(), tree.get(), rectangles[i].get(), &positions[i]);
    }

    struct Query
    {
        std::size_t position = 0;
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
    } query;
    // A C callback cannot capture, so the running query comes in through `data`.
    const GEOSQueryCallback collect = [](void* item, void* data) {
        Query& running = *static_cast<Query*>(data);
        // Taking only later positions drops the box itself and the mirrored pair: if 1 and 3
        // overlap, the query for 1 reports them and the query for 3 does not.
        if (const std::size_t other = *static_cast<std::size_t*>(item); other > running.position)
            running.pairs.emplace_back(running.position, other);
    };
    // Queries start only after the last insertion, as the first one builds the tree and closes it
    // to new items.
    for (; query.position < boxes.size(); ++query.position)
        GEOSSTRtree_query_r(Geos(), tree.get(), rectangles[query.position].get(), collect, &query);
    return std::move(query.pairs);
}

std::optional<PlaneFace> FindFace(std::span<const Path> paths, std::optional<KOVMathPoint2D> point)
{
    const Geometry lines = ToLines(paths);
    // Polygonizing needs lines that meet only at their ends, which the union provides; it also
    // merges stretches that coincide. A null result is passed down to the check below.
    const Geometry edges(lines ? GEOSUnaryUnion_r(Geos(), lines.get()) : nullptr);
    const GEOSGeometry* input = edges.get();
    const Geometry polygons(input ? GEOSPolygonize_r(Geos(), &input, 1) : nullptr);
    if (!polygons)
        return std::nullopt;

    // Borrowed from `polygons`, so the face must be copied out before that is destroyed.
    const GEOSGeometry* best = nullptr;
    for (int i = 0; i < GEOSGetNumGeometries_r(Geos(), polygons.get()); ++i) {
        const GEOSGeometry* polygon = GEOSGetGeometryN_r(Geos(), polygons.get(), i);
        if ((!point || Holds(polygon, *point)) && (!best || AreaOf(polygon) > AreaOf(best)))
            best = polygon;
    }
    return best ? std::optional(ToFace(best)) : std::nullopt;
}

} // namespace host
