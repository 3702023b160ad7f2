/*
 * Fits the general dimension manipulator to a drawing: it creates the handles, reads the drafting
 * options and converts between view and sheet coordinates. Each handle gets a name and a
 * manipulation style when it is created, and the functions that later set its representation,
 * direction or rotation point accept drafting handles only. The coordinate converter stands
 * between the view, where the dimension is measured, and the sheet, where the handles live.
 * Changes of the dimension arrive through a callback on the publisher, which the destructor takes
 * off again.
 */
#include "KOVDrwDimAgent.h"

#include "KOVDrwQDimMoveServices.h"
#include "drawing/DimensionSkeleton.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"
#include "system/Settings.h"

using ManipulationStyle = KOV2DManipulator::ManipulationStyle;

namespace {

/// The name with the number of its extension line, counted from 1.
KOVString NameOn(const KOVExtensionLineSkeleton* line, KOVString name)
{
    // Leader 0 turns "MoveLdr" into "MoveLdr1" and leader 1 into "MoveLdr2". A null line or any
    // other number leaves the name as it is.
    if (line && (line->GetLdrNumber() == 0 || line->GetLdrNumber() == 1))
        name += KOVText::BuildFromNum(line->GetLdrNumber() + 1);
    return name;
}

/// Null, after a check, for anything but a handle of the drawing.
template <class Handle>
Handle* DraftingHandle(Handle* handle)
{
    // The cast serves as a test only; the caller gets its own pointer back, with its own type and
    // constness.
    return KOV_CHECK_POINTER(dynamic_cast<const KOVDrwHandle*>(handle)) ? handle : nullptr;
}

} // namespace

KOVDrwDimAgent::KOVDrwDimAgent(KOVPathElement* path, const KOVIDrwDimDimension_var& dimension, KOVDimStyle style,
                               ManipulationContext context)
    : KOVDimAgentExt(path, dimension, style, context)
{
    // The path may be null, as it is for a manipulator made for edition. Testing it here keeps
    // GetPlaneTransfoPath from raising its check in that case.
    if (path)
        _planePath = KOVDrwDimAgent::GetPlaneTransfoPath(path);
    SetDraftingDefaults();
}

KOVDrwDimAgent::KOVDrwDimAgent(KOVPathElement* path, const KOVIDrwDimSystem_var& system, KOVDimStyle style,
                               ManipulationContext context)
    : KOVDimAgentExt(path, system, style, context)
{
    SetDraftingDefaults();
}

KOVDrwDimAgent::~KOVDrwDimAgent()
{
    // The callback's lambda holds this, so it must be removed before the object goes. The
    // qualified name says which version runs: in a destructor, a call does not reach an override
    // in a derived class.
    KOVDrwDimAgent::RemoveDimensionModificationCB();
}

// Called from the body of both constructors, after the base class has been built, so these values
// replace whatever it has set.
void KOVDrwDimAgent::SetDraftingDefaults()
{
    _sketcherMode = 1;
    _snap = 1;
    _snapOnGrid = 0;
    _snapValue = 1;
}

KOVHandle<KOVRep> KOVDrwDimAgent::GetDimensionRep()
{
    const KOVI2DGeoVisu_var visu = GetElement();
    return visu ? visu->GiveRep() : nullptr;
}

KOVVisuHandle* KOVDrwDimAgent::CreateManipHandles(KOVRep* rep, bool shownAgain)
{
    // A proposal that follows the pointer is always under it, and must not hide the next element to pick.
    if (_creation && _sketcherMode && !KOVDrwVersioningToolbox::IsOldQDimRecord()) {
        // A proposal gets no handles in any case. Its pick mode is switched off only when it is
        // not being shown again and its element is still alive.
        if (const KOVBaseUnknown_var element = GetElement(); element.IsAlive() && !shownAgain)
            KOVDftVisPropertiesToolbox::SetPickMode(element, false);
        return nullptr;
    }
    using enum KOVDimStyle;
    // A missing representation must end here, since the handle below is made with its object.
    if (!rep || !HasStyle(AnyGesture | MeasuringModeMenu | TypeMenu | FunnelMenu | ValueOrientationMenu))
        return nullptr;
    return new KOVDrwHandleMultiSelect(this, MoveHandleName, ManipulationStyle::FreeTranslation, rep->GetObject());
}

KOVVisuHandle* KOVDrwDimAgent::CreateInsertTextHandles(const KOVUnicodeString& name)
{
    return new KOVDrwHandle(this, name, ManipulationStyle::Fixed);
}

KOVVisuHandle* KOVDrwDimAgent::CreateAmbiguitySolvingHandles(KOVExtensionLineSkeleton* line)
{
    return new KOVDrwHandle(this, NameOn(line, "MoveLdr"), ManipulationStyle::FreeTranslation);
}

