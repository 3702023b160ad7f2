#pragma once

#include "frame/Agent.h"
#include "geometry/Math.h"
#include "system/Strings.h"

#include <memory>

class KOV2DIndication;

/// Follows the pointer while the constraint command waits for a further pick, and holds the two texts that the command
/// writes for the preview beside the pointer: the constraint that a click in empty space would make, and the mode.
class KOVDrwFavoriteCstAgent : public KOVDialogAgent
{
    KOV_CLASS_OF_TYPE(KOVDrwFavoriteCstAgent, KOVDialogAgent, "0");

    /// Always repeats, hovers and shows its preview, whatever else the behaviour asks.
    KOVDrwFavoriteCstAgent(const KOVString& name, AgentBehavior behavior);
    ~KOVDrwFavoriteCstAgent() override;

    /// Takes the pointer's place from each indication; a notification without one clears it.
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* from, KOVNotification* notification) override;

    /// The pointer's place on the sheet, a copy; null before the first indication.
    std::unique_ptr<KOVMathPoint2D> GetPoint() const;

    KOVUnicodeString constraintText;
    KOVUnicodeString modeText;

private:
    void SetPoint(const KOV2DIndication* indication);

    std::unique_ptr<KOVMathPoint2D> _point;
};
