/*
 * Fills in the hooks that the quick dimension base leaves to a workbench, so the base drives the
 * dialog and calls down into this class. Picks reach DimensionFactory, which returns a dimension,
 * and the ManipAgent methods then give it a handle to drag. The readers pass drafting options up
 * by key. The Virtual_ methods hold the choices that the typed commands derived from this class
 * override again to narrow the family of types.
 */
#pragma once

#include "KOVQuickDimCmdExtNew.h"

/// The quick dimension in a drawing: it makes the dimensions and their manipulators in the view, reads the drafting
/// options, and keeps every type that the picks allow.
class KOV_EXPORT KOVDrwQuickDimCmdAdapter : public KOVQuickDimCmdExtNew
{
public:
    /// A null mode is independent dimensions.
    explicit KOVDrwQuickDimCmdAdapter(const KOVDrwDimMode* mode);

protected:
    // The command owns the agent returned here, as it does the manipulators made below, so none of
    // these pointers may be shared with another owner.
    KOVHux3PtsAmbiguityAgent* Create3PtsAmbiguityAgent() override;
    KOVResult CreatePointOnCurve(KOVBaseUnknown_var& point) override;
    void FillBodyList() override {}
    KOVIDrwDimDimension_var DimensionFactory(const Position& position, KOVDrwDimType type) override;
    KOVDimAgentExt* ManipAgent_Create(const KOVIDrwDimDimension_var& dimension, ManipStyle style) override;
    KOVDimAgentExt* ManipAgentSystem_Create(const KOVIDrwDimSystem_var& system) override;
    void RebuildDimension(const KOVIDrwDimDimension_var& dimension) override;
    void DestroyDimension(const KOVIDrwDimDimension_var& dimension) override;
    KOVResult SelectionProcessed() override { return E_NOTIMPL; }
    void PutElemIntoCSO(KOVBaseUnknown* element) override;
    KOVString GetRepositoryName() override;

    // This and the readers below leave the value untouched when the key is absent, so the caller
    // must initialise it: a 0 passed in stays 0. The key is the name under which the option is
    // stored, and a renamed key would miss existing settings.
    void ReadBlanking(int& value) override { ReadIntSetting("BlankingCre", value); }
    void ReadDimLinePosAssoc(int& value) override { ReadIntSetting("DimLinePosRelative", value); }
    void ReadDimLinePosDist(double& value) override { ReadDoubleSetting("DimLinePosValue", value); }
    void ReadMove2dPart(int& value) override { ReadIntSetting("Move2dPartCre", value); }
    void ReadMoveDimLine(int& value) override { ReadIntSetting("MoveDimLineCre", value); }
    void ReadMoveValue(int& value) override { ReadIntSetting("MoveValueCre", value); }
    void ReadOverrun(int& value) override { ReadIntSetting("ORunCre", value); }
    void ReadSketcherMode(int& value) override { ReadIntSetting("DimSketch", value); }
    void ReadSnap(int& value) override { ReadIntSetting("DimSnap", value); }
    void ReadSnapOnGrid(int& value) override { ReadIntSetting("DimSnapOnGrid", value); }
    void ReadSnapValue(int& value) override { ReadIntSetting("DimSnapValue", value); }
    void ReadTextBefore(int& value) override { ReadIntSetting("BeforeCre", value); }
    void ReadTextAfter(int& value) override { ReadIntSetting("AfterCre", value); }
    void ReadDimLeader(int& value) override { ReadIntSetting("MoveLeaderCre", value); }
    // Replaces the base reader, which sets 1 without consulting any setting; here the caller's
    // value stands when the key is absent.
    void ReadPreventTrueDim(int& value) override { ReadIntSetting("PreventTrueDimension", value); }

    void Virtual_ManipAgentStyle(ManipStyle& style) override;
    void Virtual_SelEngineStyle(KOVSelectionEngineMode& mode) override;
    void Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect) override;
    // Stores the mode that the bar shows, not the one in effect, so an automatic choice
    // (Projected) is remembered as automatic.
    void Virtual_SaveMeasuringMode() override { GetLastMeasuringMode() = _activeMeasuringMode; }
    // Leaves both the list and the proposed position as they are; an override that removes types
    // must keep the position, counted from 1, in step with the list.
    void Virtual_FilterDimensionDefinition(TypeList&, int&) override {}
    bool Virtual_CoordDimAutorized() override { return _dimMode == KOVDrwDimMode::Independent; }

private:
    // Returns a reference because Virtual_SaveMeasuringMode assigns through it.
    MeasuringMode& GetLastMeasuringMode() const;
    bool IsPartialLength() const;
    /// The supports, or the curve and the limits of a partial length.
    std::vector<KOVAnn3D2DSelection*> GetMeasuredSelections();
    /// Makes the support line, from the first picked point to the second.
    KOVResult CreateLine();
    KOVIDrwDimDimension_var CreateDimension(KOVIAnnFactory& factory, const KOVDimensionDefinition& definition);
};
