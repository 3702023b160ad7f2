/*
 * Builds the roughness panel and fits it to a symbol's drafting standard. Tables drive the work:
 * Build() creates the controls, checks that none is missing, then adds the labels, places the
 * controls by name and connects the handlers. The tables also fix the meaning of indices: a
 * button's position is the index the handlers apply to the symbol, and an editor's code is its
 * slot in _editors. DefineDialogForStandard() runs once a symbol is set; it chooses the prefixes,
 * hides editors and may add a type button.
 */
#include "KOVDftRoughDialogRows.h"

#include "KOVVelUtilities.m/src/KOVDrwSymbolImage.h"
#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "drawing/EngineeringSymbols.h"
#include "system/Check.h"

#include <algorithm>

namespace {

/// Without a standard, the inequality box's buttons, for "=", "≤", "<", "≥" and ">".
constexpr const char* PlainInequalityButtons[] = {"btnInequalEq", "btnInequalEqLg", "btnInequalLg", "btnInequalEqGr",
                                                  "btnInequalGr"};
constexpr const char* PerpendicularSymbol = "<PERPENDICULAR>";
constexpr const char* PerpendicularIcon = "I_Let_orto";
constexpr int PrefixWidth = 7;

/// The hidden labels first: they only hold their rows open.
constexpr const char* LabelNames[] = {"lbl1", "lbl2", "lbl3", "lbl4", "lblRough_bar", "lblRough_racUp"};
constexpr int HiddenLabelCount = 4;

// Place() compares the name with GetName(), so it must match the name given in Build(); a control
// without an entry is given no cell.
struct GridPlace
{
    const char* control;
    KOVDlgCell cell;
};

/// Where each control stands in the main frame: the symbol's texts round the place of its tick.
constexpr GridPlace GridPlaces[] = {
    {"cmbPrfix", {0, 0}},
    {"ibxIneqality", {0, 1}},
    {"btnInvert", {0, 5}},
    {"lbl3", {1, 0}},
    {"separator", {2, 0, 1, 6}},
    {"lbl4", {3, 0}},
    {"lbl1", {4, 0}},
    {"editorRough_ProductionMethod", {4, 5}},
    {"lbl2", {5, 0}},
    {"ibxContact", {5, 3}},
    {"lblRough_bar", {5, 4, 1, 2}},
    {"editorRough_Max", {6, 0, 1, 2}},
    {"lblRough_racUp", {6, 2, 2, 1}},
    {"editorRough_OtherRequirement", {6, 5}},
    {"editorRough_Min", {7, 0, 1, 2}},
    {"editorRough_CutOff", {7, 3, 1, 2}},
    {"editorRough_FirstRequirement", {7, 5}},
    {"editorRough_MachiningAllowance", {8, 0}},
    {"ibxType", {8, 1}},
    {"ibxMode", {8, 3}},
    {"editorRough_SecondRequirement", {8, 5}},
};

/// The panel's numbers for the standards whose prefixes differ.
constexpr std::uint8_t IsoIndex = 0;
constexpr std::uint8_t AnsiIndex = 1;
constexpr std::uint8_t JisIndex = 2;

// Only JIS has a list of its own; ANSI shares the ISO one.
const std::vector<KOVUnicodeString>& PrefixesOf(std::uint8_t standardIndex)
{
    static const std::vector<KOVUnicodeString> iso = {"Rt", "Rmax", "Rp", "Ra", "Rz", "(Tp)c"};
    static const std::vector<KOVUnicodeString> jis = {"Rp",  "Rv",  "Rz",  "Rc",     "Rt",  "Ra",  "Rq",   "Rsk",
                                                      "Rku", "RSm", "Rdq", "Rmr(c)", "Rdc", "Rmr", "Rzjis"};
    return standardIndex == JisIndex ? jis : iso;
}

// A name other than these three counts as ISO.
std::uint8_t StandardIndexOf(const KOVUnicodeString& name)
{
    if (name == "ANSI" || name == "ASME")
        return AnsiIndex;
    return name == "JIS" ? JisIndex : IsoIndex;
}

/// The standard's layout parameters that can hide an editor, with what holds when the standard lacks one.
struct LayoutParameter
{
    const char* name;
    int editor;
    // Used as the value when the standard has no such parameter: a missing CutOff reads "Not
    // Authorized" and hides its editor, a missing Max reads "Authorized" and leaves it alone.
    const char* whenMissing;
};

constexpr const char* NotAuthorized = "Not Authorized";
constexpr LayoutParameter LayoutParameters[] = {
    {"Annotation.Roughness.Layout.CutOff", KOVDftRoughDialog::CutOff, NotAuthorized},
    {"Annotation.Roughness.Layout.OtherRequirement", KOVDftRoughDialog::OtherRequirement, NotAuthorized},
    {"Annotation.Roughness.Layout.Max", KOVDftRoughDialog::Max, "Authorized"},
    {"Annotation.Roughness.Layout.Min", KOVDftRoughDialog::Min, "Authorized"},
};

} // namespace

