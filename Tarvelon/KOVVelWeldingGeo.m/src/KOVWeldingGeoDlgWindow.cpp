/*
 * Creates the weld bead panel's controls, keeps its values between runs and replaces the bead when
 * one changes. The constructor fills the members from the preferences before Build makes the
 * controls and hands the values over; the destructor writes them back. A change in a spinner or
 * the icon box goes into its member, then DeleteBead and BuildBead run in that order. Thickness is
 * kept in millimetres, the angle in radians and the steps in millimetres and degrees, hence the
 * conversions towards controls and preferences.
 */
#include "KOVWeldingGeoDlgWindow.h"

#include "dialog/Menus.h"
#include "dialog/Units.h"
#include "drawing/Model.h"
#include "drawing/SimpleText.h"
#include "drawing/Text.h"
#include "drawing/Views.h"
#include "system/Catalog.h"

#include <cmath>

namespace {

constexpr const char* Repository = "WeldGeoSettings";
// The thickness is stored in millimetres and the angle in radians, as the members hold them, but
// the thickness step in metres and the angle step in radians. Changing a unit would misread values
// that are already stored.
constexpr const char* ThicknessKey = "WeldGeoThickness";
constexpr const char* AngleKey = "WeldGeoAngle";
constexpr const char* ThicknessStepKey = "WeldGeoThickStep";
constexpr const char* AngleStepKey = "WeldGeoAngleStep";
constexpr const char* TypeKey = "WeldGeoType";
constexpr const char* NewStepItem = "NewStep";
constexpr int IconsPerRow = 4;
constexpr int TextWidth = 10;
/// The first type that uses the angle.
constexpr int FirstAngleType = KOVWeldingGeoDlgWindow::VStraight;

struct TypeButton
{
    const char* name;
    const char* icon;
};

// The position in this table is the type's number: Build makes button n from entry n, and
// OnTypeSelected takes the selected index as the type. The order must stay that of BeadType.
constexpr std::array<TypeButton, KOVWeldingGeoDlgWindow::TypeCount> typeButtons{{
    {"DlgTypeAngleDroit", "I_Drw_WeldingAngleDroit"},
    {"DlgTypeAngleConvexe", "I_Drw_WeldingAngleConvexe"},
    {"DlgTypeAngleConcave", "I_Drw_WeldingAngleConcave"},
    {"DlgTypeEmpty", "I_Drw_WeldingEmpty"},
    {"DlgTypeVDroit", "I_Drw_WeldingVDroit"},
    {"DlgTypeVConvexe", "I_Drw_WeldingVConvexe"},
    {"DlgTypeDemiVDroit", "I_Drw_WeldingDemiVDroit"},
    {"DlgTypeDemiVConvexe", "I_Drw_WeldingDemiVConvexe"},
    {"DlgTypeYDroit", "I_Drw_WeldingYDroit"},
    {"DlgTypeYConvexe", "I_Drw_WeldingYConvexe"},
    {"DlgTypeDemiYDroit", "I_Drw_WeldingDemiYDroit"},
    {"DlgTypeDemiYConvexe", "I_Drw_WeldingDemiYConvexe"},
}};

/// Reads a length or a step, which only a positive number can be: the key's value when it is one, else the default.
double ReadPositive(KOVSysPreferenceRepository& settings, const char* key, double defaultValue)
{
    double value = defaultValue;
    settings.ReadSetting(key, &value);
    return std::isfinite(value) && value > 0 ? value : defaultValue;
}

} // namespace

KOVWeldingGeoDlgWindow::KOVWeldingGeoDlgWindow()
    : KOVDrwMemDialog(KOVMainWindow(), "KOVWeldingGeoDlgWindow", KOVDlgButtons::OKCancel, KOVDraftingSession)
{
    // No control exists yet, so this fills members only.
    ReadSettings();
}

KOVWeldingGeoDlgWindow::~KOVWeldingGeoDlgWindow()
{
    // Drops the references alone; DeleteBead is what would take the curves out of the model.
    _beadElements.clear();
    WriteSettings();
}

