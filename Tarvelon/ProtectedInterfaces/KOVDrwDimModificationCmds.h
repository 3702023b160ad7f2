#pragma once

#include "drawing/DimensionSystem.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Changes each selected dimension as soon as it is started, and ends.
class KOV_EXPORT KOVDrwSelectedDimsCmd : public KOVStateCommand
{
public:
    void BuildGraph() override;
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    const char* GetResourceFilename(int level) const override;

protected:
    /// What the command does about a selection that does not suit it.
    enum class Strictness
    {
        Silent,
        /// A missing selection, or an element that is no dimension, fails a check.
        Checks,
        /// As Checks; and when no dimension has taken the change, the user is told and all is undone.
        Reports
    };

    KOVDrwSelectedDimsCmd(const KOVString& name, Strictness strictness);

    /// Answers whether the dimension took the change.
    virtual bool Modify(const KOVIDrwDimDimension_var& dimension) = 0;

private:
    Strictness _strictness;
    bool _changed = false;
};

/// Moves angles to the sector "Sector1" to "Sector4", reflex ones staying reflex, or to their "Complementary" one.
class KOV_EXPORT KOVDrwDimChangeAngleSectorCmd : public KOVDrwSelectedDimsCmd
{
    KOV_CLASS(KOVDrwDimChangeAngleSectorCmd, KOVStateCommand);

    explicit KOVDrwDimChangeAngleSectorCmd(const KOVString* argument);

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;

    int _wantedSector;
};

/// Makes lengths measure horizontally, vertically, on their element or in true length.
class KOV_EXPORT KOVDrwDimChangeMeasureModeCmd : public KOVDrwSelectedDimsCmd
{
    KOV_CLASS(KOVDrwDimChangeMeasureModeCmd, KOVStateCommand);

    explicit KOVDrwDimChangeMeasureModeCmd(const KOVString* argument);

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;

    KOVDrwDimMeasuringMode _wantedMode;
};

/// Changes how dimension lines run, and forgets any direction that the user had given them.
class KOV_EXPORT KOVDrwDimChangeOrientationCmd : public KOVDrwSelectedDimsCmd
{
    KOV_CLASS(KOVDrwDimChangeOrientationCmd, KOVStateCommand);

    explicit KOVDrwDimChangeOrientationCmd(const KOVString* argument);

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;

    KOVDrwDimRepresentationMode _wantedMode;
};

/// Changes the representation of curvilinear lengths.
class KOV_EXPORT KOVDrwDimChangeRepresentationModeCmd : public KOVDrwSelectedDimsCmd
{
    KOV_CLASS(KOVDrwDimChangeRepresentationModeCmd, KOVStateCommand);

    explicit KOVDrwDimChangeRepresentationModeCmd(const KOVString* argument);

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;

    KOVDrwDimRepresentationMode _wantedMode;
};

/// Draws the lines of radii and one-symbol diameters "TillCenter" or "NotTillCenter"; otherwise as the standard says.
class KOV_EXPORT KOVDrwDimExtendToCenterCmd : public KOVDrwSelectedDimsCmd
{
public:
    explicit KOVDrwDimExtendToCenterCmd(const KOVString* argument);

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;

    KOVDimExtendToCenter _wantedMode;
};

/// Turns radii into diameters, and diameters into radii.
class KOV_EXPORT KOVDrwDimRadDiaSwitchCmd : public KOVDrwSelectedDimsCmd
{
public:
    KOVDrwDimRadDiaSwitchCmd();

private:
    bool Modify(const KOVIDrwDimDimension_var& dimension) override;
};

/// Makes the selected partial lengths measure the rest of their curves.
class KOV_EXPORT KOVDrwDimInvertPartialLengthCmd : public KOVCommand
{
    KOV_CLASS(KOVDrwDimInvertPartialLengthCmd, KOVCommand);

    KOVDrwDimInvertPartialLengthCmd();

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
};

/// Puts the values of the selected or picked dimensions back in their places, and lines systems up again.
class KOV_EXPORT KOVDrwRestoreValuePosCmd : public KOVStateCommand
{
public:
    KOVDrwRestoreValuePosCmd();

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    KOV_RESOURCES("KOVDrwRestoreValuePosCmd", KOVStateCommand);

private:
    bool Condition_Picked(void*);
    bool Action_Restore(void*);

    KOVOwned<KOVPathElementAgent> _pathElt;
    std::vector<KOVIDrwDimDimension_var> _dimensions;
    std::vector<KOVIDrwDimSystem_var> _systems;
};
