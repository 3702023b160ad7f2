#pragma once

#include "drawing/DimensionServices.h"

class KOVDrwCoordConverter;

/// One of the points to which the user may attach an extension line.
struct AmbiguitySolving
{
    /// The line is attached to it now.
    bool attached = false;
    /// The user is choosing it.
    bool chosen = false;
    /// In the view.
    KOVMathPoint2D anchorPoint;
    KOVAnnAssociativity associativity = KOVAnnAssociativity::Extremity;
    /// On the sheet.
    KOVMathPoint2D handlePosition;
};

/// What the handles of one extension line need to know of it. Answers are on the sheet unless they say otherwise, and
/// exist whatever the line's form.
class KOVExtensionLineSkeleton
{
public:
    /// `number` is 0 or 1. A radius has only line 0, which is at its symbol.
    KOVExtensionLineSkeleton(int number, const KOVIDrwDimDimension_var& dimension,
                             const KOVDrwCoordConverter& converter);

    /// Reads the line again, marks the attached anchor and places the anchors' handles. False for an empty handle.
    bool Update(const KOVIDrwDimDimension_var& dimension, const KOVDrwCoordConverter& converter);

    int GetLdrNumber() const { return _number; }
    KOVExtensionLineForm GetFormType() const { return _form; }
    /// The unit vector from the geometry towards the dimension line, where it meets that line.
    KOVMathVector2D GetLdrDirection() const { return _direction; }
    /// Where the drawn line starts.
    KOVMathPoint2D GetBlankingPoint() const { return _blankingPoint; }
    /// Where it ends, set aside as its funnel is.
    KOVMathPoint2D ComputeOverRunRepPosition() const;

    void SetFunnelShapeData(std::optional<FunnelData> funnel) { _funnel = funnel; }
    const std::optional<FunnelData>& GetFunnelShapeData() const { return _funnel; }

    /// The measuring direction, along which anchors differ.
    KOVMathVector2D GetAmbiguityDirectionInView() const { return _ambiguityDirection; }
    /// Empty when the line has no choice.
    std::vector<AmbiguitySolving>& GetAnchorPossibility() { return _anchors; }
    const std::vector<AmbiguitySolving>& GetAnchorPossibility() const { return _anchors; }
    /// Also marks the attached one and places the handles.
    void SetAnchorPossibility(std::vector<AmbiguitySolving> anchors);
    /// Marks the anchor that is nearest to the measured point.
    void DetermineCurrentlyAttached();
    /// Puts each anchor's handle `offset` millimetres along the line that would start there.
    void ComputeAmbiguityRepPosition(double offset);

    /// A preview of the line, moved by the displacement.
    KOVHandle<KOVRep> BuildRep(KOVMathVector2D displacement = {}) const;
    /// A mark on each anchor; empty when there is none.
    KOVHandle<KOVRep> BuildAnchorPointRep() const;

private:
    int _number;
    KOVExtensionLineForm _form = KOVExtensionLineForm::None;
    KOVMathTransformation2D _viewToSheet;
    KOVMathPoint2D _measuredPointInView;
    KOVMathVector2D _ambiguityDirection;
    KOVMathVector2D _direction;
    /// Along the dimension line, away from the other extension line.
    KOVMathVector2D _outward;
    KOVMathPoint2D _blankingPoint;
    KOVMathPoint2D _overrunPoint;
    double _handleOffset = 0;
    std::optional<FunnelData> _funnel;
    std::vector<AmbiguitySolving> _anchors;
};
