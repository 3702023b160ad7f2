#include "annotations/Outline.h"

#include "drawing/Leader.h"

#include <algorithm>

namespace host {
namespace {

constexpr double ShoulderLength = 2;
constexpr std::array<KOVMathVector2D, 8> Compass{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

} // namespace

KOVMathCurve2D Outline::Curve() const
{
    if (round)
        return KOVMathArc2D{box.Centre(), box.Width() / 2};
    const auto corners = box.Corners();
    return KOVMathPolyline2D{{corners.begin(), corners.end()}, true};
}

std::array<KOVMathPoint2D, 8> Outline::Places() const
{
    std::array<KOVMathPoint2D, 8> places;
    std::transform(Compass.begin(), Compass.end(), places.begin(), [this](KOVMathVector2D way) {
        return placement * BorderTowards({way.x * box.Width(), way.y * box.Height()});
    });
    return places;
}

std::vector<KOVMathPoint2D> Outline::Departure(int anchor, KOVMathPoint2D end) const
{
    if (anchor >= 1 && anchor <= static_cast<int>(Compass.size()))
        return {Places()[static_cast<std::size_t>(anchor - 1)]};

    const KOVMathVector2D toEnd = placement.Inverse() * end - box.Centre();
    if (leaderStart != LeaderStart::Border) {
        const bool leftwards = toEnd.x < 0;
        const KOVMathPoint2D nearEnd{leftwards ? box.min.x : box.max.x, box.min.y};
        if (leaderStart == LeaderStart::LowerEnd)
            return {placement * nearEnd};
        return {placement * KOVMathPoint2D{leftwards ? box.max.x : box.min.x, box.min.y}, placement * nearEnd};
    }
    const bool beside = std::abs(toEnd.x) > box.Width() / 2 + ShoulderLength;
    if (round || anchor == KOVLeaderAnchor::Radial || !beside)
        return {placement * BorderTowards(toEnd)};

    const KOVMathVector2D outwards{toEnd.x < 0 ? -1. : 1., 0};
    const KOVMathPoint2D start = BorderTowards(outwards);
    return {placement * start, placement * (start + outwards * ShoulderLength)};
}

KOVMathPoint2D Outline::BorderTowards(KOVMathVector2D direction) const
{
    const KOVMathDirection2D unit = direction;
    if (round)
        return box.Centre() + unit * (box.Width() / 2);
    const auto reach = [](double side, double pace) {
        return pace == 0 ? std::numeric_limits<double>::infinity() : side / 2 / std::abs(pace);
    };
    return box.Centre() + unit * std::min(reach(box.Width(), unit.x), reach(box.Height(), unit.y));
}

} // namespace host
