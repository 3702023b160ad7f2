/*
 * Turns selections into the subject of a dimension and derives other subjects from it. Of reads
 * the shapes, Current reads them again after the model has changed, and Unbroken works out how
 * they would lie without view breaks. As is the gate for a change of type or orientation: it fills
 * in the definition and returns it only if it can be measured. AsBest, Inverted and
 * PossibleRepresentations all go through it. The methods work on copies, apart from Append, and
 * links and supports must stay in step, index by index.
 */
#include "dimensions/Subject.h"

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/Generated.h"
#include "drawing/GenerativeView.h"
#include "system/Environment.h"
#include "system/Error.h"

#include <algorithm>

namespace host::dimensions {
namespace {

using Mode = KOVDrwDimMeasuringMode;
using Representation = KOVDrwDimRepresentationMode;

std::optional<Support> ShapeOf(const KOVBaseUnknown_var& element)
{
    // A point is its own pick, and a curve starts with its middle as the pick until the selection
    // supplies a better one. A thread diameter is read only for a straight generated line.
    const KOVAnn2DGeometry geometry = KOVAnn2DGeometry::Of(element);
    if (geometry.point)
        return Support{*geometry.point, *geometry.point};
    if (geometry.curve) {
        Support support{*geometry.curve, geometry.curve->MidPoint()};
        if (const KOVIDrawItem_var item = element; item && geometry.curve->As<KOVMathSegment2D>())
            support.threadDiameter = item->GetThreadDiameter();
        return support;
    }
    return std::nullopt;
}

/// `kept` stands for a reference line that is gone.
std::optional<Direction> ImposedDirection(const KOVDimOrientation& orientation, std::optional<Direction> kept)
{
    if (orientation.measuringMode == Mode::Horizontal)
        return Direction(1, 0);
    if (orientation.measuringMode == Mode::Vertical)
        return Direction(0, 1);
    if (orientation.measuringMode != Mode::UserDefined)
        return std::nullopt;

    const std::optional<KOVMathLine2D> line = KOVAnn2DGeometry::Of(orientation.reference).AsLine();
    // A reference was given but is no line any more, so the direction it last led to is kept.
    // Without this the angle would be applied to the default direction and the dimension would
    // turn.
    if (orientation.reference && !line && kept)
        return kept;
    // The angle is in degrees and counts from the reference: a line along (1, 0) with an angle of
    // 90 gives (0, 1).
    return (line ? line->direction : Direction()).Rotated(KOVToRadians(orientation.angle));
}

Representation RepresentationOf(Mode mode)
{
    switch (mode) {
    case Mode::Horizontal:
        return Representation::Horizontal;
    case Mode::Vertical:
        return Representation::Vertical;
    case Mode::TrueLength:
        return Representation::Isometric;
    // Modes that fix neither an axis nor the true length are drawn as Linear.
    default:
        return Representation::Linear;
    }
}

} // namespace

Subject Subject::Of(const std::vector<const KOVAnnSelection*>& selections, bool associative)
{
    Subject subject;
    for (const KOVAnnSelection* selection : selections) {
        if (!selection)
            continue;
        std::optional<Support> support = ShapeOf(selection->GetGeometry());
        if (!support)
            throw KOVError("Error_DimNoGeometry", "Dimension");
        support->pick = selection->GetAmbiguityPoint().value_or(support->pick);
        support->onOutline = selection->GetInfo() == KOVAnnInfo::OnCurve;

        const KOVAnnType type = selection->GetType();
        // A sketched element is always followed, a linked one only on request. For the rest
        // Current keeps the shape that was read here.
        subject.links.push_back(
            {selection->GetGeometry(), type == KOVAnnType::Sketched || (associative && type == KOVAnnType::Linked)});
        subject.definition.supports.push_back(std::move(*support));
    }
    return subject;
}

void Subject::Append(const Subject& source, size_t index)
{
    // Link and support are added together because the other methods pair them by index.
    links.push_back(source.links[index]);
    definition.supports.push_back(source.definition.supports[index]);
}

Subject Subject::Current() const
{
    Subject current = *this;
    for (size_t i = 0; i < links.size(); ++i) {
        // A link that doesn't follow, or an element without a shape, leaves the support as it was
        // last seen.
        std::optional<Support> now = links[i].follows ? ShapeOf(links[i].element) : std::nullopt;
        if (!now)
            continue;

        Support& support = current.definition.supports[i];
        if (links[i].endOnly) {
            // The old pick is carried over to the fresh shape first, because PickedEnd uses it to
            // tell which end is meant.
            now->pick = support.pick;
            support.shape = now->PickedEnd();
        } else {
            // The pick travels with the shape, and this has to come before the shape is replaced,
            // as the old origin is needed. If the origin goes from (0, 0) to (5, 0), a pick at (2,
            // 1) becomes (7, 1).
            support.pick += now->Origin() - support.Origin();
            support.shape = std::move(now->shape);
        }
    }
    // The reference line may have turned as well, so the direction is worked out anew.
    current.definition.direction = ImposedDirection(orientation, definition.direction);
    return current;
}

std::optional<Definition> Subject::Unbroken(const KOVIView_var& view) const
{
    // Breaks affect generated elements only, so a subject without one is answered at once.
    if (std::ranges::none_of(links, [](const Link& link) { return bool(KOVIDrawItem_var(link.element)); }))
        return std::nullopt;

    const auto unbreak = [&](Point point) { return GetPointInUnbreakView(view, point).value_or(point); };
    Definition whole = definition;
    for (Support& support : whole.supports) {
        // Only a line is stretched by a break that runs through it; other shapes go with their origin.
        const Vector shift = unbreak(support.Origin()) - support.Origin();
        if (const Segment* line = support.As<Segment>()) {
            support.pick = unbreak(support.pick);
            // Both ends are moved separately, so the length can change: if the start stays and the
            // end shifts by 30, a line from 0 to 100 runs to 130.
            support.shape = Curve(Segment{unbreak(line->start), unbreak(line->end)});
        } else if (!shift.IsZero()) {
            support.pick += shift;
            std::visit([&](auto& shape) { shape = KOVMathTransformation2D::Translation(shift) * shape; },
                       support.shape);
        }
    }
    return whole == definition ? std::nullopt : std::optional(std::move(whole));
}

std::optional<Subject> Subject::As(KOVDrwDimType type, const KOVDimOrientation& wanted) const
{
    Subject result = *this;
    result.orientation = wanted;
    // Outside the curvilinear types the representation follows from the measuring mode, and the
    // one that was asked for is dropped.
    if (!IsCurvilinear(type))
        result.orientation.representation = RepresentationOf(wanted.measuringMode);

    Definition& changed = result.definition;
    changed.type = type;
    changed.representation = result.orientation.representation;
    changed.direction = ImposedDirection(wanted, definition.direction);

    // A curvilinear type needs a representation. Other types are fine without an imposed
    // direction, but with one they must be able to take it.
    const bool suits = IsCurvilinear(type) ? wanted.representation != Representation::None
                                           : !changed.direction || TakesDirection(type);
    // MeasureOf has the last word, so a subject that comes out of here has a measure.
    return suits && MeasureOf(changed) ? std::optional(std::move(result)) : std::nullopt;
}

std::optional<Subject> Subject::AsBest(KOVDrwDimType type, KOVDimOrientation wanted) const
{
    if (wanted.representation == Representation::None)
        wanted.representation = Representation::Linear;
    // Tried from the closest to the wish to the furthest from it, and the first that As accepts
    // wins. The Parallel entry makes a difference to curvilinear types only, since As turns the
    // representation of the others into Linear for OnElement.
    for (const KOVDimOrientation& orientation : {wanted,
                                                 {Mode::OnElement, wanted.representation, {}, 0},
                                                 {Mode::OnElement, Representation::Parallel, {}, 0},
                                                 {Mode::Horizontal, Representation::Horizontal, {}, 0}})
        if (std::optional<Subject> result = As(type, orientation))
            return result;
    return std::nullopt;
}

std::optional<Subject> Subject::Inverted() const
{
    // Only a measure along a curve, or a Length between two supports, has another part to change
    // to.
    if (!IsCurvilinear(definition.type) && !(definition.type == KOVDrwDimType::Length && links.size() == 2))
        return std::nullopt;
    Subject inverted = *this;
    inverted.definition.inverted = !definition.inverted;
    // The inverted definition still has to pass As, since the other part may have no measure.
    return inverted.As(definition.type, orientation);
}

Subject Subject::WithTwoSupports() const
{
    const Segment* line = definition.supports.front().As<Segment>();
    if (links.size() != 1 || !line)
        return *this;

    Subject split = *this;
    // The line pointer leads into this subject and not into the copy, so it outlives the
    // assignment. Each end becomes its own pick, so Current can find that end again: a line from
    // (0, 0) to (10, 0) gives points with picks at 0 and 10.
    split.definition.supports = {{line->start, line->start}, {line->end, line->end}};
    split.links.assign(2, {links[0].element, links[0].follows, true});
    return split;
}

std::vector<Representation> Subject::PossibleRepresentations() const
{
    std::vector<Representation> possible;
    // Other types have no choice, because As derives their representation from the measuring mode.
    if (!IsCurvilinear(definition.type))
        return possible;
    using enum KOVDrwDimRepresentationMode;
    for (const Representation representation : {Parallel, Offset, Linear, Horizontal, Vertical})
        if (As(definition.type, {Mode::OnElement, representation, {}, 0}))
            possible.push_back(representation);
    // Only the measure-mode variant of the commands has a name for it.
    if (KOVGetEnv("KOV_RUQ_LA") && As(definition.type, {Mode::TrueLength, Isometric, {}, 0}))
        possible.push_back(Isometric);
    return possible;
}

KOVDimOrientation OrientationOf(Mode mode, const KOVAnnDirection* direction)
{
    // Reference and angle mean something only for UserDefined; without a direction object they
    // stay empty and zero.
    if (mode != Mode::UserDefined || !direction)
        return {mode, Representation::Linear, {}, 0};
    return {mode, Representation::Linear, direction->GetReference(), direction->GetAngle()};
}

} // namespace host::dimensions
