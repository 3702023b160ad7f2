/*
 * Gives views further interfaces beside those of View itself: the clipping polygon as a framing,
 * the lock, the way from sheet to space, and the position. ViewFraming works directly on the View
 * through Self, while ViewPositioning goes to the make-up, which holds the position. The
 * KOV_ADD_FACE lines tie each interface to its class. The two toolbox functions at the end store
 * and read the positioning algorithm of a make-up.
 */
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
        // GetPoints insists on exactly this count, so a caller asks here first and then provides
        // room for twice as many doubles.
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
        // Coordinates come in pairs: a count of 4 reads eight numbers, and the point with index 2
        // takes numbers 4 and 5. They gather in a local list, so one that is not finite leaves the
        // old clip as it was.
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
        // The name passed in is ignored, as a view has a single lock. Unlike the clip, the lock is
        // not part of the view's journaled state.
        state = Self().IsLocked() ? 1 : 0;
        return S_OK;
    }

    KOVResult SetLockState(const KOVString&, int state) override
    {
        Self().SetLocked(state != 0);
        return S_OK;
    }
};

/// The make-up places the view's origin.
class ViewPositioning final : public Face<View>, public KOVIDftViewPositioning
{
    KOV_FACE(ViewPositioning, "View");

    KOVMathPoint2D GetPositionPoint() const override
    {
        const KOVIDftViewMakeUp_var makeUp = MakeUp();
        // Without a make-up, reading gives the default point, whereas setting a position fails
        // with E_FAIL.
        return makeUp ? makeUp->GetPosition() : KOVMathPoint2D();
    }

    KOVResult SetPositionPoint(KOVMathPoint2D position) override
    {
        const KOVIDftViewMakeUp_var makeUp = MakeUp();
        return makeUp ? makeUp->SetPosition(position) : E_FAIL;
    }

    // Moving a view changes where its make-up puts the origin, not the origin's own coordinates.
    KOVMathPoint2D GetOriginPoint() const override { return {}; }

private:
    KOVIDftViewMakeUp_var MakeUp() const { return KOVDftModelToolbox::FindMakeup(KOVIView_var(GetImpl())); }
};

KOV_ADD_FACE(KOVIDftFramingDefinition, ViewFraming);
// Details are views of their own sheets.
const bool detailIsAView = KOVDictionary::DeriveLateType("DrwDetail", "View");
KOV_ADD_FACE(KOVIDrwLock, ViewFraming);
KOV_ADD_FACE(KOVISpacePlacement, ViewFraming);
KOV_ADD_FACE(KOVIDftViewPositioning, ViewPositioning);

} // namespace

} // namespace host

KOVResult KOVDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp, int algorithm)
{
    // Only host::ViewMakeUp carries this number; another implementation of the interface is
    // refused, and so is a deleted make-up.
    auto* own = dynamic_cast<host::ViewMakeUp*>(makeUp.Impl());
    if (!own || !makeUp.IsAlive())
        return E_INVALIDARG;
    own->SetPositioningAlgorithm(algorithm);
    return S_OK;
}

int KOVDftGenerativeModelToolbox::GetDrwAlgoPosOnMakeUp(const KOVIDftViewMakeUp_var& makeUp)
{
    const auto* own = dynamic_cast<const host::ViewMakeUp*>(makeUp.Impl());
    // The 0 for a foreign make-up is also the value a new one starts with, so the two cannot be
    // told apart here.
    return own ? own->GetPositioningAlgorithm() : 0;
}
