/*
 * Keeps the chosen value format and number of extension lines the same in the option bars, the
 * contextual menu, the stored settings and the current dimension. Two tables tie each choice to
 * its bar item, menu item, style text and dimension code, and the lookups go through them. A click
 * on a bar and a click in the menu end in the same two actions: the menu first moves the bar to
 * its item, then the action reads the bar, stores the choice and applies it to the dimension. The
 * bars must exist before the initial choice is made, or they will not show it.
 */
#include "KOVDrwChamferDimCmd.h"

#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "dialog/OptionAgents.h"
#include "drawing/Defaults.h"
#include "drawing/Dimension.h"
#include "system/Check.h"
#include "system/Error.h"
#include "system/Settings.h"

namespace {

using Format = KOVDrwChamferDimCmd::FormatChoice;
using Representation = KOVDrwChamferDimCmd::RepresentationChoice;

constexpr const char* FormatSetting = "DimChamferFormat";
constexpr const char* RepresentationSetting = "DimChamferRep";
constexpr const char* Catalog = "KOVDrwChamferDimCmd";

/// A choice of the format bar: its item, its menu item, the style's word for it and the dimension's code.
struct FormatRow
{
    Format choice;
    const char* barItem;
    const char* menuItem;
    const char* styleText;
    KOVDftChamferFormat code;
};

// Each FormatChoice needs a row, as Action_ChangeFormat uses the row it finds without a test. The
// identifiers must run from 0 without gaps, because ChoiceOf takes the table's size as their upper
// bound. A new format also needs its item in CreateBars.
constexpr FormatRow FormatRows[] = {
    {Format::LengthLength, "_formatLxL", "LengthLength", "Length * Length", KOVDftChamferFormat::LengthLength},
    {Format::LengthAngle, "_formatLxA", "LengthAngle", "Length * Angle", KOVDftChamferFormat::LengthAngle},
    {Format::AngleLength, "_formatAxL", "AngleLength", "Angle * Length", KOVDftChamferFormat::AngleLength},
    {Format::Length, "_formatL", "Length", "Length", KOVDftChamferFormat::Length},
};

struct RepresentationRow
{
    Representation choice;
    const char* barItem;
    const char* menuItem;
    const char* icon;
    const char* styleText;
    KOVDftChamferRepresentation code;
};

// Under the same rules as FormatRows; these rows also carry an icon, which the menu shows.
constexpr RepresentationRow RepresentationRows[] = {
    {Representation::OneSymbol, "_repRadius", "OneSymbol", "I_DrwDimChamfer1Symb", "1 extension line",
     KOVDftChamferRepresentation::OneSymbol},
    {Representation::TwoSymbols, "_repLength", "TwoSymbols", "I_DrwDimChamfer2Symb", "2 extension lines",
     KOVDftChamferRepresentation::TwoSymbols},
};

// The first row whose field equals the value, or null. Search a text field with a KOVString: two
// plain character pointers would compare addresses, not text.
template <class Row, std::size_t Size, class Field, class Value>
const Row* Find(const Row (&rows)[Size], Field Row::*field, const Value& value)
{
    const auto* found = std::ranges::find_if(rows, [&](const Row& row) { return row.*field == value; });
    return found == std::end(rows) ? nullptr : found;
}

// Tests the range before the cast, so that a stale or absent number never becomes a choice. With a
// count of 4, 3 gives the last choice, while 4 and -1 give nothing.
template <class Choice>
std::optional<Choice> ChoiceOf(std::optional<int> identifier, int count)
{
    return identifier && *identifier >= 0 && *identifier < count ? std::optional(static_cast<Choice>(*identifier))
                                                                 : std::nullopt;
}

void Save(const char* key, int value)
{
    KOVSaveSetting(KOVDraftingOptions, key, value);
}

/// Takes the bar's current item as the choice, and stores it; the bar listens again.
template <class Row, std::size_t Size, class Choice>
void TakeBarChoice(KOVICmdSwitchAgent* bar, const Row (&)[Size], const char* setting, Choice& current)
{
    if (!bar)
        return;
    // A bar without a valid current item leaves both the choice and its setting as they were.
    if (const auto choice = ChoiceOf<Choice>(bar->GetCurrentChoice(), static_cast<int>(Size))) {
        current = *choice;
        Save(setting, static_cast<int>(current));
    }
    bar->InitializeAcquisition();
}

/// The menu's item of that name, or else the first, made the bar's current one; false when the bar refuses it.
template <class Row, std::size_t Size, class Choice>
bool ChooseFromMenu(KOVICmdSwitchAgent* bar, const Row (&rows)[Size], const KOVString& item, Choice& current)
{
    const Row* row = Find(rows, &Row::menuItem, item);
    // An item name that no row has falls back to the first row.
    const Choice choice = row ? row->choice : rows[0].choice;
    // The bar moves first and the choice follows only when it accepts, so the two cannot part.
    if (!bar || Failed(bar->SetCurrentChoice(static_cast<int>(choice))))
        return false;
    current = choice;
    return true;
}

// The menu shares the titles of the bar items: "repBarRessource" and "_repRadius" give
// "KOVDrwChamferDimCmd.repBarRessource._repRadius.Title".
KOVString BarTitleKey(const char* bar, const char* item)
{
    return KOVString(Catalog) + "." + bar + "." + item + ".Title";
}

} // namespace

