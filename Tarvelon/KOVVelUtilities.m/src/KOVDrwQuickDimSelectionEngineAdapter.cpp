/*
 * Decides which elements a quick dimension accepts, and turns a found crossing into objects of the
 * drawing. A pick must have a view that fits, then be of an admitted kind and go with the earlier
 * picks. A crossing passes from the intersection agent to the toolbox, and the objects made there
 * wait in _createdObjects, unpickable, until Action_CreateObjects gives them their final kind and
 * lets them be picked again. The first crossing may also replace the current style, which the
 * destructor puts back.
 */
#include "KOVDrwQuickDimSelectionEngineAdapter.h"

#include "KOVDrwDimIntersectionAgent.h"
#include "drawing/Dimension.h"
#include "drawing/Generated.h"
#include "drawing/SketchEditor.h"
#include "drawing/Standard.h"
#include "system/Check.h"
#include "system/Settings.h"
#include "visualisation/PathObject.h"

namespace {

using Mode = KOVSelectionEngineMode;

/// The bit that admits the element's kind.
Mode KindOf(const KOVBaseUnknown* element)
{
    // The special kinds are tried before the general curve, because a line answers as PUXCurve2D
    // too and would otherwise count as another curve.
    if (KOVQuery<PUXPoint2D>(element))
        return Mode::Points;
    if (KOVQuery<PUXLine2D>(element))
        return Mode::Lines;
    if (KOVQuery<PUXCircle2D>(element))
        return Mode::Circles;
    if (KOVQuery<PUXEllipse2D>(element))
        return Mode::Ellipses;
    return KOVQuery<PUXCurve2D>(element) ? Mode::OtherCurves : Mode::None;
}

std::optional<KOVIDrwResult::RepresentationMode> RepresentationModeOfView(const KOVIDrwEltInView_var& element)
{
    if (!KOV_CHECK_HANDLE(element) || !KOV_CHECK_HANDLE(element->GetView()))
        return std::nullopt;
    const KOVIDrwResult_var result = element->GetView();
    if (!KOV_CHECK_TEXT(result, "Failed to get representation mode."))
        return std::nullopt;
    return result->GetRepresentationMode();
}

} // namespace

KOVDrwQuickDimSelectionEngineAdapter::KOVDrwQuickDimSelectionEngineAdapter(KOVCommand* father, const KOVString& name,
                                                                           Mode mode)
    : KOVQuickDimSelectionEngineExt(father, name, mode)
{}

KOVDrwQuickDimSelectionEngineAdapter::~KOVDrwQuickDimSelectionEngineAdapter()
{
    // Empty unless MakeIntersectionStyleCurrent has replaced a style, so otherwise the current
    // style is left alone.
    if (!_keptStyle)
        return;
    if (const KOVIDftStyleManager_var styles = KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView())
        styles->SetCurrentStyle(_keptStyle->kind, _keptStyle->name);
}

KOVDimIntersectionAgentExt* KOVDrwQuickDimSelectionEngineAdapter::CreateIntersectionAgent(const KOVString& id)
{
    return new KOVDrwDimIntersectionAgent(id);
}

KOVString KOVDrwQuickDimSelectionEngineAdapter::GetRepositoryName()
{
    return KOVDraftingOptions;
}

std::optional<KOVQuickDimSelectionEngineExt::PathData>
KOVDrwQuickDimSelectionEngineAdapter::FindPathElementData(KOVPathElementAgent* agent)
{
    if (!KOV_CHECK_POINTER(agent) || !KOV_CHECK_POINTER(agent->GetValue()))
        return std::nullopt;
    const KOVHandle<KOVPathElement> path = agent->GetValue();
    // A path that runs through a dimension yields no data, and FilterSelection then turns it down.
    if (path->FindElement<KOVIDrwDimDimension>())
        return std::nullopt;
    const KOVIView_var elementView = GetElementView(path.Get());
    if (!elementView)
        return std::nullopt;
    // A part is optional; without one the product is just empty.
    const KOVIPrtPart_var part = path->FindElement<KOVIPrtPart>();
    return PathData{path, path->FindElement<KOVIView>(), elementView, part ? part->GetProduct() : nullptr};
}

std::unique_ptr<KOVAnn3D2DSelection>
KOVDrwQuickDimSelectionEngineAdapter::CreateAndStoreSelection(const KOVBaseUnknown_var& element, KOVMathPoint2D point,
                                                              KOVAnnInfo info, const KOVIProduct_var& product)
{
    return std::make_unique<KOVAnn3D2DSelection>(_workingView, element, product, point, info);
}

bool KOVDrwQuickDimSelectionEngineAdapter::FilterSelection(KOVDialogAgent*, void*)
{
    if (!IsIndicationAllowed())
        return false;
    const std::optional<PathData> data = FindPathElementData(_pathAgent);
    if (!data || !KOV_CHECK_POINTER(data->path) || !IsElementInEngineView(data->path.Get()))
        return false;
    const KOVBaseUnknown_var element = data->path->Leaf();
    if (!KOV_CHECK_POINTER(element))
        return false;

    const bool authorised = IsAutorizedElement(element.Get());
    // An element of a kind that isn't admitted is turned down silently, if nothing else is against
    // it. One that can't follow the earlier picks, or breaks the radius rule, is turned down with
    // ShowRefusal.
    if (MayFollowEarlierPicks(element) && (!authorised || SatisfiesRadiusRule(element)))
        return authorised;
    ShowRefusal();
    return false;
}

