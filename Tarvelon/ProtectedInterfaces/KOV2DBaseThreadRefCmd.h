#pragma once

#include "KOV2DBaseCenterLineRefCmd.h"

#include <memory>

class KOVThreadKindBar;

/// Puts a thread, or a tap, on each selected circle, turned by a reference point, line or circle that the user picks
/// afterwards in the same view.
class KOV_EXPORT KOV2DBaseThreadRefCmd : public KOV2DBaseCenterLineRefCmd
{
public:
    /// Remembers the choice of the option bar for the next use.
    ~KOV2DBaseThreadRefCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVThreadRefCmd", KOV2DBaseCenterLineRefCmd);
    void BuildGraph() override;

    bool OptionType(void* data);
    bool CreateThread(void* data);
    /// As the thread command's.
    bool GetActiveThreadRepresentation(int remember);

    /// The choice that the next use starts with, apart from the thread command's.
    static KOVDftThreadTypeEnum _DefaultLastValue;

protected:
    KOV2DBaseThreadRefCmd();

private:
    /// Takes the bar's kind, and tells whether it was one.
    bool ReadBar();

    std::unique_ptr<KOVThreadKindBar> _bar;
    KOVDftThreadTypeEnum _kind = KOVDftThreadTypeEnum::Tap;
};
