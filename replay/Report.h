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

/// An icon or a label that a preview shows, on the sheet.
struct PreviewMark
{
    KOVMathPoint2D at;
    std::string icon;
    std::string text;
};

/// Of the previews shown now, in drawing order.
std::vector<PreviewMark> PreviewMarks(const User& user);

/// The JSON of docs/scripts.md.
std::string Report(const User& user);
/// Only its sheets, and without what is selected: equal for equal drawings.
std::string ReportDrawing();

/// The active sheet as the viewer shows it, in SVG.
std::string Picture(const User& user);

} // namespace replay
