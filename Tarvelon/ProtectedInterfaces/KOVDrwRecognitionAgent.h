/*
 * Supplies the background recognition and the view lookup that the adapter declares pure virtual,
 * which makes the agent one that can be instantiated for drawings.
 */
#pragma once

#include "KOVDrwRecognitionAgentAdapter.h"

/// The recognition agent for drawings.
class KOV_EXPORT KOVDrwRecognitionAgent : public KOVDrwRecognitionAgentAdapter
{
    KOV_CLASS_OF_TYPE(KOVDrwRecognitionAgent, KOVPathElementAgent, "0");

    KOVDrwRecognitionAgent(const KOVString& id, Flags flags, AgentBehavior behavior = AgentBehavior::Preview);

    KOVResult BackgroundRecognition(KOVPathElement* path) override;
    KOVIView_var GetSelectionViewFromPath(KOVPathElement* path) override;
};
