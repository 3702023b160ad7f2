/*
 * Moves values between the roughness panel and its symbol. SetRoughness() must come before Open(),
 * which loads the symbol's values for a modification; from then on typed texts and button choices
 * are applied to _roughness, and NotifyTextInput() tells the listeners. _lastTexts holds the last
 * text known for each editor: it filters repeated input and is the base for inserted prefixes and
 * inequalities. _currentEditor says which editor receives these, and nothing is inserted while it
 * is NoEditor.
 */
#include "KOVDftRoughDialogRows.h"

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "drawing/Defaults.h"
#include "system/Check.h"

#include <algorithm>

namespace {

/// Without a standard, what the inequality box's buttons insert, in their order.
const KOVUnicodeString PlainInequalities[] = {"=", "\u2264", "<", "\u2265", ">"};

/// The sensitivity with which a filled editor is hidden when the panel opens. The host's editors are sensitive (1)
/// or not (0), so none has it.
constexpr int HiddenWhenFilledSensitivity = 16;

int SensitivityOf(const KOVDialog& control)
{
    return control.GetSensitivity() ? 1 : 0;
}

/// The "RoughnessSymbol" style's texts for the lay modes, the types and the contact box's buttons, by index.
constexpr const char* ModeTexts[] = {"None", "=", "Orthogonal", "X", "M", "C", "R", "P"};
constexpr const char* TypeTexts[] = {"Basic", "Machining required", "Machining prohibited"};
constexpr const char* ContactTexts[] = {"", "With specifications (All surfaces)", "Without specifications",
                                        "Without specifications (All surfaces)"};
// The contact buttons go in pairs: 0 and 1 with the specification line, 2 and 3 without, the
// second of each pair for all around.
constexpr int WithoutSpecificationLine = 2;
constexpr int AllAroundStep = 1;

// Gives the text's position, or 0 for a missing or unknown one, so a box gets a valid index from
// any style. "Orthogonal" gives 2 in ModeTexts, the index of the perpendicular button.
template <std::size_t count>
int IndexOfText(const char* const (&texts)[count], const std::optional<KOVUnicodeString>& text)
{
    const auto found = std::ranges::find(texts, text.value_or(""));
    return found == std::end(texts) ? 0 : static_cast<int>(found - std::begin(texts));
}

// The reverse of ApplyContact(): no line but all around gives 3. RoughContacts has all four
// combinations, so the search can't fail; removing a row would let it return an index past the
// end.
int ContactIndex(bool specificationLine, bool allAround)
{
    const auto found = std::ranges::find_if(RoughContacts, [&](const RoughContact& contact) {
        return contact.specificationLine == specificationLine && contact.allAround == allAround;
    });
    return static_cast<int>(found - std::begin(RoughContacts));
}

std::optional<KOVUnicodeString> FirstReadable(const KOVIDftStyle& style, const char* key, const char* fallback)
{
    std::optional<KOVUnicodeString> value = style.GetParameter(key);
    return value ? value : style.GetParameter(fallback);
}

} // namespace

// A null argument keeps the former symbol, while an object that isn't a roughness leaves none.
// DefineDialogForStandard() reads _roughness, so it comes last; its result doesn't change this
// one.
KOVResult KOVDftRoughDialog::SetRoughness(KOVBaseUnknown* roughness)
{
    if (!KOV_CHECK_POINTER(roughness))
        return E_UNEXPECTED;
    _roughness = nullptr;
    _roughness = roughness;
    if (!_roughness) {
        KOV_FAIL_CHECK("Invalid Object");
        return E_FAIL;
    }
    DefineDialogForStandard();
    return S_OK;
}

// Gives null for NoEditor and for codes out of range, so callers can pass _currentEditor without
// testing it.
KOVDrwMemEditor* KOVDftRoughDialog::EditorOf(int code) const
{
    return code > NoEditor && code <= EditorCount ? _editors[code] : nullptr;
}

