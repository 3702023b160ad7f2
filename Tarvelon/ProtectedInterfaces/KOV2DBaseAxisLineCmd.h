#pragma once

#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Puts an axis line between two references picked or indicated one after the other, beside a generated outline
/// alone, or beside each generated outline of the selection.
class KOV_EXPORT KOV2DBaseAxisLineCmd : public KOVStateCommand
{
public:
    ~KOV2DBaseAxisLineCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVAxisLineCmd", KOVStateCommand);
    void BuildGraph() override;

    bool SelectObj(void* data);
    bool FirstRefForIndic(void* data);
    bool CreateAxisLine(void* data);
    bool IsNotAnEdge(void* data);
    /// Compares the views of the two references; it tests no geometry.
    bool NotColinear(void* data);
    KOVResult SetTBProp(KOVIDrwAxisLine_var& element);
    /// E_FAIL, and the command ends, when the view is locked.
    KOVResult TestView(const KOVIView_var& view, KOVPathElement* path);

protected:
    KOV2DBaseAxisLineCmd();

    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

private:
    /// Which references are points that the command made.
    enum CreatedPoints : unsigned char
    {
        None = 0,
        First = 1,
        Second = 2,
        Both = 3
    };

    KOVBaseUnknown_var CreatePointAt(const KOV2DPointIndication& indication) const;

    KOVBaseUnknown_var _firstReference;
    KOVBaseUnknown_var _secondReference;
    KOVBaseUnknown_var _drawItem;
    KOVIDrwAnnotationFactory_var _factory;
    KOVOwned<KOV2DPointIndication> _firstIndication;
    KOVOwned<KOV2DPointIndication> _secondIndication;
    KOVOwned<KOVPathElementAgent> _elementAgent;
    KOVOwned<KOVPathElementAgent> _firstLine;
    KOVOwned<KOVPathElementAgent> _secondLine;
    KOVOwned<KOVPathElementAgent> _dummy;
    unsigned char _createdPoints = None;
};
