/*
 * Groups dimensions into chained, stacked or cumulated systems, adds members to them and moves
 * their lines together. The members are the system's children, and the base is worked out from
 * them again on each call. AddDimension joins a support of an existing member, given by Start, to
 * the picked one, has the result measured the way the base is, and lets Arrange place the line.
 * Move shifts the lines of angles by a common growth; for other dimensions it places the base
 * first and derives the rest through Follow. The kinds differ in the virtual methods they
 * override.
 */
#include "dimensions/System.h"

#include "drawing/EditorToolbox.h"
#include "model/View.h"
#include "system/Error.h"

#include <algorithm>

namespace host::dimensions {
namespace {

using Engine = KOVHuxLineUpEngine;

class ChainedSystem final : public System, public KOVIDrwChainedDimSystem
{
    KOV_ELEMENT(ChainedSystem, System, "DrwDimSystem");

    KOVDimSystemType GetSystemType() const override { return KOVDimSystemType::Chained; }

private:
    // A chain goes on from the second support of its last member, hence index 1. There must be a
    // member: AddDimension makes sure of that through Base before it calls this.
    std::pair<Subject, size_t> Start() const override
    {
        return {Members().back()->Shown().subject.WithTwoSupports(), 1};
    }
};

class StackedSystem final : public System, public KOVIDrwStackedDimSystem
{
    KOV_ELEMENT(StackedSystem, System, "DrwDimSystem");

    KOVDimSystemType GetSystemType() const override { return KOVDimSystemType::Stacked; }
    bool KeepsSpacing() const override { return *_keepsSpacing; }
    void SetKeepsSpacing(bool keeps) override { _keepsSpacing.Edit() = keeps; }

private:
    // The base is the shortest member, not the first, so adding a shorter dimension can change it.
    // Start is not overridden, so new members still share the first support of the first member.
    Dimension* Base() const override { return HasChildren() ? &Shortest(Members()) : nullptr; }

    // Realigns the whole stack, the new member included, through the point where the old base's
    // line stood.
    void Arrange(Dimension&, const Dimension& base) override { Align(base.Shown().through); }

    Engine MakeEngine() const override
    {
        // The stacking settings are read for each alignment, so a changed setting takes effect the
        // next time the stack is aligned.
        Engine engine(Engine::OnFirstDimension | Engine::RestoreValues |
                      (KOVHuxSettingsToolbox::ReadLineUpStackValue() ? Engine::AlignStackedValues : 0u));
        engine.SetOffsets(KOVHuxSettingsToolbox::ReadLineUpOffsetLength(),
                          KOVHuxSettingsToolbox::ReadLineUpOffsetAngle());
        return engine;
    }

    /// The longer dimensions stay outermost on whichever side the stack is.
    Point Follow(Point member, Point baseFrom, Point baseTo, bool turned) const override
    {
        // With the base going from height 10 to 20, a member at 18 goes to 20 + 8 = 28. When the
        // base goes to -10 and is turned, the member goes to -10 - 8 = -18, still the outer one.
        return baseTo + (member - baseFrom) * (turned ? -1 : 1);
    }

    Journaled<bool> _keepsSpacing{*this, true};
};

class CumulatedSystem final : public System, public KOVIDrwCumulatedDimSystem
{
    KOV_ELEMENT(CumulatedSystem, System, "DrwDimSystem");

    KOVDimSystemType GetSystemType() const override { return KOVDimSystemType::Cumulated; }
    bool HasAutomaticFunnels() const override { return _automaticFunnels; }

private:
    // The member is marked as cumulated before its line is placed. Funnels come last and are
    // worked out over all members, as a new value may crowd those already there.
    void Arrange(Dimension& added, const Dimension& base) override
    {
        added.SetCumulated(true);
        System::Arrange(added, base);
        if (_automaticFunnels)
            PartWithFunnels(Members());
    }

    Engine MakeEngine() const override
    {
        return Engine(Engine::OnFirstDimension | Engine::RestoreValues |
                      (_automaticFunnels ? Engine::AutomaticFunnels : 0u));
    }

