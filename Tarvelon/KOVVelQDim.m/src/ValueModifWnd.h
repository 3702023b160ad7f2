#pragma once

#include "KOVDimModifWnd.h"

class KOVDrwDimFrameValueFormat;

/// The panel of the orientation and the format of a dimension's value.
class ValueModifWnd : public KOVDimModifWnd
{
    KOV_CLASS(ValueModifWnd, KOVDimModifWnd);

    ValueModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name);

private:
    void ApplyToDimension() override;
    std::function<void()> SaveDimension() const override;
    void Report() override;

    KOVDrwDimFrameValueFormat* _frame;
};
