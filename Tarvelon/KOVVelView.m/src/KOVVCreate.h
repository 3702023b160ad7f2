#pragma once

#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Creates an empty front view where the user clicks, and makes it active.
class KOVVCreate final : public KOVStateCommand
{
public:
    KOVVCreate();

    KOV_RESOURCES("KOVVCreate", KOVStateCommand);
    void BuildGraph() override;

private:
    bool CreateViewAtPoint(void* data);

    KOVOwned<KOV2DPointIndication> _pointAgent;
};
