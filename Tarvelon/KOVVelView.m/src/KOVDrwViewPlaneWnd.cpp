/*
 * Shows a plane as editable numbers and hands it back checked. Write and Read carry the values
 * between the editors and the vectors; directions are made unit vectors on the way in and again on
 * the way out, because the user may have typed in between. Taking a preset or editing a direction
 * disables the rotate box, which tells the caller to leave the view's angle alone. Build has to
 * run before the panel is of use: until then the control pointers are null, writes do nothing and
 * reads give zeros.
 */
#include "KOVDrwViewPlaneWnd.h"

#include "drawing/Model.h"

namespace {

// Each pair is perpendicular but not of unit length, which ApplyPreset sees to. The first cross
// the second is the plane's normal: (-1, 1, 0) x (-1, -1, 2) = (2, 2, 2), which points along (1,
// 1, 1).
struct Preset
{
    KOVMathVector first;
    KOVMathVector second;
};

/// Isometric planes, three seen from (1, 1, 1) and three from (-1, -1, -1).
constexpr Preset presets[] = {
    {{-1, 1, 0}, {-1, -1, 2}}, {{1, 0, -1}, {-1, 2, -1}}, {{0, -1, 1}, {2, -1, -1}},
    {{1, -1, 0}, {-1, -1, 2}}, {{-1, 0, 1}, {-1, 2, -1}}, {{0, 1, -1}, {2, -1, -1}},
};

/// The farthest that a coordinate typed into the panel may reach, as far as a view's plane may be declared to lie;
/// beyond it a plane's origin would swallow every length drawn on it.
constexpr double LargestCoordinate = 1e12;

std::array<double, 3> Values(const KOVMathVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

} // namespace

KOVDrwViewPlaneWnd::KOVDrwViewPlaneWnd(KOVDialog* parent) : KOVFrmDialog(parent, ClassName(), KOVDlgButtons::OKCancel)
{}

void KOVDrwViewPlaneWnd::Build()
{
    auto* math = new KOVDlgFrame(this, "MathFrame");
    math->SetGridConstraints({0, 0});
    // The first row holds the column headings, with an empty corner above the axis labels; the
    // loop adds a row for each axis.
    std::vector<std::vector<KOVDialog*>> grid{
        {nullptr, new KOVDlgLabel(math, "Vector1"), new KOVDlgLabel(math, "Vector2"), new KOVDlgLabel(math, "Origin")}};
    constexpr const char* axes[] = {"X", "Y", "Z"};
    for (int row = 0; row < 3; ++row) {
        const std::string axis = axes[row];
        _first[row] = new KOVDlgEditor(math, "vect1editor" + axis, KOVDlgEditor::Kind::Number);
        _second[row] = new KOVDlgEditor(math, "vect2editor" + axis, KOVDlgEditor::Kind::Number);
        _origin[row] = new KOVDlgEditor(math, "origeditor" + axis, KOVDlgEditor::Kind::Number);
        // The range applies to the directions as well as to the origin.
        for (KOVDlgEditor* editor : {_first[row], _second[row], _origin[row]})
            editor->SetRange(-LargestCoordinate, LargestCoordinate);
        grid.push_back({new KOVDlgLabel(math, "label" + axis), _first[row], _second[row], _origin[row]});
    }
    Arrange(grid);

    auto* auxiliary = new KOVDlgFrame(this, "AuxFrame");
    auxiliary->SetGridConstraints({1, 0});
    // The box starts disabled; the command enables it when it has an angle to offer.
    _rotate = new KOVDlgCheckButton(auxiliary, "RotateCB");
    _rotate->SetSensitivity(false);

    auto* isometric = new KOVDlgFrame(this, "IsomFrame");
    isometric->SetGridConstraints({2, 0});
    std::vector<std::vector<KOVDialog*>> buttons(2);
    for (int n = 1; n <= 6; ++n) {
        auto* button = new KOVDlgPushButton(isometric, "IsoButton" + std::to_string(n));
        button->SetIconName("I_DrwVuPlnIso" + std::to_string(n));
        // Three buttons to a row: buttons 1 to 3 give index 0, and button 4 gives (4 - 1) / 3 = 1.
        buttons[(n - 1) / 3].push_back(button);
        // The preset travels as the callback's data. It points into a static table, so it outlives
        // the panel, and the cast merely fits the untyped parameter: ApplyPreset reads it as const
        // again.
        AddAnalyseNotificationCB(button, KOVDlgPushButton::GetPushBActivateNotification(),
                                 &KOVDrwViewPlaneWnd::ApplyPreset, const_cast<Preset*>(&presets[n - 1]));
    }
    Arrange(buttons);

    // The origin's editors are left out, because moving the plane without turning it does not
    // affect the angle.
    for (const Editors* editors : {&_first, &_second}) {
        for (KOVDlgEditor* editor : *editors)
            AddAnalyseNotificationCB(editor, KOVDlgEditor::GetEditModifyNotification(),
                                     &KOVDrwViewPlaneWnd::DisableRotate);
    }
}

KOVResult KOVDrwViewPlaneWnd::SetPlane(const double* origin, const double* first, const double* second)
{
    if (!origin || !first || !second)
        return E_INVALIDARG;
    Write(_origin, origin);
    Write(_first, Values(KOVMathVector{first[0], first[1], first[2]}.Normalized()).data());
    Write(_second, Values(KOVMathVector{second[0], second[1], second[2]}.Normalized()).data());
    return S_OK;
}

KOVResult KOVDrwViewPlaneWnd::GetPlane(double* origin, double* first, double* second) const
{
    if (!origin || !first || !second)
        return E_INVALIDARG;
    const KOVMathVector a = Read(_first);
    const KOVMathVector b = Read(_second);
    // A zero direction would make no plane: it is refused rather than written into the sketch.
    const double least = GetDrwTolerance(KOVDrwTolerance::Length);
    if (a.Norm() < least || b.Norm() < least)
        return E_FAIL;
    // The dot product of unit vectors is the cosine of their angle, which near a right angle is
    // almost the deviation in radians, hence the angle tolerance. (1, 0, 0) with (0.1, 1, 0) gives
    // about 0.0995 for a deviation of about 0.0997. Slanted directions are refused, not
    // straightened.
    if (std::abs(a.Normalized().Dot(b.Normalized())) > GetDrwTolerance(KOVDrwTolerance::AngleInRadians))
        return E_FAIL;
    // The results are written after the last check, so a failure leaves the caller's arrays
    // untouched.
    const KOVMathVector o = Read(_origin);
    for (const auto& [out, vector] : {std::pair{origin, o}, {first, a.Normalized()}, {second, b.Normalized()}}) {
        out[0] = vector.x;
        out[1] = vector.y;
        out[2] = vector.z;
    }
    return S_OK;
}

void KOVDrwViewPlaneWnd::SetRotateDisabled(int disabled)
{
    if (_rotate)
        _rotate->SetSensitivity(disabled != 1);
}

// A panel that has not been built reports the box as disabled, so no angle would be taken from it.
bool KOVDrwViewPlaneWnd::IsRotateDisabled() const
{
    return !_rotate || !_rotate->GetSensitivity();
}

void KOVDrwViewPlaneWnd::SetRotateChecked(int checked)
{
    if (_rotate)
        _rotate->SetState(checked == 1);
}

bool KOVDrwViewPlaneWnd::IsRotateChecked() const
{
    return _rotate && _rotate->IsChecked();
}

// Replaces the directions and keeps the origin. The first preset shows as (-0.707, 0.707, 0) and
// (-0.408, -0.408, 0.816). The stored angle belonged to the former directions, so the box is
// disabled.
void KOVDrwViewPlaneWnd::ApplyPreset(KOVCommand*, KOVNotification*, void* data)
{
    const auto& preset = *static_cast<const Preset*>(data);
    Write(_first, Values(preset.first.Normalized()).data());
    Write(_second, Values(preset.second.Normalized()).data());
    SetRotateDisabled(1);
}

void KOVDrwViewPlaneWnd::Write(const Editors& editors, const double* values)
{
    for (int i = 0; i < 3; ++i) {
        if (editors[i])
            editors[i]->SetValue(values[i]);
    }
}

KOVMathVector KOVDrwViewPlaneWnd::Read(const Editors& editors)
{
    const auto value = [&](int i) { return editors[i] ? editors[i]->GetValue() : 0.0; };
    return {value(0), value(1), value(2)};
}
