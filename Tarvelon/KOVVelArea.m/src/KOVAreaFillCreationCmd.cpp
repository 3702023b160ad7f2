#include "KOVAreaFillCmdExt.h"
#include "system/Dictionary.h"

/// Fills a closed area with the property toolbar's pattern.
class KOVAreaFillCreationCmd : public KOVAreaFillCmdExt
{
public:
    KOV_RESOURCES("KOVAreaFillCreationCmd", KOVAreaFillCmdExt);

    KOVAreaFillCreationCmd() : KOVAreaFillCmdExt("KOVAreaFillCreationCmd") {}

    void BuildGraph() override
    {
        if (!CreateAgents())
            return;
        CreateStates(/*automaticIsInitial=*/true);
        CreateTransitions();
    }

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override
    {
        const KOVStatusChangeRC status = KOVAreaFillCmdExt::Activate(from, notification);
        if (status != KOVStatusChangeRC::Completed)
            return status;
        SetIsolateState(_isolated);

        // The remembered boundary mode is entered as if the user had just chosen it, which takes the selection over.
        if (std::exchange(_firstActivation, false) && _detectionMode == DetectionMode::WithProfileSelection) {
            _detectionMode = DetectionMode::Automatic;
            _modeAgent->Accept();
        }
        return status;
    }

private:
    bool _firstActivation = true;
};

KOV_COMMAND(KOVAreaFillCreationCmd);
