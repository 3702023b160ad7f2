#include "KOVDrwDatumTargetDlg.h"

#include "KOVVelUtilities.m/src/KOVDrwSymbolImage.h"

#include "drawing/Defaults.h"
#include "drawing/EditorToolbox.h"
#include "drawing/EngineeringSymbols.h"
#include "system/Catalog.h"
#include "system/Check.h"

#include <algorithm>

namespace {

constexpr const char* TitleCatalog = "KOVTextDialogWindow";
constexpr int TextLength = 10;
/// Where the panel's controls stand.
constexpr int FirstTabulation = 0;
constexpr int SecondTabulation = 15;
constexpr int Attached = 1;

struct ContactButton
{
    KOVDftContactArea code;
    const char* name;
    /// The standard's symbol that draws it, or else the icon.
    const char* symbol;
    const char* icon;
    const char* failure;
};

constexpr ContactButton ContactButtons[] = {
    {KOVDftContactArea::LineOrPoint, "LineOrPointContact", nullptr, "I_LineOrPointContact.bmp", nullptr},
    {KOVDftContactArea::Circular, "CircularContact", "<DIAMETER>", nullptr, "Failed to get diameter icon"},
    {KOVDftContactArea::Square, "SquareContact", "<SQUARE>", nullptr, "Failed to get square icon"},
};

const ContactButton* ButtonFor(int code)
{
    const auto found = std::ranges::find(ContactButtons, KOVDftContactArea(code), &ContactButton::code);
    return found == std::end(ContactButtons) ? nullptr : found;
}

/// The contact area that a "SizeSpecifier" or "Diameter" value of the style stands for.
KOVDftContactArea ContactOfSize(const KOVUnicodeString& size)
{
    if (size == "Diameter" || size == "Yes")
        return KOVDftContactArea::Circular;
    return size == "Square" ? KOVDftContactArea::Square : KOVDftContactArea::LineOrPoint;
}

} // namespace

KOVDrwDatumTargetDlg::KOVDrwDatumTargetDlg(KOVDialog* parent, const KOVString& name, KOVIDftStandard* standard)
    : KOV2DTextDialogWindow(parent, name, true), _standard(standard)
{}

KOVDrwDatumTargetDlg::~KOVDrwDatumTargetDlg() = default;

void KOVDrwDatumTargetDlg::Build(PanelType type)
{
    using Self = KOVDrwDatumTargetDlg;
    if (type != DatumTargetCreation && type != DatumTargetModification) {
        KOV_FAIL_CHECK("Panel style not supported");
        return;
    }
    _iconBox = new KOVDrwMemIconBox(this, "IconBox");
    if (!KOV_CHECK_POINTER(_iconBox))
        return;
    AddAnalyseNotificationCB(_iconBox, _iconBox->GetIconBoxSelectNotification(), &Self::ModifyTypeOfAreaOfContact);

    const auto makeEditor = [this](KOVDlgEditor* editor, int line,
                                   void (Self::*modified)(KOVCommand*, KOVNotification*, void*)) {
        editor->SetMaxTextLength(TextLength);
        editor->SetVisibleTextWidth(TextLength);
        editor->SetInputCallback([panel = KOVWeak(this), line](const KOVUnicodeString& text) {
            if (panel)
                panel->DatTgtInsert(text, line);
        });
        AddAnalyseNotificationCB(editor, editor->GetEditModifyNotification(), modified);
    };
    _upperEditor = new KOVDrwMemEditor(this, "EnterField");
    makeEditor(_upperEditor, 1, &Self::ModifyEditorField);
    _lowerEditor = new KOVDlgEditor(this, "DownField");
    makeEditor(_lowerEditor, 2, &Self::ModifyDownField);

    SetVerticalAttachment(FirstTabulation, Attached, {_iconBox});
    SetVerticalAttachment(SecondTabulation, Attached, {_upperEditor, _lowerEditor});
    SetHorizontalAttachment(FirstTabulation, Attached, {_iconBox, _upperEditor});
    SetHorizontalAttachment(SecondTabulation, Attached, {_lowerEditor});

    const bool modifies = type == DatumTargetModification;
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &Self::AcceptCB);
    if (modifies) {
        AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::CancelCB);
        AddAnalyseNotificationCB(this, GetWindCloseNotification(), &Self::CancelCB);
    }
    const KOVString prefix = modifies ? "DatumTargetModification." : "DatumTargetCreation.";
    SetTitle(KOVMsgCatalog::BuildMessage(TitleCatalog, prefix + "Title"));
    SetLongHelp(KOVMsgCatalog::BuildMessage(TitleCatalog, prefix + "Help"));
    _type = type;
    Display(modifies, false);
}