void KOVDrwChamferDimCmd::CreateBars()
{
    _formatBar = KOVMakeOptionBar(*this, "formatBar", "formatBarRessource",
                                  {"_formatLxL", "_formatLxA", "_formatAxL", "_formatL"});
    if (_formatBar)
        AddSDOElement(_formatBar);
    _representationBar = KOVMakeOptionBar(*this, "repBar", "repBarRessource", {"_repRadius", "_repLength"});
    if (_representationBar)
        AddSDOElement(_representationBar);
}

// A stored choice wins over the style, and the style over the built-in default. If the style says
// "Length * Angle" and the setting holds 2, the format is AngleLength; with style creation on, the
// setting is not read and LengthAngle stays.
void KOVDrwChamferDimCmd::ChooseInitialFormat()
{
    std::optional<Format> format;
    std::optional<Representation> representation;
    // The result is not needed here, as each of the two values is used on its own when it was
    // found.
    ReadStyleFormat(format, representation);
    _styleCreation = KOVReadSetting(KOVDraftingOptions, "DrwStyleCreation", 0) != 0;
    if (!_styleCreation) {
        // Lies outside the range ChoiceOf accepts, so a setting that was never stored leaves the
        // style's value in place.
        const int noChoice = -1;
        if (const auto stored =
                ChoiceOf<Format>(KOVReadSetting(KOVDraftingOptions, FormatSetting, noChoice), std::ssize(FormatRows)))
            format = stored;
        if (const auto stored = ChoiceOf<Representation>(
                KOVReadSetting(KOVDraftingOptions, RepresentationSetting, noChoice), std::ssize(RepresentationRows)))
            representation = stored;
    }
    _format = format.value_or(Format::LengthLength);
    _representation = representation.value_or(Representation::OneSymbol);
    if (_formatBar)
        _formatBar->SetCurrentChoice(static_cast<int>(_format));
    if (_representationBar)
        _representationBar->SetCurrentChoice(static_cast<int>(_representation));
    // The style decides until there is a dimension to change.
    if (_styleCreation)
        SetChoicesAvailable(false);
}

// Fills each value by itself and returns true only when both were found. A missing parameter, or a
// text that no row has, leaves its value empty.
bool KOVDrwChamferDimCmd::ReadStyleFormat(std::optional<FormatChoice>& format,
                                          std::optional<RepresentationChoice>& representation)
{
    // Cleared first, so that the early return for a missing style does not hand back old values.
    format.reset();
    representation.reset();
    const KOVIDftStyle_var style = KOVDrwAnnotationServices::GetCurrentStyle("ChamferDimension");
    if (!style)
        return false;
    if (const auto* row =
            Find(FormatRows, &FormatRow::styleText, KOVString(style->GetParameter("Chamfer.ValueFormat").value_or(""))))
        format = row->choice;
    if (const auto* row = Find(RepresentationRows, &RepresentationRow::styleText,
                               KOVString(style->GetParameter("Chamfer.DisplayType").value_or(""))))
        representation = row->choice;
    return format && representation;
}

