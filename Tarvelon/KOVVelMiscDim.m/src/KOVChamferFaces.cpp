/*
 * Answers which 3D faces lie behind the drawn lines of a chamfer, and whether they may be used at
 * all. The face queries all go through KOVChooseChamferFace, which turns a kind into the host's
 * search codes and takes the first face found. The two mode queries weigh the 3D association
 * setting against the state of the view.
 */
#include "KOVChamferFaces.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Views.h"
#include "system/Settings.h"

namespace {

using Kind = KOVChamferFaceKind;

constexpr Kind AllKinds[] = {Kind::Plane, Kind::Cylinder, Kind::Cone};

} // namespace

KOVAnnFaceKind KOVSearchCodesOf(KOVChamferFaceKind kind)
{
    switch (kind) {
    case Kind::Cylinder:
        return {KOVAnnViewing::Outline, KOVAnnSurfType::Cylinder};
    case Kind::Cone:
        return {KOVAnnViewing::Outline, KOVAnnSurfType::Cone};
    // None would land here too and be searched as a plane, which is why KOVChooseChamferFace
    // returns before asking for codes.
    default:
        return {KOVAnnViewing::EdgeOn, KOVAnnSurfType::Plane};
    }
}

KOVFace_var KOVChooseChamferFace(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind)
{
    if (kind == Kind::None)
        return {};
    const auto [viewing, surface] = KOVSearchCodesOf(kind);
    std::vector<KOVFace_var> faces;
    if (Failed(KOVDftBRepToolBox::ChooseFace(item, view, viewing, surface, faces)) || faces.empty())
        return {};
    return faces.front();
}

bool KOVHasFaceKind(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind)
{
    return KOVChooseChamferFace(view, item, kind).IsAlive();
}

bool KOVHasOnlyFaceKind(const KOVIView_var& view, const KOVIDrawItem_var& item, KOVChamferFaceKind kind)
{
    // The wanted kind is tested first, so an item without it costs one search instead of three.
    // None always gives false.
    return KOVHasFaceKind(view, item, kind) && std::ranges::none_of(AllKinds, [&](Kind other) {
               return other != kind && KOVHasFaceKind(view, item, other);
           });
}

namespace {

bool IsUsableFor3D(const KOVIView_var& view)
{
    const KOVDrwUpdateStatus status = KOVPemWIVToolbox::GetViewUpdateStatus(view);
    // Only these two states rule a view out; every other status counts as usable.
    return status != KOVDrwUpdateStatus::OutOfDate && status != KOVDrwUpdateStatus::SourceMissing;
}

} // namespace

bool KOVChamferRefusesGeneratedIn(const KOVIView_var& view)
{
    return KOVHuxSettingsToolbox::ReadDim3DAssocMode() == KOVDrwDim3DAssocMode::Required && !IsUsableFor3D(view);
}

bool KOVChamferUsesFaces(const KOVIView_var& view)
{
    const KOVDrwDim3DAssocMode mode = KOVHuxSettingsToolbox::ReadDim3DAssocMode();
    // Required gives true even for an outdated view, so generated items there have to be turned
    // away through KOVChamferRefusesGeneratedIn.
    return mode != KOVDrwDim3DAssocMode::Never && (mode == KOVDrwDim3DAssocMode::Required || IsUsableFor3D(view));
}