void KOVWeldingGeoDlgWindow::ReadSettings()
{
    KOVSysPreferenceRepository* settings = KOVSysPreferenceRepository::GetPreferenceRepository(Repository);
    if (!settings)
        return;
    // A thickness that is not positive would grow the bead into the opposite corner, or not at all, and a step that
    // is not would turn the spinner's arrows round.
    _thickness = ReadPositive(*settings, ThicknessKey, _thickness);
    // An angle beyond the spinner's range would build a groove on the wrong side of the face, or one of any height.
    double angle = _angle;
    settings->ReadSetting(AngleKey, &angle);
    // The stored angle is in radians and the limits in degrees, hence the conversion: 1.2 (about
    // 69 degrees) is accepted, 2.0 (about 115) is not, and the default of 45 degrees stays. A NaN
    // fails the comparison and is refused too.
    if (angle >= KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Degree, _angleMinimum) &&
        angle <= KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Degree, _angleMaximum))
        _angle = angle;
    // The step member is in millimetres but its key in metres, so the default is converted before
    // the read and the result after it: 5 becomes 0.005 and comes back as 5.
    const double thicknessStep = KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, _thicknessStep);
    _thicknessStep = KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre,
                                                          ReadPositive(*settings, ThicknessStepKey, thicknessStep));
    const double angleStep = KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Degree, _angleStep);
    _angleStep =
        KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Degree, ReadPositive(*settings, AngleStepKey, angleStep));
    // A stored type that no button has would leave the icon box without a selection.
    int type = _type;
    // A stored 12 or -1 becomes FilletStraight; when the read fails, the type stays as it was.
    if (settings->ReadSetting(TypeKey, &type))
        _type = type >= 0 && type < TypeCount ? type : FilletStraight;
}

void KOVWeldingGeoDlgWindow::WriteSettings()
{
    KOVSysPreferenceRepository* settings = KOVSysPreferenceRepository::GetPreferenceRepository(Repository);
    if (!settings)
        return;
    settings->WriteSetting(ThicknessKey, &_thickness);
    settings->WriteSetting(AngleKey, &_angle);
    const double thicknessStep = KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, _thicknessStep);
    settings->WriteSetting(ThicknessStepKey, &thicknessStep);
    const double angleStep = KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Degree, _angleStep);
    settings->WriteSetting(AngleStepKey, &angleStep);
    settings->WriteSetting(TypeKey, &_type);
    settings->SaveRepository();
}

// Both value spinners come from here and share their handlers. The spinner travels along as the
// callback's data, and the handlers compare it with the members to tell thickness from angle.
KOVDlgSpinner* KOVWeldingGeoDlgWindow::MakeSpinner(const char* name, int row)
{
    auto* spinner = new KOVDrwMemSpinner(_frame, name);
    spinner->SetGridConstraints({row, 1, 1, 1});
    spinner->SetVisibleTextWidth(TextWidth);
    auto* menu = new KOVDlgContextualMenu(spinner, "ContextualSelection");
    AddAnalyseNotificationCB(menu, KOVDlgContextualMenu::GetMenuVisibilityNotification(),
                             &KOVWeldingGeoDlgWindow::OnMenuVisibility, spinner);
    AddAnalyseNotificationCB(spinner, KOVDlgSpinner::GetSpinnerModifyNotification(),
                             &KOVWeldingGeoDlgWindow::OnValueModified, spinner);
    return spinner;
}

