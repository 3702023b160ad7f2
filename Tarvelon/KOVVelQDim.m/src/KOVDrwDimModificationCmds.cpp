/*
 * Changes the selected dimensions from commands whose argument names the wanted variant. Chosen
 * turns the argument into a value through a table, and Activate walks the selection and calls the
 * derived class's Modify on each dimension. The base class gathers in _changed whether any of them
 * accepted the change, and Cancel uses that to decide on a problem message and an undo. The
 * strictness decides how much a missing editor, an unsuitable selection or a lack of changes
 * matters. The command that inverts partial lengths shares only the walk and records its own undo
 * step.
 */
#include "KOVDrwDimModificationCmds.h"

#include "KOVDrwQDimMoveServices.h"
#include "dialog/MessageBoxes.h"
#include "drawing/DimensionServices.h"
#include "frame/Editor.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

using Measuring = KOVDrwDimMeasuringMode;
using Representation = KOVDrwDimRepresentationMode;

/// A command's argument, and the value for which it stands.
template <class Value>
struct Variant
{
    const char* argument;
    Value value;
};

// The first reflex sector doubles as the mark for "take the complementary one". That works because
// the other arguments stand for 0 to 3 only.
constexpr int ComplementarySector = KOVDimFirstReflexSector;

// The numbers run against the names: "Sector2" is 3 and "Sector4" is 1.
constexpr Variant<int> Sectors[] = {
    {"Sector1", 0}, {"Sector2", 3}, {"Sector3", 2}, {"Sector4", 1}, {"Complementary", ComplementarySector}};
/// What each of the sectors 0 to 3 stands for on a reflex angle.
constexpr int ReflexSectors[] = {5, 4, 7, 6};

constexpr Variant<Measuring> MeasuringModes[] = {
    {"DrwDimHorMeasure", Measuring::Horizontal},
    {"DrwDimVertMeasure", Measuring::Vertical},
    {"DrwDimOnEltMeasure", Measuring::OnElement},
    {"DrwDimTrueDimMeasure", Measuring::TrueLength},
};

// "DrwDimAuto" and "DrwDimLinear" both mean Linear, so the argument cannot be worked out again
// from the value.
constexpr Variant<Representation> Orientations[] = {
    {"DrwDimOffset", Representation::Offset},     {"DrwDimParallel", Representation::Parallel},
    {"DrwDimHoriz", Representation::Horizontal},  {"DrwDimVert", Representation::Vertical},
    {"DrwDimAuto", Representation::Linear},       {"DrwDimLinear", Representation::Linear},
    {"DrwDimTrueDim", Representation::Isometric},
};

constexpr Variant<Representation> Representations[] = {
    {"DrwDimHorRepMode", Representation::Horizontal},    {"DrwDimVertRepMode", Representation::Vertical},
    {"DrwDimLinearRepMode", Representation::Linear},     {"DrwDimIsometricRepMode", Representation::Isometric},
    {"DrwDimParallelRepMode", Representation::Parallel}, {"DrwDimOffsetRepMode", Representation::Offset},
};

constexpr Variant<KOVDimExtendToCenter> Extensions[] = {
    {"TillCenter", KOVDimExtendToCenter::TillCenter},
    {"NotTillCenter", KOVDimExtendToCenter::NotTillCenter},
};

// A null argument and an unknown one both give the fallback, so a caller that needs to tell them
// apart must check the argument itself.
template <class Value, size_t Count>
Value Chosen(const Variant<Value> (&variants)[Count], const KOVString* argument, Value otherwise)
{
    for (const Variant<Value>& variant : variants)
        if (argument && *argument == variant.argument)
            return variant.value;
    return otherwise;
}

template <class Value, size_t Count>
std::vector<KOVString> ArgumentsOf(const Variant<Value> (&variants)[Count])
{
    std::vector<KOVString> arguments;
    for (const Variant<Value>& variant : variants)
        arguments.push_back(variant.argument);
    return arguments;
}

/// The one walk over the selection. Answers false when there is no selection to walk.
template <class Visit>
bool VisitSelectedDimensions(KOVFrmEditor* editor, bool checked, Visit visit)
{
    // With checked set, a missing editor or an element that is no dimension raises a check;
    // otherwise it is passed over quietly. True means only that there was an editor, even if
    // nothing was selected or visited.
    if (checked ? !KOV_CHECK_POINTER(editor) : !editor)
        return false;
    for (const KOVHandle<KOVPathElement>& path : editor->GetCSO()->GetElements()) {
        const KOVIDrwDimDimension_var dimension = path->FindElement<KOVIDrwDimDimension>();
        if (checked ? KOV_CHECK_HANDLE(dimension) : static_cast<bool>(dimension))
            visit(dimension);
    }
    return true;
}

} // namespace