// Switched off at the start under style creation, and on again by CreateChamferDimension once a
// dimension exists.
void KOVDrwChamferDimCmd::SetChoicesAvailable(bool available)
{
    for (const FormatRow& row : FormatRows) {
        if (_formatBar)
            _formatBar->SetChoiceAvailable(static_cast<int>(row.choice), available);
    }
    for (const RepresentationRow& row : RepresentationRows) {
        if (_representationBar)
            _representationBar->SetChoiceAvailable(static_cast<int>(row.choice), available);
    }
}

void KOVDrwChamferDimCmd::RefreshBars()
{
    KOVRefreshPalette({{_formatBar}, {_representationBar}});
}

// Also run by the menu and after each creation, which is why it reads the bar and not its
// argument.
bool KOVDrwChamferDimCmd::Action_ChangeFormat(void*)
{
    TakeBarChoice(_formatBar, FormatRows, FormatSetting, _format);
    // Empty while there is no chamfer dimension; the choice is then just kept for the next one.
    if (const KOVIDftDimChamfer_var chamfer = _currentDim) {
        chamfer->SetValueFormat(Find(FormatRows, &FormatRow::choice, _format)->code);
        if (const KOVIDrwProperties_var properties = _currentDim)
            properties->Refresh();
    }
    return true;
}

bool KOVDrwChamferDimCmd::Action_ChangeRepresentation(void*)
{
    TakeBarChoice(_representationBar, RepresentationRows, RepresentationSetting, _representation);
    if (const KOVIDftDimChamfer_var chamfer = _currentDim) {
        chamfer->SetChamferRepresentation(Find(RepresentationRows, &RepresentationRow::choice, _representation)->code);
        // The number of extension lines takes an update of the whole feature, where the format
        // takes a refresh of the properties.
        if (const KOVISpecObject_var feature = _currentDim)
            KOVGuarded([&] { feature->Update(); });
    }
    return true;
}

// Fills the menu anew at each request, so its checks and greyed items show the state of that
// moment. For any name that gives no menu it returns null.
void* KOVDrwChamferDimCmd::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(name, notification);
    if (menu) {
        KOVMenuMaker maker(*this, *menu, Catalog);
        // Follows the rule of the bars: under style creation nothing can be chosen until there is
        // a dimension.
        const bool sensitive = !_styleCreation || _currentDim;
        for (const FormatRow& row : FormatRows) {
            maker.AddCheck(
                {.name = row.menuItem, .key = BarTitleKey("formatBarRessource", row.barItem), .sensitive = sensitive},
                row.choice == _format, [this, item = KOVString(row.menuItem)](bool checked) {
                    // An item that loses its check is ignored, so a format always stays chosen.
                    if (checked)
                        FormatItemCB(item);
                });
        }
        maker.AddSeparator("Separator");
        for (const RepresentationRow& row : RepresentationRows) {
            maker.AddCheck({.name = row.menuItem,
                            .key = BarTitleKey("repBarRessource", row.barItem),
                            .icon = row.icon,
                            .sensitive = sensitive},
                           row.choice == _representation, [this, item = KOVString(row.menuItem)](bool checked) {
                               if (checked)
                                   RepresentationItemCB(item);
                           });
        }
    }
    // Armed again whether or not a menu was made, so that the next request is heard.
    if (_menuAgent)
        _menuAgent->InitializeAcquisition();
    return menu;
}

// The bar must hold the new item before the action runs, because the action reads the format back
// from the bar. When the bar refuses, nothing is stored or applied.
void KOVDrwChamferDimCmd::FormatItemCB(const KOVString& item)
{
    if (ChooseFromMenu(_formatBar, FormatRows, item, _format)) {
        RefreshBars();
        Action_ChangeFormat(nullptr);
    }
}

void KOVDrwChamferDimCmd::RepresentationItemCB(const KOVString& item)
{
    if (ChooseFromMenu(_representationBar, RepresentationRows, item, _representation)) {
        RefreshBars();
        Action_ChangeRepresentation(nullptr);
    }
}
