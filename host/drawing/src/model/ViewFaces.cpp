#include "drawing/ViewFraming.h"
#include "visualisation/PathElement.h"

#include "model/Face.h"
#include "model/View.h"

namespace host {

namespace {

class ViewFraming final : public Face<View>,
                          public KOVIDftFramingDefinition,
                          public KOVIDrwLock,
                          public KOVISpacePlacement
{
    KOV_FACE(ViewFraming, "View");

    KOVMathPoint SheetToSpace(KOVMathPoint2D sheetPoint) const override
    {
        const KOVDrwCoordConverter converter(&Self());
        return converter.ViewToSpace(converter.SheetToView(sheetPoint));
    }

    KOVResult GetDescription(bool& framed, int& count, Kind& kind) const override
    {
        count = static_cast<int>(Self().GetClip().size());
        framed = count > 0;
        kind = Kind::Polygon;
        return S_OK;
    }

    KOVResult GetPoints(int count, double* coordinates) const override
    {
        const std::vector<KOVMathPoint2D>& clip = Self().GetClip();
        if (!coordinates || count != static_cast<int>(clip.size()))
            return E_INVALIDARG;
        for (const KOVMathPoint2D point : clip) {
            *coordinates++ = point.x;
            *coordinates++ = point.y;
        }
        return S_OK;
    }

    KOVResult SetPoints(int count, const double* coordinates) override
    {
        if (!coordinates || count < 3)
            return E_INVALIDARG;
        std::vector<KOVMathPoint2D> clip;
        for (int i = 0; i < count; ++i) {
            clip.push_back({coordinates[2 * i], coordinates[2 * i + 1]});
            if (!clip.back().IsFinite())
                return E_INVALIDARG;
        }
        Self().SetClip(std::move(clip));
        return S_OK;
    }

    void RemoveFraming() override { Self().SetClip({}); }

    KOVResult GetLockState(const KOVString&, int& state) const override
    {
        state = Self().IsLocked() ? 1 : 0;
        return S_OK;
    }

    KOVResult SetLockState(const KOVString&, int state) override
    {
        Self().SetLocked(state != 0);
        return S_OK;
    }
};

KOV_ADD_FACE(KOVIDftFramingDefinition, ViewFraming);
// Details are views of their own sheets.
const bool detailIsAView = KOVDictionary::DeriveLateType("DrwDetail", "View");
KOV_ADD_FACE(KOVIDrwLock, ViewFraming);
KOV_ADD_FACE(KOVISpacePlacement, ViewFraming);

} // namespace

} // namespace host