KOVVisuHandle* KOVDrwDimAgent::CreateOverRunOrBlankingHandles(KOVExtensionLineSkeleton* line, TopAndBottomHandle& slot)
{
    const char* const name = slot.kind == TopAndBottomHandle::Kind::OverRun ? "MoveOverRun" : "MoveBlanking";
    // The handle of a straight extension line slides along a direction, while that of a curved one
    // turns. A null line is treated as not straight.
    const bool straight = line && line->GetFormType() == KOVExtensionLineForm::Linear;
    auto* const handle = new KOVDrwHandle(
        this, NameOn(line, name), straight ? ManipulationStyle::DirectionTranslation : ManipulationStyle::Rotation);
    // The slot keeps the handle too, so that it can be found again by its kind and not only
    // through the returned pointer.
    slot.handle = handle;
    return handle;
}

KOVVisuHandle* KOVDrwDimAgent::CreateMoveValueHandle()
{
    return new KOVDrwHandle(this, ValueHandleName, ManipulationStyle::FreeTranslation);
}

KOVVisuHandle* KOVDrwDimAgent::CreateMoveDimLineHandle()
{
    return new KOVDrwHandle(this, LineHandleName, ManipulationStyle::FreeTranslation);
}

KOVVisuHandle* KOVDrwDimAgent::CreateMove2dPartHandle()
{
    return new KOVDrwHandle(this, SecondaryPartHandleName, ManipulationStyle::FreeTranslation);
}

KOVVisuHandle* KOVDrwDimAgent::CreateAnchorHandle()
{
    auto* const handle = new KOVDrwHandle(this, "DimAnchorHandle", ManipulationStyle::Fixed);
    // The handle has to exist first, as its mark is set on it afterwards. The last argument asks
    // for the mark not to be shown.
    SetNewHandleRepresentation(handle, KOVMake<KOVDrwHandleRep>(), false);
    return handle;
}

KOVVisuHandle* KOVDrwDimAgent::CreateMoveLeaderHandle()
{
    return new KOVDrwHandle(this, LeaderHandleName, ManipulationStyle::FreeTranslation);
}

KOVVisuHandle* KOVDrwDimAgent::CreateForeshortenedHandle()
{
    return new KOVDrwHandle(this, "DimForeshortenedHandle", ManipulationStyle::FreeTranslation);
}

KOVRep* KOVDrwDimAgent::GiveHandleRep(const KOVVisuHandle* handle)
{
    return handle ? handle->GetRep() : nullptr;
}

// Does nothing unless both the handle and the representation pass their checks, so a handle never
// loses its old representation to a null one.
void KOVDrwDimAgent::SetNewHandleRepresentation(KOVVisuHandle* handle, const KOVHandle<KOVRep>& rep, bool shown)
{
    if (DraftingHandle(handle) && KOV_CHECK_POINTER(rep))
        handle->SetNewHandleRepresentation(rep, shown);
}

KOVCallback KOVDrwDimAgent::AddDimensionModificationCB()
{
    if (!_publisher)
        return 0;
    // The returned cookie is not stored here, whereas removal takes it from _dimModifCookie, so
    // the caller has to put it there. Without a publisher the answer is 0.
    return _publisher->AddCallback(this, KOVDrwDimensionNotification::ClassName(),
                                   [this](KOVNotification* change, void*) { RefreshOnDimensionModification(change); });
}

void KOVDrwDimAgent::RefreshOnDimensionModification(KOVNotification* notification)
{
    const auto* change = KOVSysDynamicCast<KOVDrwDimensionNotification>(notification);
    // The publisher also tells of other dimensions; their changes are ignored, and so are
    // notifications of another class.
    if (!change || !GetElement()->IsEqual(change->GetDimension()))
        return;
    // The preview takes over the new representation before the handles are refreshed, so that it
    // no longer holds the old one by then.
    if (_preview)
        _preview->dimension.rep = change->GetRep();
    RefreshHandles();
}

void KOVDrwDimAgent::RemoveDimensionModificationCB()
{
    if (_publisher)
        _publisher->RemoveCallback(std::exchange(_dimModifCookie, 0));
}

void KOVDrwDimAgent::SetHandleTranslationDirection(KOVVisuHandle* handle, KOVMathDirection2D inView)
{
    // The direction comes in view coordinates and is converted here. SetHandleRotationPoint, in
    // contrast, expects a point that is already on the sheet.
    if (DraftingHandle(handle))
        handle->SetTranslationDirection(_coordConverter.ViewToSheet(inView));
}

void KOVDrwDimAgent::SetHandleRotationPoint(KOVVisuHandle* handle, KOVMathPoint2D onSheet)
{
    if (DraftingHandle(handle))
        handle->SetRotationPoint(onSheet);
}

std::optional<KOVMathPoint> KOVDrwDimAgent::GetManipulatorPositionAxis(KOVVisuHandle* handle)
{
    if (!KOV_CHECK_POINTER(handle))
        return std::nullopt;
    return KOVMathPoint{handle->GetPosition().x, handle->GetPosition().y};
}

