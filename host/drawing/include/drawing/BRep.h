#pragma once

#include "drawing/Generated.h"

KOV_HANDLE(KOVFace);

/// A face of a 3D part, behind the generated item that shows it. Dimensioned, it stands where its item is drawn.
class KOVFace : public KOVCell
{
    KOV_INTERFACE(KOVFace);

    virtual KOVAnnViewing GetViewing() const = 0;
    virtual KOVAnnSurfType GetSurfaceType() const = 0;
};

class KOVDftBRepToolBox
{
public:
    /// The faces of that kind behind an item of the view, as its generation declared them. Fails when there is none,
    /// and for an item of another view.
    static KOVResult ChooseFace(const KOVIDrawItem_var& item, const KOVIView_var& view, KOVAnnViewing viewing,
                                KOVAnnSurfType type, std::vector<KOVFace_var>& faces);
};
