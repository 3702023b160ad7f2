#pragma once

#include "drawing/SimpleText.h"

#include <vector>

/// How the host's annotation factory cuts each line of a simple text into segments, as the text panel last saw it: at
/// most KOVDrwMaxTextLines lines of KOVDrwMaxLineSegments segments.
class KOVTextLineSegments
{
public:
    /// Where one line's text changed within a single segment.
    struct ChangedSegment
    {
        /// Both count from 0.
        int line = 0;
        int segment = 0;
        KOVUnicodeString text;
    };

    /// One empty line.
    KOVTextLineSegments();

    int LineCount() const { return _lineCount; }
    const KOVDrwLineSegments& Line(int index) const { return _lines[index]; }

    /// Reads them anew from the lines, in their internal form; lines past the last that it keeps are ignored.
    static KOVTextLineSegments Analyse(KOVIAnnotationFactory& factory, const std::vector<KOVUnicodeString>& lines);

    /// Whether the two cut the same lines into the same numbers of segments.
    bool HasSameStructure(const KOVTextLineSegments& earlier) const;
    /// Of the segments whose length differs from the earlier one's, the last, with its text in `lines`.
    std::optional<ChangedSegment> LastChangedSegment(const KOVTextLineSegments& earlier,
                                                     const std::vector<KOVUnicodeString>& lines) const;

    /// As arrays: the line count, every line's segment count, and every line's row of segment lengths.
    void CopyOut(int& count, int* counts, int (*rows)[KOVDrwMaxLineSegments]) const;
    void CopyIn(int count, const int* counts, const int (*rows)[KOVDrwMaxLineSegments]);

private:
    int _lineCount = 1;
    std::vector<KOVDrwLineSegments> _lines;
};
