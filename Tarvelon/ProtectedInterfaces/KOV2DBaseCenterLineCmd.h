#pragma once

#include "drawing/DressUp.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Puts center lines on the selected circles, ellipses or point, or a free one where the user clicks.
class KOV_EXPORT KOV2DBaseCenterLineCmd : public KOVStateCommand
{
public:
    ~KOV2DBaseCenterLineCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVCenterLineCmd", KOVStateCommand);
    void BuildGraph() override;

    bool CreateCtrLine(void* data);
    /// Gives a new center line the properties of the toolbar.
    KOVResult SetTBProp(KOVIDrwCenterLine_var& element);

protected:
    KOV2DBaseCenterLineCmd();

    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

private:
    static KOVResult TestView(const KOVIView_var& view);

    bool MarkSelection(const KOVSO& selection);
    bool MarkIndicatedPoint();
    KOVIDrwCenterLine_var CreateFreeCenterLine(const KOVIView_var& view);

    KOVOwned<KOVPathElementAgent> _selectionAgent;
    KOVOwned<KOV2DPointIndication> _pointIndication;
};
