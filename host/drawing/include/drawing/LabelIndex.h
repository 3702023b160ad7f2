#pragma once

#include "system/Strings.h"

/// How a series of labels is named.
enum class KOVReferenceType : int
{
    /// A to Z, then AA, AB...
    UpperCase = 0,
    LowerCase = 1,
    Index = 2,
    None = 3
};

/// The labels of a series, whose indices count from 1.
class KOVAnnLabelIndexToolbox
{
public:
    /// Empty for an index below 1, and without naming.
    static KOVUnicodeString IndexToLabel(int index, KOVReferenceType naming);
    /// Nothing for a text that is no label. A label has at most six characters, which leaves room to count on from it.
    static std::optional<int> LabelToIndex(const KOVUnicodeString& label, KOVReferenceType naming);
    static bool IsValidLabel(const KOVUnicodeString& label, KOVReferenceType naming)
    {
        return LabelToIndex(label, naming).has_value();
    }
};

/// The upper-case labels of datums, whose indices count from 0.
KOVUnicodeString ComputeLabelFromIndex(int index);
/// -1 for a text that is no label.
int ComputeIndexFromLabel(const KOVUnicodeString& label);
