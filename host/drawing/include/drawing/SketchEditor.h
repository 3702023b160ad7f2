#pragma once

#include "drawing/Sketch.h"

KOV_HANDLE(KOVI2DGeometricOperators);
KOV_HANDLE(KOVISketch);
KOV_HANDLE(KOVISketchEditor);

/// A face of a view. Changes to its geometry and constraints that belong together are made within one edition.
class KOVISketchEditor : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISketchEditor);

    virtual bool IsEditionOpen() const = 0;
    /// Both fail when the edition is in that state already.
    virtual KOVResult OpenEdition() = 0;
    virtual KOVResult CloseEdition() = 0;
    /// Brings all that the changes so far have touched up to date.
    virtual void UpdateSketch() = 0;
};

/// A face of a view, over the edition of KOVISketchEditor: its sketch, which lies in space on the view's plane
/// (KOVIView::GetPlane).
class KOVISketch : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISketch);

    /// Its origin and its two directions, which are unit vectors.
    virtual KOVResult GetAbsolutePosition(KOVMathPoint& origin, KOVMathVector& firstDirection,
                                          KOVMathVector& secondDirection) const = 0;
    /// Normalises both directions. Fails, and changes nothing, for what is not finite and for a direction shorter
    /// than the length tolerance.
    virtual KOVResult SetAbsolutePosition(const KOVMathPoint& origin, const KOVMathVector& firstDirection,
                                          const KOVMathVector& secondDirection) = 0;
};

/// Keeps a view's edition open while it lives, and closes it only if it has opened it.
class KOVSketchEdition
{
public:
    explicit KOVSketchEdition(const KOVISketchEditor_var& editor)
    {
        if (editor && !editor->IsEditionOpen() && Succeeded(editor->OpenEdition()))
            _opened = editor;
    }
    KOVSketchEdition(const KOVSketchEdition&) = delete;
    KOVSketchEdition& operator=(const KOVSketchEdition&) = delete;
    ~KOVSketchEdition()
    {
        if (_opened)
            _opened->CloseEdition();
    }

private:
    KOVISketchEditor_var _opened;
};

/// A face of a view.
class KOVI2DGeometricOperators : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DGeometricOperators);

    /// Between the unbounded lines: exactly 0 when they cross, or lie within the length tolerance of each other.
    virtual double GetDistance(const PUXLine2D& first, const PUXLine2D& second) const = 0;
    /// The parameters at which the first curve comes within the tolerance of the second, one for each contact.
    virtual std::vector<double> Intersect(const PUXCurve2D& first, const PUXCurve2D& second,
                                          double tolerance) const = 0;
    /// The meeting of the two curves nearest to the point, with its parameter on each: S_OK, or E_FAIL when they do
    /// not meet. Straight elements count as their unbounded lines, with the parameters of their segments.
    virtual KOVResult Intersect(const PUXCurve2D& first, const PUXCurve2D& second, KOVMathPoint2D near,
                                double& firstParameter, double& secondParameter) const = 0;
};
