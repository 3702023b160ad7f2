/*
 * Edits the text before or after a dimension's value, and keeps a short history of such texts in
 * the settings. The editor key selects the title, the label, the default texts and the setting
 * names. It is not stored, so GetTextAndUpdateHistory must be given the same key as the
 * constructor, or the text ends up in the other place's history.
 */
#include "KOVDimCmdText.h"

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "system/Settings.h"

namespace {

constexpr int historyLength = 5;

bool IsBefore(const KOVString& editorKey)
{
    return editorKey == "DimTextBeforeEditor";
}

/// The key of an entry's default text, such as "TextBefore1".
KOVString EntryKey(const KOVString& editorKey, int index)
{
    return (IsBefore(editorKey) ? "TextBefore" : "TextAfter") + KOVText::BuildFromNum(index + 1);
}

KOVString SettingKey(const KOVString& editorKey, int index)
{
    // The first entry of the text before the value is stored as "DrwDimTextBefore1".
    return "DrwDim" + EntryKey(editorKey, index);
}

} // namespace

KOVDimCmdText::KOVDimCmdText(KOVDialog* parent, const KOVString& editorKey, const KOVUnicodeString& text)
    : KOVFrmDialog(parent, "TxtEditorDialog")
{
    SetTitle(GetResourceValueFromKey(editorKey));
    auto* const frame = new KOVDlgFrame(this, "EditorFrame");
    auto* const label = new KOVDlgLabel(frame, "DimTextLabel");
    label->SetTitle(GetResourceValueFromKey(IsBefore(editorKey) ? "TextBefLabel" : "TextAftLabel"));
    _combo = new KOVDlgCombo(frame, "DimTextField", KOVDlgCombo::Kind::Entry);
    Arrange({{label, _combo}});

    for (const KOVUnicodeString& entry : LoadHistory(editorKey))
        _combo->SetLine(entry);
    if (!text.empty())
        _combo->SetField(text);
}

KOVUnicodeString KOVDimCmdText::GetTextAndUpdateHistory(const KOVString& editorKey)
{
    const KOVUnicodeString text = _combo->GetField();
    KOVSettingRepository* const settings = KOVSettingRepository::GetRepository(KOVDraftingOptions);
    // A text that is already offered changes nothing, not even the order of the history.
    if (settings && std::ranges::count(_combo->GetLines(), text) == 0) {
        std::vector<KOVUnicodeString> history = LoadHistory(editorKey);
        history.insert(history.begin(), text);
        // LoadHistory returns exactly five entries, so there are six after the insertion and the
        // oldest is not written: a, b, c, d, e with a new x becomes x, a, b, c, d.
        for (int index = 0; index < historyLength; ++index)
            settings->WriteSetting(SettingKey(editorKey, index), history[index]);
    }
    return text;
}

std::vector<KOVUnicodeString> KOVDimCmdText::LoadHistory(const KOVString& editorKey) const
{
    std::vector<KOVUnicodeString> history;
    for (int index = 0; index < historyLength; ++index) {
        // An entry that was never stored falls back to the default text of its own position.
        history.push_back(KOVReadSetting(KOVDraftingOptions, SettingKey(editorKey, index),
                                         GetResourceValueFromKey(EntryKey(editorKey, index))));
    }
    return history;
}
