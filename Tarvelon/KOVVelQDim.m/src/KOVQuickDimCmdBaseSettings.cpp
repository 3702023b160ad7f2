/*
 * Loads the settings of a quick-dimension command into its members and turns some of them into the
 * style of its manipulators. InitializeCmd runs the individual readers through Read, which adapts
 * their by-reference form to a return value. The int and double helpers at the end read and save
 * single keys in the repository that GetRepositoryName gives.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDrwQDimUIServices.h"
#include "drawing/EditorToolbox.h"
#include "system/Settings.h"

KOVDrwDimMeasuringMode Default_LastSelectedSwitch{};
KOVDrwDimMeasuringMode Default_LastCUMSelectedSwitch{};
KOVDrwDimMeasuringMode Default_LastSTASelectedSwitch{};
KOVDrwDimMeasuringMode Default_LastLENSelectedSwitch{};
KOVDrwDimMeasuringMode Default_LastRADSelectedSwitch{};
KOVDrwDimMeasuringMode Default_LastDIASelectedSwitch{};
KOVDrwDimRepresentationMode Default_LastCurvLengthRep{};

void KOVQuickDimCmdBase::InitializeCmd()
{
    using Self = KOVQuickDimCmdBase;

    // Read first, because ReadManipStyle branches on _sketcherMode. The current value goes in as
    // the starting value, so a reader that leaves its argument alone keeps it.
    _sketcherMode = Read(&Self::ReadSketcherMode, _sketcherMode) != 0;
    _manipStyle = ReadManipStyle();
    Virtual_ManipAgentStyle(_manipStyle);

    _dimLinePosRelative = Read(&Self::ReadDimLinePosAssoc) != 0;
    ReadDimLinePosDist(_dimLinePosValue);
    // The mode is stored as an int. _force2D is derived from it on the next line, so the two must
    // stay in this order.
    _3DAssocMode = AssocMode(Read(&Self::Read3DAssocMode, static_cast<int>(_3DAssocMode)));
    _force2D = _3DAssocMode == AssocMode::Never;
    _halfDim = KOVDrwQDimUIServices::ReadHalfDimSetting(GetRepositoryName());
    _drivingAuto = Read(&Self::ReadDrivingAuto) != 0;
    _snap = Read(&Self::ReadSnap, _snap) != 0;
    _snapOnGrid = Read(&Self::ReadSnapOnGrid, _snapOnGrid) != 0;
    _snapValue = Read(&Self::ReadSnapValue, _snapValue) != 0;
    _alongDirMode = AlongDir(Read(&Self::ReadAlongDirMode));
}

KOVDimStyle KOVQuickDimCmdBase::ReadManipStyle()
{
    using enum KOVDimStyle;
    using Self = KOVQuickDimCmdBase;

    ManipStyle style = Reserved | MeasuringModeMenu | TypeMenu | FunnelMenu | ValueOrientationMenu | Anchors |
                       ToolbarSpy | SectorMenu | SwapSector | HalfDimMenu | OneSymbolMenu;
    // A proposal that follows the pointer can't also be grabbed.
    if (!_sketcherMode)
        style |= AnyGesture;

    // For these records the stored handle options aren't consulted: the four text, overrun and
    // blanking handles come as a block, and in sketcher mode neither they nor the restore menu are
    // added.
    if (KOVDrwVersioningToolbox::IsOldQDimRecord()) {
        const ManipStyle handles = TextBeforeHandle | TextAfterHandle | OverRunHandles | BlankingHandles;
        return _sketcherMode ? style : style | handles | RestoreValueMenu;
    }

    // Each reader is paired with the handle it switches on; a new option needs only a new row
    // here. Any non-zero value counts as on.
    const std::pair<void (Self::*)(int&), ManipStyle> options[] = {
        {&Self::ReadOverrun, OverRunHandles},         {&Self::ReadBlanking, BlankingHandles},
        {&Self::ReadTextBefore, TextBeforeHandle},    {&Self::ReadTextAfter, TextAfterHandle},
        {&Self::ReadMoveValue, ValueHandle},          {&Self::ReadMoveDimLine, LineHandle},
        {&Self::ReadMove2dPart, SecondaryPartHandle}, {&Self::ReadDimLeader, LeaderHandle}};
    for (const auto& [reader, handle] : options) {
        if (Read(reader) != 0)
            style |= handle;
    }
    return style | RestoreValueMenu;
}

int KOVQuickDimCmdBase::Read(void (KOVQuickDimCmdBase::*reader)(int&), int value)
{
    (this->*reader)(value);
    return value;
}

void KOVQuickDimCmdBase::ReadIntSetting(const char* key, int& value)
{
    // The value is both input and output: what the caller put in it is handed to KOVReadSetting
    // along with the key, then overwritten by the result.
    value = KOVReadSetting(GetRepositoryName(), key, value);
}

void KOVQuickDimCmdBase::ReadDoubleSetting(const char* key, double& value)
{
    value = KOVReadSetting(GetRepositoryName(), key, value);
}

void KOVQuickDimCmdBase::SaveIntSetting(const char* key, int value)
{
    KOVSaveSetting(GetRepositoryName(), key, value);
}

void KOVQuickDimCmdBase::SaveDoubleSetting(const char* key, double value)
{
    KOVSaveSetting(GetRepositoryName(), key, value);
}
