#pragma once

#include "User.h"
#include "drawing/Description.h"

namespace replay {

struct ReportedElement
{
    KOVBaseUnknown_var object;
    KOVDescription description;
};

/// The elements of a view that the report lists, oldest first.
std::vector<ReportedElement> ElementsOf(const KOVIView_var& view);

/// The JSON of docs/scripts.md.
std::string Report(const User& user);
/// Only its sheets, and without what is selected: equal for equal drawings.
std::string ReportDrawing();

/// The active sheet as the viewer shows it, in SVG.
std::string Picture(const User& user);

} // namespace replay
