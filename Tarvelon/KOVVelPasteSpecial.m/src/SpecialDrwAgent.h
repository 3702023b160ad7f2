#pragma once

#include "KOVCCPDrw3DDoc.h"
#include "KOVCCPDrwPanSpecial.h"

#include "drawing/Clipboard.h"
#include "frame/Acquisition.h"

/// Chooses the format of paste special in its panel: among the formats that the edited object takes and the clipboard
/// offers, for a paste or, when the clipboard offers a link, for a link. Choosing 3D specifications for a paste asks
/// for the drawing's 3D reference document.
class SpecialDrwAgent : public KOVCommand
{
public:
    /// Without a parent it has no panel.
    explicit SpecialDrwAgent(KOVDialog* parent);
    ~SpecialDrwAgent() override;

    /// Valued by the panel's OK, Cancel and close box.
    KOVPanelAcquisition* GetAcquisition() const { return _acquisition; }
    /// Null without a panel.
    const char* GetDiaOKNotification() const;
    const char* GetDiaCANCELNotification() const;
    const char* GetWindCloseNotification() const;

    /// The edited object's class name: the panel's lines take their texts from the catalog "<prefix>CCP".
    void SetCatalogPrefix(KOVString prefix) { _prefix = std::move(prefix); }
    /// Answers 1 when the panel was shown with a format chosen; else it stays hidden with OK disabled, and answers 0.
    int PrepareFormats(const KOVListPtrKOVFormat& pasteIn, const KOVListPtrKOVFormat& linkIn,
                       const KOVBaseUnknown* clipboard);
    /// The chosen format goes to the output of the mode; answers 1 when a format is chosen.
    int GetChosenFormat(const KOVFormat*& paste, const KOVFormat*& link) const;
    /// Answers 0 when the chosen format is pasted as 3D specifications and the drawing has no part or product as its
    /// 3D reference; else 1.
    int Check3DReference();

private:
    enum class Mode
    {
        Paste = 0,
        PasteLink = 1
    };

    static KOVListPtrKOVFormat OfferedBy(const KOVBaseUnknown* clipboard);
    static bool ClipboardOffersLink(const KOVBaseUnknown* clipboard);
    static void FilterFormats(const KOVListPtrKOVFormat& in, const KOVBaseUnknown* clipboard, KOVListPtrKOVFormat& out);
    /// Answers whether it chose the first format as the default.
    bool FillFormatList(const KOVListPtrKOVFormat& formats);
    KOVUnicodeString LineText(const KOVFormat& format) const;
    const KOVListPtrKOVFormat& CurrentFormats() const
    {
        return _mode == Mode::PasteLink ? _linkFormats : _pasteFormats;
    }
    void ChooseFromList();

    void OnLinkButtonChange(KOVCommand*, KOVNotification*, void*);
    void OnFormatSelect(KOVCommand*, KOVNotification*, void*);
    void OnFormatActivate(KOVCommand*, KOVNotification*, void*);

    KOVDialog* _parent;
    KOVOwned<KOVPanelAcquisition> _acquisition;
    KOVOwned<KOVCCPDrwPanSpecial> _panel;
    /// The 3D reference panel, open at most once; it closes with paste special, keeping what was chosen in it.
    KOVOwned<KOVCCPDrw3DDoc> _referencePanel;
    KOVString _prefix;
    KOVListPtrKOVFormat _pasteFormats;
    KOVListPtrKOVFormat _linkFormats;
    const KOVBaseUnknown* _clipboard = nullptr;
    const KOVFormat* _chosen = nullptr;
    Mode _mode = Mode::Paste;
};
