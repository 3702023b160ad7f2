/*
 * Keeps the formats that can be pasted or linked, shows one of the two lists in the panel, and
 * tracks which format is chosen. PrepareFormats has to run first: it fills both lists and sets the
 * mode. The mode then decides which list the panel shows and which output GetChosenFormat fills.
 * The panel's callbacks change the mode or the choice, while its OK, Cancel and close box go to
 * the acquisition that the command's transitions watch. For 3D specifications, a second panel asks
 * for the reference document, and Check3DReference tests for it before the paste.
 */
#include "SpecialDrwAgent.h"

#include "KOVCCPDrw3DDoc.h"

#include "drawing/DrawingServices.h"
#include "drawing/EditorToolbox.h"
#include "files/Documents.h"
#include "system/Catalog.h"

namespace {

bool IsNamed(const KOVFormat* format, std::string_view name)
{
    return format && format->GetName() == name;
}

} // namespace

SpecialDrwAgent::SpecialDrwAgent(KOVDialog* parent) : KOVCommand(nullptr, "SpecialDrwAgent"), _parent(parent)
{
    // Panel and acquisition then stay null, which the methods called from outside test for.
    // OnLinkButtonChange needs no such test, because it is registered further down, once the panel
    // exists.
    if (!parent)
        return;
    _panel = new KOVCCPDrwPanSpecial(parent);
    _panel->SetVisibility(false);
    _acquisition = new KOVPanelAcquisition("drwagent_choix_format", _panel);

    KOVDlgRadioButton* pasteLink = _panel->GetPasteLinkButton();
    pasteLink->SetFather(this);
    AddAnalyseNotificationCB(pasteLink, KOVDlgRadioButton::GetRadBModifyNotification(),
                             &SpecialDrwAgent::OnLinkButtonChange);
    KOVDlgSelectorList* list = _panel->GetFormatList();
    list->SetFather(this);
    AddAnalyseNotificationCB(list, KOVDlgMultiList::GetListSelectNotification(), &SpecialDrwAgent::OnFormatSelect);
    AddAnalyseNotificationCB(list, KOVDlgMultiList::GetListActivateNotification(), &SpecialDrwAgent::OnFormatActivate);

    // From this panel only: the OK of the 3D reference panel, which opens over it, must not end paste special.
    _acquisition->AcceptOnEvent(KOVDlgDialog::GetDiaCANCELNotification());
    _acquisition->AcceptOnEvent(KOVDlgDialog::GetDiaOKNotification());
    _acquisition->AcceptOnEvent(KOVDlgWindow::GetWindCloseNotification());
}

SpecialDrwAgent::~SpecialDrwAgent() = default;

const char* SpecialDrwAgent::GetDiaOKNotification() const
{
    return _panel ? KOVDlgDialog::GetDiaOKNotification() : nullptr;
}

const char* SpecialDrwAgent::GetDiaCANCELNotification() const
{
    return _panel ? KOVDlgDialog::GetDiaCANCELNotification() : nullptr;
}

const char* SpecialDrwAgent::GetWindCloseNotification() const
{
    return _panel ? KOVDlgWindow::GetWindCloseNotification() : nullptr;
}

KOVListPtrKOVFormat SpecialDrwAgent::OfferedBy(const KOVBaseUnknown* clipboard)
{
    // Only the clipboard knows formats: any other object offers none.
    const auto* objects = dynamic_cast<const KOVCLE*>(clipboard);
    // A null clipboard also fails the cast, so it gives an empty list.
    return objects ? objects->GetFormats() : KOVListPtrKOVFormat();
}

bool SpecialDrwAgent::ClipboardOffersLink(const KOVBaseUnknown* clipboard)
{
    const KOVFormat* link = KOVFormat::GetRegisteredFormat(KOVFormatName::Link);
    // Format lists count from 1, so Locate answers 0 for a format that isn't there.
    return link && OfferedBy(clipboard).Locate(link) != 0;
}

// Keeps the formats of the first list that the clipboard also offers, in the order of the first
// list. With A, B, C coming in and C, A offered, the result is A, C. PartContent is left out even
// when both sides have it. The output is emptied before the input is read, so the two must be
// different lists.
void SpecialDrwAgent::FilterFormats(const KOVListPtrKOVFormat& in, const KOVBaseUnknown* clipboard,
                                    KOVListPtrKOVFormat& out)
{
    out.RemoveAll();
    const KOVListPtrKOVFormat offered = OfferedBy(clipboard);
    for (const KOVFormat* format : in) {
        if (offered.Locate(format) != 0 && !IsNamed(format, KOVFormatName::PartContent))
            out.Append(format);
    }
}

int SpecialDrwAgent::PrepareFormats(const KOVListPtrKOVFormat& pasteIn, const KOVListPtrKOVFormat& linkIn,
                                    const KOVBaseUnknown* clipboard)
{
    FilterFormats(pasteIn, clipboard, _pasteFormats);
    if (ClipboardOffersLink(clipboard))
        FilterFormats(linkIn, clipboard, _linkFormats);
    else
        _linkFormats.RemoveAll();

    _clipboard = clipboard;
    // Paste is tested last, so it wins when both kinds exist: with two paste formats and one link
    // format the mode goes to PasteLink, then back to Paste, and kinds ends at 2. With the link
    // format alone, the mode stays PasteLink and kinds is 1.
    _mode = Mode::Paste;
    int kinds = 0;
    if (!_linkFormats.IsEmpty()) {
        _mode = Mode::PasteLink;
        kinds = 1;
    }
    if (!_pasteFormats.IsEmpty()) {
        _mode = Mode::Paste;
        ++kinds;
    }
    if (!_panel)
        return 0;
    _panel->SetVisibility(false);
    if (kinds == 0) {
        _panel->SetOKSensitivity(false);
        return 0;
    }

    // The buttons say what OK does (with link formats alone, it links), and only with both kinds may the user switch:
    // otherwise the other button would lead to an empty list with no way back.
    KOVDlgRadioButton* pasteLink = _panel->GetPasteLinkButton();
    pasteLink->SetState(_mode == Mode::PasteLink);
    pasteLink->SetSensitivity(kinds == 2);
    _panel->GetPasteButton()->SetSensitivity(kinds == 2 || _mode == Mode::Paste);
    if (!FillFormatList(CurrentFormats()))
        return 0;
    _panel->SetVisibility(true);
    return 1;
}