void KOVWeldingGeoDlgWindow::Build()
{
    SetTitle(KOVMsgCatalog::BuildMessage(GetResourceFilename(0), "KOVWeldingGeoDlgWindowName"));
    _frame = new KOVDrwMemFrame(this, "FrameWeldingGeo");
    _frame->SetGridConstraints({0, 0, 1, 1});

    _thicknessLabel = new KOVDlgLabel(_frame, "DlgThickness");
    _thicknessLabel->SetGridConstraints({0, 0, 1, 1});
    _thicknessSpinner = MakeSpinner("DlgThicknessSpinner", 0);
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*_thicknessSpinner);
    KOVPemFrameToolbox::SetLengthMinMaxStep(*_thicknessSpinner, _thicknessMinimum, _thicknessMaximum, _thicknessStep);

    _angleLabel = new KOVDlgLabel(_frame, "DlgAngle");
    _angleLabel->SetGridConstraints({1, 0, 1, 1});
    _angleSpinner = MakeSpinner("DlgAngleSpinner", 1);
    KOVPemFrameToolbox::SetAngleUnitToDlgControl(*_angleSpinner);
    KOVPemFrameToolbox::SetAngleMinMaxStep(*_angleSpinner, _angleMinimum, _angleMaximum, _angleStep);
    // Whatever the remembered type, the angle opens insensitive; the first choice of a type settles it.
    _angleSpinner->SetSensitivity(false);

    _typeBox = new KOVDrwMemIconBox(_frame, "DlgTypeIconBox");
    // With four buttons to a row, type 6 lands in row 1, column 2, and the twelve types fill rows
    // 0 to 2.
    for (int type = 0; type < TypeCount; ++type) {
        _typeButtons[type] = new KOVDlgPushButton(_typeBox, typeButtons[type].name);
        _typeButtons[type]->SetIconName(typeButtons[type].icon);
        _typeButtons[type]->SetGridConstraints({type / IconsPerRow, type % IconsPerRow, 1, 1});
    }
    _typeBox->SetGridConstraints({0, 2, 2, 1});
    AddAnalyseNotificationCB(_typeBox, KOVDlgIconBox::GetIconBoxSelectNotification(),
                             &KOVWeldingGeoDlgWindow::OnTypeSelected);
    Display(false, false);

    // The preferences hold the values, after a Cancel too, rather than what the controls last memorised. The type is
    // selected without a notification, which would reach OnTypeSelected and make the angle sensitive at once.
    _thicknessSpinner->SetValue(_thickness / MillimetresPerMetre);
    _angleSpinner->SetValue(_angle);
    _typeBox->SetSelect(_type);
}

void KOVWeldingGeoDlgWindow::OnValueModified(KOVCommand*, KOVNotification*, void* spinner)
{
    if (spinner == _thicknessSpinner)
        _thickness = _thicknessSpinner->GetValue() * MillimetresPerMetre;
    else if (spinner == _angleSpinner)
        _angle = _angleSpinner->GetValue();
    // The old bead must go first: PutIntoDrawing overwrites the handles of the fill and the
    // constraint, and those still in the model would then be out of DeleteBead's reach.
    DeleteBead();
    BuildBead();
}

void KOVWeldingGeoDlgWindow::SetAngleSensitivity()
{
    // The contours of types 0 to 3, the fillets and Empty, are not shaped by the angle; those from
    // VStraight (4) on are.
    _angleSpinner->SetSensitivity(_type >= FirstAngleType);
}

void KOVWeldingGeoDlgWindow::OnTypeSelected(KOVCommand*, KOVNotification*, void*)
{
    const int selected = _typeBox->GetSelect();
    // A negative index stands for no selection; type and bead stay as they are.
    if (selected < 0)
        return;
    _type = selected;
    SetAngleSensitivity();
    DeleteBead();
    BuildBead();
}

void KOVWeldingGeoDlgWindow::OnMenuVisibility(KOVCommand* menu, KOVNotification*, void* spinner)
{
    auto* shown = KOVSysDynamicCast<KOVDlgContextualMenu>(menu);
    auto* owner = static_cast<KOVDlgSpinner*>(spinner);
    if (!shown || (owner != _thicknessSpinner && owner != _angleSpinner) || !owner->GetSensitivity())
        return;
    _newStepItem = new KOVDlgPushItem(shown, NewStepItem);
    AddAnalyseNotificationCB(_newStepItem, KOVDlgPushItem::GetMenuIActivateNotification(),
                             &KOVWeldingGeoDlgWindow::OnNewStep, spinner);
}

