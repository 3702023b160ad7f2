/*
 * Binds a dimension's funnel to one frame of controls, with overrides that write it, save it for
 * restoring and report it.
 */
#pragma once

#include "KOVDimModifWnd.h"

class KOVDrwDimFrameFunnel;

/// The panel of a dimension's funnel.
class FunnelModifWnd : public KOVDimModifWnd
{
    KOV_CLASS(FunnelModifWnd, KOVDimModifWnd);

    FunnelModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name);

private:
    void ApplyToDimension() override;
    std::function<void()> SaveDimension() const override;
    void Report() override;

    KOVDrwDimFrameFunnel* _frame;
};
