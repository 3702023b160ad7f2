#pragma once

#include <string_view>

/// A recording of a user's session, played back to test the host. This host records no sessions, so none is ever being
/// played back, and no recording asks for a level of its software.
class KOVRecord
{
public:
    static bool IsReplaying() { return false; }
    /// The level of a part of the software that the recording being played back was made with; 0 when none is.
    static int GetSoftwareRecordLevel(std::string_view /*part*/) { return 0; }
};
