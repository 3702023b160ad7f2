/*
 * Gives a drawing its annotation and geometry containers and answers for its default scales and
 * features. Scales are read from the settings at each request, while default features are
 * remembered by type for as long as something else keeps them alive.
 */
#include "drawing/Defaults.h"

#include "annotations/AnnotationContainer.h"
#include "drawing/SimpleText.h"

#include "model/Face.h"
#include "model/View.h"
#include "system/Settings.h"

#include <map>

namespace host {

namespace {

class Defaults final : public KOVIDrwAccessContainer, public KOVIDrwDefaultContainer
{
    KOV_FACE(Defaults, "DrwDrawing");

    KOVIDrwDefaultContainer_var GetDefaultContainer() override { return this; }
    KOVIContainer_var GetContainer() override { return _container; }
    KOVHandle<KOVGeoFactory> GetGeoFactory() override { return _geometry; }

    std::optional<double> FindDefault(const KOVString& kind, const KOVString& owner) const override
    {
        // Kind "A" and owner "B" read the key "A.B". A missing setting reads as 0 and goes through
        // the same validity check as a stored one.
        const double scale = KOVReadSetting("DraftingDefaults", kind + "." + owner, 0.0);
        return IsValidScale(scale) ? std::optional(scale) : std::nullopt;
    }

    KOVISpecObject_var GetDefaultFeature(const KOVString& type) const override
    {
        const auto entry = _features.find(type);
        // An unknown type and a feature that has since died both give null; the stale entry stays
        // in the map until it is replaced.
        const KOVISpecObject_var feature = entry == _features.end() ? nullptr : entry->second.Get();
        return feature.IsAlive() ? feature : nullptr;
    }

    void SetDefaultFeature(const KOVISpecObject_var& feature) override
    {
        // A later feature of the same type replaces the earlier one, and null is ignored rather
        // than clearing anything.
        if (feature)
            _features[feature->GetLateType()] = feature.Get();
    }

private:
    std::map<KOVString, KOVWeak<KOVISpecObject>> _features;
    // Both containers are made along with this object and stay the same for its whole life.
    const KOVIContainer_var _container = NewAnnotationContainer();
    const KOVHandle<KOVGeoFactory> _geometry =
        QUNCreateRootContainer(nullptr, KOVGeoFactory::ClassName(), GetDrwTolerance(KOVDrwTolerance::Length));
};

KOV_ADD_FACE(KOVIDrwAccessContainer, Defaults);
KOV_ADD_FACE(KOVIDrwDefaultContainer, Defaults);

} // namespace

} // namespace host

KOVIDftStyle_var KOVDrwAnnotationServices::GetCurrentStyle(const KOVUnicodeString& kind)
{
    const KOVIDftStyleManager_var styles = KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView();
    // Null when the current view leads to no style manager.
    return styles ? styles->GetCurrentStyle(kind) : nullptr;
}