bool KOVDrwQuickDimSelectionEngineAdapter::MayFollowEarlierPicks(const KOVBaseUnknown_var& element) const
{
    const int count = GetPickCount();
    const bool full = (HasMode(Mode::OnePick) && count == 1) || (HasMode(Mode::TwoPicks) && count == 2);
    // Picks are numbered from 1, so the count is also the number of the latest one. Earlier picks
    // are not compared.
    const bool again = count > 0 && element == GetPickedElement(count);
    return !full && !again && !IsImplicitPoint(element);
}

bool KOVDrwQuickDimSelectionEngineAdapter::SatisfiesRadiusRule(const KOVBaseUnknown_var& element) const
{
    if (!HasMode(Mode::RadiusRule) || GetPickCount() == 0)
        return true;
    const PUXLine2D_var first = GetPickedElement(1);
    const PUXLine2D_var second = element;
    const KOVI2DGeometricOperators_var operators = _workingView;
    // The first pick is free. The second must be a line, like the first, at a distance other than
    // 0 from it, so two lines that coincide fail, and so does a third pick.
    return GetPickCount() == 1 && first && second && operators && operators->GetDistance(*first, *second) != 0;
}

bool KOVDrwQuickDimSelectionEngineAdapter::IsAutorizedElement(KOVBaseUnknown* element)
{
    if (!KOV_CHECK_POINTER(element) || HasMode(Mode::NoElement) || element->IsAKindOf("KOVDrwConstructLine"))
        return false;
    if (!HasMode(Mode::PathObjects) && KOVQuery<KOVIPathObject>(element))
        return false;
    const Mode kind = KindOf(element);
    if (HasMode(kind))
        return true;

    if (KOVQuery<KOVIDrawItem>(element)) {
        const auto representation = RepresentationModeOfView(element);
        // Ends the test at once: without a representation mode, even the Generated mode below
        // can't admit the element.
        if (!representation)
            return false;
        // An approximate view draws its circles and ellipses as plain curves.
        if (HasMode(Mode::Circles | Mode::Ellipses) && kind == Mode::OtherCurves &&
            representation == KOVIDrwResult::RepresentationMode::Approximate)
            return true;
    }
    return HasMode(Mode::Generated) && KOVQuery<KOVIBRepAccess>(element);
}

KOVBaseUnknown_var KOVDrwQuickDimSelectionEngineAdapter::CreateIntersection()
{
    const auto* agent = KOVSysDynamicCast<KOVDrwDimIntersectionAgent>(_intersectionAgent.Get());
    const auto intersection = agent ? agent->GetFoundIntersection() : std::nullopt;
    if (!intersection)
        return {};
    // Comes before the creation, which makes the point in _workingView.
    SetView(intersection->paths.front()->FindElement<KOVIView>());
    // Done once. At a second crossing the current style may already be the replacement, and
    // keeping that would lose the one to be put back.
    if (!_keptStyle)
        MakeIntersectionStyleCurrent();

    const auto created = KOVDrwIntersectionToolbox::CreateIntersectionPoint(_workingView, *intersection);
    if (!created)
        return {};
    _printPoint = created->printPoint;
    _printLine = created->printLine;

    // They must not take the place of the lines in the picks that follow.
    for (const KOVBaseUnknown_var& element : created->Geometry()) {
        KOV_CHECK(Succeeded(KOVDftVisPropertiesToolbox::SetPickMode(element, false)));
        _createdObjects.push_back(element);
    }
    _createdObjects.insert(_createdObjects.end(), created->constraints.begin(), created->constraints.end());
    return created->point;
}

void KOVDrwQuickDimSelectionEngineAdapter::MakeIntersectionStyleCurrent()
{
    const auto style = KOVDrwIntersectionToolbox::ReadIntersectionPointStyle();
    const KOVIDftStyleManager_var styles = KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView();
    if (!style || !style->pointStyle || !styles)
        return;
    const KOVUnicodeString kind = style->pointStyle->GetKind();
    // Must be stored before the change in the next step, since the old name can't be read from the
    // manager afterwards.
    _keptStyle = {kind, styles->GetCurrentStyle(kind)->GetName()};
    styles->SetCurrentStyle(kind, style->pointStyle->GetName());
}

bool KOVDrwQuickDimSelectionEngineAdapter::Action_CreateObjects(void*)
{
    // The exchange empties the member before the loop starts, so a second call does not treat the
    // same objects again.
    for (const KOVBaseUnknown_var& object : std::exchange(_createdObjects, {})) {
        const bool isPoint = KOVI2DPoint_var(object).IsAlive();
        const KOVI2DProperties_var properties = object;
        // The list also holds the constraints, which are neither points nor lines and are skipped
        // here, as are objects that are no longer alive.
        if ((!isPoint && !KOVI2DLine_var(object).IsAlive()) || !KOV_CHECK_HANDLE(properties))
            continue;
        const bool printed = isPoint ? _printPoint : _printLine;
        // Written only when it changes, so that an unchanged element is not marked as edited.
        if (const auto kind = printed ? KOVI2DProperties::Kind::Standard : KOVI2DProperties::Kind::Construction;
            properties->GetKind() != kind)
            properties->SetKind(kind);
        // Undoes the lock that CreateIntersection put on the point and its lines.
        KOV_CHECK(Succeeded(KOVDftVisPropertiesToolbox::SetPickMode(object, true)));
    }
    return true;
}