    // Read once, when the system is made: a later change of the setting leaves this system as it
    // was, and Arrange and MakeEngine agree on it.
    const bool _automaticFunnels = KOVHuxSettingsToolbox::ReadLineUpAutoFunnel();
};

/// The sector of a new angle that starts on the ray, turns the same way as `sweep` and ends where it was picked.
int SectorFrom(Subject subject, double startAngle, double sweep)
{
    // The last support is the newly picked one. Its pick decides between sectors that start on the
    // same ray.
    const Support& last = subject.definition.supports.back();
    for (int sector = 0; sector < KOVDimSectorCount; ++sector) {
        subject.definition.sector = sector;
        const Sector candidate = std::get<Sector>(MeasureOf(subject.definition)->figure);
        // A positive dot product means less than 90 degrees apart, enough to tell a ray from its
        // opposite without comparing angles that may differ by whole turns.
        const bool sameStart = Vector::Polar(candidate.startAngle).Dot(Vector::Polar(startAngle)) > 0;
        const double towardsPick =
            Vector::Polar(candidate.startAngle + candidate.sweep).Dot(last.NearestTo(last.pick) - candidate.apex);
        if (sameStart && candidate.sweep * sweep > 0 && towardsPick >= 0)
            return sector;
    }
    // No sector met the three conditions, so the first one is used.
    return 0;
}

/// Raises a host error unless the supports have an angle about the base's apex.
Subject AngleLike(const Dimension& base, const Dimension& previous, const Subject& supports, size_t start,
                  bool complementary)
{
    const Sector& model = std::get<Sector>(base.Shown().measure.figure);
    std::optional<Subject> subject = supports.As(KOVDrwDimType::Angle, {});
    // The apex test keeps out lines that do form an angle, but about another point than the base
    // does. The empty case is tested first, as the measure needs the subject.
    if (!subject || !std::get<Sector>(MeasureOf(subject->definition)->figure)
                         .apex.IsNear(model.apex, GetDrwTolerance(KOVDrwTolerance::Length)))
        throw KOVDrwError("Error_DimSysAngle", "Dimension");

    const Sector& before = std::get<Sector>(previous.Shown().measure.figure);
    // From a shared first support the new angle starts where the previous one starts; in a chain
    // it starts where that one ends. After an angle from 30 degrees with a sweep of 40, a chained
    // one starts at 70. A complementary angle turns against the base.
    subject->definition.sector = SectorFrom(*subject, before.startAngle + (start == 0 ? 0 : before.sweep),
                                            complementary ? -model.sweep : model.sweep);
    return *subject;
}

/// Raises a host error unless the supports have a distance along the base's direction.
Subject DistanceLike(const Dimension& base, const Subject& supports)
{
    using enum KOVDrwDimMeasuringMode;
    KOVDimOrientation orientation = base.GetOrientation();
    // Without a direction of its own, the base follows its supports. The direction of its drawn
    // line is then imposed as a user-defined angle, in degrees, so that the new distance is
    // measured parallel to it.
    if (!base.Shown().subject.definition.direction) {
        orientation.measuringMode = UserDefined;
        orientation.angle = KOVToDegrees(base.Shown().layout.track.Middle().direction.Angle());
    }
    if (const std::optional<Subject> subject = supports.As(KOVDrwDimType::Distance, orientation))
        return *subject;
    throw KOVDrwError("Error_DimImpossible", "Dimension");
}

} // namespace

// Types other than stacked and cumulated give a chained system. The dimension must already be in a
// view, which is where the system is created before the dimension moves into it.
KOVHandle<System> System::Around(Dimension& first, KOVDimSystemType type)
{
    View& view = *first.OwningView();
    KOVHandle<System> system;
    if (type == KOVDimSystemType::Stacked)
        system = view.Create<StackedSystem>();
    else if (type == KOVDimSystemType::Cumulated)
        system = view.Create<CumulatedSystem>();
    else
        system = view.Create<ChainedSystem>();

    first.MoveTo(*system);
    first.DependOn(system);
    first.SetCumulated(type == KOVDimSystemType::Cumulated);
    return system;
}

// The list is a snapshot in the order of the children, so a caller may move members elsewhere
// while going through it. The cast is unchecked: nothing but dimensions may be made a child of a
// system.
Dimensions System::Members() const
{
    Dimensions members;
    for (const KOVHandle<Feature>& child : Children())
        members.push_back(static_cast<Dimension*>(child.Get()));
    return members;
}

std::vector<KOVIDrwDimDimension_var> System::GetDimensions() const
{
    const Dimensions members = Members();
    return {members.begin(), members.end()};
}

Dimension* System::Base() const
{
    return HasChildren() ? Members().front() : nullptr;
}

std::pair<Subject, size_t> System::Start() const
{
    return {Members().front()->Shown().subject.WithTwoSupports(), 0};
}

void System::Arrange(Dimension& added, const Dimension& base)
{
    added.PlaceLine(base.Shown().through);
}

Engine System::MakeEngine() const
{
    return Engine(Engine::OnFirstDimension | Engine::RestoreValues);
}

Point System::Follow(Point member, Point baseFrom, Point baseTo, bool) const
{
    return member + (baseTo - baseFrom);
}

// Errors raised inside come out as an empty result with the last error set. The subject is built
// before Create runs, so supports that do not fit leave no new member behind.
KOVIDrwDimDimension_var System::AddDimension(const KOVAnnSelection& selection, bool complementary, bool associative)
{
    return OrLastError([&]() -> KOVIDrwDimDimension_var {
        // Base, start and previous member are all taken before the new dimension becomes a child;
        // afterwards the last or the shortest member could be the new one itself.
        const Dimension* base = Base();
        if (!base || IsNull())
            throw KOVDrwError("Error_DimImpossible", "Dimension");

        const auto [source, start] = Start();
        Subject supports;
        supports.Append(source, start);
        supports.Append(Subject::Of({&selection}, associative), 0);

        const Dimension& previous = start == 0 ? *Members().front() : *Members().back();
        const KOVHandle<Dimension> added =
            Create<Dimension>(IsAngle(base->GetDimType()) ? AngleLike(*base, previous, supports, start, complementary)
                                                          : DistanceLike(*base, supports));
        added->DependOn(this);
        added->SetFollowsGeometry(base->FollowsGeometry());
        Arrange(*added, *base);
        return added;
    });
}

// The members go to the system's own father. The system stays, without members, and from then on
// has no base.
void System::Explode()
{
    for (Dimension* member : Members())
        member->MoveTo(*Father());
}

void System::Move(Vector offset, KOVDimMove part)
{
    Dimension* base = Base();
    if (!base)
        return;

    const Dimensions members = Members();
    if (IsAngle(base->GetDimType())) {
        const auto radiusOf = [](const Dimension* angle) {
            return angle->GetPoints()[0].DistanceTo(angle->GetPoints()[2]);
        };
        // Shrinking stops when the base's radius reaches zero: with a radius of 20, an offset of
        // -50 gives a growth of -20. The same growth goes to each member, which keeps the
        // differences between their radii.
        const double growth = std::max(offset.y, -radiusOf(base));
        for (Dimension* member : members)
            member->PlaceLine(member->Shown().layout.track.Middle().origin + Outward(*member) * growth);
        return;
    }

    const KOVMathLine2D line = base->Shown().layout.track.Middle();
    // Points from the geometry to the line, so a positive offset.y moves the line away from what
    // it measures. When the line lies on the geometry this has no direction, and the line's
    // perpendicular stands in.
    const Vector reach = base->GetPoints()[0] - base->GetMeasuredPoints()[0];
    const Direction across =
        reach.IsZero(GetDrwTolerance(KOVDrwTolerance::Length)) ? line.direction.Perpendicular() : reach;
    // The perpendicular is to the left, hence the minus sign: with across pointing up, an offset.x
    // of 5 moves the value 5 to the right. It is worked out from the layout before the line moves.
    const Point value = base->Shown().layout.valueAnchor + across.Perpendicular() * -offset.x;
    const Point target = line.origin + across * offset.y;
    const Direction outward = Outward(*base);

    base->PlaceLine(target);
    // The base has been placed by now, so its outward direction is the new one; a negative product
    // with the old one means that it crossed the geometry.
    const bool turned = Outward(*base).Dot(outward) < 0;
    for (Dimension* member : members)
        if (member != base)
            member->PlaceLine(Follow(member->Shown().through, line.origin, target, turned));
    // A value is moved along with its line only in a system of one member.
    if (part == KOVDimMove::LineAndValue && members.size() == 1)
        base->Move(value, KOVDimMove::Value, true);
}

void System::BeginMove()
{
    std::ranges::for_each(Members(), &Dimension::BeginMove);
}

void System::EndMove()
{
    std::ranges::for_each(Members(), &Dimension::EndMove);
}

void System::Align(std::optional<Point> through)
{
    Engine engine = MakeEngine();
    engine.SetDimensions(GetDimensions());
    // Without a point the engine gets no reference and goes by its own flags, as for a plain
    // LineUp.
    if (through)
        engine.SetReference(*through);
    engine.Align();
}

KOVDescription System::Describe() const
{
    return KOVDescription{"dimensionSystem", {}}
        .Add("type", static_cast<int>(GetSystemType()))
        .Add("count", static_cast<int>(Members().size()));
}

} // namespace host::dimensions
