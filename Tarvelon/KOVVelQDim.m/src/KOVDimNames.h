#pragma once

#include "drawing/DimensionTypes.h"
#include "system/Strings.h"

#include <array>

/// The names by which menus and the catalog "KOVDimAgent" know the choices of a dimension.
namespace KOVDimNames {

struct MeasuringMode
{
    KOVDrwDimMeasuringMode mode;
    const char* name;
    const char* icon;
};

/// In the order of the menus.
inline constexpr std::array<MeasuringMode, 6> MeasuringModes{{
    {KOVDrwDimMeasuringMode::Projected, "ProjectedDim", "I_DrwDimProjected"},
    {KOVDrwDimMeasuringMode::OnElement, "ForceOnElement", "I_DrwDimRefElement"},
    {KOVDrwDimMeasuringMode::Horizontal, "ForceHorizontal", "I_DrwDimHorizontal"},
    {KOVDrwDimMeasuringMode::Vertical, "ForceVertical", "I_DrwDimVertical"},
    {KOVDrwDimMeasuringMode::UserDefined, "ForceUserDefined", "I_DrwDimUserDefined"},
    {KOVDrwDimMeasuringMode::TrueLength, "TrueDim", "I_DrwTrueDimension"},
}};

struct Type
{
    KOVDrwDimType type = KOVDrwDimType::Distance;
    bool partial = false;

    bool operator==(const Type&) const = default;
};

/// What these two don't know is a distance.
const char* GetIDFromType(Type type);
Type GetTypeFromID(std::string_view name);

std::optional<KOVString> GetIDFromDimRepMode(KOVDrwDimRepresentationMode mode);
std::optional<KOVDrwDimRepresentationMode> GetDimRepModeFromID(std::string_view name);

} // namespace KOVDimNames
