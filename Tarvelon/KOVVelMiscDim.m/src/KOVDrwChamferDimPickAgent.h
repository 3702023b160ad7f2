#pragma once

#include "KOVChamferFaces.h"
#include "frame/Acquisition.h"

/// Picks a line of a chamfer: the chamfer line, or one of the lines that bound it. On generated geometry it takes only
/// the lines whose faces fit together as a chamfer with the lines picked before, and keeps the kind of face it found.
class KOVDrwChamferDimPickAgent : public KOVPathElementAgent
{
    KOV_CLASS(KOVDrwChamferDimPickAgent, KOVPathElementAgent);

    /// Its role is its name: "ElemAgent", "BaseElem1Agent", or another for the second base line.
    explicit KOVDrwChamferDimPickAgent(const KOVString& name);
    ~KOVDrwChamferDimPickAgent() override;

    Path PrecheckPath(KOVPathElement* path) override;

    /// Whether the last look kept a pick; the recognition reads it and clears it.
    bool IsAccepted() const { return _accepted; }
    void ClearAccepted() { _accepted = false; }
    /// Of the last pick that a face test kept; None until then.
    KOVChamferFaceKind GetFaceKind() const { return _faceKind; }

private:
    /// The face test of the agent's role, in its order; nothing when none keeps the item.
    std::optional<KOVChamferFaceKind> TestFaces(const KOVIView_var& view, const KOVIDrawItem_var& item) const;

    bool _accepted = false;
    KOVChamferFaceKind _faceKind = KOVChamferFaceKind::None;
};

/// A curve with finite ends that is neither a center line nor an axis line.
bool KOVIsFiniteCurve(const KOVPathElement* path);
