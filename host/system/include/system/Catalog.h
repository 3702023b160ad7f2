#pragma once

#include "system/Log.h"

/// Message catalogs: the resource files NAME.msg, of lines `Key = "Text";` and `// comments`. In a text, /p1 to /p9
/// stand for parameters, and \n, \" and \\ are escapes.
class KOVMsgCatalog
{
public:
    /// A key without a text gives the default, and is logged as missing when there is no default either.
    static KOVUnicodeString BuildMessage(const KOVString& catalog, const KOVString& key,
                                         const std::vector<KOVUnicodeString>& parameters = {},
                                         const KOVUnicodeString& defaultText = {});
    /// For a text that may well be absent.
    static std::optional<KOVUnicodeString> FindMessage(const KOVString& catalog, const KOVString& key);

    /// The text with the catalog and key from which it was last built.
    static KOVShownMessage Identify(const KOVUnicodeString& text);
};
