#pragma once

#include "drawing/AnnSelection.h"
#include "frame/Acquisition.h"

/// Lets the user choose a point that limits a partial length on the curve of the father's first support: an existing
/// point, which is then `GetValue()`, or the place of a click in empty space. It starts locked.
class KOV_EXPORT KOVDimPartialCurveAgentExt : public KOVPathElementAgent
{
    KOV_CLASS(KOVDimPartialCurveAgentExt, KOVPathElementAgent);

    /// Holds only the curve; empty until the unlocked agent has seen the pointer.
    Path GetPath() const { return _curvePath; }
    /// The chosen point and its projection on the curve, in the curve's view.
    void GetPoint(KOVMathPoint& point, KOVMathPoint& projection) const;
    KOVIView_var GetView() const { return _curveView; }
    /// Whether the last choice was an existing point.
    bool IsOnPoint() const { return _onPoint; }
    bool IsOnTrueDimMode() const { return _trueDimMode; }

    void LockAgent(bool locked);
    void SetTrueDimMode(bool trueDimMode) { _trueDimMode = trueDimMode; }

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;

protected:
    explicit KOVDimPartialCurveAgentExt(const KOVString& name);

    /// Nothing unless the path leads to a point that may limit the length.
    virtual std::optional<KOVMathPoint2D> GetPointFromPath(KOVPathElement* path) = 0;
    virtual KOVIView_var GetViewFromPath(KOVPathElement* path) = 0;

    /// Whether only a generated point that lies on the curve may be chosen.
    bool NeedsGeneratedPoint() const;
    std::optional<KOVAnnCurvesServices::Projection> ProjectOnCurve(KOVMathPoint2D point) const;

private:
    void SetCurve();
    std::optional<KOVMathPoint2D> GetIndicatedPoint(KOVCommand& sender, KOVNotification* notification) const;

    KOVMathPoint2D _point;
    KOVMathPoint2D _projection;
    std::optional<KOVMathCurve2D> _curve;
    KOVIView_var _curveView;
    /// The view in whose coordinates indications come.
    KOVIView_var _homeView;
    Path _curvePath;
    bool _locked = true;
    bool _onPoint = false;
    bool _trueDimMode = false;
};