// Build() and Connect() both walk these rows. Buttons are created in the order listed, and that
// order is the index the handlers work with: contact button 2 has to be the one of
// RoughContacts[2].
const std::vector<KOVDftRoughDialog::BoxRow>& KOVDftRoughDialog::BoxRows()
{
    using Self = KOVDftRoughDialog;
    static const std::vector<BoxRow> rows = {
        {"ibxMode",
         &Self::_modeBox,
         {std::begin(RoughModeButtons), std::end(RoughModeButtons)},
         &Self::OnibxModeSelected},
        {"ibxContact",
         &Self::_contactBox,
         {RoughContacts[0].button, RoughContacts[1].button, RoughContacts[2].button, RoughContacts[3].button},
         &Self::OnibxContactSelected},
        {"ibxType",
         &Self::_typeBox,
         {std::begin(RoughTypeButtons), std::end(RoughTypeButtons)},
         &Self::OnibxTypeSelected},
    };
    return rows;
}

KOVDftRoughDialog::KOVDftRoughDialog(KOVDialog* parent, std::uint64_t /*style*/, KOVIDftStandard* standard,
                                     const KOVString& repository)
    : KOVDrwMemDialog(parent, "RoughDialog", KOVDlgButtons::OKCancel, repository), _standard(standard)
{
    if (!_standard)
        return;
    // One entry for each name: [0] for lower or equal, [1] for greater or equal.
    // OnibxInequalitySelected() indexes them by button and SetTextRange() turns them back into
    // named symbols, so the order must match the list given to the icon box in Build().
    for (const char* name : {RoughLowerOrEqual, RoughGreaterOrEqual}) {
        KOVUnicodeString character;
        KOVDrwEngineeringSymbolToolbox::GetUCFromSymbolName(_standard, name, character);
        _inequalities.push_back(character);
    }
}

KOVDftRoughDialog::~KOVDftRoughDialog() = default;