void KOVDrwDimAgent::SetManipulatorPositionAxis(KOVVisuHandle* handle, const KOVMathPoint& point)
{
    if (KOV_CHECK_POINTER(handle))
        handle->SetPosition(point.As2D());
}

KOVMathPoint2D KOVDrwDimAgent::GetMoveHandleCenter(const KOVVisuHandle* handle)
{
    // The centre is known only for a drafting handle that carries a KOVDrwHandleRep. Anything else
    // gives a default point, which a caller cannot tell from a real centre with the same
    // coordinates.
    const auto* mark = DraftingHandle(handle) ? KOVSysDynamicCast<KOVDrwHandleRep>(handle->GetRep()) : nullptr;
    return mark ? mark->GetCenter() : KOVMathPoint2D{};
}

KOVMathPoint KOVDrwDimAgent::GetViewerCoord(KOVMathPoint2D inView)
{
    // Viewer coordinates are those of the sheet. Only x and y are filled in, and GetViewCoord
    // drops the third coordinate on the way back.
    const KOVMathPoint2D onSheet = _coordConverter.ViewToSheet(inView);
    return {onSheet.x, onSheet.y};
}

KOVMathPoint2D KOVDrwDimAgent::GetViewCoord(const KOVMathPoint& point)
{
    return _coordConverter.SheetToView(point.As2D());
}

KOVMathTransformation2D KOVDrwDimAgent::GetTransformationInView(KOVCommand* command, KOVNotification* notification)
{
    // A missing command or a notification of another class gives a default transformation and not
    // an error.
    const auto* step = command ? KOVSysDynamicCast<KOVTransformation2DNotification>(notification) : nullptr;
    return step ? step->GetTransformation() : KOVMathTransformation2D();
}

KOVString KOVDrwDimAgent::GetRepositoryName()
{
    return KOVDraftingOptions;
}

// The value is both input and output: what it holds on entry is passed as the default of the
// setting, so callers must initialise it first.
void KOVDrwDimAgent::ReadIntSetting(const char* key, int& value)
{
    value = KOVReadSetting(GetRepositoryName(), key, value);
}

void KOVDrwDimAgent::ReadSketcherMode(int& value)
{
    ReadIntSetting("DimSketch", value);
}

void KOVDrwDimAgent::ReadMoveSubPart(int& value)
{
    ReadIntSetting("DimMoveSubPart", value);
}

void KOVDrwDimAgent::ReadSnap(int& value)
{
    ReadIntSetting("DimSnap", value);
}

void KOVDrwDimAgent::ReadSnapOnGrid(int& value)
{
    ReadIntSetting("DimSnapOnGrid", value);
}

void KOVDrwDimAgent::ReadSnapValue(int& value)
{
    ReadIntSetting("DimSnapValue", value);
}

void KOVDrwDimAgent::ReadHandleZoom(int& value)
{
    ReadIntSetting("ManipZoom", value);
}

void KOVDrwDimAgent::ReadHandleRefSize(double& value)
{
    value = KOVReadSetting(GetRepositoryName(), "ManipRefSize", value);
}

void KOVDrwDimAgent::ReadAutoSnapOption(int& value)
{
    ReadIntSetting("RotSnapAuto", value);
}

void KOVDrwDimAgent::ReadAutoSnapRotationValue(double& value)
{
    value = KOVReadSetting(GetRepositoryName(), "RotSnapAngle", value);
}

KOVResult KOVDrwDimAgent::SnapDimension(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D& inView)
{
    // The point is passed by reference and stays in view coordinates, so it must be converted
    // before it is used on the sheet.
    return KOVDrwQDimMoveServices::SnapDimensionOnGrid(dimension, inView);
}

std::optional<KOVMathPoint> KOVDrwDimAgent::GetViewerCoordinatesOnNotification(KOVCommand* command,
                                                                               KOVNotification* notification)
{
    if (!KOV_CHECK_POINTER(command && notification))
        return std::nullopt;
    const KOVHandle<KOV2DIndication> indication = command->SendObject<KOV2DIndication>(notification);
    const KOVIView_var activeView = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!KOV_CHECK_POINTER(indication) || !KOV_CHECK_POINTER(activeView))
        return std::nullopt;
    // The indicated point is relative to the active working view, so a converter is built for that
    // view. The manipulator's own _coordConverter is not used here.
    const KOVMathPoint2D onSheet = KOVDrwCoordConverter(activeView).ViewToSheet(indication->Get2DPoint());
    return KOVMathPoint{onSheet.x, onSheet.y};
}

KOVHandle<KOVPathElement> KOVDrwDimAgent::GetPlaneTransfoPath(KOVPathElement* path)
{
    // The result is a clone, so it does not change when the caller's path does. A path without a
    // coordinate space gives null, after a check.
    return KOV_CHECK_POINTER(path && path->FindElement<KOVICoordinateSpace>()) ? path->Clone() : nullptr;
}
