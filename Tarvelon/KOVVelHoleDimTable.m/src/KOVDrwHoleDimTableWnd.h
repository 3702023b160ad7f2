#pragma once

#include "KOVDrwDimTableWndExt.h"

/// The panel of the hole table. Its third column is the diameter.
class KOVDrwHoleDimTableWnd : public KOVDrwDimTableWndExt
{
public:
    KOV_RESOURCES("KOVDrwHoleDimTableWnd", KOVDrwDimTableWndExt);

    bool IsOnlyClosedCircles() const;

protected:
    KOVDrwTableColumnsFrame* BuildColumnsFrame(KOVDialog* parent) override;
    std::vector<KOVUnicodeString> GetColumnTitles() const override;

private:
    KOVDlgCheckButton* _onlyClosedCircles = nullptr;
};