void KOVDrwDatumTargetDlg::SetText(KOVISpecObject* annotation)
{
    const KOVIDftDatumTarget_var target = annotation;
    if (!KOV_CHECK_HANDLE(target))
        return;
    _target = target;
    if (!KOV_CHECK_POINTER(_iconBox && _upperEditor && _lowerEditor))
        return;
    if (_iconBox->GetChildCount() == 0 && !FillIconBox())
        return;

    _upperEditor->SetLine(_target->GetUpperText(), -1);
    _lowerEditor->SetLine(_target->GetLowerText(), -1);
    if (const std::optional<int> button = ButtonOf(_target->GetContactAreaType()))
        _iconBox->SetSelect(*button, true);
}

bool KOVDrwDatumTargetDlg::FillIconBox()
{
    const std::vector<int> codes = _target->GetContactAreaTypes();
    if (!KOV_CHECK(!codes.empty()))
        return false;
    for (const int code : codes) {
        const ContactButton* kind = ButtonFor(code);
        if (!kind)
            continue;
        auto* button = new KOVDlgPushButton(_iconBox, kind->name);
        _codes.push_back(code);
        if (kind->icon) {
            button->SetIconName(kind->icon);
            continue;
        }
        const KOVString& icon = code == static_cast<int>(KOVDftContactArea::Circular) ? DiameterSymbolStruct.iconName
                                                                                      : SquareStruct.iconName;
        KOV_CHECK_TEXT(Succeeded(KOVDrwSetSymbolImage(*button, _standard, kind->symbol, icon)), kind->failure);
    }
    return true;
}

std::optional<int> KOVDrwDatumTargetDlg::ButtonOf(int code) const
{
    const auto found = std::ranges::find(_codes, code);
    return found == _codes.end() ? std::nullopt : std::optional(static_cast<int>(found - _codes.begin()));
}

void KOVDrwDatumTargetDlg::ResetWidgets()
{
    if (!KOV_CHECK_POINTER(_iconBox && _upperEditor && _lowerEditor))
        return;
    const KOVIDftStyle_var style = KOVDrwAnnotationServices::GetCurrentStyle("DatumTarget");
    if (!KOV_CHECK_HANDLE(style))
        return;
    std::optional<KOVUnicodeString> size = style->GetParameter("SizeSpecifier");
    if (!size)
        size = style->GetParameter("Diameter");
    if (!KOV_CHECK(size))
        return;
    if (const std::optional<int> button = ButtonOf(static_cast<int>(ContactOfSize(*size))))
        _iconBox->SetSelect(*button, true);

    KOVUnicodeString lower;
    if (const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm()) {
        if (!KOV_CHECK(Succeeded(KOVHuxBaseTextToolbox::GetNextTextForDatumTarget(drawing, _target, lower))))
            return;
    } else {
        lower = KOVMsgCatalog::BuildMessage("Tarvelon", "DFDefaultTextInEditor");
    }
    _upperEditor->SetText({});
    _lowerEditor->SetText(lower);
}

KOVResult KOVDrwDatumTargetDlg::DatTgtInsert(const KOVUnicodeString& text, int line)
{
    if (!KOV_CHECK_HANDLE(_target))
        return E_UNEXPECTED;
    if (line == 1)
        _target->SetUpperText(text);
    else if (line == 2)
        _target->SetLowerText(text);
    const KOVISpecObject_var component = _target;
    if (!KOV_CHECK_HANDLE(component))
        return E_UNEXPECTED;
    component->Update();
    KOVRokVisuEventsToolbox::DispatchModify(_target);
    return S_OK;
}

void KOVDrwDatumTargetDlg::ModifyEditorField(KOVCommand*, KOVNotification*, void*)
{
    if (_target && _upperEditor)
        DatTgtInsert(_upperEditor->GetText(), 1);
}

void KOVDrwDatumTargetDlg::ModifyDownField(KOVCommand*, KOVNotification*, void*)
{
    if (_target && _lowerEditor)
        DatTgtInsert(_lowerEditor->GetText(), 2);
}

void KOVDrwDatumTargetDlg::ModifyTypeOfAreaOfContact(KOVCommand*, KOVNotification*, void*)
{
    if (!KOV_CHECK_POINTER(_iconBox) || !_target)
        return;
    const int button = _iconBox->GetSelect();
    if (!KOV_CHECK(button >= 0 && button < static_cast<int>(_codes.size())))
        return;
    if (!KOV_CHECK(Succeeded(_target->SetContactAreaType(_codes[button]))))
        return;
    KOVISpecObject_var(_target)->Update();
    KOVRokVisuEventsToolbox::DispatchModify(_target);
}

void KOVDrwDatumTargetDlg::AcceptCB(KOVCommand*, KOVNotification* notification, void*)
{
    SetVisibility(false);
    SendNotification(GetFather(), notification);
    Apply();
}

void KOVDrwDatumTargetDlg::CancelCB(KOVCommand*, KOVNotification* notification, void*)
{
    SetVisibility(false);
    SendNotification(GetFather(), notification);
}