// Needs Build() and SetRoughness() first, since what follows uses the editors, boxes and symbol
// untested. A panel already visible is left as it is, and its values aren't loaded again.
void KOVDftRoughDialog::Open(int modification)
{
    const bool complete = std::all_of(_editors.begin() + 1, _editors.end(), [](auto* editor) { return editor; });
    if (!KOV_CHECK(complete && _typeBox && _modeBox && _contactBox && _roughness))
        return;
    if (GetVisibility())
        return;
    SetVisibility(true);
    _currentEditor = NoEditor;

    if (modification) {
        FillFromRoughness();
        Display(true, false);
    } else {
        _inverted = false;
        Display(false, true);
    }

    for (const EditorRow& row : RoughEditors) {
        KOVDrwMemEditor& editor = *_editors[row.code];
        if (row.onlyWhenFilled && !editor.GetText().empty() && SensitivityOf(editor) == HiddenWhenFilledSensitivity)
            editor.SetVisibility(false);
    }
}

void KOVDftRoughDialog::FillFromRoughness()
{
    for (const EditorRow& row : RoughEditors) {
        KOVBaseUnknown_var range;
        _roughness->GetTextRange(row.range, range);
        const KOVIDftTextRangeEditor_var text = range;
        if (!KOV_CHECK_HANDLE(text))
            return;
        // Recorded here so that TakeInput() sees the symbol's own text as unchanged and doesn't
        // write it back.
        _lastTexts[row.code] = text->GetText();
        KOVDrwMemEditor& editor = *_editors[row.code];
        if (!row.onlyWhenFilled) {
            editor.SetText(_lastTexts[row.code]);
        } else if (!_lastTexts[row.code].empty()) {
            // A value that the symbol has is shown even where the standard's layout leaves no room for it.
            editor.SetText(_lastTexts[row.code]);
            editor.SetVisibility(true);
        }
    }

    int type = 0;
    if (const KOVIDftRoughModel_var model = _roughness;
        model && Succeeded(model->GetType(RoughModelRepresentation, type)))
        _typeBox->SetSelect(type);
    _contactBox->SetSelect(ContactIndex(_roughness->GetSpecificationLine(), _roughness->GetAllAround()));
    _modeBox->SetSelect(_roughness->GetLayMode());
    _inverted = _roughness->GetInvert();
}

void KOVDftRoughDialog::Close()
{
    if (!GetVisibility())
        return;
    // Type 3 has a button only for particular symbols, so it isn't left selected when the panel
    // closes.
    if (_typeBox && _typeBox->GetSelect() == RoughOwnType)
        _typeBox->SetSelect(0, false);
    SetVisibility(false);
}

void KOVDftRoughDialog::ResetWidgets()
{
    const bool complete = std::all_of(_editors.begin() + 1, _editors.end(), [](auto* editor) { return editor; });
    if (!complete || !_typeBox || !_modeBox || !_contactBox || !_inequalityBox)
        return;

    if (const KOVIDftStyle_var style = KOVDrwAnnotationServices::GetCurrentStyle("RoughnessSymbol")) {
        _typeBox->SetSelect(IndexOfText(TypeTexts, FirstReadable(*style, "Values.Type", "Type")), true);

        int contact = 0;
        // The style may hold two separate parameters or one combined text, and the separate ones
        // win. A line of "No" with all around "Yes" gives 2 + 1 = 3; a missing "Values.AllAround"
        // adds nothing.
        if (const std::optional<KOVUnicodeString> line = style->GetParameter("Values.SpecificationLine")) {
            contact = *line == "No" ? WithoutSpecificationLine : 0;
            if (style->GetParameter("Values.AllAround") == "Yes")
                contact += AllAroundStep;
        } else {
            contact = IndexOfText(ContactTexts, style->GetParameter("Contact"));
        }
        _contactBox->SetSelect(contact, true);

        _modeBox->SetSelect(IndexOfText(ModeTexts, FirstReadable(*style, "Values.Mode", "Mode")), true);
        for (const EditorRow& row : RoughEditors) {
            if (const std::optional<KOVUnicodeString> text = style->GetParameter(row.styleKey))
                _editors[row.code]->SetText(*text);
        }
    } else {
        for (KOVDrwMemIconBox* box : {_typeBox, _contactBox, _modeBox})
            box->SetSelect(0, true);
        for (const EditorRow& row : RoughEditors)
            _editors[row.code]->SetText({});
    }
    NotifyTextInput();
}