// The order matters: boxes exist before their buttons, and the later steps wait for
// HasEveryControl() because they use the controls without testing them. When a control is missing,
// the panel stays without labels, places and handlers.
void KOVDftRoughDialog::Build()
{
    _mainFrame = new KOVDrwMemFrame(this, "frmMain");
    _mainFrame->SetGridConstraints({0, 0});

    _prefixCombo = new KOVDrwMemCombo(_mainFrame, "cmbPrfix");
    if (_standard) {
        auto* symbols = new KOVDrwEngineeringSymbolsIconBox(_mainFrame, "ibxIneqality");
        symbols->UpdateWithSymbolList(_standard, {RoughLowerOrEqual, RoughGreaterOrEqual}, 0);
        _inequalityBox = symbols;
    } else {
        _inequalityBox = new KOVDrwMemIconBox(_mainFrame, "ibxIneqality");
        for (const char* button : PlainInequalityButtons)
            new KOVDlgPushButton(_inequalityBox, button);
    }
    _separator = new KOVDlgSeparator(_mainFrame, "separator");
    for (const EditorRow& row : RoughEditors)
        _editors[row.code] = new KOVDrwMemEditor(_mainFrame, row.name);

    for (const BoxRow& row : BoxRows())
        this->*row.box = new KOVDrwMemIconBox(_mainFrame, row.name);
    _invertButton = new KOVDlgPushButton(_mainFrame, "btnInvert");
    for (const BoxRow& row : BoxRows()) {
        for (const char* button : row.buttons)
            new KOVDlgPushButton(this->*row.box, button);
    }
    // Needs the mode buttons, so it comes after the loop that makes them.
    AddPerpendicularImage();

    if (!HasEveryControl())
        return;
    for (const char* name : LabelNames)
        _labels.push_back(new KOVDlgLabel(_mainFrame, name));
    for (int label = 0; label < HiddenLabelCount; ++label)
        _labels[label]->SetVisibility(false);
    // Walks the frame's children, so it has to follow the creation of the labels to give them
    // cells too.
    Place();
    for (const EditorRow& row : RoughEditors) {
        KOVDrwMemEditor& editor = *_editors[row.code];
        editor.SetVisibleTextHeight(1);
        editor.SetVisibleTextWidth(row.visibleWidth);
        editor.SetWcsManagement(true);
    }
    Connect();
}

// Gives the lay button at index 2 the standard's perpendicular symbol. Without a standard nothing
// is tried; with one, too few buttons or a failed image only trips a check, and building goes on.
void KOVDftRoughDialog::AddPerpendicularImage()
{
    const std::vector<KOVDialog*> buttons = _modeBox ? _modeBox->GetChildren() : std::vector<KOVDialog*>();
    // Without its image the button still stands for its mode, so that the later buttons keep theirs.
    if (_standard && KOV_CHECK(std::ssize(buttons) > RoughPerpendicularMode))
        KOV_CHECK_TEXT(Succeeded(KOVDrwSetSymbolImage(*buttons[RoughPerpendicularMode], _standard, PerpendicularSymbol,
                                                      PerpendicularIcon)),
                       "Failed to GetEngineeringSymbolImage");
}

bool KOVDftRoughDialog::HasEveryControl() const
{
    // Slot 0 of _editors belongs to no editor, so the test starts at 1.
    return _mainFrame && _prefixCombo && _inequalityBox && _separator && _modeBox && _contactBox && _typeBox &&
           _invertButton && std::all_of(_editors.begin() + 1, _editors.end(), [](auto* editor) { return editor; });
}

void KOVDftRoughDialog::Place()
{
    for (KOVDialog* control : _mainFrame->GetChildren()) {
        const auto place = std::ranges::find_if(
            GridPlaces, [&](const GridPlace& entry) { return control->GetName() == entry.control; });
        if (place != std::end(GridPlaces))
            control->SetGridConstraints(place->cell);
    }
}

