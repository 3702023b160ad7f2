#include "KOVVelMessages.h"

#include "system/Catalog.h"

KOVUnicodeString KOVVelErrorText(const KOVString& key)
{
    return KOVMsgCatalog::BuildMessage(KOVVelErrorCatalog, key);
}
