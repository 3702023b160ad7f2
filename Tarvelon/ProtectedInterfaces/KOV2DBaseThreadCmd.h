#pragma once

#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

#include <memory>

class KOVThreadKindBar;

/// Puts a thread, or a tap, on each selected circle; the user chooses which on an option bar.
class KOV_EXPORT KOV2DBaseThreadCmd : public KOVStateCommand
{
public:
    ~KOV2DBaseThreadCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    /// Remembers the choice of the option bar for the next use.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVThreadCmd", KOVStateCommand);
    void BuildGraph() override;

    bool OptionType(void* data);
    bool CreateThread(void* data);
    /// Takes the kind that the option bar shows; with `remember` 0 it lets the bar take the next choice, otherwise it
    /// keeps the kind for the next use. False for an item that is neither kind.
    bool GetActiveThreadRepresentation(int remember);
    KOVResult SetTBProp(KOVIDrwThread_var& thread);

    /// The choice that the next use starts with: a tap, until the user chooses otherwise.
    static KOVDftThreadTypeEnum _DefaultLastValue;

protected:
    KOV2DBaseThreadCmd();

    virtual KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

private:
    KOVOwned<KOVPathElementAgent> _selectionAgent;
    std::unique_ptr<KOVThreadKindBar> _bar;
    KOVDftThreadTypeEnum _kind = KOVDftThreadTypeEnum::Tap;
    KOVIDrwAnnotationFactory_var _factory;
};
