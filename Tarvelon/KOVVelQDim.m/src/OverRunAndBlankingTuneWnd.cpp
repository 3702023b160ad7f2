/*
 * Builds the panel for one length, the overrun or the blanking, and converts between its
 * millimetre values and the spinner's MKS values. The constructor reads the dimension's present
 * values into _saved and shows the first of them.
 */
#include "OverRunAndBlankingTuneWnd.h"

#include "dialog/Units.h"
#include "drawing/Dimension.h"
#include "drawing/Handles.h"

namespace {

constexpr double longest = 1000;

} // namespace

OverRunAndBlankingTuneWnd::OverRunAndBlankingTuneWnd(const KOVManipulatorAgent* manipulator, KOVDialog* parent,
                                                     const KOVString& tuningKey, int sideCount, int side)
    : KOVFrmDialog(parent, "OverRunAndBlankingTuner")
{
    // The controls stay null here, which is why GetValue falls back to DefaultValue.
    if (!manipulator)
        return;
    SetTitle(GetResourceValueFromKey(tuningKey));
    // Every key other than OverRunKey is treated as blanking.
    const bool overRun = tuningKey == OverRunKey;
    if (const KOVIDrwDimDimension_var dimension = manipulator->GetElement()) {
        const KOVIDrwDimExtensionLine_var lines = dimension->GetExtensionLine();
        const KOVDimSides values = overRun ? lines->GetOverruns() : lines->GetBlankings();
        // The first slot is the side shown, the second is always the second side. Overruns of 3
        // and 5 give {5, 5} for side 1 and {3, 5} otherwise.
        _saved = {side == 1 ? values.second : values.first, values.second};
    }

    auto* const frame = new KOVDlgFrame(this, "EditorFrame");
    auto* const label = new KOVDlgLabel(frame, "SpinnerLabel");
    _spinner = new KOVDlgSpinner(frame, "ValueSpinner");
    _bothSides = new KOVDlgCheckButton(frame, "ApplyToBothSide");
    Arrange({{label, _spinner}, {_bothSides}});

    label->SetTitle(GetResourceValueFromKey(overRun ? "OverRunLabelTitle" : "BlankingLabelTitle"));
    _spinner->SetShortHelp(GetResourceValueFromKey("SpinnerShortHelp"));
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*_spinner);
    // An overrun runs from 0 to 1000, while a blanking may be negative, down to -1000.
    KOVPemFrameToolbox::SetLengthMinMaxStep(*_spinner, overRun ? 0 : -longest, longest, 1);
    // A saved value of 2 millimetres goes in as 0.002 metres.
    _spinner->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, _saved.first));
    _bothSides->SetTitle(GetResourceValueFromKey("CheckButtonTitle"));
    // With two sides the box starts ticked; otherwise it is unticked and greyed out.
    _bothSides->SetState(sideCount == 2);
    _bothSides->SetSensitivity(sideCount == 2);
}

double OverRunAndBlankingTuneWnd::GetValue() const
{
    return _spinner ? KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, _spinner->GetValue()) : DefaultValue;
}
