/*
 * Adds the diameter column and the closed-circles option to the common panel; until
 * BuildColumnsFrame has created that option, IsOnlyClosedCircles answers false and arcs are listed
 * too.
 */
#include "KOVDrwHoleDimTableWnd.h"

#include "system/Check.h"

bool KOVDrwHoleDimTableWnd::IsOnlyClosedCircles() const
{
    return KOV_CHECK_POINTER(_onlyClosedCircles) && _onlyClosedCircles->IsChecked();
}

KOVDrwTableColumnsFrame* KOVDrwHoleDimTableWnd::BuildColumnsFrame(KOVDialog* parent)
{
    auto* frame = new KOVDrwTableColumnsFrame(parent, {"Diameter", "DIAMETERTITLE"});
    _onlyClosedCircles = frame->AddOption("OnlyClosedCirclesOption");
    return frame;
}

std::vector<KOVUnicodeString> KOVDrwHoleDimTableWnd::GetColumnTitles() const
{
    return _columnsFrame->GetDefaultTitles(3);
}
