/*
 * Builds the contextual menu of a dimension and carries out the item that the user picks.
 * CreateContextualMenu first takes the current choices from a quick dimension father, because the
 * sections read them to decide what to offer and what to check. It then adds the sections in a
 * fixed order, and some of them report whether they added anything, which decides the separators.
 * Most choices are stored in a field of the agent, after which the father is notified; others act
 * on the dimension directly or open a panel.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimChoiceProvider.h"
#include "KOVDimNames.h"
#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDimensionSkeleton.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "drawing/AnnSelection.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

using KOVDimServices::IsAmong;
using KOVDimServices::IsMeasureModeVariant;
using Representation = KOVDrwDimRepresentationMode;

namespace {

/// Each name holds the digits of those before it; catalogs and recorded scripts know them so.
struct SectorItem
{
    const char* name;
    // The sector this item stands for while the current one is below KOVDimFirstReflexSector; the
    // next field serves from there on.
    int sector;
    int reflexSector;
};
// The numbers 0 to 7 each occur once, 0 to 3 in the first column and 4 to 7 in the second, so a
// current sector matches no more than one item.
constexpr SectorItem sectorItems[] = {{"Sector1", 0, 5}, {"Sector12", 3, 6}, {"Sector123", 2, 7}, {"Sector1234", 1, 4}};

bool MeasuresAlongCurve(KOVDrwDimType type)
{
    return type == KOVDrwDimType::CurvilinearLength || type == KOVDrwDimType::CircularLength;
}

bool IsTypeOffered(KOVDrwDimType type, KOVDimStyle style)
{
    using enum KOVDrwDimType;
    const bool length = MeasuresAlongCurve(type) || IsAmong(type, {Distance, DistanceOffset, Length, DistanceMin});
    // Each style bit narrows the list, and with neither set every type passes. LengthTypesMenu
    // keeps the length types, RadiusTypesMenu keeps RadiusCenter and Fillet, and as no type is in
    // both groups, the two bits together offer nothing.
    return (length || !HasAny(style, KOVDimStyle::LengthTypesMenu)) &&
           (IsAmong(type, {RadiusCenter, Fillet}) || !HasAny(style, KOVDimStyle::RadiusTypesMenu));
}

// Null when the father is missing or offers no choices, so callers test the result.
const KOVDimChoiceProvider* ChoicesOf(const KOVCommand* father)
{
    return dynamic_cast<const KOVDimChoiceProvider*>(father);
}

// A null answer leaves the field as it was, so the agent's own last choice stands.
template <class Value>
void TakeAnswer(Value& field, const Value* answer)
{
    if (answer)
        field = *answer;
}

} // namespace

void KOVDimAgentExt::CreateContextualMenu(KOVCommand*, KOVNotification* notification, void*)
{
    KOVDlgContextualMenu* const widget = KOVMenuMaker::MenuOf(notification);
    const KOVIDrwDimDimension_var dimension = GetDimension();
    if (!widget || !dimension.IsAlive())
        return;
    KOVMenuMaker menu(*this, *widget, KOVDimServices::Catalog);
    if (HasQuickDimFather()) {
        // Must come before the sections, which compare these two fields with each item to find the
        // checked one.
        TakeAnswer(_measuringMode, AskFather<KOVDrwDimMeasuringMode, KOVDimAgentModifyMeasureModeNotif>());
        TakeAnswer(_curvilinearRepMode, AskFather<Representation, KOVDimAgentModifyCurvilinearRepNotif>());
    }

    const bool variant = IsMeasureModeVariant();
    AddTypeMenu(menu);
    // Outside the variant, the representations go straight into the menu here; within it, they
    // come later as a sub menu. The two conditions exclude each other, so the section is built at
    // most once.
    bool hasChoices = !variant && FillCurvLengthRepSubMenu(menu, false);
    if (HasStyle(KOVDimStyle::HalfDimMenu))
        CreateHalfDimSubMenuContent(menu);
    if (_dimType == KOVDrwDimType::Angle && HasStyle(KOVDimStyle::SectorMenu)) {
        CreateAngleSectorSubMenuContent(menu.AddSubMenu({"ChangeAngleSector"}));
        hasChoices = true;
    }
    AddSymbolItems(menu);
    if (DisplayMeasureModeSubMenu()) {
        // The title follows the variant, as ChangeDimRepresentation is the name of the curve
        // representation sub menu there and must not appear twice.
        FillMeasureModeSubMenu(menu.AddSubMenu({variant ? "ChangeMeasureMode" : "ChangeDimRepresentation"}));
        hasChoices = true;
    }
    if (DisplayComplementaryCurveLength()) {
        AddComplementaryCurveLengthMenu(menu);
        hasChoices = true;
    }
    hasChoices |= variant && FillCurvLengthRepSubMenu(menu, true);
    const bool hasAnchors = AddAnchorMenu(menu);
    // With no anchor section before them, the funnel items put in their own separator.
    const bool hasFunnel = AddFunnelItems(menu, hasAnchors);

    if (HasStyle(KOVDimStyle::ValueOrientationMenu)) {
        // Type, half dimension and symbol items do not count here, so a menu with only those gets
        // no Separator1.
        if (hasChoices || hasAnchors || hasFunnel)
            menu.AddSeparator("Separator1");
        menu.AddPush({"ValueOrientationItem"}, [this] { AdjustValueOrientation(); });
    }
    // S_FALSE is a success code, so the result has to be compared with it exactly; a plain test
    // for success would also accept S_OK.
    if (HasStyle(KOVDimStyle::RestoreValueMenu) && SnapOnValuePosition(dimension, false) == S_FALSE) {
        menu.AddPush({.name = "RestoreValuePosition",
                      .key = "KOVDrwHeader.DrwRestoreValuePosition.Title",
                      .catalog = "KOVDrwHeader"},
                     [this] { RestoreValuePosition(); });
    }
    // Ends the preactivation with the same method that answers KOVEndPreactivate on the handles.
    AgentInEndPreactivate();
}

void KOVDimAgentExt::AddTypeMenu(KOVMenuMaker& menu)
{
    if (!HasStyle(KOVDimStyle::TypeMenu | KOVDimStyle::LengthTypesMenu | KOVDimStyle::RadiusTypesMenu))
        return;
    // For an old record the types go into a sub menu; otherwise they stand in the menu itself and
    // need a separator after them.
    if (KOVDrwVersioningToolbox::IsOldQDimRecord())
        return CreateDimTypeSubMenuContent(menu.AddSubMenu({"ChangeDimensionType"}));
    CreateDimTypeSubMenuContent(menu);
    menu.AddSeparator("dimType");
}

void KOVDimAgentExt::CreateDimTypeSubMenuContent(KOVMenuMaker menu)
{
    // The type is refreshed before the loop, since each item is checked by comparing with it.
    if (HasQuickDimFather())
        TakeAnswer(_dimType, AskFather<KOVDrwDimType, KOVDimAgentModifyTypeNotif>());
    // A father that offers choices replaces the list; with any other father the present list is
    // used.
    if (const KOVDimChoiceProvider* choices = ChoicesOf(GetFather()))
        _typeList = choices->GetTypesEnabledForCreation();
    for (const KOVDrwDimType type : _typeList) {
        if (IsTypeOffered(type, _style))
            AddTypeItems(menu, type);
    }
}

/// The item of the type, and that of its partial variant if it has one.
void KOVDimAgentExt::AddTypeItems(KOVMenuMaker& menu, KOVDrwDimType type)
{
    const bool asksFather = HasQuickDimFather();
    const auto* support = asksFather ? AskFather<KOVAnn3D2DSelection, KOVDimFirstSupportNotif>() : nullptr;
    const bool length = type == KOVDrwDimType::Length;
    const bool lengthOfLine = length && support && support->Get2DType() == KOVAnn2DType::Line;

    const KOVString name = KOVDimNames::GetIDFromType({type});
    // The name identifies the type, while the key can differ. For a Length whose first support is,
    // say, a circle, a quick dimension uses the key "Overall"; if the support is a line, it keeps
    // the name.
    menu.AddRadio({.name = name, .key = length && asksFather && !lengthOfLine ? "Overall" : name}, type == _dimType,
                  [this, name] { SelectTypeDim(name); });

    // Outside the variant, a true length has no partial item.
    const bool inTrueLength = !IsMeasureModeVariant() && _measuringMode == KOVDrwDimMeasuringMode::TrueLength;
    // Of the remaining types, a partial item goes to the two curve lengths and to the Length of a
    // line. Without a quick dimension father no support is known, so Length gets none.
    if (!HasStyle(KOVDimStyle::PartialLengths) || inTrueLength || !(lengthOfLine || MeasuresAlongCurve(type)))
        return;
    if (asksFather)
        TakeAnswer(_partialCurve, AskFather<bool, KOVDimAgentPartialCurveNotif>());
    const KOVString partialName = KOVDimNames::GetIDFromType({type, true});
    menu.AddRadio({partialName}, _partialCurve && type == _dimType,
                  [this, partialName] { SelectTypeDim(partialName); });
}

void KOVDimAgentExt::SelectTypeDim(const KOVString& name)
{
    // The name carries both the type and whether it is partial, so one choice sets both fields
    // before the father hears of it.
    const KOVDimNames::Type chosen = KOVDimNames::GetTypeFromID(name);
    _dimType = chosen.type;
    _partialCurve = chosen.partial;
    if (HasQuickDimFather())
        NotifyFather<KOVDimAgentModifyTypeNotif>();
}

bool KOVDimAgentExt::IsMeasureModeOffered(KOVDrwDimMeasuringMode mode, bool withoutAnswer) const
{
    // The father answers true for a mode that it refuses, hence the negation. No answer at all
    // gives withoutAnswer: false when the modes are counted for the sub menu, true when an item is
    // made sensitive.
    const bool* const refused = AskFather<bool, KOVDimAgentMeasureModeAvailabilityNotif>(mode);
    return refused ? !*refused : withoutAnswer;
}

bool KOVDimAgentExt::DisplayMeasureModeSubMenu() const
{
    if (!KOV_CHECK_POINTER(GetFather()) || !HasStyle(KOVDimStyle::MeasuringModeMenu))
        return false;
    // Outside the variant, a curve length shown as Parallel or Offset has no measuring mode to
    // choose; every other case does.
    if (!IsMeasureModeVariant())
        return !MeasuresAlongCurve(_dimType) ||
               !IsAmong(_curvilinearRepMode, {Representation::Parallel, Representation::Offset});
    // Within the variant, the father must have accepted at least two modes, since a single one
    // leaves no choice.
    return std::ranges::count_if(KOVDimNames::MeasuringModes,
                                 [this](const auto& row) { return IsMeasureModeOffered(row.mode, false); }) >= 2;
}

void KOVDimAgentExt::FillMeasureModeSubMenu(KOVMenuMaker menu)
{
    for (const KOVDimNames::MeasuringMode& row : KOVDimNames::MeasuringModes) {
        // UserDefined is left out altogether without its style, whereas a mode that the father
        // refuses is still listed but insensitive.
        if (row.mode == KOVDrwDimMeasuringMode::UserDefined && !HasStyle(KOVDimStyle::UserDirection))
            continue;
        menu.AddRadio({.name = row.name, .icon = row.icon, .sensitive = IsMeasureModeOffered(row.mode, true)},
                      row.mode == _measuringMode, [this, mode = row.mode] { SelectMeasureMode(mode); });
    }
}

void KOVDimAgentExt::SelectMeasureMode(KOVDrwDimMeasuringMode mode)
{
    _measuringMode = mode;
    NotifyFather<KOVDimAgentModifyMeasureModeNotif>();
}

/// Answers whether there is a choice.
bool KOVDimAgentExt::FillCurvLengthRepSubMenu(KOVMenuMaker& menu, bool asSubMenu)
{
    const KOVDimChoiceProvider* const choices = ChoicesOf(GetFather());
    if (!MeasuresAlongCurve(_dimType) || !choices)
        return false;
    // Outside the variant, the measuring mode says whether a linear representation is level or plumb.
    const auto asOffered = [variant = IsMeasureModeVariant()](Representation mode) {
        // Horizontal and Vertical both count as Linear here, which serves to filter the list and
        // to find the checked item.
        return !variant && IsAmong(mode, {Representation::Horizontal, Representation::Vertical})
                   ? Representation::Linear
                   : mode;
    };
    std::vector<Representation> modes = choices->GetPossibleCurvLengthRep();
    // Drops the modes that stand for another one. Outside the variant, {Linear, Horizontal,
    // Parallel} becomes {Linear, Parallel}, and a current mode of Horizontal checks the Linear
    // item.
    std::erase_if(modes, [&](Representation mode) { return asOffered(mode) != mode; });
    if (modes.size() < 2)
        return false;

    KOVMenuMaker items = asSubMenu ? menu.AddSubMenu({"ChangeDimRepresentation"}) : menu;
    for (const Representation mode : modes) {
        // A mode without a name gets no item, as there would be nothing to find it by when it is
        // selected.
        if (const std::optional<KOVString> name = KOVDimNames::GetIDFromDimRepMode(mode); KOV_CHECK(name))
            items.AddRadio({*name}, mode == asOffered(_curvilinearRepMode),
                           [this, name] { SelectCurvLengthRep(*name); });
    }
    return true;
}

void KOVDimAgentExt::SelectCurvLengthRep(const KOVString& name)
{
    const std::optional<Representation> mode = KOVDimNames::GetDimRepModeFromID(name);
    // An unknown name sets the mode to None, and the father is not told.
    _curvilinearRepMode = mode.value_or(Representation::None);
    if (KOV_CHECK(mode))
        NotifyFather<KOVDimAgentModifyCurvilinearRepNotif>();
}

bool KOVDimAgentExt::DisplayComplementaryCurveLength() const
{
    return IsMeasureModeVariant() && KOVDrwDimServices::IsInvertPartialDimPossible(GetDimension());
}

void KOVDimAgentExt::AddComplementaryCurveLengthMenu(KOVMenuMaker& menu)
{
    // The item is never shown as checked and ignores its new state, because each selection inverts
    // the partial dimension again.
    menu.AddCheck({"ComplementaryCurveLength"}, false, [this](bool) { SelectComplementaryCurveLength(); });
}

void KOVDimAgentExt::SelectComplementaryCurveLength()
{
    (void)KOV_CHECK(KOVDrwDimServices::InvertPartialDim(GetDimension()));
}

void KOVDimAgentExt::CreateHalfDimSubMenuContent(KOVMenuMaker& menu)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    // The check mark comes from the dimension itself, not from a field of the agent. A cumulated
    // dimension never gets this item.
    if (!_cumulated && CanBeHalfDim(dimension))
        menu.AddCheck({"HalfDim"}, dimension->IsHalfDimension(), [this](bool) { SelectHalfDim(); });
}

/// The father keeps this choice, and reverses it.
void KOVDimAgentExt::SelectHalfDim()
{
    NotifyFather<KOVDimAgentHalfDimNotif>();
}

void KOVDimAgentExt::CreateAngleSectorSubMenuContent(KOVMenuMaker menu)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    _angleSector = dimension->GetAngleSector();
    // The sector is used to choose a column of the table, so one outside the range puts the agent
    // in safe mode and leaves the sub menu empty.
    if (_angleSector < 0 || _angleSector >= KOVDimSectorCount)
        return ActivateSafeMode();
    // The value is in radians and can be negative: -3.5 counts as reflex, since 3.5 is greater
    // than pi. This affects the icons only; the column of sectors is chosen from the current
    // sector.
    const bool reflex = std::abs(dimension->GetValue()->GetMeasuredValue()) > KOVPi;

    int number = 0;
    for (const SectorItem& item : sectorItems) {
        const int sector = _angleSector < KOVDimFirstReflexSector ? item.sector : item.reflexSector;
        const bool current = sector == _angleSector;
        // The second item, for a reflex angle and with its sector current, gets
        // "S_DrwAngleSector2ComplChk".
        const KOVString icon =
            "S_DrwAngleSector" + KOVText::BuildFromNum(++number) + (reflex ? "Compl" : "") + (current ? "Chk" : "");
        menu.AddRadio({.name = item.name, .icon = icon}, current, [this, sector] { SelectAngleSector(sector); });
    }
    menu.AddSeparator("separator");
    menu.AddPush(
        {"pushCompl", "ComplementarySector", reflex ? "S_DrwAngleSectorComplementary" : "S_DrwAngleSectorBasic"},
        [this] { ComplementaryAngleSector(); });
}

void KOVDimAgentExt::SelectAngleSector(int sector)
{
    _angleSector = sector;
    NotifyFather<KOVDimAgentAngleSectorNotif>();
}

void KOVDimAgentExt::AddSymbolItems(KOVMenuMaker& menu)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    const bool oneSymbol = IsCtrOneSymbolDim(dimension);
    if (oneSymbol) {
        // Extending to the centre is offered only for a dimension that has one symbol, whatever
        // its type.
        const bool extended = dimension->GetDimensionLine()->GetExtendToCenter() == KOVDimExtendToCenter::TillCenter;
        menu.AddCheck({"ExtendToCenterItem"}, extended, [this](bool checked) { ExtendToCenter(checked); });
    }
    if (_dimType == KOVDrwDimType::DiameterCenter && HasStyle(KOVDimStyle::OneSymbolMenu))
        menu.AddCheck({"DiameterOneSymbol"}, oneSymbol, [this](bool checked) { DiameterOneSymbol(checked); });
}

/// Answers whether the user may give this dimension a funnel.
bool KOVDimAgentExt::AddFunnelItems(KOVMenuMaker& menu, bool separated)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    const KOVIDrwDimExtensionLineLinear_var lines = dimension->GetExtensionLine();
    const KOVIDrwDimSystemPro_var system = KOVDrwDimServices::DimensionInASystem(dimension);
    // The lines are null when the extension line has no linear interface. A system that sets its
    // funnels automatically also rules these items out, as the user's choice would compete with
    // it.
    if (!HasStyle(KOVDimStyle::FunnelMenu) || !lines || !_skeleton || !_skeleton->IsFunnelShapeAllowed() ||
        (system && system->HasAutomaticFunnels()))
        return false;

    if (!separated)
        menu.AddSeparator("Separator2");
    const bool hasFunnel = lines->GetFunnel().has_value();
    // Creating and modifying open the same panel; only the item name tells them apart.
    menu.AddPush({hasFunnel ? "ModifyFunnelItem" : "CreateFunnelItem"}, [this] { ModifyFunnel(); });
    if (hasFunnel)
        menu.AddPush({"RemoveFunnelItem"}, [this] { DeleteFunnel(); });
    return true;
}
