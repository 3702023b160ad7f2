#pragma once

#include "drawing/CstReconnect.h"

/// The part of KOVICstReconnect that every constraint answers alike, from the constraint's legs; a kind of constraint
/// derives from it and supplies the picking and the reconnection.
class KOVCstReconnectAdapter : public KOVICstReconnect
{
    KOV_HOST_CLASS(KOVCstReconnectAdapter, KOVBaseUnknown);

    /// Its name, else the name of its kind; a connector by what it stands for.
    KOVUnicodeString GetSupportName(int leg) const override;
    KOVUnicodeString GetSupportName(const KOVBaseUnknown_var& element) const override;
    KOVIView_var GetSite() const override;
    KOVHandle<KOVPathElement> GetHighlightPath(int leg) const override;
    KOVHandle<KOVPathElement> GetHighlightPath(const KOVBaseUnknown_var& element) const override;

protected:
    /// Empty unless the object is a constraint.
    KOVICst_var GetConstraint() const;
};

/// What a pick for a reconnection offers as the new support: the element, or for one that holds geometry of its own,
/// such as an axis line or a center line, that geometry (its KOVIPathObject).
KOVBaseUnknown_var KOVReconnectCandidate(const KOVPathElementAgent& agent);
