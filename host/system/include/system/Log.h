#pragma once

#include "system/Strings.h"

#include <vector>

/// A message that the user was shown. Catalog and key are empty when its text came from none.
struct KOVShownMessage
{
    KOVString catalog;
    KOVString key;
    KOVUnicodeString text;
};

/// What happened besides changes to the drawing. A host without a screen shows a message by entering it here.
struct KOVLog
{
    static KOVLog& Get();

    void Show(const KOVUnicodeString& text);

    std::vector<KOVShownMessage> messages;
    /// The error log.
    std::vector<std::string> failedChecks;
    /// Failed checks again, in the development stage only.
    std::vector<std::string> abends;
    /// "CATALOG: KEY" for each text that was asked for and that no catalog has.
    std::vector<std::string> missingTexts;
};