// Returns 0 when there is nothing to do, for a bad code, a hidden editor or an unchanged text, and
// 1 otherwise, whether or not the symbol accepted the text. EditorOf() is tested first because it
// also guards the index into _lastTexts.
int KOVDftRoughDialog::TakeInput(int code, const KOVUnicodeString& text)
{
    const KOVDrwMemEditor* editor = EditorOf(code);
    if (!editor || !editor->GetVisibility() || text == _lastTexts[code])
        return 0;
    // Kept even when the symbol refuses it, so that the same text is not tried again.
    _lastTexts[code] = text;
    // Codes start at 1 and RoughEditors at 0, in the same order, hence code - 1.
    if (Succeeded(SetTextRange(RoughEditors[code - 1].range, text)))
        NotifyTextInput();
    return 1;
}

// Wraps the function pointer and its data for the editor, dropping the result. The data is kept as
// a bare pointer and must stay valid as long as the editor may call.
void KOVDftRoughDialog::SetInputCallback(int code, InputCallback callback, void* data)
{
    if (KOVDrwMemEditor* editor = EditorOf(code)) {
        editor->SetInputCallback([callback, data](const KOVUnicodeString& text) {
            if (callback)
                callback(text, data);
        });
    }
}

// A null callback accepts the text, as does any nonzero result.
void KOVDftRoughDialog::SetVerifyCallback(int code, VerifyCallback callback, void* data)
{
    if (KOVDrwMemEditor* editor = EditorOf(code)) {
        editor->SetVerifyCallback(
            [callback, data](const KOVUnicodeString& text) { return !callback || callback(text, data) != 0; });
    }
}

// Rewrites the whole range piece by piece, because named symbols go in through AppendSymbol() and
// plain text through AppendText().
KOVResult KOVDftRoughDialog::SetTextRange(DftRoughnessText range, const KOVUnicodeString& text)
{
    if (!KOV_CHECK_HANDLE(_roughness))
        return E_UNEXPECTED;
    KOVBaseUnknown_var object;
    _roughness->GetTextRange(range, object);
    if (!KOV_CHECK_HANDLE(object))
        return E_UNEXPECTED;
    const KOVIDftTextRangeEditor_var editor = object;
    if (!KOV_CHECK_HANDLE(editor))
        return E_UNEXPECTED;

    editor->BeginEdit();
    editor->ReplaceAll({});
    const bool named = _standard && _inequalities.size() == 2;
    // Goes by whole characters, not bytes, so that a piece can equal one of the standard's
    // symbols. If the first of these is "≤", then "≤3" becomes the symbol RoughLowerOrEqual
    // followed by the text "3".
    for (const char32_t character : KOVText::Decode(text)) {
        const KOVUnicodeString piece = KOVText::Encode(std::u32string(1, character));
        if (named && piece == _inequalities[0])
            editor->AppendSymbol(RoughLowerOrEqual);
        else if (named && piece == _inequalities[1])
            editor->AppendSymbol(RoughGreaterOrEqual);
        else
            editor->AppendText(piece);
    }
    editor->EndEdit();
    return S_OK;
}

KOVResult KOVDftRoughDialog::NotifyTextInput()
{
    CallListeners(KOVMake<KOVDrwTextInputNotification>().Get());
    return S_OK;
}

// Inserts after the selection, keeping the selected characters, and moves the selection by the
// shift. With base "3.2", the caret at 0, text "Ra" and shift 2, the editor gets "Ra3.2" with the
// caret at 2. Positions count characters, so the base is decoded first.
void KOVDftRoughDialog::InsertString(KOVDlgEditor* editor, const KOVUnicodeString& base, const KOVUnicodeString& text,
                                     int shift)
{
    if (!editor)
        return;
    // The selection is the editor's, whose text may be ahead of the last one given to the symbol.
    std::u32string characters = KOVText::Decode(base);
    const int length = static_cast<int>(characters.size());
    const KOVDlgEditor::Selection selection = editor->GetSelection();
    const int start = std::clamp(selection.start, 0, length);
    // With start as the lower bound, a reversed or overlong selection can't put the end before the
    // start or the insertion point past the text.
    const int end = std::clamp(selection.end, start, length);
    characters.insert(end, KOVText::Decode(text));
    editor->SetText(KOVText::Encode(characters), false);
    SetFocus(editor, start + shift, end + shift);
}

