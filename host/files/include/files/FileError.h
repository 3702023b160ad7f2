#pragma once

#include "system/Strings.h"

#include <set>
#include <string>

/// Why a file was refused.
enum class KOVFileFault
{
    Unreadable,
    Empty,
    WrongFormat,
    Truncated,
    Corrupt,
    /// A number is infinite, not a number, or beyond any drawing.
    BadNumber,
    /// The file nests or expands beyond what a reader is willing to hold.
    TooComplex,
    /// A size is so small that what it holds can't be drawn.
    TooSmall,
    NothingToDraw,
    GhostscriptMissing,
    TimedOut
};

/// What the readers of this layer throw. It never crosses into a command: the host shows it, or answers a code.
struct KOVFileError
{
    KOVFileFault fault;
    /// The instruction, element or attribute at fault, in the file's own words. May be empty.
    std::string where;
};

/// What the user is told of a file that was not read, naming it: `format` is the reader's name for what it was read as
/// ("CGM", "PS", "HPGL2", "SVG"), or empty.
KOVUnicodeString KOVFileErrorMessage(const KOVUnicodeString& fileName, const KOVString& format,
                                     const KOVFileError& error);
/// What the user is told of what a reader passed over in a file, naming it; empty when it passed over nothing.
KOVUnicodeString KOVSkippedMessage(const KOVUnicodeString& fileName, const std::set<std::string>& skipped);
