#pragma once

#include "dialog/Controls.h"
#include "frame/Agent.h"
#include "geometry/Math.h"

#include <array>

/// The panel of a view's plane: its two directions and its origin, the six isometric presets, and whether OK also
/// turns the view.
class KOVDrwViewPlaneWnd : public KOVFrmDialog
{
    KOV_CLASS(KOVDrwViewPlaneWnd, KOVFrmDialog);
    KOV_RESOURCES("KOVDrwViewPlaneWnd", KOVFrmDialog);

    explicit KOVDrwViewPlaneWnd(KOVDialog* parent);

    void Build();
    /// Writes the origin and both directions, made unit vectors; E_INVALIDARG for a null argument.
    KOVResult SetPlane(const double* origin, const double* first, const double* second);
    /// Reads the editors and makes the directions unit vectors. E_FAIL when either is shorter than the length
    /// tolerance, or when they are not perpendicular within the angle tolerance.
    KOVResult GetPlane(double* origin, double* first, double* second) const;
    /// 1 disables the check button, anything else enables it.
    void SetRotateDisabled(int disabled);
    bool IsRotateDisabled() const;
    /// 1 checks it, anything else unchecks it.
    void SetRotateChecked(int checked);
    bool IsRotateChecked() const;
    /// In radians: the view's angle that OK sets.
    void SetAngle(double angle) { _angle = angle; }
    double GetAngle() const { return _angle; }

private:
    using Editors = std::array<KOVDlgEditor*, 3>;

    void ApplyPreset(KOVCommand*, KOVNotification*, void* preset);
    void DisableRotate(KOVCommand*, KOVNotification*, void*) { SetRotateDisabled(1); }
    static void Write(const Editors& editors, const double* values);
    static KOVMathVector Read(const Editors& editors);

    Editors _first{};
    Editors _second{};
    Editors _origin{};
    KOVDlgCheckButton* _rotate = nullptr;
    double _angle = 0;
};
