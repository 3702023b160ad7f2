#pragma once

#include "drawing/Handles.h"
#include "frame/Acquisition.h"
#include "geometry/Curve.h"

KOV_HANDLE(KOVIHux2DLineAgentObservable);

/// An element that is a rectangle of its view.
class KOVI2DBoxManipulatable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DBoxManipulatable);

    virtual KOVMathBox2D GetBox() const = 0;
    virtual void SetBox(const KOVMathBox2D& box) = 0;
};

/// An element that is a segment of its view.
class KOVI2DLineManipulatable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DLineManipulatable);

    virtual KOVMathSegment2D GetLine() const = 0;
    virtual void SetLine(const KOVMathSegment2D& line) = 0;
};

class KOVIHux2DLineAgentObservable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHux2DLineAgentObservable);

    /// After each step of a drag.
    virtual void OnLineChanged(const KOVMathSegment2D& line) = 0;
};

/// Puts a handle on points of its element; a drag of one is one undo entry.
class KOVHuxPointsManipAgent : public KOVManipulatorAgent
{
    KOV_HOST_CLASS(KOVHuxPointsManipAgent, KOVManipulatorAgent);

protected:
    using Points = std::vector<KOVMathPoint2D>;

    /// The path, which may be null, gives the view of an element that does not know its own.
    KOVHuxPointsManipAgent(KOVBaseUnknown* element, KOVPathElement* path);

    /// For the constructor of the class that says what the points are. Bit i asks for the handle of point i.
    void AddHandles(std::uint32_t wanted);
    /// In the view.
    virtual Points GetPoints() const = 0;
    /// Is given the points as they were when the drag began, but for the one that is dragged.
    virtual void SetPoints(const Points& points, std::size_t dragged) = 0;

private:
    void PlaceHandles();

    KOVHandle<KOVICoordinateSpace> _view;
    std::vector<std::pair<std::size_t, KOVWeak<KOVVisuHandle>>> _handleOfPoint;
    Points _atStart;
};

/// Stretches a box by its corners, which count counter-clockwise from the lower left one.
class KOVVel2DBoxManipAgent : public KOVHuxPointsManipAgent
{
    KOV_HOST_CLASS(KOVVel2DBoxManipAgent, KOVHuxPointsManipAgent);

    KOVVel2DBoxManipAgent(KOVI2DBoxManipulatable* box, std::uint32_t handles, KOVPathElement* path);

private:
    Points GetPoints() const final;
    void SetPoints(const Points& points, std::size_t dragged) final;
};

/// Moves the ends of a line.
class KOVHux2DLineManipAgent : public KOVHuxPointsManipAgent
{
    KOV_HOST_CLASS(KOVHux2DLineManipAgent, KOVHuxPointsManipAgent);

    KOVHux2DLineManipAgent(KOVI2DLineManipulatable* line, KOVIHux2DLineAgentObservable_var observer,
                           std::uint32_t handles);

    /// What shows the line in this kind of document, or null.
    virtual KOV2DRep* GetElementRep() = 0;

private:
    Points GetPoints() const final;
    void SetPoints(const Points& points, std::size_t dragged) final;

    KOVIHux2DLineAgentObservable_var _observer;
};
