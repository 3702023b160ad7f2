/*
 * Converts between indexes and labels, which are either decimal numbers or letters running from A
 * to Z and on to AA, AB and so forth. The two toolbox methods count from 1, while the two free
 * functions count from 0 and use upper case.
 */
#include "drawing/LabelIndex.h"

namespace {

constexpr int letterCount = 26;
// Six letters reach at most 321272406, which fits an int; a seventh could overflow it.
constexpr std::size_t longestLabel = 6;

char FirstLetter(KOVReferenceType naming)
{
    return naming == KOVReferenceType::UpperCase ? 'A' : 'a';
}

} // namespace

KOVUnicodeString KOVAnnLabelIndexToolbox::IndexToLabel(int index, KOVReferenceType naming)
{
    if (index < 1 || naming == KOVReferenceType::None)
        return {};
    if (naming == KOVReferenceType::Index)
        return KOVText::BuildFromNum(index);
    KOVUnicodeString label;
    // The minus one is there because letters have no zero: 28 gives B and leaves 1, which gives A,
    // so the label is "AB".
    for (; index > 0; index = (index - 1) / letterCount)
        label.insert(label.begin(), static_cast<char>(FirstLetter(naming) + (index - 1) % letterCount));
    return label;
}

std::optional<int> KOVAnnLabelIndexToolbox::LabelToIndex(const KOVUnicodeString& label, KOVReferenceType naming)
{
    if (label.size() > longestLabel || naming == KOVReferenceType::None)
        return std::nullopt;
    const bool numbers = naming == KOVReferenceType::Index;
    const int base = numbers ? 10 : letterCount;
    int index = 0;
    for (const char character : label) {
        const int digit = character - (numbers ? '0' : FirstLetter(naming));
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Letters have no zero.
        index = index * base + digit + (numbers ? 0 : 1);
    }
    // An empty label and "0" both end with 0 and are refused.
    return index >= 1 ? std::optional(index) : std::nullopt;
}

KOVUnicodeString ComputeLabelFromIndex(int index)
{
    return KOVAnnLabelIndexToolbox::IndexToLabel(index + 1, KOVReferenceType::UpperCase);
}

int ComputeIndexFromLabel(const KOVUnicodeString& label)
{
    // A label that cannot be read gives -1.
    return KOVAnnLabelIndexToolbox::LabelToIndex(label, KOVReferenceType::UpperCase).value_or(0) - 1;
}
