/*
 * Works out which dimension types can be offered for a selection. GetTypeList() reduces the first
 * two supports of the subject to shapes, runs through a table of rules, and asks the subject
 * whether each matching type can be measured in the current orientation. SetMeasuringMode() sets
 * that orientation and so has to come before the query it should affect. The subject is built anew
 * from the selections at each query.
 */
#include "dimensions/Subject.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"

#include <algorithm>

using namespace host::dimensions;

namespace {

using Type = KOVDrwDimType;

// Each shape is a bit, so that a rule can name several at once. Nothing has a bit of its own,
// since zero would match no rule; as Anything leaves it out, rules for two elements do not match a
// single one.
enum Shape : unsigned
{
    Nothing = 0x1,
    APoint = 0x2,
    ALine = 0x4,
    ACircle = 0x8,
    AnArc = 0x10,
    AnotherCurve = 0x20,
    AnyRound = ACircle | AnArc,
    AnyCurved = AnyRound | AnotherCurve,
    Anything = APoint | ALine | AnyCurved,
};

// A lone line, for example, is offered a Length when it stands alone but a Distance in a system.
enum Use : unsigned
{
    Alone = 0x1,
    InSystem = 0x2,
    Always = Alone | InSystem,
};

/// The shapes match in either order. A type is offered when, besides, it can be measured on the elements.
/// No system takes the dimension of one circle, which then stands alone in any mode.
struct Rule
{
    unsigned first;
    unsigned second;
    Use use;
    Type type;
};

// The order here is the order of the list offered. The diameters have separate rows for circles
// and arcs so that a circle lists them before the radii and an arc after them.
constexpr Rule Rules[] = {
    {ALine, Nothing, Alone, Type::Length},
    {ALine, Nothing, InSystem, Type::Distance},
    {ALine, Nothing, Alone, Type::DiameterEdge},
    {ALine, Nothing, Alone, Type::RadiusEdge},
    {ACircle, Nothing, Always, Type::DiameterCenter},
    {ACircle, Nothing, Always, Type::DiameterTangent},
    {AnyRound, Nothing, Always, Type::RadiusCenter},
    {AnyRound, Nothing, Always, Type::RadiusTangent},
    {AnArc, Nothing, Always, Type::DiameterCenter},
    {AnArc, Nothing, Always, Type::DiameterTangent},
    {AnArc, Nothing, Always, Type::Fillet},
    {AnyRound, Nothing, Alone, Type::CircularLength},
    {AnotherCurve, Nothing, Alone, Type::CurvilinearLength},
    {AnotherCurve, Nothing, Alone, Type::Length},
    {AnyRound, AnyRound, Alone, Type::DistanceOffset},
    {Anything, Anything, Always, Type::Distance},
    {ALine, ALine, Always, Type::Angle},
    {ALine, ALine, Alone, Type::DiameterCylinder},
    {ALine, ALine, Alone, Type::RadiusCylinder},
    {ALine, ALine, Alone, Type::DiameterCone},
    {AnyCurved, Anything, Alone, Type::DistanceMin},
};

// An index past the end gives Nothing. An empty selection is thus Nothing twice, which no rule
// matches, and ends in an empty list.
Shape ShapeAt(const std::vector<Support>& supports, size_t index)
{
    if (index >= supports.size())
        return Nothing;
    const Support& support = supports[index];
    if (const Arc* arc = support.As<Arc>())
        return arc->IsFull() ? ACircle : AnArc;
    return support.AsPoint() ? APoint : support.As<Segment>() ? ALine : AnotherCurve;
}

bool IsOffered(const Subject& subject, Type type, const KOVDimOrientation& orientation)
{
    // The measuring mode chooses between the types of one line or circle; it never forbids two elements their
    // dimension.
    if (subject.links.size() == 2 || IsCurvilinear(type))
        return subject.AsBest(type, orientation).has_value();
    // The edge types are dimensions of a straight line, so they are offered wherever its length
    // can be measured.
    if (type == Type::DiameterEdge || type == Type::RadiusEdge)
        return subject.As(Type::Length, orientation).has_value();
    return subject.As(type, orientation).has_value();
}

} // namespace

// Without a line the reference is null and only the angle is given.
KOVAnnDirection::KOVAnnDirection(const KOVAnnSelection* line, double degrees)
    : _reference(line ? line->GetGeometry() : nullptr), _degrees(degrees)
{}

// Holds pointers only: the selections must outlive the expert, which reads them at each query.
KOVAnnDecisionExpert::KOVAnnDecisionExpert(std::vector<const KOVAnnSelection*> selections)
    : _selections(std::move(selections))
{}

bool KOVAnnDecisionExpert::SetMeasuringMode(KOVDrwDimMeasuringMode mode, const KOVAnnDirection* direction)
{
    // A user-defined mode needs a direction. Without one the call fails and the earlier
    // orientation stays in force.
    if (mode == KOVDrwDimMeasuringMode::UserDefined && !direction)
        return false;
    _orientation = OrientationOf(mode, direction);
    return true;
}

KOVAnnDecisionExpert::TypeList KOVAnnDecisionExpert::GetTypeList() const
{
    const Subject subject = Subject::Of(_selections);
    const Shape first = ShapeAt(subject.definition.supports, 0);
    const Shape second = ShapeAt(subject.definition.supports, 1);

    TypeList list;
    for (const Rule& rule : Rules) {
        // Tried both ways round, so a point and a circle match the DistanceMin row whichever was
        // selected first.
        const bool matches =
            ((rule.first & first) && (rule.second & second)) || ((rule.first & second) && (rule.second & first));
        if (matches && (rule.use & (IsSystemMode(_mode) ? InSystem : Alone)) &&
            IsOffered(subject, rule.type, _orientation))
            list.types.push_back(rule.type);
    }
    if (!list.types.empty())
        list.proposed = 1;
    return list;
}

std::vector<KOVDrwDimRepresentationMode> KOVAnnDecisionExpert::CurvilinearPossibleReps() const
{
    Subject subject = Subject::Of(_selections);
    if (subject.links.size() != 1)
        return {};
    // The type is set on the local subject before it is asked, so the answer is for the
    // curvilinear dimension: circular for circles and arcs, curvilinear for other shapes. Anything
    // but a single link has been answered with an empty list.
    subject.definition.type =
        ShapeAt(subject.definition.supports, 0) & AnyRound ? Type::CircularLength : Type::CurvilinearLength;
    return subject.PossibleRepresentations();
}
