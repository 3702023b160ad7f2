/*
 * Connects the value format frame to the dimension: the frame is filled from it, applied to it,
 * and a saved copy of the value's settings can be put back.
 */
#include "ValueModifWnd.h"

#include "KOVDimNotifications.h"
#include "drawing/DimensionFrames.h"
#include "drawing/DimensionValue.h"
#include "system/Check.h"

ValueModifWnd::ValueModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name)
    : KOVDimModifWnd(manipulator, parent, name), _frame(new KOVDrwDimFrameValueFormat(this, "DrwDimFrameValueFormat"))
{
    _frame->Init(GetDimension());
}

void ValueModifWnd::ApplyToDimension()
{
    _frame->Apply(GetDimension());
}

std::function<void()> ValueModifWnd::SaveDimension() const
{
    const KOVIDrwDimValue_var value = GetDimension()->GetValue();
    // Layout, format, dual and fake value are captured as they are now, and the value handle with
    // them, so the returned function can restore them without using the panel.
    return [value, layout = value->GetLayout(), format = value->GetFaceComponent()->GetFormat(),
            dual = value->GetDualValue(), fake = value->GetFakeValue()] {
        value->SetLayout(layout);
        value->GetFaceComponent()->SetFormat(format);
        value->SetDualValue(dual);
        value->SetFakeValue(fake);
        // Whether or not the fake text came back, the panel must close.
        (void)KOV_CHECK(value->GetFakeValue() == fake);
    };
}

void ValueModifWnd::Report()
{
    NotifyFather<KOVDimAgentValueOrientationNotif>();
}