void KOVDftRoughDialog::SetFocus(KOVDlgEditor* editor, int start, int end)
{
    if (editor)
        editor->SetSelection(start, end);
}

void KOVDftRoughDialog::InsertIntoCurrentEditor(const KOVUnicodeString& text, int shift)
{
    if (KOVDrwMemEditor* editor = EditorOf(_currentEditor))
        InsertString(editor, _lastTexts[_currentEditor], text, shift);
}

void KOVDftRoughDialog::OncmdPrefixSelected(KOVCommand*, KOVNotification*, void*)
{
    if (!_prefixCombo)
        return;
    const KOVUnicodeString prefix = _prefixCombo->GetLine(_prefixCombo->GetSelect());
    // The shift is the prefix's own length, so "Rmax" moves the caret on by 4, to just behind it.
    InsertIntoCurrentEditor(prefix, KOVText::GetLengthInChar(prefix));
}

void KOVDftRoughDialog::OnibxInequalitySelected(KOVCommand* sender, KOVNotification*, void*)
{
    if (!_inequalityBox || sender != _inequalityBox) {
        KOV_FAIL_CHECK("Unexpected call of method");
        return;
    }
    // The button's index picks the text: without a standard, 3 inserts "≥"; with one there are
    // just two entries, and 1 inserts its greater-or-equal character.
    const int index = _inequalityBox->GetSelect();
    const std::vector<KOVUnicodeString> offered =
        _standard ? _inequalities
                  : std::vector<KOVUnicodeString>(std::begin(PlainInequalities), std::end(PlainInequalities));
    if (index < 0 || index >= std::ssize(offered)) {
        KOV_FAIL_CHECK("Unexpected index in symbol box");
        return;
    }
    InsertIntoCurrentEditor(offered[index], 1);
}

KOVResult KOVDftRoughDialog::ApplyMode(int index)
{
    return _roughness->SetLayMode(index);
}

// A symbol without the model interface has no type to set; this counts as success, so the
// listeners are still told.
KOVResult KOVDftRoughDialog::ApplyType(int index)
{
    const KOVIDftRoughModel_var model = _roughness;
    if (model)
        model->SetType(RoughModelRepresentation, index);
    return S_OK;
}

KOVResult KOVDftRoughDialog::ApplyContact(int index)
{
    // Keeps an index that no row stands for out of the table. Index 1 sets both flags, index 2
    // clears both.
    if (index < 0 || index >= std::ssize(RoughContacts))
        return E_INVALIDARG;
    _roughness->SetAllAround(RoughContacts[index].allAround);
    _roughness->SetSpecificationLine(RoughContacts[index].specificationLine);
    return S_OK;
}

void KOVDftRoughDialog::OnibxModeSelected(KOVCommand*, KOVNotification*, void*)
{
    // The symbol is tested here because ApplyMode() uses it untested; ApplyContact() relies on its
    // handler in the same way.
    if (_roughness && _modeBox && Succeeded(ApplyMode(_modeBox->GetSelect())))
        NotifyTextInput();
}

void KOVDftRoughDialog::OnibxTypeSelected(KOVCommand*, KOVNotification*, void*)
{
    if (_roughness && _typeBox && Succeeded(ApplyType(_typeBox->GetSelect())))
        NotifyTextInput();
}

void KOVDftRoughDialog::OnibxContactSelected(KOVCommand*, KOVNotification*, void*)
{
    if (_roughness && _contactBox && Succeeded(ApplyContact(_contactBox->GetSelect())))
        NotifyTextInput();
}

void KOVDftRoughDialog::OnbtnInvertPushed(KOVCommand*, KOVNotification*, void*)
{
    if (!_roughness)
        return;
    // The panel itself remembers the state between pushes: Open() starts _inverted from the
    // symbol's value, or from false for a new symbol, and each push flips it.
    _inverted = !_inverted;
    if (Succeeded(_roughness->SetInvert(_inverted)))
        NotifyTextInput();
}
