/*
 * Narrows the quick dimension command to one family of types: lengths, radii, diameters or angles.
 * A constant Family record describes each command, and the overrides of the common adapter read
 * from it what can be picked, which options appear, which types are offered and where the
 * measuring mode is remembered. The concrete classes do little more than choose their record, so a
 * change to a command's behaviour mostly belongs in its table entry.
 */
#include "KOVDrwTypedDimCmdAdapters.h"

#include "KOVDrwQDimUIServices.h"

// The order of types matters: Virtual_FilterDimensionDefinition keeps it in the list it returns.
// lastMode points to a variable outside the record, which is how a choice outlasts the command
// although the record is constant.
struct KOVDrwTypedDimCmdAdapter::Family
{
    const char* keyPrefix;
    const char* toolbarKind;
    /// Best first.
    TypeList types;
    ManipStyle style;
    /// What it picks, besides lines.
    KOVSelectionEngineMode picks;
    /// Null for a command that remembers none.
    MeasuringMode* lastMode;
    /// What the bar shows until the user has chosen a mode.
    MeasuringMode firstMode;
};

namespace {

using Family = KOVDrwTypedDimCmdAdapter::Family;
using Picks = KOVSelectionEngineMode;
using Type = KOVDrwDimType;

constexpr KOVDimStyle Options = KOVDimStyle::UserDirection | KOVDimStyle::IntersectionSwitch;

// The one family here whose first mode is Projected, so until the user chooses, the bar shows
// Projected while measuring takes place on the element.
const Family Lengths{"LengthDistanceDimCmd",
                     KOVDimKind::DistanceLength,
                     {Type::Length, Type::Distance, Type::DistanceOffset, Type::DistanceMin, Type::CurvilinearLength,
                      Type::CircularLength},
                     Options | KOVDimStyle::LengthTypesMenu | KOVDimStyle::PartialLengths,
                     Picks::Points | Picks::Circles | Picks::Ellipses | Picks::OtherCurves,
                     &Default_LastLENSelectedSwitch,
                     KOVDrwDimMeasuringMode::Projected};

const Family Radii{"RadiusDimCmd",
                   KOVDimKind::Radius,
                   {Type::RadiusCenter, Type::RadiusTangent, Type::RadiusCylinder, Type::RadiusEdge, Type::Fillet},
                   Options | KOVDimStyle::RadiusTypesMenu,
                   Picks::RadiusRule | Picks::Circles | Picks::Ellipses | Picks::OtherCurves,
                   &Default_LastRADSelectedSwitch,
                   KOVDrwDimMeasuringMode::OnElement};

const Family Diameters{"DiameterDimCmd",
                       KOVDimKind::Diameter,
                       {Type::DiameterCenter, Type::DiameterTangent, Type::DiameterCylinder, Type::DiameterEdge},
                       Options,
                       Picks::RadiusRule | Picks::Circles | Picks::Ellipses,
                       &Default_LastDIASelectedSwitch,
                       KOVDrwDimMeasuringMode::OnElement};

// With no picks of its own, an angle starts from lines, path objects and generated geometry. With
// no lastMode, it begins on the element whatever was used before.
const Family Angles{"AngleDimCmd",
                    KOVDimKind::Angle,
                    {Type::Angle},
                    KOVDimStyle::None,
                    Picks::None,
                    nullptr,
                    KOVDrwDimMeasuringMode::OnElement};

} // namespace

KOVDrwTypedDimCmdAdapter::KOVDrwTypedDimCmdAdapter(const Family& family, const KOVDrwDimMode* mode)
    : KOVDrwQuickDimCmdAdapter(mode), _family(family)
{
    _cmdTypeName = family.keyPrefix;
}

KOVStatusChangeRC KOVDrwTypedDimCmdAdapter::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVDrwQuickDimCmdAdapter::Activate(from, notification);
    // Must follow the inherited activation, which offers the toolbar several kinds; this call
    // narrows them to the family's own.
    if (const KOVIDrwPropTBManager_var toolbar = GetToolbar())
        toolbar->SetElementKind(_family.toolbarKind);
    return KOVStatusChangeRC::Completed;
}

void KOVDrwTypedDimCmdAdapter::Virtual_ManipAgentStyle(ManipStyle& style)
{
    // The general type menu is removed before the family's options are added, so a menu that the
    // family asks for is kept. The quick command's override is not called, which is why partial
    // lengths appear for the length family alone.
    style = (style & ~ManipStyle::TypeMenu) | _family.style;
}

void KOVDrwTypedDimCmdAdapter::Virtual_SelEngineStyle(KOVSelectionEngineMode& mode)
{
    mode |= Picks::MouseTracking | Picks::Lines | Picks::PathObjects | Picks::Generated | _family.picks;
}

void KOVDrwTypedDimCmdAdapter::Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect)
{
    // A remembered Projected counts as no choice. For radii it therefore leads to OnElement, both
    // shown and in effect; a remembered Horizontal is taken over as it is.
    const bool chosen = _family.lastMode && *_family.lastMode != MeasuringMode::Projected;
    active = chosen ? *_family.lastMode : _family.firstMode;
    inEffect = chosen ? active : MeasuringMode::OnElement;
}

void KOVDrwTypedDimCmdAdapter::Virtual_SaveMeasuringMode()
{
    if (_family.lastMode)
        *_family.lastMode = _activeMeasuringMode;
}

void KOVDrwTypedDimCmdAdapter::Virtual_FilterDimensionDefinition(TypeList& types, int& proposed)
{
    // Filtering the family's list instead of the incoming one keeps the family's order of
    // preference. For lengths, incoming Distance, RadiusCenter and Length become Length and
    // Distance. An angle command that is offered only Length ends with an empty list and
    // NoProposal.
    TypeList kept = _family.types;
    std::erase_if(kept, [&](Type type) { return std::find(types.begin(), types.end(), type) == types.end(); });
    types = std::move(kept);
    proposed = types.empty() ? NoProposal : 1;
}

KOVDrwLengthDistanceDimCmdAdapter::KOVDrwLengthDistanceDimCmdAdapter(const KOVDrwDimMode* mode)
    : KOVDrwTypedDimCmdAdapter(Lengths, mode)
{}

KOVDrwRadiusDimCmdAdapter::KOVDrwRadiusDimCmdAdapter(const KOVDrwDimMode* mode) : KOVDrwTypedDimCmdAdapter(Radii, mode)
{}

KOVDrwDiameterDimCmdAdapter::KOVDrwDiameterDimCmdAdapter(const KOVDrwDimMode* mode)
    : KOVDrwTypedDimCmdAdapter(Diameters, mode)
{}

KOVDrwAngleDimCmdAdapter::KOVDrwAngleDimCmdAdapter(const KOVDrwDimMode* mode) : KOVDrwTypedDimCmdAdapter(Angles, mode)
{}

KOVStatusChangeRC KOVDrwAngleDimCmdAdapter::Activate(KOVCommand* from, KOVNotification* notification)
{
    // Stored before the inherited activation runs, so that this already finds intersection
    // detection off. The angle family itself asks for no switch to turn it on.
    SaveIntersDetect(0);
    return KOVDrwTypedDimCmdAdapter::Activate(from, notification);
}
