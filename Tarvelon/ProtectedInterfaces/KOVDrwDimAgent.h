/*
 * Fits the general dimension manipulator to drawing sheets by overriding the hooks of
 * KOVDimAgentExt. The hooks make the handles and their representations, convert between view and
 * viewer coordinates, snap the dimension and read the settings. Apart from construction, one
 * reader by key and one private helper, every method here is an override, so a changed signature
 * has to match the base class. No fields are declared here.
 */
#pragma once

#include "KOVDimAgentExt.h"

/// The dimension manipulator of a drawing's sheets, with the settings of "DraftingOptions".
class KOV_EXPORT KOVDrwDimAgent : public KOVDimAgentExt
{
    KOV_CLASS(KOVDrwDimAgent, KOVDimAgentExt);

    // While the base constructor runs, virtual calls do not reach the overrides below; they do
    // from this constructor's body on.
    KOVDrwDimAgent(KOVPathElement* path, const KOVIDrwDimDimension_var& dimension, KOVDimStyle style,
                   ManipulationContext context);
    KOVDrwDimAgent(KOVPathElement* path, const KOVIDrwDimSystem_var& system, KOVDimStyle style,
                   ManipulationContext context);
    ~KOVDrwDimAgent() override;

protected:
    KOVHandle<KOVRep> GetDimensionRep() override;
    KOVVisuHandle* CreateManipHandles(KOVRep* rep, bool shownAgain) override;
    KOVVisuHandle* CreateInsertTextHandles(const KOVUnicodeString& name) override;
    KOVVisuHandle* CreateAmbiguitySolvingHandles(KOVExtensionLineSkeleton* line) override;
    // One method serves both kinds of handle: `slot.kind` tells them apart.
    KOVVisuHandle* CreateOverRunOrBlankingHandles(KOVExtensionLineSkeleton* line, TopAndBottomHandle& slot) override;
    KOVVisuHandle* CreateMoveValueHandle() override;
    KOVVisuHandle* CreateMoveDimLineHandle() override;
    KOVVisuHandle* CreateMove2dPartHandle() override;
    KOVVisuHandle* CreateAnchorHandle() override;
    KOVVisuHandle* CreateMoveLeaderHandle() override;
    KOVVisuHandle* CreateForeshortenedHandle() override;
    KOVRep* GiveHandleRep(const KOVVisuHandle* handle) override;
    void SetNewHandleRepresentation(KOVVisuHandle* handle, const KOVHandle<KOVRep>& rep, bool shown) override;

    // The callback is handed back to the caller, as this class has no field for it and the removal
    // below takes no argument.
    KOVCallback AddDimensionModificationCB() override;
    void RefreshOnDimensionModification(KOVNotification* notification) override;
    void RemoveDimensionModificationCB() override;

    // The direction is in the view, but the rotation point below is on the sheet. Both are plain
    // 2D types, so the compiler will not catch a mix-up.
    void SetHandleTranslationDirection(KOVVisuHandle* handle, KOVMathDirection2D inView) override;
    void SetHandleRotationPoint(KOVVisuHandle* handle, KOVMathPoint2D onSheet) override;
    std::optional<KOVMathPoint> GetManipulatorPositionAxis(KOVVisuHandle* handle) override;
    void SetManipulatorPositionAxis(KOVVisuHandle* handle, const KOVMathPoint& point) override;
    KOVMathPoint2D GetMoveHandleCenter(const KOVVisuHandle* handle) override;
    KOVMathPoint GetViewerCoord(KOVMathPoint2D inView) override;
    KOVMathPoint2D GetViewCoord(const KOVMathPoint& point) override;
    KOVMathTransformation2D GetTransformationInView(KOVCommand* command, KOVNotification* notification) override;
    void SendModify() override {}

    KOVString GetRepositoryName() override;
    // These readers return no status, so a caller cannot tell from the call whether a setting was
    // found.
    void ReadSketcherMode(int& value) override;
    void ReadMoveSubPart(int& value) override;
    void ReadSnap(int& value) override;
    void ReadSnapOnGrid(int& value) override;
    void ReadSnapValue(int& value) override;
    void ReadHandleZoom(int& value) override;
    void ReadHandleRefSize(double& value) override;
    void ReadAutoSnapOption(int& value) override;
    void ReadAutoSnapRotationValue(double& value) override;

    // `inView` is passed by reference and may come back changed; keep a copy if the original point
    // is still needed.
    KOVResult SnapDimension(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D& inView) override;
    std::optional<KOVMathPoint> GetViewerCoordinatesOnNotification(KOVCommand* command,
                                                                   KOVNotification* notification) override;
    KOVResult ProcessDimensionAfterInvertDimensionLineSymbol() override { return S_OK; }
    // Always empty, so a caller must test the handle before using it.
    KOVHandle<KOVPathElement> GetManipulatedPath() override { return {}; }
    KOVHandle<KOVPathElement> GetPlaneTransfoPath(KOVPathElement* path) override;

    // Serves integer settings only: a `double`, such as the handle reference size, cannot bind to
    // `int&`.
    void ReadIntSetting(const char* key, int& value);

private:
    void SetDraftingDefaults();
};
