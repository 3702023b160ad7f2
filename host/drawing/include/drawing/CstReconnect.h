#pragma once

#include "drawing/Constraint.h"
#include "drawing/SketchEditor.h"
#include "frame/Acquisition.h"
#include "visualisation/PathElement.h"

KOV_HANDLE(KOVICstReconnect);

/// How a constraint lets one of its legs be moved onto another element: the host's reconnection command picks the new
/// support with the agent and the filter that the constraint gives, then asks it to reconnect. Legs count from 1.
class KOVICstReconnect : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVICstReconnect);

    /// What the user reads of the element on a leg, and of any element as a support.
    virtual KOVUnicodeString GetSupportName(int leg) const = 0;
    virtual KOVUnicodeString GetSupportName(const KOVBaseUnknown_var& element) const = 0;
    /// The view in which the constraint lies.
    virtual KOVIView_var GetSite() const = 0;
    /// What to highlight for a leg, and for an element as a support: from its view down to the element.
    virtual KOVHandle<KOVPathElement> GetHighlightPath(int leg) const = 0;
    virtual KOVHandle<KOVPathElement> GetHighlightPath(const KOVBaseUnknown_var& element) const = 0;

    /// The agent that picks the new support; the caller owns it.
    virtual KOVIndicatePathElement* CreateReconnectAgent() = 0;
    /// The filter of that agent, for the leg and the agent given; the caller owns it.
    virtual KOVAcquisitionFilter* CreateReconnectFilter(KOVIndicatePathElement* agent, int leg) = 0;
    /// Tells a filter that it made which leg it judges.
    virtual void SetFilterLeg(KOVAcquisitionFilter* filter, int leg) = 0;
    /// Moves the leg onto the element and applies the constraint again; `connected` becomes what the leg now holds.
    virtual KOVResult ReconnectOneLeg(int leg, KOVBaseUnknown* element, KOVBaseUnknown_var& connected) = 0;
    /// The sketch that holds the constraint.
    virtual KOVResult GetConstraintSketch(KOVISketch_var& sketch) = 0;
};
