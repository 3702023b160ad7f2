#pragma once

#include "KOVDrwQuickDimCmdAdapter.h"

/// A quick dimension that picks and makes only what suits one family of types.
class KOV_EXPORT KOVDrwTypedDimCmdAdapter : public KOVDrwQuickDimCmdAdapter
{
public:
    /// A row of the table of these commands.
    struct Family;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;

protected:
    KOVDrwTypedDimCmdAdapter(const Family& family, const KOVDrwDimMode* mode);

    void Virtual_ManipAgentStyle(ManipStyle& style) override;
    void Virtual_SelEngineStyle(KOVSelectionEngineMode& mode) override;
    void Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect) override;
    void Virtual_SaveMeasuringMode() override;
    void Virtual_FilterDimensionDefinition(TypeList& types, int& proposed) override;
    bool Virtual_CoordDimAutorized() override { return false; }

private:
    const Family& _family;
};

class KOV_EXPORT KOVDrwLengthDistanceDimCmdAdapter : public KOVDrwTypedDimCmdAdapter
{
public:
    explicit KOVDrwLengthDistanceDimCmdAdapter(const KOVDrwDimMode* mode);
};

class KOV_EXPORT KOVDrwRadiusDimCmdAdapter : public KOVDrwTypedDimCmdAdapter
{
public:
    explicit KOVDrwRadiusDimCmdAdapter(const KOVDrwDimMode* mode);
};

class KOV_EXPORT KOVDrwDiameterDimCmdAdapter : public KOVDrwTypedDimCmdAdapter
{
public:
    explicit KOVDrwDiameterDimCmdAdapter(const KOVDrwDimMode* mode);
};

class KOV_EXPORT KOVDrwAngleDimCmdAdapter : public KOVDrwTypedDimCmdAdapter
{
public:
    explicit KOVDrwAngleDimCmdAdapter(const KOVDrwDimMode* mode);

    /// Also turns the detection of intersections off, for later commands too.
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
};
