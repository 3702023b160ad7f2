#pragma once

#include "system/Flags.h"

#include <cstdint>

/// The style word: which handles, drags and menu entries a dimension manipulator offers. The quick-dimension commands
/// keep a few flags of their own in it.
enum class KOVDimStyle : std::uint32_t
{
    None = 0,

    // What a gesture on the dimension itself does.
    DragLine = 0x1,
    DragValue = 0x2,
    DragLeader = 0x8000,
    DragSecondaryPart = 0x10000,
    /// A click on an extension line turns the symbols round.
    InvertSymbols = 0x4,
    /// A click with Control on the line of an angle takes the complementary sector.
    SwapSector = 0x4000,

    TextBeforeHandle = 0x8,
    TextAfterHandle = 0x10,
    OverRunHandles = 0x400,
    BlankingHandles = 0x800,
    ValueHandle = 0x80000,
    LineHandle = 0x100000,
    SecondaryPartHandle = 0x800000,
    LeaderHandle = 0x80000000,
    /// The handles and the submenu that choose the anchor of each extension line.
    Anchors = 0x200,

    MeasuringModeMenu = 0x20,
    /// Adds the user-defined direction to the measuring modes.
    UserDirection = 0x20000000,
    TypeMenu = 0x40,
    LengthTypesMenu = 0x10000000,
    RadiusTypesMenu = 0x2000000,
    /// Adds the partial lengths to the types.
    PartialLengths = 0x40000000,
    FunnelMenu = 0x80,
    ValueOrientationMenu = 0x100,
    SectorMenu = 0x2000,
    RestoreValueMenu = 0x20000,
    HalfDimMenu = 0x40000,
    OneSymbolMenu = 0x4000000,

    // Read by the commands only.
    ToolbarSpy = 0x1000,
    ResetMeasuringMode = 0x400000,
    IntersectionSwitch = 0x8000000,
    /// Set by custom, and read by nothing in this library.
    Reserved = 0x200000,

    AnyDrag = DragLine | DragValue | DragLeader | DragSecondaryPart,
    AnyGesture = AnyDrag | InvertSymbols,
};
KOV_FLAGS(KOVDimStyle);
