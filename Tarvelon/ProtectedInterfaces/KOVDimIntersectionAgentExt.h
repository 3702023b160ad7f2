#pragma once

#include "frame/Acquisition.h"

enum class KOVDimIntersectionType
{
    None = 0,
    TwoCurves = 1
};

/// Offers the point near the pointer where two lines meet, or would if they were longer. A derived class finds it.
class KOV_EXPORT KOVDimIntersectionAgentExt : public KOVPathElementAgent
{
    KOV_CLASS(KOVDimIntersectionAgentExt, KOVPathElementAgent);

    explicit KOVDimIntersectionAgentExt(const KOVString& name);

    /// The points are written only when there is an intersection. `point` is in the lines' view; two lines meet once,
    /// so `secondPoint` is the origin.
    void GetIntersection(KOVDimIntersectionType& type, KOVMathPoint& point, KOVMathPoint& secondPoint) const;
    /// The two lines; empty when there is no intersection.
    Path GetFirstPath() const { return HasIntersection() ? _firstPath : nullptr; }
    Path GetSecondPath() const { return HasIntersection() ? _secondPath : nullptr; }

    /// A locked agent detects nothing.
    void LockAgent(bool locked) { _agentLocked = locked; }
    /// While its view is locked, the agent does not follow the pointer into another.
    void LockView(bool locked) { _viewLocked = locked; }

protected:
    bool HasIntersection() const { return _type != KOVDimIntersectionType::None; }

    KOVDimIntersectionType _type = KOVDimIntersectionType::None;
    KOVMathPoint _point;
    Path _firstPath;
    Path _secondPath;
    bool _viewLocked = false;
    bool _agentLocked = false;
};