void KOVWeldingGeoDlgWindow::OnNewStep(KOVCommand*, KOVNotification*, void* spinner)
{
    _newStepItem = nullptr;
    // The two members can track just one step dialog, so a request made while it is open is
    // ignored, even from the other spinner.
    if (_stepDialog)
        return;
    _stepDialog = new KOVFrmDialog(this, "StepEdit", KOVDlgButtons::Close);
    _stepEditor = new KOVDlgEditor(_stepDialog, "StepEditor", KOVDlgEditor::Kind::Number);
    if (spinner == _angleSpinner) {
        KOVPemFrameToolbox::SetAngleUnitToDlgControl(*_stepEditor);
        // The editor works in radians and metres: a step of 10 degrees goes in as 0.1745, one of 5
        // millimetres as 0.005.
        _stepEditor->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Degree, _angleStep));
    } else {
        KOVPemFrameToolbox::SetLengthUnitToDlgControl(*_stepEditor);
        _stepEditor->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, _thicknessStep));
    }
    _stepEditor->SetVisibleTextWidth(TextWidth);
    _stepDialog->SetVisibility(true);
    // The two ways of closing differ: the Close button leads to OnStepEditorClosed, which takes
    // over the step, the window's own close to OnStepWindowClosed, which drops it.
    AddAnalyseNotificationCB(_stepDialog, KOVDlgDialog::GetDiaCLOSENotification(),
                             &KOVWeldingGeoDlgWindow::OnStepEditorClosed, spinner);
    AddAnalyseNotificationCB(_stepDialog, KOVDlgWindow::GetWindCloseNotification(),
                             &KOVWeldingGeoDlgWindow::OnStepWindowClosed);
}

void KOVWeldingGeoDlgWindow::OnStepEditorClosed(KOVCommand*, KOVNotification*, void* spinner)
{
    if (!_stepDialog)
        return;
    // A step that is not positive changes nothing, as one read from the settings: it would turn the arrows round.
    const double step = _stepEditor->GetValue();
    const bool usable = step > 0;
    if (usable && spinner == _angleSpinner) {
        // Back to degrees, the member's unit: 0.0873 gives 5. The limits go along unchanged, as
        // the toolbox sets the three together.
        _angleStep = KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Degree, step);
        KOVPemFrameToolbox::SetAngleMinMaxStep(*_angleSpinner, _angleMinimum, _angleMaximum, _angleStep);
    } else if (usable && spinner == _thicknessSpinner) {
        _thicknessStep = KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, step);
        KOVPemFrameToolbox::SetLengthMinMaxStep(*_thicknessSpinner, _thicknessMinimum, _thicknessMaximum,
                                                _thicknessStep);
    }
    _stepEditor = nullptr;
    // The member is cleared before the request, so a second closing notification finds null and
    // OnNewStep may open a new dialog. The destruction is delayed because the dialog is still the
    // sender of the notification being handled.
    std::exchange(_stepDialog, nullptr)->RequestDelayedDestruction();
}

void KOVWeldingGeoDlgWindow::OnStepWindowClosed(KOVCommand*, KOVNotification*, void*)
{
    if (_stepEditor)
        std::exchange(_stepEditor, nullptr)->RequestDelayedDestruction();
    if (_stepDialog)
        std::exchange(_stepDialog, nullptr)->RequestDelayedDestruction();
}

void KOVWeldingGeoDlgWindow::DeleteBead()
{
    // The fill's pattern was made for it alone.
    const KOVIDrwPattern_var pattern = _areaFill ? _areaFill->GetPattern() : nullptr;
    // The pattern is fetched beforehand, as a deleted fill can no longer be asked for it, and goes
    // only after the fill that uses it. If the fill's deletion fails, its handle stays for the
    // next attempt.
    if (_areaFill && KOVDftModelToolbox::DeleteSpec(_areaFill) == S_OK) {
        _areaFill = nullptr;
        KOVDftModelToolbox::DeleteSpec(pattern);
    }
    // The constraint goes before the curves it refers to.
    if (_beadConstraint && KOVDftModelToolbox::DeleteSpec(_beadConstraint) == S_OK)
        _beadConstraint = nullptr;
    for (const KOVBaseUnknown_var& element : _beadElements) {
        if (element)
            KOVDftModelToolbox::DeleteSpec(element);
    }
    _beadElements.clear();
}

void KOVWeldingGeoDlgWindow::NotifyViewModified()
{
    const KOVIView_var view = _wireFactory;
    const KOVIModelEvents_var events = view;
    if (!events)
        return;
    events->GetCallbackManager().DispatchCallbacks(KOVMake<KOVModify>(view, KOVBaseUnknown::ClassName(), 1).Get());
}
