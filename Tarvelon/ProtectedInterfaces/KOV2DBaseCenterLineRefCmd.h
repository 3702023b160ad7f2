#pragma once

#include "KOVAnalyzeSOForDressup.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Puts center lines on the selected circles, or on one point, turned by a reference point, line or circle that the
/// user picks afterwards in the same view.
class KOV_EXPORT KOV2DBaseCenterLineRefCmd : public KOVStateCommand
{
public:
    ~KOV2DBaseCenterLineRefCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOV2DBaseCenterLineRefCmd", KOVStateCommand);
    void BuildGraph() override;

    /// With 0, points may be picked or indicated; otherwise only circles are taken.
    void InitializeAgents(int mode);
    bool GetRef(void* data);
    bool CheckView(void* data);
    bool CreateCtrLine(void* data);
    KOVResult CleanListCenterLineable();
    KOVResult SetTBProp(KOVIDrwCenterLine_var& element);

protected:
    KOV2DBaseCenterLineRefCmd();

    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

    /// The records that take a dress-up: circles, or a point that is all there is.
    std::vector<KOVBaseUnknown*> TakenElements() const;
    /// Shows the warning of the worst that happened.
    static void Report(bool failed, bool isolated, const KOVString& failedKey, const KOVString& isolatedKey);

    KOVOwned<KOV2DPointIndication> _pointIndication;
    KOVOwned<KOVPathElementAgent> _pointAgent;
    KOVOwned<KOVPathElementAgent> _lineAgent;
    KOVOwned<KOVPathElementAgent> _circleAgent;
    KOVOwned<KOVPathElementAgent> _objectAgent;
    KOVOwned<KOVAgentSet> _agentSet;
    KOVBaseUnknown_var _reference;
    std::vector<std::unique_ptr<KOVAnalyzeSOForDressup>> _records;
    KOVIDrwAnnotationFactory_var _factory;
    KOVBaseUnknown_var _createdPoint;
    bool _pointCreated = false;
};
