#pragma once

#include "system/Strings.h"

#include <exception>
#include <memory>
#include <source_location>

/// A host error. Unless a guarded block catches it, it unwinds to the frame, which shows it.
class KOVError : public std::exception
{
public:
    explicit KOVError(KOVUnicodeString text);
    KOVError(KOVString key, KOVString catalog);

    const KOVString& GetMsgId() const { return _key; }
    const KOVString& GetMsgCatalog() const { return _catalog; }
    const KOVUnicodeString& GetNLSMessage() const { return _text; }
    const char* what() const noexcept override { return _text.c_str(); }
    /// Where it was thrown; line 0 when that was not recorded.
    const std::source_location& GetOrigin() const { return _origin; }

    /// Leaves the reason of a failure that is answered by a result code or an empty handle.
    static void SetLastError(std::unique_ptr<KOVError> error);
    /// Takes that reason, if there is one.
    static std::unique_ptr<KOVError> KOVGetLastError();

protected:
    std::source_location _origin;

private:
    KOVString _key;
    KOVString _catalog;
    KOVUnicodeString _text;
};

enum class DRWERRORBEHAVIOR
{
    ShowAndReturn = 0,
    Unwind = 1
};

/// An error that is the user's business, not a fault of the program.
class KOVDrwError : public KOVError
{
public:
    KOVDrwError(KOVString key, KOVString catalog, DRWERRORBEHAVIOR behaviour = DRWERRORBEHAVIOR::Unwind);

    void Throw(std::source_location origin = std::source_location::current());

private:
    DRWERRORBEHAVIOR _behaviour;
};

/// A guarded block: answers the host error that the work raised, if any. Other exceptions pass through.
template <class Work>
std::optional<KOVError> KOVGuarded(Work&& work)
{
    try {
        work();
    } catch (const KOVError& error) {
        return error;
    }
    return std::nullopt;
}
