#pragma once

#include "drawing/Text.h"
#include "drawing/ViewFraming.h"
#include "drawing/Views.h"
#include "model/Element.h"

namespace host {

/// A feature that shows its children in one bag, which lasts as long as it does.
class Container : public Feature
{
    KOV_HOST_CLASS(Container, Feature);

    KOVHandle<KOVRep> BuildRep() override { return _bag; }

protected:
    KOV2DBagRep* BagOfChildren() override { return _bag.Get(); }
    KOV2DBagRep& Bag() const { return *_bag; }

private:
    KOVHandle<KOV2DBagRep> _bag = KOVMake<KOV2DBagRep>();
};

/// Its model events ask it, among others, to show one of its elements again.
class View : public Container, public KOVIView, public KOVIModelEvents
{
    KOV_ELEMENT(View, Container, "View");

    explicit View(KOVDrwViewType type);

    double Scale() const;

    KOVMathTransformation2D GetViewToSheetMatrix() const override;
    KOVISheet_var GetSheet() const override;
    KOVDrwViewType GetViewType() const override { return _state->type; }
    void SetViewType(KOVDrwViewType type) override { _state.Set(&State::type, type); }
    bool IsInteractive() const override { return _state->interactive; }
    void SetInteractive(bool interactive) override { _state.Set(&State::interactive, interactive); }
    bool IsLocked() const override { return _locked; }
    void SetLocked(bool locked) override { _locked = locked; }
    bool IsActive() const override;
    KOVDrwUpdateStatus GetUpdateStatus() const override { return _updateStatus; }
    void SetUpdateStatus(KOVDrwUpdateStatus status) override { _updateStatus = status; }
    KOVMathPlane GetPlane() const override { return _state->plane; }
    void SetPlane(const KOVMathPlane& plane) override { _state.Set(&State::plane, plane); }
    KOVIView_var GetReferenceView() const override;
    void SetReferenceView(const KOVIView_var& view) override { _state.Edit().reference = view.Get(); }
    std::vector<KOVISpecObject_var> GetElements() const override;
    std::vector<KOVISpecObject_var> GetElementsIn(const KOVMathBox2D& box) const override;
    KOVCallbackManager& GetCallbackManager() override;

    /// The polygon that clips it, in its coordinates; empty when it is not clipped. What lies past it is neither
    /// drawn nor picked.
    const std::vector<KOVMathPoint2D>& GetClip() const { return _state->clip; }
    void SetClip(std::vector<KOVMathPoint2D> clip) { _state.Set(&State::clip, std::move(clip)); }
    /// The clip as a region, for what shows the view's contents; one without area when the polygon has none.
    std::optional<KOVMathRegion2D> ClipRegion() const;

    KOVHandle<KOVRep> BuildRep() override;

protected:
    void OnChildrenChanged() override;
    void OnTouch() override;

private:
    struct State
    {
        KOVDrwViewType type;
        bool interactive = true;
        KOVMathPlane plane;
        KOVWeak<KOVIView> reference;
        std::vector<KOVMathPoint2D> clip;
    };

    Journaled<State> _state;
    KOVDrwUpdateStatus _updateStatus = KOVDrwUpdateStatus::UpToDate;
    bool _locked = false;
    bool _wasEmpty = true;
    KOVHandle<KOVCallbackManager> _events;
};

class ViewMakeUp : public Container, public KOVIDftViewMakeUp, public KOVISpecAttrAccess, public KOVISpecEvents
{
    KOV_ELEMENT(ViewMakeUp, Container, "ViewMakeUp");

    KOVMathTransformation2D Matrix() const;

    KOVIView_var GetView() const override;
    KOVMathPoint2D GetPosition() const override { return _state->position; }
    double GetScale() const override { return _state->scale; }
    double GetAngle() const override { return _state->angle; }
    KOVResult SetPosition(KOVMathPoint2D position) override;
    KOVResult SetScale(double scale) override;
    KOVResult SetAngle(double angle) override;
    /// See KOVDftGenerativeModelToolbox.
    int GetPositioningAlgorithm() const { return _state->positioningAlgorithm; }
    void SetPositioningAlgorithm(int algorithm) { _state.Set(&State::positioningAlgorithm, algorithm); }

    /// "X", "Y", "Angle" in radians, and "Scale".
    std::optional<KOVISpecAttrKey> GetAttrKey(const KOVString& name) const override;
    std::optional<double> GetReal(const KOVISpecAttrKey& key) const override { return Value(key.name); }
    /// Its attributes are set through its own operations, which keep the view's handles in step.
    KOVResult SetReal(const KOVISpecAttrKey&, double) override { return E_FAIL; }
    std::optional<std::string> GetOctets(const KOVISpecAttrKey&) const override { return std::nullopt; }
    KOVResult SetOctets(const KOVISpecAttrKey&, const std::string&) override { return E_FAIL; }
    KOVCallbackManager& GetCallbackManager() override { return *_events; }
    ChangeEvents GetChangeEvents(const KOVString& key) const override;

protected:
    void OnTouch() override;
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

private:
    struct State
    {
        KOVMathPoint2D position;
        double scale = 1;
        double angle = 0;
        int positioningAlgorithm = 0;
    };

    std::optional<double> Value(std::string_view key) const;
    static std::optional<double> Value(const State& state, std::string_view key);
    /// Tells of the attributes that a new state would change, before it is set.
    void WillChange(const State& next);
    /// Tells of the attributes that changed since the last time.
    void Announce();

    Journaled<State> _state{*this};
    /// As the last change was told.
    State _told;
    KOVHandle<KOVCallbackManager> _events = KOVMake<KOVCallbackManager>();
};

bool IsValidScale(double scale);

} // namespace host
