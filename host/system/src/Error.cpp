/*
 * Carries errors as texts from the message catalogs, and holds one last error that is handed over
 * on request.
 */
#include "system/Error.h"

#include "system/Catalog.h"

#include <utility>

namespace {

std::unique_ptr<KOVError> lastError;

} // namespace

KOVError::KOVError(KOVUnicodeString text) : _text(std::move(text)) {}

// The text is built from the members, as the parameters are moved from by then; _key and _catalog
// must be declared before _text.
KOVError::KOVError(KOVString key, KOVString catalog)
    : _key(std::move(key)), _catalog(std::move(catalog)), _text(KOVMsgCatalog::BuildMessage(_catalog, _key))
{}

void KOVError::SetLastError(std::unique_ptr<KOVError> error)
{
    lastError = std::move(error);
}

std::unique_ptr<KOVError> KOVError::KOVGetLastError()
{
    // Moving empties the slot, so a second call answers null until another error is set.
    return std::move(lastError);
}

KOVDrwError::KOVDrwError(KOVString key, KOVString catalog, DRWERRORBEHAVIOR behaviour)
    : KOVError(std::move(key), std::move(catalog)), _behaviour(behaviour)
{}

void KOVDrwError::Throw(std::source_location origin)
{
    _origin = origin;
    if (_behaviour == DRWERRORBEHAVIOR::Unwind)
        throw *this;
    // Any other behaviour only logs the message, and the caller goes on after Throw.
    KOVLog::Get().messages.push_back({GetMsgCatalog(), GetMsgId(), GetNLSMessage()});
}
