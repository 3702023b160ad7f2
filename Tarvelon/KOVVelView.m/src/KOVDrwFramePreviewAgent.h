#pragma once

#include "frame/Agent.h"
#include "geometry/Math.h"

/// Carries the dashed frame that stands for a view about to be created. All is in sheet coordinates.
class KOVDrwFramePreviewAgent final : public KOVDialogAgent
{
    KOV_CLASS_OF_TYPE(KOVDrwFramePreviewAgent, KOVDialogAgent, "KOVnull");

    KOVDrwFramePreviewAgent() : KOVDialogAgent("ViewFramePreviewAgent", AgentBehavior::Preview) {}

    /// Only its size counts.
    const KOVMathBox2D& GetFrame() const { return _frame; }
    void SetFrame(const KOVMathBox2D& frame) { _frame = frame; }

    /// The centre of the frame.
    KOVMathPoint2D GetPosition() const { return _position; }
    void SetPosition(KOVMathPoint2D position)
    {
        _position = position;
        OnModify();
    }

private:
    KOVMathPoint2D _position;
    KOVMathBox2D _frame;
};
