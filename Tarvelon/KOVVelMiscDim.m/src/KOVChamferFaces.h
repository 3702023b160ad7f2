#pragma once

#include "drawing/BRep.h"

// What 3D faces lie behind the generated lines of a chamfer. The pick agent, the recognition and the creation each
// read them in their own order.

/// The kinds of face that a chamfer's lines may show, with the codes under which the host searches for them.
enum class KOVChamferFaceKind
{
    None = 0,
    /// A plane seen edge-on.
    Plane = 1,
    Cylinder = 2,
    Cone = 3
};

/// The host's viewing and surface type of a kind.
KOVAnnFaceKind KOVSearchCodesOf(KOVChamferFaceKind kind);

/// Whether the host finds a face of that kind behind the item in the view.
bool KOVHasFaceKind(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind);
/// A face of that kind, and of neither other kind.
bool KOVHasOnlyFaceKind(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind);
/// The first face of that kind; empty when there is none.
KOVFace_var KOVChooseChamferFace(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind);

/// Whether generated items of the view are refused: with "DimForce2D" 0, when the view is out of date or its source is
/// missing.
bool KOVChamferRefusesGeneratedIn(const KOVIView_var& view);
/// Whether the faces behind generated items take part: never with "DimForce2D" 2, always with 0, and otherwise
/// unless the view is out of date or its source is missing.
bool KOVChamferUsesFaces(const KOVIView_var& view);