void KOVDftRoughDialog::Connect()
{
    using Self = KOVDftRoughDialog;
    AddAnalyseNotificationCB(_prefixCombo, _prefixCombo->GetComboSelectNotification(), &Self::OncmdPrefixSelected);
    AddAnalyseNotificationCB(_inequalityBox, _inequalityBox->GetIconBoxSelectNotification(),
                             &Self::OnibxInequalitySelected);
    for (const BoxRow& row : BoxRows())
        AddAnalyseNotificationCB(this->*row.box, KOVDlgIconBox::GetIconBoxSelectNotification(), row.handler);
    AddAnalyseNotificationCB(_invertButton, _invertButton->GetPushBActivateNotification(), &Self::OnbtnInvertPushed);

    using FocusHandler = void (Self::*)(KOVCommand*, KOVNotification*, void*);
    using Input = int (*)(const KOVUnicodeString&, void*);
    // The focus handler is a member function, while the input callback is a plain function that
    // gets the panel through its data pointer, which is why "this" is passed along with it below.
    struct Handlers
    {
        FocusHandler focus;
        Input input;
    };
    // By editor code, from 1.
    constexpr Handlers handlers[] = {
        {},
        {&Self::OnEditorRough_MaxFocusIn, &Self::InputCallbackFor_editorRough_Max},
        {&Self::OnEditorRough_MinFocusIn, &Self::InputCallbackFor_editorRough_Min},
        {&Self::OnEditorRough_MachiningAllowanceFocusIn, &Self::InputCallbackFor_editorRough_MachiningAllowance},
        {&Self::OnEditorRough_ProductionMethodFocusIn, &Self::InputCallbackFor_editorRough_ProductionMethod},
        {&Self::OnEditorRough_OtherRequirementFocusIn, &Self::InputCallbackFor_editorRough_OtherRequirement},
        {&Self::OnEditorRough_CutOffFocusIn, &Self::InputCallbackFor_editorRough_CutOff},
        {&Self::OnEditorRough_FirstRequirementFocusIn, &Self::InputCallbackFor_editorRough_FirstRequirement},
        {&Self::OnEditorRough_SecondRequirementFocusIn, &Self::InputCallbackFor_editorRough_SecondRequirement},
    };
    // The empty first entry of the handlers lets the code serve as index. A new editor needs its
    // entry there at its code's place, or it would get another editor's callbacks.
    for (const EditorRow& row : RoughEditors) {
        KOVDrwMemEditor* editor = _editors[row.code];
        AddAnalyseNotificationCB(editor, editor->GetEditFocusInNotification(), handlers[row.code].focus);
        SetVerifyCallback(
            row.code, [](const KOVUnicodeString&, void*) { return 1; }, this);
        SetInputCallback(row.code, handlers[row.code].input, this);
    }
}

// SetRoughness() calls this for each symbol it accepts, so the steps must bear repeating with
// another symbol or standard. The standard counts as ISO when there is no symbol or its standard's
// name can't be read. A missing prefix combo makes the result a failure, but the other steps are
// still done.
KOVResult KOVDftRoughDialog::DefineDialogForStandard()
{
    _standardIndex = IsoIndex;
    if (_roughness) {
        KOVUnicodeString name;
        if (Succeeded(KOVAnnViewContAccessTool::GetDrwStandardName(_roughness, name)))
            _standardIndex = StandardIndexOf(name);
    }

    // The panel may take its symbol again, when its placing is redone: the lines are not added twice.
    if (_prefixCombo) {
        _prefixCombo->SetVisibleTextWidth(PrefixWidth);
        const std::vector<KOVUnicodeString>& prefixes = PrefixesOf(_standardIndex);
        // Going from ISO to JIS, six lines are cleared and fifteen added; from ISO to ANSI the
        // lists are equal and the combo is left alone.
        if (_prefixCombo->GetLines() != prefixes) {
            _prefixCombo->ClearLine();
            for (const KOVUnicodeString& prefix : prefixes)
                _prefixCombo->SetLine(prefix, -1);
        }
    }

    if (const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(_roughness)) {
        for (const LayoutParameter& parameter : LayoutParameters) {
            const KOVUnicodeString value = standard->GetParameter(parameter.name).value_or(parameter.whenMissing);
            // Editors are only hidden here; FillFromRoughness() shows one again when the symbol
            // has a text for it.
            if (KOVDrwMemEditor* editor = EditorOf(parameter.editor); editor && value == NotAuthorized)
                editor->SetVisibility(false);
        }
    }

    int type = 0;
    const KOVIDftRoughModel_var model = _roughness;
    const bool ownType = model && Succeeded(model->GetType(RoughModelRepresentation, type)) && type == RoughOwnType;
    // The child count keeps the fourth button from being added twice. It lands at index 3, equal
    // to RoughOwnType, so selecting by the symbol's type finds it.
    if (ownType && _typeBox && _typeBox->GetChildCount() == static_cast<int>(std::size(RoughTypeButtons)))
        new KOVDlgPushButton(_typeBox, RoughOwnTypeButton);
    return _prefixCombo ? S_OK : E_FAIL;
}
