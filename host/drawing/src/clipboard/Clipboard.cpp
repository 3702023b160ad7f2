/*
 * Keeps one registry of clipboard formats and carries out paste and link by matching the formats
 * that the edited object accepts with those on offer. Initialization looks up the edited object,
 * and without one the queries and commands answer E_FAIL. Formats are compared by address, so the
 * matching relies on each name having a single registered format.
 */
#include "drawing/Clipboard.h"

#include "drawing/EditorToolbox.h"

#include <map>
#include <memory>

namespace {

// One value for all actors: the type set through one is read through any other.
KOVCCPType currentType = KOVCCPType::Paste;

std::map<KOVString, std::unique_ptr<KOVFormat>, std::less<>>& Registry()
{
    // Built on the first call, so a format can be registered even while other source files are
    // still initialising their statics.
    static std::map<KOVString, std::unique_ptr<KOVFormat>, std::less<>> formats;
    return formats;
}

bool Holds(const KOVListPtrKOVFormat& formats, const KOVFormat* format)
{
    return format && formats.Locate(format) != 0;
}

} // namespace

const KOVFormat* KOVFormat::GetRegisteredFormat(std::string_view name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

const KOVFormat* KOVFormat::RegisterFormat(const KOVString& name, KOVUnicodeString displayText)
{
    // A new name gets an empty slot, which is filled below. For a known name the first format
    // stays and the new display text is ignored, so pointers handed out earlier remain valid.
    std::unique_ptr<KOVFormat>& format = Registry()[name];
    if (!format)
        format.reset(new KOVFormat(name, std::move(displayText)));
    return format.get();
}

KOVCLE* KOVGetObjectClipboard()
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    if (!editor)
        return nullptr;
    return KOVSysDynamicCast<KOVCLE>(
        editor->AttachExtension(*KOVCLE::MetaObject(), []() -> KOVBaseUnknown* { return new KOVCLE; }));
}

KOVCCP_Actor::KOVCCP_Actor(KOVClipboardType clipboard) : _clipboard(clipboard) {}

void KOVCCP_Actor::SetCCPType(KOVCCPType type)
{
    currentType = type;
}

KOVCCPType KOVCCP_Actor::GetCCPType()
{
    return currentType;
}

KOVResult KOVCCP_Actor::Initialization()
{
    _edited = KOVDftEditorToolbox::GetUIActiveObject<KOVICutAndPastable>();
    return _edited ? S_OK : E_FAIL;
}

void KOVCCP_Actor::ReadCSO()
{
    const KOVCLE* clipboard = _clipboard == KOVClipboardType::Objects ? KOVGetObjectClipboard() : nullptr;
    // Any clipboard type but Objects empties the list, so no formats linger from an earlier read.
    _objects.formats = clipboard ? clipboard->GetFormats() : KOVListPtrKOVFormat();
}

const KOVFormat* KOVCCP_Actor::Choose(const KOVListPtrKOVFormat& accepted, const KOVListPtrKOVFormat& offered) const
{
    // A format set beforehand is all or nothing: if either side lacks it, no other is tried.
    // Otherwise the order of `accepted` decides, so accepted A, B against offered B, A gives A.
    if (_best)
        return Holds(accepted, _best) && Holds(offered, _best) ? _best : nullptr;
    for (const KOVFormat* format : accepted) {
        if (Holds(offered, format))
            return format;
    }
    return nullptr;
}

KOVResult KOVCCP_Actor::CanPaste() const
{
    const KOVCLE* clipboard = KOVGetObjectClipboard();
    // Asks the clipboard as it is now, not the formats that ReadCSO stored.
    return _edited && clipboard && Choose(_edited->ListPasteFormats(), clipboard->GetFormats()) ? S_OK : E_FAIL;
}

KOVResult KOVCCP_Actor::CanLink() const
{
    const KOVCLE* clipboard = KOVGetObjectClipboard();
    return _edited && clipboard && Choose(_edited->ListLinkFormats(), clipboard->GetFormats()) ? S_OK : E_FAIL;
}

KOVResult KOVCCP_Actor::Paste(const KOVCCPObjects& objects)
{
    const KOVFormat* format = _edited ? Choose(_edited->ListPasteFormats(), objects.formats) : nullptr;
    return format ? _edited->Paste(*format, objects) : E_FAIL;
}

KOVResult KOVCCP_Actor::Link(const KOVCCPObjects& objects)
{
    const KOVFormat* format = _edited ? Choose(_edited->ListLinkFormats(), objects.formats) : nullptr;
    return format ? _edited->Link(*format, objects) : E_FAIL;
}
