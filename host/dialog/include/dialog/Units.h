#pragma once

class KOVDlgControl;
class KOVDlgSpinner;

enum class KOVUnit
{
    /// The model's unit of length.
    Millimetre = 0,
    Centimetre,
    Metre,
    Inch,
    Foot,
    Degree = 10
};

/// Between the units that the user reads and MKS, the metres and radians that controls hold.
class KOVPemFrameToolbox
{
public:
    /// The setting "LengthUnit" of "DraftingOptions": mm (the default), cm, m, in or ft.
    static KOVUnit GetLengthUnit();

    static double ConvertUnitToMKS(KOVUnit unit, double value);
    static double ConvertMKSToUnit(KOVUnit unit, double value);

    /// The user types in the current length unit.
    static void SetLengthUnitToDlgControl(KOVDlgControl& control);
    /// The user types degrees.
    static void SetAngleUnitToDlgControl(KOVDlgControl& control);
    /// In millimetres.
    static void SetLengthMinMaxStep(KOVDlgSpinner& spinner, double minimum, double maximum, double step);
    /// In degrees.
    static void SetAngleMinMaxStep(KOVDlgSpinner& spinner, double minimum, double maximum, double step);
};
