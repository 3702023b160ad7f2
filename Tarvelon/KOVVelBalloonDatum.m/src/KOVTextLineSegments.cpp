#include "KOVTextLineSegments.h"

#include <algorithm>

KOVTextLineSegments::KOVTextLineSegments() : _lines(KOVDrwMaxTextLines)
{
    _lines[0].count = 1;
}

KOVTextLineSegments KOVTextLineSegments::Analyse(KOVIAnnotationFactory& factory,
                                                 const std::vector<KOVUnicodeString>& lines)
{
    KOVTextLineSegments segments;
    segments._lines[0] = {};
    segments._lineCount = std::min(static_cast<int>(lines.size()), KOVDrwMaxTextLines);
    for (int i = 0; i < segments._lineCount; ++i) {
        int variable = 0;
        factory.AnalyseSegments(lines[i], segments._lines[i], variable);
        segments._lines[i].count = std::clamp(segments._lines[i].count, 0, KOVDrwMaxLineSegments);
    }
    return segments;
}

bool KOVTextLineSegments::HasSameStructure(const KOVTextLineSegments& earlier) const
{
    if (_lineCount != earlier._lineCount)
        return false;
    for (int i = 0; i < _lineCount; ++i) {
        if (_lines[i].count != earlier._lines[i].count)
            return false;
    }
    return true;
}

std::optional<KOVTextLineSegments::ChangedSegment>
KOVTextLineSegments::LastChangedSegment(const KOVTextLineSegments& earlier,
                                        const std::vector<KOVUnicodeString>& lines) const
{
    std::optional<ChangedSegment> changed;
    for (int line = 0; line < std::min(_lineCount, static_cast<int>(lines.size())); ++line) {
        int offset = 0;
        for (int segment = 0; segment < _lines[line].count; ++segment) {
            const int length = _lines[line].lengths[segment];
            if (length != earlier._lines[line].lengths[segment])
                changed = ChangedSegment{line, segment, KOVText::SubString(lines[line], offset, length)};
            offset += length;
        }
    }
    return changed;
}

void KOVTextLineSegments::CopyOut(int& count, int* counts, int (*rows)[KOVDrwMaxLineSegments]) const
{
    count = _lineCount;
    for (int i = 0; i < KOVDrwMaxTextLines; ++i) {
        counts[i] = _lines[i].count;
        std::ranges::copy(_lines[i].lengths, rows[i]);
    }
}

void KOVTextLineSegments::CopyIn(int count, const int* counts, const int (*rows)[KOVDrwMaxLineSegments])
{
    _lineCount = std::clamp(count, 0, KOVDrwMaxTextLines);
    for (int i = 0; i < KOVDrwMaxTextLines; ++i) {
        _lines[i].count = std::clamp(counts[i], 0, KOVDrwMaxLineSegments);
        std::copy(rows[i], rows[i] + KOVDrwMaxLineSegments, _lines[i].lengths.begin());
    }
}
