#pragma once

#include "commands/ShapeHandles.h"

/// Moves the ends of a line of a drawing.
class KOVVel2DLineManipAgent : public KOVHux2DLineManipAgent
{
    KOV_CLASS(KOVVel2DLineManipAgent, KOVHux2DLineManipAgent);

    using KOVHux2DLineManipAgent::KOVHux2DLineManipAgent;

    KOV2DRep* GetElementRep() override;
};
