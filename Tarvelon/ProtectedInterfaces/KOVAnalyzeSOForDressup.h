#pragma once

#include "geometry/Math.h"
#include "system/List.h"

class KOVSO;

/// A selected circle, ellipse or point, reduced to what a dress-up on it needs.
class KOV_EXPORT KOVAnalyzeSOForDressup
{
public:
    /// The radius that marks a point.
    static constexpr double PointRadius = -1;

    KOVAnalyzeSOForDressup(const double* centre, double radius, KOVBaseUnknown* object);
    KOVAnalyzeSOForDressup(const KOVAnalyzeSOForDressup&) = delete;
    KOVAnalyzeSOForDressup& operator=(const KOVAnalyzeSOForDressup&) = delete;
    ~KOVAnalyzeSOForDressup();

    double GetX() const { return _centre.x; }
    double GetY() const { return _centre.y; }
    double GetRad() const { return _radius; }
    /// No reference is added.
    KOVBaseUnknown* GetObject() const { return _object.Get(); }
    /// A null object changes nothing.
    void ReplaceObject(double radius, KOVBaseUnknown* object);

    /// One record for each circle, point and ellipse, in the order of the selection.
    static std::vector<std::unique_ptr<KOVAnalyzeSOForDressup>> AnalyzeSO(const KOVSO& selection);
    /// Appends the same records to a list; the caller deletes them.
    static void AnalyzeSO(KOVSO* selection, KOVRawCollPV* list);

private:
    KOVMathPoint2D _centre;
    double _radius;
    KOVBaseUnknown_var _object;
};
