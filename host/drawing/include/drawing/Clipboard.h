#pragma once

#include "system/List.h"
#include "system/Notification.h"

/// A kind of data that a clipboard may hold, known by its name. A name is registered once, so that formats compare as
/// pointers.
class KOVFormat
{
public:
    /// Null for a name that nobody has registered.
    static const KOVFormat* GetRegisteredFormat(std::string_view name);
    /// The format of that name, registered now if it was not; a display text given later is ignored.
    static const KOVFormat* RegisterFormat(const KOVString& name, KOVUnicodeString displayText = {});

    const KOVString& GetName() const { return _name; }
    /// What the user is shown for it; may be empty.
    const KOVUnicodeString& GetDisplayText() const { return _displayText; }

    KOVFormat(const KOVFormat&) = delete;
    KOVFormat& operator=(const KOVFormat&) = delete;

private:
    KOVFormat(KOVString name, KOVUnicodeString displayText)
        : _name(std::move(name)), _displayText(std::move(displayText))
    {}

    KOVString _name;
    KOVUnicodeString _displayText;
};

using KOVListPtrKOVFormat = KOVList<const KOVFormat*>;

/// The formats that this host knows by name.
namespace KOVFormatName {
constexpr const char* Text = "Text";
/// The content of a part.
constexpr const char* PartContent = "KOVPrtCont";
/// Specifications of a 3D document.
constexpr const char* Specification3D = "KOVRA_SPEC";
/// Offered beside the others when what was copied can also be linked to.
constexpr const char* Link = "KOVLink";
} // namespace KOVFormatName

/// The clipboard of the editor's session: the formats in which another program offers what it copied. This host
/// keeps no other program's data, so that is all that it holds.
class KOVCLE : public KOVCallbackManager
{
    KOV_HOST_CLASS(KOVCLE, KOVCallbackManager);

    const KOVListPtrKOVFormat& GetFormats() const { return _formats; }
    /// What another program has just copied, in those formats.
    void SetFormats(KOVListPtrKOVFormat formats) { _formats = std::move(formats); }

private:
    KOVListPtrKOVFormat _formats;
};

/// The current editor's clipboard; null while no editor is open.
KOVCLE* KOVGetObjectClipboard();

/// What a paste takes from the clipboard when the actor reads it.
struct KOVCCPObjects
{
    KOVListPtrKOVFormat formats;
};

/// One paste or link into a drawing, as recorded: the format, and the 3D document that the drawing referred to then.
struct KOVPasteRecord
{
    const KOVFormat* format = nullptr;
    bool link = false;
    KOVBaseUnknown_var reference;

    bool operator==(const KOVPasteRecord&) const = default;
};

KOV_HANDLE(KOVICutAndPastable);

/// What can be pasted into an object, or linked to it.
class KOVICutAndPastable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVICutAndPastable);

    /// In the order of preference.
    virtual KOVListPtrKOVFormat ListPasteFormats() const = 0;
    virtual KOVListPtrKOVFormat ListLinkFormats() const = 0;
    /// E_INVALIDARG for a format that the object does not take that way, or that the objects are not offered in.
    virtual KOVResult Paste(const KOVFormat& format, const KOVCCPObjects& objects) = 0;
    virtual KOVResult Link(const KOVFormat& format, const KOVCCPObjects& objects) = 0;
    /// Oldest first.
    virtual std::vector<KOVPasteRecord> GetPasted() const = 0;
};

/// The operation that the actors serve.
enum class KOVCCPType
{
    Paste = 0,
    /// In a format that the user chooses.
    PasteSpecial = 12
};

/// Which clipboard an actor works with.
enum class KOVClipboardType
{
    Objects = 0
};

/// Carries data between the clipboard and the object being edited in the current editor.
class KOVCCP_Actor
{
public:
    explicit KOVCCP_Actor(KOVClipboardType clipboard = KOVClipboardType::Objects);

    /// Until it is set again.
    static void SetCCPType(KOVCCPType type);
    static KOVCCPType GetCCPType();

    /// Finds the edited object; E_FAIL while nothing is edited.
    KOVResult Initialization();
    const KOVICutAndPastable_var& GetEditedObject() const { return _edited; }

    /// Takes this format, when the edited object and the clipboard both have it, before any other.
    void SetBestFormat(const KOVFormat* format) { _best = format; }
    /// Takes what the clipboard holds now.
    void ReadCSO();
    const KOVCCPObjects& GetObjectCSO() const { return _objects; }

    /// S_OK when the edited object takes, that way, a format that the clipboard offers: the best one once it is set.
    KOVResult CanPaste() const;
    KOVResult CanLink() const;
    /// In the best format, or else in the first that fits.
    KOVResult Paste(const KOVCCPObjects& objects);
    KOVResult Link(const KOVCCPObjects& objects);

private:
    const KOVFormat* Choose(const KOVListPtrKOVFormat& accepted, const KOVListPtrKOVFormat& offered) const;

    KOVClipboardType _clipboard;
    KOVICutAndPastable_var _edited;
    const KOVFormat* _best = nullptr;
    KOVCCPObjects _objects;
};
