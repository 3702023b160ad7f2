/*
 * Adds to the shared panel a third column that can be ticked and sorted on only while a listed
 * axis system is chosen; the table's own axes give two columns.
 */
#include "KOVDrwCoordDimTableWnd.h"

KOVDrwTableColumnsFrame* KOVDrwCoordDimTableWnd::BuildColumnsFrame(KOVDialog* parent)
{
    auto* frame = new KOVDrwTableColumnsFrame(parent, {"Z", "ZTITLE"});
    frame->SetColumnSensitivity(KOVDrwTableColumnsFrame::thirdColumn, false);
    return frame;
}

std::vector<KOVUnicodeString> KOVDrwCoordDimTableWnd::GetColumnTitles() const
{
    return _columnsFrame->GetDefaultTitles(GetAxisSystemLine() > ownAxesLine ? 3 : 2);
}

void KOVDrwCoordDimTableWnd::OnAxisSystemChanged(AxisChoice choice)
{
    _columnsFrame->SetColumnSensitivity(KOVDrwTableColumnsFrame::thirdColumn, choice == AxisChoice::Listed);
}
