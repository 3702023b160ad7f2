#pragma once

#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Puts an axis line between two circles and a center line on each, turned by the axis; or, on selected circles whose
/// centres lie on one line, the axis between the two farthest apart and a center line on every one.
class KOV_EXPORT KOV2DBaseAxisCenterCmd : public KOVStateCommand
{
public:
    ~KOV2DBaseAxisCenterCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVDrwAxisCenterCmd", KOVStateCommand);
    void BuildGraph() override;

    bool SelectObj(void* data);
    bool CreateAxisCenterLine(void* data);
    bool CreateAxCtrLine(void* data);
    bool InitialiseObj(void* data);
    /// Whether an axis line or center line refers to no geometry.
    bool IsNonAssocDressupElem(KOVBaseUnknown_var& element);
    KOVResult DisplayNonAssocPanel();
    KOVResult SetTBProp(KOVBaseUnknown_var& element);
    /// E_FAIL, and the command ends, when the view is locked.
    KOVResult TestView(const KOVIView_var& view, KOVPathElement* path);

protected:
    KOV2DBaseAxisCenterCmd();

    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

private:
    /// The axis from the first circle to the second, then a center line on each of the circles; answers whether the
    /// axis and the center lines of the first two exist.
    bool MarkCircles(const std::vector<KOVBaseUnknown_var>& others);

    KOVBaseUnknown_var _firstCircle;
    KOVBaseUnknown_var _secondCircle;
    KOVIDrwAnnotationFactory_var _factory;
    KOVListValKOVISpecObject_var _circles;
    KOVOwned<KOVPathElementAgent> _firstAgent;
    KOVOwned<KOVPathElementAgent> _secondAgent;
    KOVOwned<KOVPathElementAgent> _selectionAgent;
};
