#pragma once

#include "KOVDftRoughDialog.h"

/// What the panel knows of each editor, in the order of the editor codes.
struct KOVDftRoughDialog::EditorRow
{
    int code;
    const char* name;
    DftRoughnessText range;
    /// Of the "RoughnessSymbol" style.
    const char* styleKey;
    /// Whether, in a modification, it is filled and shown only when the symbol has a text for it.
    bool onlyWhenFilled;
    /// In characters.
    int visibleWidth;
};

inline constexpr int RoughEditorWidth = 7;
inline constexpr int RoughCutOffWidth = 4;

inline constexpr KOVDftRoughDialog::EditorRow RoughEditors[] = {
    {KOVDftRoughDialog::Max, "editorRough_Max", DftRoughnessText::Max, "Values.Max", true, RoughEditorWidth},
    {KOVDftRoughDialog::Min, "editorRough_Min", DftRoughnessText::Min, "Values.Min", true, RoughEditorWidth},
    {KOVDftRoughDialog::MachiningAllowance, "editorRough_MachiningAllowance", DftRoughnessText::MachiningAllowance,
     "Values.MachiningAllowance", false, RoughEditorWidth},
    {KOVDftRoughDialog::ProductionMethod, "editorRough_ProductionMethod", DftRoughnessText::ProductionMethod,
     "Values.ProductionMethod", false, RoughEditorWidth},
    {KOVDftRoughDialog::OtherRequirement, "editorRough_OtherRequirement", DftRoughnessText::OtherRequirement,
     "Values.OtherRequirement", true, RoughEditorWidth},
    {KOVDftRoughDialog::CutOff, "editorRough_CutOff", DftRoughnessText::CutOff, "Values.CutOff", true,
     RoughCutOffWidth},
    {KOVDftRoughDialog::FirstRequirement, "editorRough_FirstRequirement", DftRoughnessText::FirstRequirement,
     "Values.FirstRequirement", false, RoughEditorWidth},
    {KOVDftRoughDialog::SecondRequirement, "editorRough_SecondRequirement", DftRoughnessText::SecondRequirement,
     "Values.SecondRequirement", false, RoughEditorWidth},
};
static_assert(std::size(RoughEditors) == KOVDftRoughDialog::EditorCount);

/// The three boxes whose buttons stand for values of the symbol.
struct KOVDftRoughDialog::BoxRow
{
    const char* name;
    KOVDrwMemIconBox* KOVDftRoughDialog::*box;
    std::vector<const char*> buttons;
    void (KOVDftRoughDialog::*handler)(KOVCommand*, KOVNotification*, void*);
};

inline constexpr const char* RoughModeButtons[] = {"ibxModeNone", "ibxModee", "ibxModeo", "ibxModeX",
                                                   "ibxModeM",    "ibxModeC", "ibxModeR", "ibxModeP"};
/// The lay button drawn with the standard's perpendicular symbol.
inline constexpr int RoughPerpendicularMode = 2;

/// The contact box's buttons, by index: whether each stands for a specification line and for all around.
struct RoughContact
{
    const char* button;
    bool specificationLine;
    bool allAround;
};
inline constexpr RoughContact RoughContacts[] = {
    {"ibxContact1", true, false},
    {"ibxContact2", true, true},
    {"ibxContact3", false, false},
    {"ibxContact4", false, true},
};

inline constexpr const char* RoughTypeButtons[] = {"ibxType1", "ibxType2", "ibxType3"};
/// Only for a symbol of an older drawing's own type.
inline constexpr const char* RoughOwnTypeButton = "ibxType4";
inline constexpr int RoughOwnType = 3;
/// The representation of a roughness model that the panel reads and writes.
inline constexpr int RoughModelRepresentation = 0;

/// The named symbols of the inequality box, when the panel has a standard.
inline constexpr const char* RoughLowerOrEqual = "<LOWEROREQUAL>";
inline constexpr const char* RoughGreaterOrEqual = "<GREATEROREQUAL>";