// The arguments are taken from the same tables that Chosen searches, so a new row is registered
// and understood at once.
KOV_COMMAND_WITH_TEXT(KOVDrwDimChangeAngleSectorCmd, ArgumentsOf(Sectors));
KOV_COMMAND_WITH_TEXT(KOVDrwDimChangeMeasureModeCmd, ArgumentsOf(MeasuringModes));
KOV_COMMAND_WITH_TEXT(KOVDrwDimChangeOrientationCmd, ArgumentsOf(Orientations));
KOV_COMMAND_WITH_TEXT(KOVDrwDimChangeRepresentationModeCmd, ArgumentsOf(Representations));
KOV_COMMAND_WITH_TEXT(KOVDrwDimExtendToCenterCmd, ArgumentsOf(Extensions));
KOV_COMMAND(KOVDrwDimRadDiaSwitchCmd);
KOV_COMMAND(KOVDrwDimInvertPartialLengthCmd);

KOVDrwSelectedDimsCmd::KOVDrwSelectedDimsCmd(const KOVString& name, Strictness strictness)
    : KOVStateCommand(name), _strictness(strictness)
{}

const char* KOVDrwSelectedDimsCmd::GetResourceFilename(int level) const
{
    // Level 0 is the command's own name, and each deeper level is handed to the base class one
    // lower: level 2 here is level 1 there.
    return level <= 0 ? GetName().c_str() : KOVStateCommand::GetResourceFilename(level - 1);
}

void KOVDrwSelectedDimsCmd::BuildGraph()
{
    // The only transition leads straight to the end, since the command needs no input beyond the
    // selection. The work is done in Activate.
    AddTransition(GetInitialState("InitialState"), EndOfCommand);
}

KOVStatusChangeRC KOVDrwSelectedDimsCmd::Activate(KOVCommand*, KOVNotification*)
{
    const bool checked = _strictness != Strictness::Silent;
    // The |= calls Modify for every dimension, also after one has succeeded. A short-circuiting ||
    // would leave the rest unchanged.
    const bool walked = VisitSelectedDimensions(
        GetEditor(), checked, [this](const KOVIDrwDimDimension_var& dimension) { _changed |= Modify(dimension); });
    return walked || !checked ? KOVStatusChangeRC::Completed : KOVStatusChangeRC::Aborted;
}

KOVStatusChangeRC KOVDrwSelectedDimsCmd::Cancel(KOVCommand*, KOVNotification*)
{
    // One changed dimension is enough to finish without a message. Only a command that reports,
    // and that has changed nothing, goes on to the problem box and the undo.
    if (_changed || _strictness != Strictness::Reports)
        return KOVStatusChangeRC::Completed;

    const KOVString key = GetName() + ".Error.Message";
    KOVDlgNotify* box = KOVPemCreateProblemMsgBox(key, KOVMsgCatalog::BuildMessage(GetName(), key));
    if (KOV_CHECK_POINTER(box))
        box->SetTitle(KOVMsgCatalog::BuildMessage(GetName(), GetName() + ".UndoTitle"));
    ExecuteUndoAtEnd();
    return KOVStatusChangeRC::Aborted;
}

KOVDrwDimChangeAngleSectorCmd::KOVDrwDimChangeAngleSectorCmd(const KOVString* argument)
    : KOVDrwSelectedDimsCmd(ClassName(), Strictness::Silent), _wantedSector(Chosen(Sectors, argument, KOVDimNoSector))
{}

bool KOVDrwDimChangeAngleSectorCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    // Arguments that are not in the table end here, so below the wanted sector is either the
    // complementary mark or 0 to 3.
    if (_wantedSector == KOVDimNoSector || IsLengthOrAngleOrRadiusDim(dimension) != KOVDimClass::Angle)
        return false;

    const int sector = dimension->GetAngleSector();
    int target = _wantedSector;
    // The mark must be tested before the table is used, as it is no index into it. Without a known
    // complement the sector stays as it is. On a reflex angle "Sector2" stands for 3 and becomes
    // ReflexSectors[3], which is 6; on an ordinary angle it stays 3.
    if (_wantedSector == ComplementarySector)
        target = KOVDrwQDimMoveServices::GetComplementaryAngleSector(sector).value_or(sector);
    else if (sector >= KOVDimFirstReflexSector)
        target = ReflexSectors[_wantedSector];

    if (target != sector)
        dimension->SetAngleSector(target);
    return true;
}

KOVDrwDimChangeMeasureModeCmd::KOVDrwDimChangeMeasureModeCmd(const KOVString* argument)
    : KOVDrwSelectedDimsCmd(ClassName(), Strictness::Reports),
      _wantedMode(Chosen(MeasuringModes, argument, Measuring::Projected))
{
    KOV_CHECK_POINTER(argument);
}

bool KOVDrwDimChangeMeasureModeCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionMdl_var model = dimension;
    if (!KOV_CHECK_HANDLE(model))
        return false;

    // Representation refers into this copy, so the changes below reach the model only through
    // SetOrientation. Whether the mode was true length has to be read before the new mode is
    // stored.
    KOVDimOrientation orientation = model->GetOrientation();
    Representation& representation = orientation.representation;
    const bool wasTrue = orientation.measuringMode == Measuring::TrueLength;
    const bool becomesTrue = _wantedMode == Measuring::TrueLength;
    const KOVDrwDimType type = dimension->GetDimType();
    // Curvilinear and circular lengths keep their representation, except that Linear and Isometric
    // change places when true length is switched on or off. A curvilinear length shown as Linear
    // becomes Isometric with "DrwDimTrueDimMeasure" and Linear again with "DrwDimHorMeasure",
    // while Offset stays Offset throughout.
    if (type != KOVDrwDimType::CurvilinearLength && type != KOVDrwDimType::CircularLength)
        representation = static_cast<Representation>(_wantedMode); // Each mode has the value of its representation.
    else if (wasTrue && !becomesTrue && representation == Representation::Isometric)
        representation = Representation::Linear;
    else if (!wasTrue && becomesTrue && representation == Representation::Linear)
        representation = Representation::Isometric;

    orientation.measuringMode = _wantedMode;
    return model->SetOrientation(orientation);
}

KOVDrwDimChangeOrientationCmd::KOVDrwDimChangeOrientationCmd(const KOVString* argument)
    : KOVDrwSelectedDimsCmd(ClassName(), Strictness::Reports),
      _wantedMode(Chosen(Orientations, argument, Representation::None))
{}

bool KOVDrwDimChangeOrientationCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    // A dimension without a line counts as not changed, and if that holds for the whole selection,
    // Cancel reports it.
    return KOV_CHECK_HANDLE(line) && line->SetLineOrientation(_wantedMode);
}

KOVDrwDimChangeRepresentationModeCmd::KOVDrwDimChangeRepresentationModeCmd(const KOVString* argument)
    : KOVDrwSelectedDimsCmd(ClassName(), Strictness::Checks),
      _wantedMode(Chosen(Representations, argument, Representation::None))
{
    KOV_CHECK_POINTER(argument);
}

bool KOVDrwDimChangeRepresentationModeCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionMdl_var model = dimension;
    if (!KOV_CHECK_HANDLE(model))
        return false;
    // Read first and written back whole, so that the measuring mode stays as it was.
    KOVDimOrientation orientation = model->GetOrientation();
    orientation.representation = _wantedMode;
    return model->SetOrientation(orientation);
}

KOVDrwDimExtendToCenterCmd::KOVDrwDimExtendToCenterCmd(const KOVString* argument)
    : KOVDrwSelectedDimsCmd("KOVDrwDimExtendToCenterCmd", Strictness::Silent),
      _wantedMode(Chosen(Extensions, argument, KOVDimExtendToCenter::Standard))
{}

bool KOVDrwDimExtendToCenterCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    // Other dimensions are skipped without a message, so a mixed selection changes only where an
    // extension to the centre applies.
    if (!IsCtrOneSymbolDim(dimension))
        return false;
    dimension->GetDimensionLine()->SetExtendToCenter(_wantedMode);
    return true;
}

KOVDrwDimRadDiaSwitchCmd::KOVDrwDimRadDiaSwitchCmd()
    : KOVDrwSelectedDimsCmd("KOVDrwDimRadDiaSwitchCmd", Strictness::Silent)
{}

bool KOVDrwDimRadDiaSwitchCmd::Modify(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionMdl_var model = dimension;
    if (!model)
        return false;
    const bool switched = model->SwitchRadiusDiameter();
    // Follows the switch, because it concerns the value of the dimension as it now is. It also
    // runs when the switch has failed, so the result is kept apart and returned afterwards.
    KOVDrwQDimMoveServices::RestoreValuePosition(dimension);
    return switched;
}

// Derives from KOVCommand directly and so has no state graph. It must find the editor, record the
// undo step and ask for its own destruction itself.
KOVDrwDimInvertPartialLengthCmd::KOVDrwDimInvertPartialLengthCmd()
    : KOVCommand(nullptr, ClassName(), KOVCommandMode::Exclusive)
{}

KOVStatusChangeRC KOVDrwDimInvertPartialLengthCmd::Activate(KOVCommand*, KOVNotification*)
{
    const bool walked =
        VisitSelectedDimensions(KOVFrmEditor::GetCurrentEditor(), true, [](const KOVIDrwDimDimension_var& dimension) {
            // A failure raises a check, but the walk goes on to the next dimension.
            KOV_CHECK(KOVDrwDimServices::InvertPartialDim(dimension));
        });
    // Recorded once after the walk, so a single undo takes back the whole selection.
    if (walked)
        KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage(ClassName(), "UndoTitle"));
    // Requested on both outcomes, as a command without an editor has to go as well.
    RequestDelayedDestruction();
    return walked ? KOVStatusChangeRC::Completed : KOVStatusChangeRC::Aborted;
}
