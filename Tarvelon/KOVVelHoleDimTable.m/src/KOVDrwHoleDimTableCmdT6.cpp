/*
 * Turns selected circles, arcs and marked points into table rows. AcceptSelection decides whether
 * a selection will do, ReadSelection enlists its usable elements, and FillTable reads their
 * geometry from _elements when the rows are made. CreatePanel must have run before FillTable,
 * which asks _holePanel whether arcs are wanted.
 */
#include "KOVDrwDimTableCmdExt.h"
#include "KOVDrwHoleDimTableWnd.h"
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "system/Dictionary.h"

#include <algorithm>

namespace {

/// The point that a center line marks; empty for one on a circle, and for anything else.
PUXPoint2D_var MarkedPoint(const KOVIDrwCenterLine_var& centerLine)
{
    const KOVListValKOVISpecObject_var references =
        centerLine ? centerLine->GetAssociatedElements() : KOVListValKOVISpecObject_var();
    // The list counts from 1. The conversion to a point gives nothing when the first reference is
    // of another kind, such as a circle.
    return references.IsEmpty() ? nullptr : references[1];
}

KOVMathPoint2D LabelAnchor(const KOVMathArc2D& arc)
{
    // A full circle has no middle of its own, so its label goes at 45 degrees. An arc that starts
    // at 0 and sweeps pi/2 also gets pi/4, but as its midpoint.
    return arc.PointAt(arc.IsFull() ? KOVPi / 4 : arc.startAngle + arc.sweep / 2);
}

} // namespace

/// Lists the centres and the diameters of circles, arcs, and points that have a center line.
class KOVDrwHoleDimTableCmdT6 : public KOVDrwDimTableCmdExt
{
public:
    KOV_RESOURCES("KOVDrwHoleDimTableCmdT6", KOVDrwDimTableCmdExt);

protected:
    KOVListValKOVString GetElementTypes() const override
    {
        return {PUXCircle2D::ClassName(), KOVIDrwCenterLine::ClassName()};
    }
    KOVDrwDimTableWndExt* CreatePanel() override { return _holePanel = new KOVDrwHoleDimTableWnd; }
    bool AcceptSelection(const KOVSO* candidates) const override;
    void ReadSelection(const KOVSO* values) override;
    bool FillTable() override;

private:
    Row MakeRow(const KOVBaseUnknown_var& hole, KOVMathPoint2D centre, double diameter, KOVMathPoint2D anchor) const;

    KOVDrwHoleDimTableWnd* _holePanel = nullptr;
};

KOV_COMMAND(KOVDrwHoleDimTableCmdT6);

bool KOVDrwHoleDimTableCmdT6::AcceptSelection(const KOVSO* candidates) const
{
    // One usable element is enough, as ReadSelection drops the center lines that mark no point.
    return candidates && std::any_of(candidates->begin(), candidates->end(), [](const KOVSO::Path& path) {
               const KOVIDrwCenterLine_var centerLine = path->Leaf();
               return !centerLine || MarkedPoint(centerLine);
           });
}

void KOVDrwHoleDimTableCmdT6::ReadSelection(const KOVSO* values)
{
    if (!values)
        return;
    for (const KOVSO::Path& path : *values) {
        if (PUXCircle2D_var(path->Leaf()) || MarkedPoint(path->Leaf()))
            Enlist(path->Leaf());
    }
    _panel->SetAxisSystems({});
    _panel->HideZ();
}

bool KOVDrwHoleDimTableCmdT6::FillTable()
{
    std::vector<Row> rows;
    for (const KOVBaseUnknown_var& hole : _elements) {
        if (const PUXCircle2D_var circle = hole) {
            const KOVMathArc2D arc = circle->GetArc();
            if (arc.IsFull() || !_holePanel->IsOnlyClosedCircles())
                rows.push_back(MakeRow(hole, arc.centre, 2 * arc.radius, LabelAnchor(arc)));
        } else if (const PUXPoint2D_var point = MarkedPoint(hole)) {
            // A point has no diameter, so its third value is 0 and its label is anchored on the
            // point itself.
            rows.push_back(MakeRow(hole, point->GetPoint(), 0, point->GetPoint()));
        }
    }
    // The 3 must match the number of values that MakeRow puts in a row.
    FillHeaderAndCells(std::move(rows), 3);
    return true;
}

KOVDrwDimTableCmdExt::Row KOVDrwHoleDimTableCmdT6::MakeRow(const KOVBaseUnknown_var& hole, KOVMathPoint2D centre,
                                                           double diameter, KOVMathPoint2D anchor) const
{
    // Only the centre is converted to the table's coordinates; the anchor is passed on as it came.
    const KOVMathPoint2D inTable = ComputeCoordinates(centre);
    return {hole, {RoundValue(inTable.x), RoundValue(inTable.y), RoundValue(diameter)}, anchor};
}
