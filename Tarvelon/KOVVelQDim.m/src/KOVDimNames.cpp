/*
 * Translates dimension types and representation modes to their names and back through two constant
 * tables, one row for each pair. All four functions search with Find. They differ in what a miss
 * gives: the type functions fall back to the first row, while the representation functions answer
 * nothing, and also hold back the isometric mode unless the measure mode variant is on.
 */
#include "KOVDimNames.h"

#include "KOVDimServices.h"

namespace {

template <class Value>
struct Named
{
    Value value;
    const char* name;
};

// The first row must stay Distance, since it is the fallback for what is not found. A partial type
// needs a row of its own: {Length, true} gives "PartialLength", but {Angle, true} matches no row
// and so gives "Distance".
constexpr Named<KOVDimNames::Type> types[] = {
    {{KOVDrwDimType::Distance}, "Distance"},
    {{KOVDrwDimType::DistanceOffset}, "DistanceOffset"},
    {{KOVDrwDimType::Length}, "Length"},
    {{KOVDrwDimType::CurvilinearLength}, "CurvilinearLength"},
    {{KOVDrwDimType::Angle}, "Angle"},
    {{KOVDrwDimType::RadiusCenter}, "RadiusCenter"},
    {{KOVDrwDimType::RadiusTangent}, "RadiusTangent"},
    {{KOVDrwDimType::RadiusCylinder}, "RadiusCylinder"},
    {{KOVDrwDimType::RadiusEdge}, "RadiusEdge"},
    {{KOVDrwDimType::DiameterCenter}, "DiameterCenter"},
    {{KOVDrwDimType::DiameterTangent}, "DiameterTangent"},
    {{KOVDrwDimType::DiameterCylinder}, "DiameterCylinder"},
    {{KOVDrwDimType::DiameterEdge}, "DiameterEdge"},
    {{KOVDrwDimType::DiameterCone}, "DiameterCone"},
    {{KOVDrwDimType::Chamfer}, "Chamfer"},
    {{KOVDrwDimType::CircularLength}, "CircularLength"},
    {{KOVDrwDimType::Fillet}, "Fillet"},
    {{KOVDrwDimType::DistanceMin}, "DistanceMin"},
    {{KOVDrwDimType::Length, true}, "PartialLength"},
    {{KOVDrwDimType::CurvilinearLength, true}, "PartialCurvilinearLength"},
    {{KOVDrwDimType::CircularLength, true}, "PartialCircularLength"},
};

constexpr Named<KOVDrwDimRepresentationMode> representations[] = {
    {KOVDrwDimRepresentationMode::Offset, "Offset"},
    {KOVDrwDimRepresentationMode::Parallel, "Parallel"},
    {KOVDrwDimRepresentationMode::Linear, "Linear"},
    {KOVDrwDimRepresentationMode::Horizontal, "LinearHorizontal"},
    {KOVDrwDimRepresentationMode::Vertical, "LinearVertical"},
    {KOVDrwDimRepresentationMode::Isometric, "Isometric"},
};

/// The row that has the key in that column, or null.
template <class Row, size_t count, class Column, class Key>
const Row* Find(const Row (&table)[count], Column Row::*column, const Key& key)
{
    // A name is looked up as a string_view, so the comparison with the row's const char* is by
    // content and not by address.
    const Row* row = std::find_if(table, table + count, [&](const Row& each) { return each.*column == key; });
    return row == table + count ? nullptr : row;
}

bool IsOffered(const Named<KOVDrwDimRepresentationMode>* row)
{
    // Takes Find's null as well, so callers can pass a miss straight on. With the variant off,
    // "Isometric" is refused in both directions, although it has its row.
    return row && (row->value != KOVDrwDimRepresentationMode::Isometric || KOVDimServices::IsMeasureModeVariant());
}

} // namespace

const char* KOVDimNames::GetIDFromType(Type type)
{
    const auto* row = Find(types, &Named<Type>::value, type);
    return (row ? row : types)->name;
}

KOVDimNames::Type KOVDimNames::GetTypeFromID(std::string_view name)
{
    const auto* row = Find(types, &Named<Type>::name, name);
    return (row ? row : types)->value;
}

std::optional<KOVString> KOVDimNames::GetIDFromDimRepMode(KOVDrwDimRepresentationMode mode)
{
    const auto* row = Find(representations, &Named<KOVDrwDimRepresentationMode>::value, mode);
    return IsOffered(row) ? std::optional<KOVString>(row->name) : std::nullopt;
}

std::optional<KOVDrwDimRepresentationMode> KOVDimNames::GetDimRepModeFromID(std::string_view name)
{
    const auto* row = Find(representations, &Named<KOVDrwDimRepresentationMode>::name, name);
    return IsOffered(row) ? std::optional(row->value) : std::nullopt;
}
