/*
 * Gives a drawing two faces: one accepts pastes and links and keeps a list of them, the other
 * keeps objects under names. The first asks the second, through the drawing, for the 3D reference
 * at the moment of the paste. Both make their journaled storage on the first write, so reading an
 * untouched drawing creates none.
 */
#include "drawing/Clipboard.h"
#include "drawing/DrawingServices.h"
#include "model/Drawing.h"
#include "model/Face.h"

namespace host {
namespace {

/// What a drawing takes from the clipboard. It holds no other program's data and no 3D, so that a paste or a link is
/// recorded, with the 3D document that the drawing refers to, and nothing is made of it.
class PasteTarget final : public Face<Drawing>, public KOVICutAndPastable
{
    KOV_FACE(PasteTarget, "DrwDrawing");

    KOVListPtrKOVFormat ListPasteFormats() const override
    {
        // The order is a preference: KOVCCP_Actor::Choose takes the first of these that is
        // offered, so text wins over the other two. Registering again on each call is harmless,
        // since a known name gives back the same pointer.
        return {KOVFormat::RegisterFormat(KOVFormatName::Text), KOVFormat::RegisterFormat(KOVFormatName::PartContent),
                KOVFormat::RegisterFormat(KOVFormatName::Specification3D)};
    }
    KOVListPtrKOVFormat ListLinkFormats() const override
    {
        // PartContent is absent, so content offered in that format alone can be pasted but not
        // linked.
        return {KOVFormat::RegisterFormat(KOVFormatName::Text),
                KOVFormat::RegisterFormat(KOVFormatName::Specification3D)};
    }
    KOVResult Paste(const KOVFormat& format, const KOVCCPObjects& objects) override
    {
        return Record(ListPasteFormats(), format, objects, false);
    }
    KOVResult Link(const KOVFormat& format, const KOVCCPObjects& objects) override
    {
        return Record(ListLinkFormats(), format, objects, true);
    }
    // Returns a copy, so a list already fetched does not grow with later pastes.
    std::vector<KOVPasteRecord> GetPasted() const override { return _records ? **_records : Records{}; }

private:
    using Records = std::vector<KOVPasteRecord>;

    KOVResult Record(const KOVListPtrKOVFormat& accepted, const KOVFormat& format, const KOVCCPObjects& objects,
                     bool link)
    {
        // The format must be both accepted and offered, whoever chose it. The test comes first so
        // that a refused call creates no storage.
        if (!accepted.Locate(&format) || !objects.formats.Locate(&format))
            return E_INVALIDARG;
        const KOVIDrawingServices_var services = &Self();
        const KOVBaseUnknown_var reference =
            services ? services->GetNamedObject(KOVIDrawingServices::Reference3DName) : nullptr;
        if (!_records)
            _records.emplace(Self());
        // The address of the format can be kept because the registry does not remove entries.
        _records->Edit().push_back({&format, link, reference});
        return S_OK;
    }

    std::optional<Journaled<Records>> _records;
};

KOV_ADD_FACE(KOVICutAndPastable, PasteTarget);

/// The drawing's named objects.
class NamedObjects final : public Face<Drawing>, public KOVIDrawingServices
{
    KOV_FACE(NamedObjects, "DrwDrawing");

    KOVBaseUnknown_var GetNamedObject(const KOVString& name) const override
    {
        if (!_objects)
            return {};
        const auto found = (*_objects)->find(name);
        return found == (*_objects)->end() ? nullptr : found->second;
    }
    void SetNamedObject(const KOVString& name, const KOVBaseUnknown_var& object) override
    {
        // Setting the object that is already there, or null for an unknown name, ends here without
        // an edit. The erase below is therefore reached only for a name that exists, and no null
        // object is ever stored.
        if (GetNamedObject(name) == object)
            return;
        if (!_objects)
            _objects.emplace(Self());
        if (object)
            _objects->Edit()[name] = object;
        else
            _objects->Edit().erase(name);
    }

private:
    std::optional<Journaled<std::map<KOVString, KOVBaseUnknown_var, std::less<>>>> _objects;
};

KOV_ADD_FACE(KOVIDrawingServices, NamedObjects);

} // namespace
} // namespace host