// Tries the catalog of the edited object's class first, with the format's name as the key, then
// the format's display text, then its bare name. An empty catalog text counts as missing, so that
// a line isn't left blank.
KOVUnicodeString SpecialDrwAgent::LineText(const KOVFormat& format) const
{
    if (!_prefix.empty()) {
        if (std::optional<KOVUnicodeString> text = KOVMsgCatalog::FindMessage(_prefix + "CCP", format.GetName());
            text && !text->empty())
            return *text;
    }
    return format.GetDisplayText().empty() ? format.GetName() : format.GetDisplayText();
}

// Refills the panel's list and selects the line of the current choice. The first format becomes
// the default when nothing was chosen before the call. A choice that the new list lacks is
// cleared, and no line is selected in its place.
bool SpecialDrwAgent::FillFormatList(const KOVListPtrKOVFormat& formats)
{
    const bool chosenNow = !_chosen && !formats.IsEmpty();
    // Format lists start at 1, so this is the first element; the emptiness test above has to come
    // first.
    if (chosenNow)
        _chosen = formats[1];

    KOVDlgSelectorList* list = _panel->GetFormatList();
    list->ClearLine();
    list->ClearSelect();
    int chosenLine = -1;
    for (const KOVFormat* format : formats) {
        const int line = list->AppendLine(LineText(*format));
        // Formats are compared by address, so the choice is found again only as the same object.
        if (format == _chosen)
            chosenLine = line;
    }
    _panel->SetOKSensitivity(!formats.IsEmpty());
    if (chosenLine >= 0)
        list->SetSelect(chosenLine);
    else
        _chosen = nullptr;
    return chosenNow;
}

void SpecialDrwAgent::OnLinkButtonChange(KOVCommand*, KOVNotification*, void*)
{
    // The state of this one button gives the mode both ways: checked means link, unchecked means
    // paste.
    _mode = _panel->GetPasteLinkButton()->IsChecked() ? Mode::PasteLink : Mode::Paste;
    FillFormatList(CurrentFormats());
}

void SpecialDrwAgent::ChooseFromList()
{
    const int line = _panel ? _panel->GetFormatList()->GetSelect() : -1;
    const KOVListPtrKOVFormat& formats = CurrentFormats();
    _chosen = line >= 0 && line < formats.Size() ? formats[line + 1] : nullptr;
}

void SpecialDrwAgent::OnFormatSelect(KOVCommand*, KOVNotification*, void*)
{
    ChooseFromList();
    if (_mode != Mode::Paste || !IsNamed(_chosen, KOVFormatName::Specification3D))
        return;
    // Check3DReference makes the same exception for an active KOVI2DLayout. The two tests must
    // agree, or the user would be refused a paste without having been asked for the reference.
    if (KOVDftEditorToolbox::GetUIActiveObject<KOVI2DLayout>())
        return;
    // The panel ends itself, or with paste special; one is enough however often the line is chosen.
    if (!_referencePanel)
        _referencePanel = new KOVCCPDrw3DDoc(KOVMainWindow(), "Define3DReference", 0);
}

void SpecialDrwAgent::OnFormatActivate(KOVCommand*, KOVNotification*, void*)
{
    // Activating a line sends the panel's own OK notification to the acquisition, so it takes the
    // same transition as the OK button.
    if (_panel && _chosen)
        _panel->SendNotification(_acquisition, KOVMake<KOVDlgDialog::KOVDlgDiaOKNotification>().Get());
}

int SpecialDrwAgent::GetChosenFormat(const KOVFormat*& paste, const KOVFormat*& link) const
{
    // Both outputs are cleared first, so the caller may tell paste from link by which one is not
    // null.
    paste = nullptr;
    link = nullptr;
    (_mode == Mode::Paste ? paste : link) = _chosen;
    return _chosen ? 1 : 0;
}

int SpecialDrwAgent::Check3DReference()
{
    // The selection is read again here, so the check applies to the line selected at the moment of
    // OK.
    ChooseFromList();
    if (_mode == Mode::PasteLink || !IsNamed(_chosen, KOVFormatName::Specification3D))
        return 1;
    if (KOVDftEditorToolbox::GetUIActiveObject<KOVI2DLayout>())
        return 1;
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    if (!drawing)
        return 0;
    const KOVIDrawingServices_var services = drawing;
    // Drawing, services and named object can each be null. Any gap on the way leaves the reference
    // null, which answers 0, as does a reference that is neither part nor product.
    const KOVBaseUnknown_var reference =
        services ? services->GetNamedObject(KOVIDrawingServices::Reference3DName) : nullptr;
    return reference && (reference->IsAKindOf(KOVPart::ClassName()) || reference->IsAKindOf(KOVProduct::ClassName()))
               ? 1
               : 0;
}
