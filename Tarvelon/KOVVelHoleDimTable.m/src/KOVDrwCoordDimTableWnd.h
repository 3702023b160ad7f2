#pragma once

#include "KOVDrwDimTableWndExt.h"

/// The panel of the coordinate table. Its third column, Z, is only for the axis systems of the 3D model.
class KOVDrwCoordDimTableWnd : public KOVDrwDimTableWndExt
{
public:
    KOV_RESOURCES("KOVDrwCoordDimTableWnd", KOVDrwDimTableWndExt);

protected:
    KOVDrwTableColumnsFrame* BuildColumnsFrame(KOVDialog* parent) override;
    std::vector<KOVUnicodeString> GetColumnTitles() const override;
    void OnAxisSystemChanged(AxisChoice choice) override;
};
