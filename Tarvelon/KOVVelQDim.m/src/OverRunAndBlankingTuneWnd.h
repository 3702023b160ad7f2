#pragma once

#include "dialog/Controls.h"
#include "drawing/DimensionTypes.h"
#include "frame/Agent.h"

class KOVManipulatorAgent;

/// The panel in which the overrun or the blanking of a dimension's extension lines is typed. It only holds the
/// controls: the manipulator listens to them.
class OverRunAndBlankingTuneWnd : public KOVFrmDialog
{
    KOV_CLASS(OverRunAndBlankingTuneWnd, KOVFrmDialog);
    KOV_RESOURCES("OverRunAndBlankingTuneWnd", KOVFrmDialog);

    static constexpr const char* OverRunKey = "OverRunTuning";
    static constexpr const char* BlankingKey = "BlankingTuning";
    /// In millimetres, as are all its values.
    static constexpr double DefaultValue = 2;

    /// Shows the value of the second extension line for side 1, otherwise of the first. Without a manipulator it is
    /// empty.
    OverRunAndBlankingTuneWnd(const KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& tuningKey,
                              int sideCount, int side);

    KOVDlgSpinner* GetSpinner() const { return _spinner; }
    double GetValue() const;
    bool AppliesToBothSides() const { return _bothSides && _bothSides->IsChecked(); }
    /// The value of the side shown, and that of the second side, as they were when it opened.
    KOVDimSides GetSavedValues() const { return _saved; }

private:
    KOVDlgSpinner* _spinner = nullptr;
    KOVDlgCheckButton* _bothSides = nullptr;
    KOVDimSides _saved{DefaultValue, DefaultValue};
};
