#pragma once

#include "dialog/Controls.h"
#include "drawing/Dimension.h"
#include "frame/Agent.h"

// Groups of controls for the properties of a dimension. Init shows those of a dimension, which may be an empty handle;
// Apply writes what is shown.

class KOVDlgCombo;

class KOVDrwDimFrameFunnel : public KOVDlgFrame
{
    KOV_HOST_CLASS(KOVDrwDimFrameFunnel, KOVDlgFrame);
    KOV_RESOURCES("KOVDrwDimFrames", KOVDlgFrame);

    KOVDrwDimFrameFunnel(KOVDialog* parent, KOVString name);

    /// A half dimension can only have a funnel on its second side.
    void Init(const KOVIDrwDimDimension_var& dimension, bool half);
    void Apply(const KOVIDrwDimDimension_var& dimension);
    /// Whether the last Apply found the funnel otherwise.
    bool ThereWasSomeChange() const { return _changed; }

private:
    KOVDlgSpinner* _height;
    KOVDlgSpinner* _angle;
    KOVDlgSpinner* _width;
    KOVDlgCombo* _kind;
    KOVDlgCombo* _side;
    bool _changed = false;
};

class KOVDrwDimFrameValueFormat : public KOVDlgFrame
{
    KOV_HOST_CLASS(KOVDrwDimFrameValueFormat, KOVDlgFrame);
    KOV_RESOURCES("KOVDrwDimFrames", KOVDlgFrame);

    KOVDrwDimFrameValueFormat(KOVDialog* parent, KOVString name);

    void Init(const KOVIDrwDimDimension_var& dimension);
    void Apply(const KOVIDrwDimDimension_var& dimension) const;

private:
    KOVDlgCombo* _reference;
    KOVDlgCombo* _orientation;
    KOVDlgSpinner* _angle;
    KOVDlgSpinner* _gap;
    KOVDlgCombo* _unit;
    KOVDlgSpinner* _precision;
    KOVDlgCombo* _dual;
    KOVDlgEditor* _fake;
    /// The label of each line of the unit combo.
    std::vector<KOVUnicodeString> _units;
};
