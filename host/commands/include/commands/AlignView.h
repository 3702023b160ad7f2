#pragma once

#include "drawing/Views.h"
#include "frame/StateCommand.h"
#include "visualisation/GeoVisu.h"

KOV_HANDLE(KOVIDrwSectionCallout);
KOV_HANDLE(KOVIDrwProjectionCallout);

KOV_HANDLE(KOVIDrwCallout);

/// The line drawn where a section or a projection of a view is taken. Nothing in this host has one yet.
class KOVIDrwCallout : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwCallout);

    /// In its view's coordinates.
    virtual KOVMathSegment2D GetCallingLine() const = 0;
};

class KOVIDrwSectionCallout : public virtual KOVIDrwCallout
{
    KOV_INTERFACE(KOVIDrwSectionCallout);
};

class KOVIDrwProjectionCallout : public virtual KOVIDrwCallout
{
    KOV_INTERFACE(KOVIDrwProjectionCallout);
};

/// What an element gives a view's alignment.
enum class ElementTypeForViewAlignment
{
    /// A straight line, by its two ends.
    Line = 0,
    /// A point, or a circle's centre; both points are it.
    Point = 1,
    /// A callout's line, by its two ends.
    Callout = 2
};

/// How the host aligns views: what it takes of an element, and how far that moves a view.
class KOVHuxAlignViewService
{
public:
    /// 0 with the element's data in sheet coordinates; 1 for an element that can't be aligned; negative on failure.
    static KOVResult GetDataFromSelection(const KOVBaseUnknown_var& element, KOVMathPoint2D pointer,
                                          const KOVIView_var& view, ElementTypeForViewAlignment& type,
                                          KOVMathPoint2D& p1, KOVMathPoint2D& p2);
    /// How far the element's view moves on the sheet to line it up with the reference: across parallel lines by their
    /// distance; for two points, along x or y, whichever is shorter; a point onto a line, or a line through a point.
    /// Nothing for lines that are not parallel.
    static std::optional<KOVMathVector2D> GetOffset(ElementTypeForViewAlignment elementType, KOVMathPoint2D e1,
                                                    KOVMathPoint2D e2, ElementTypeForViewAlignment referenceType,
                                                    KOVMathPoint2D r1, KOVMathPoint2D r2);
};

/// Moves a view so that an element of it lines up with a reference element of another view: the element, then the
/// reference are clicked. A derived command makes the two agents and answers for them.
class KOVHuxAlignViewCmd : public KOVStateCommand
{
    KOV_HOST_CLASS(KOVHuxAlignViewCmd, KOVStateCommand);

    explicit KOVHuxAlignViewCmd(const KOVString& name);

    void BuildGraph() override;

    /// The agents are the command's from then on, even on failure.
    virtual KOVResult CreateAgents(KOVPathElementAgent*& toAlign, KOVPathElementAgent*& reference) = 0;
    virtual KOVResult GetAlignmentData(KOVPathElementAgent* agent, ElementTypeForViewAlignment& type,
                                       KOVMathPoint2D& p1, KOVMathPoint2D& p2) = 0;
    virtual KOVResult SetOptionalPoint(KOVPathElementAgent* agent, const KOVMathPoint2D& point) = 0;
    virtual KOVResult ResetOptionalPoint(KOVPathElementAgent* agent) = 0;
    /// Called after the command has given an agent without types those of points and curves.
    virtual KOVResult AddElementTypes(KOVPathElementAgent* agent) = 0;
    /// Set while the agent's element waits for its reference.
    virtual KOVResult SetPreviewFlag(KOVPathElementAgent* agent, unsigned char flag) = 0;

private:
    bool TakeElement(void*);
    bool Align(void*);

    KOVOwned<KOVPathElementAgent> _toAlign;
    KOVOwned<KOVPathElementAgent> _reference;
};

/// The preview of an alignment agent: the line or point that it would align, dashed.
class KOVAlignViewAgent2DGeoVisuAdapter : public KOVExtIVisu
{
    KOV_HOST_CLASS(KOVAlignViewAgent2DGeoVisuAdapter, KOVExtIVisu);

    KOVHandle<KOVRep> BuildRep() override;

    /// As GetAlignmentData answers, in single precision.
    virtual KOVResult GetAlignmentPoints(ElementTypeForViewAlignment& type, KOVMathPoint2Df& p1,
                                         KOVMathPoint2Df& p2) = 0;
    /// 1 when there is none.
    virtual KOVResult GetOptionalPoint(KOVMathPoint2Df& point) = 0;
    virtual KOVResult GetPreviewFlag(unsigned char& flag) = 0;
};
