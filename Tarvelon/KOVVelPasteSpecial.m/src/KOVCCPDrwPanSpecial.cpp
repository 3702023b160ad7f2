/*
 * Creates the widgets of the paste special panel, then arranges them, since Arrange takes their
 * pointers.
 */
#include "KOVCCPDrwPanSpecial.h"

namespace {

constexpr int listLines = 3;
constexpr int listCharacters = 15;

} // namespace

KOVCCPDrwPanSpecial::KOVCCPDrwPanSpecial(KOVDialog* parent) : KOVFrmDialog(parent, "PasteSpecial")
{
    _paste = new KOVDlgRadioButton(this, "Paste");
    _pasteLink = new KOVDlgRadioButton(this, "PasteLink");
    _formats = new KOVDlgSelectorList(this, "DrwFormatList");
    _paste->SetState(true);
    // SpecialDrwAgent::PrepareFormats enables it later, when there are both paste and link
    // formats.
    _pasteLink->SetSensitivity(false);
    _formats->SetVisibleTextHeight(listLines);
    _formats->SetVisibleTextWidth(listCharacters);
    Arrange({{_paste, _formats}, {_pasteLink}});
}
