#pragma once

#include "dialog/Memorising.h"
#include "drawing/Standard.h"
#include "drawing/Text.h"

#include <array>

class KOVDlgLabel;
class KOVDlgPushButton;

/// The roughness symbol's panel, laid out in the symbol's own shape: a prefix list and an inequality chooser on top,
/// the eight text fields where the symbol writes its texts, and boxes for the lay, the contact and the type, with an
/// invert button. Each change goes to the symbol at once and is announced by a KOVDrwTextInputNotification; the fields
/// and boxes are remembered from one use to the next.
class KOV_EXPORT KOVDftRoughDialog : public KOVDrwMemDialog
{
public:
    KOV_RESOURCES("KOVDftRoughDialog", KOVDrwMemDialog);

    /// An editor's input callback: the new text and its data in, 1 when the text was taken.
    using InputCallback = int (*)(const KOVUnicodeString& text, void* data);
    /// An editor's verify callback: 1 to let the key in.
    using VerifyCallback = int (*)(const KOVUnicodeString& text, void* data);

    /// The editors, by the codes that they leave when they take the focus; 0 is none.
    enum EditorCode
    {
        NoEditor = 0,
        Max = 1,
        Min = 2,
        MachiningAllowance = 3,
        ProductionMethod = 4,
        OtherRequirement = 5,
        CutOff = 6,
        FirstRequirement = 7,
        SecondRequirement = 8
    };
    static constexpr int EditorCount = 8;

    /// Without a standard, the inequality chooser offers five plain characters and the lay buttons have no images.
    /// This host's panels have no style words: `style` is taken for the hosts whose panels do.
    KOVDftRoughDialog(KOVDialog* parent, std::uint64_t style, KOVIDftStandard* standard, const KOVString& repository);
    ~KOVDftRoughDialog() override;

    void Build() override;
    /// From the current "RoughnessSymbol" style.
    void ResetWidgets() override;

    KOVResult SetRoughness(KOVBaseUnknown* roughness);
    /// Shows and fills it: from the symbol when `modification` is 1, else from what the panel remembers.
    void Open(int modification);
    void Close();

    KOVResult SetTextRange(DftRoughnessText range, const KOVUnicodeString& text);
    KOVResult NotifyTextInput();
    /// Inserts `text` at the end of the editor's selection in `base`, and moves the selection by `shift`.
    void InsertString(KOVDlgEditor* editor, const KOVUnicodeString& base, const KOVUnicodeString& text, int shift);
    void SetFocus(KOVDlgEditor* editor, int start, int end);

    void OncmdPrefixSelected(KOVCommand*, KOVNotification*, void*);
    void OnibxInequalitySelected(KOVCommand* sender, KOVNotification*, void*);
    void OnibxTypeSelected(KOVCommand*, KOVNotification*, void*);
    void OnibxContactSelected(KOVCommand*, KOVNotification*, void*);
    void OnibxModeSelected(KOVCommand*, KOVNotification*, void*);
    void OnbtnInvertPushed(KOVCommand*, KOVNotification*, void*);

    // Each editor's focus handler, input callback and setters, after its name.
#define KOV_ROUGH_EDITOR_HANDLERS(Name, Code)                                                                          \
    void OnEditorRough_##Name##FocusIn(KOVCommand*, KOVNotification*, void*)                                           \
    {                                                                                                                  \
        TakeFocus(Code);                                                                                               \
    }                                                                                                                  \
    static int InputCallbackFor_editorRough_##Name(const KOVUnicodeString& text, void* panel)                          \
    {                                                                                                                  \
        return panel ? static_cast<KOVDftRoughDialog*>(panel)->TakeInput(Code, text) : 0;                              \
    }                                                                                                                  \
    void SetInputCallbackFor_editorRough_##Name(InputCallback callback, void* data)                                    \
    {                                                                                                                  \
        SetInputCallback(Code, callback, data);                                                                        \
    }                                                                                                                  \
    void SetVerifyCallbackFor_editorRough_##Name(VerifyCallback callback, void* data)                                  \
    {                                                                                                                  \
        SetVerifyCallback(Code, callback, data);                                                                       \
    }                                                                                                                  \
    static_assert(true)

    KOV_ROUGH_EDITOR_HANDLERS(Max, Max);
    KOV_ROUGH_EDITOR_HANDLERS(Min, Min);
    KOV_ROUGH_EDITOR_HANDLERS(MachiningAllowance, MachiningAllowance);
    KOV_ROUGH_EDITOR_HANDLERS(ProductionMethod, ProductionMethod);
    KOV_ROUGH_EDITOR_HANDLERS(OtherRequirement, OtherRequirement);
    KOV_ROUGH_EDITOR_HANDLERS(CutOff, CutOff);
    KOV_ROUGH_EDITOR_HANDLERS(FirstRequirement, FirstRequirement);
    KOV_ROUGH_EDITOR_HANDLERS(SecondRequirement, SecondRequirement);
#undef KOV_ROUGH_EDITOR_HANDLERS

    /// What the panel knows of each editor and of each box of values.
    struct EditorRow;
    struct BoxRow;

private:
    /// Adapts the prefixes, the fields and the type box to the roughness's standard.
    KOVResult DefineDialogForStandard();
    bool HasEveryControl() const;
    void Place();
    void Connect();
    void AddPerpendicularImage();
    static const std::vector<BoxRow>& BoxRows();

    KOVDrwMemEditor* EditorOf(int code) const;
    void TakeFocus(int code)
    {
        _currentEditor = code;
    }
    int TakeInput(int code, const KOVUnicodeString& text);
    void SetInputCallback(int code, InputCallback callback, void* data);
    void SetVerifyCallback(int code, VerifyCallback callback, void* data);
    /// Into the editor that last had the focus, after the text that it last gave the symbol.
    void InsertIntoCurrentEditor(const KOVUnicodeString& text, int shift);

    KOVResult ApplyMode(int index);
    KOVResult ApplyType(int index);
    KOVResult ApplyContact(int index);
    void FillFromRoughness();

    /// The characters of the standard's "<LOWEROREQUAL>" and "<GREATEROREQUAL>", in that order.
    std::vector<KOVUnicodeString> _inequalities;
    KOVIDftRough_var _roughness;
    KOVIDftStandard_var _standard;
    KOVDrwMemCombo* _prefixCombo = nullptr;
    KOVDrwMemIconBox* _inequalityBox = nullptr;
    KOVDrwMemIconBox* _contactBox = nullptr;
    KOVDrwMemIconBox* _typeBox = nullptr;
    KOVDrwMemIconBox* _modeBox = nullptr;
    /// By editor code, from 1.
    std::array<KOVDrwMemEditor*, EditorCount + 1> _editors{};
    KOVDlgPushButton* _invertButton = nullptr;
    KOVDlgFrame* _mainFrame = nullptr;
    KOVDialog* _separator = nullptr;
    std::vector<KOVDlgLabel*> _labels;
    int _currentEditor = NoEditor;
    /// By editor code, from 1.
    std::array<KOVUnicodeString, EditorCount + 1> _lastTexts;
    bool _inverted = false;
    /// 0 for "ISO" and any other name, 1 for "ANSI" and "ASME", 2 for "JIS".
    std::uint8_t _standardIndex = 0;
};
