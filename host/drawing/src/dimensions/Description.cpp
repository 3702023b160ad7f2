/*
 * Flattens a dimension into a list of named fields. Most of the fields come from the computed
 * figure, so a call may first recompute it, and the rest come from the stored look and wording.
 * Fields that make sense for some kinds or states are added under a condition, so a reader must
 * take a missing field as "does not apply".
 */
#include "dimensions/Dimension.h"

namespace host::dimensions {

KOVDescription Dimension::Describe() const
{
    const Figure& shown = Shown();
    const Layout& layout = shown.layout;
    // Angles are held in radians and reported in degrees: a right angle, stored as about 1.571,
    // comes out as 90, while a length of 25 stays 25.
    const auto inReportUnit = [this](double value) { return IsAngle(GetDimType()) ? KOVToDegrees(value) : value; };
    const auto sides = [](KOVDimSides both) { return std::vector{both.first, both.second}; };

    KOVDescription description{"dimension", {}};
    // The value is the one shown, so a half dimension that measures 20 reports 40. Enumerations go
    // out as integers, so renumbering one changes the description.
    description.Add("type", static_cast<int>(GetDimType()))
        .Add("value", inReportUnit(ShownValue(shown.measure)))
        .Add("line", std::vector{layout.points[0], layout.points[1]})
        .Add("text", shown.caption.mainLine)
        .Add("valueAt", layout.valueAnchor)
        .Add("valueAngle", KOVToDegrees(layout.reading.Angle()))
        .Add("measured", std::vector{layout.measuredPoints[0], layout.measuredPoints[1]})
        .Add("mode", static_cast<int>(GetOrientation().measuringMode))
        .Add("representation", static_cast<int>(GetOrientation().representation))
        .Add("symbols", static_cast<int>(_look->symbolOrientation))
        .Add("overruns", sides(_look->overruns))
        .Add("blankings", sides(_look->blankings))
        .Add("half", _look->half)
        .Add("funnel", _look->funnel.has_value());

    if (const std::optional<ChamferMeasure>& chamfer = shown.measure.chamfer) {
        description.Add("chamferFormat", static_cast<int>(GetValueFormat()))
            .Add("chamferRepresentation", static_cast<int>(GetChamferRepresentation()))
            .Add("lengths", std::vector{chamfer->lengths[0], chamfer->lengths[1]})
            .Add("angle", KOVToDegrees(chamfer->angle));
    }
    // The third layout point is read as the apex here, for angles alone.
    if (IsAngle(GetDimType()))
        description.Add("sector", GetAngleSector()).Add("apex", layout.points[2]);
    // A radius reports one symbol whatever symbol count is stored.
    if (std::holds_alternative<Round>(shown.measure.figure)) {
        description.Add("toCentre", GetExtendToCenter() == KOVDimExtendToCenter::TillCenter)
            .Add("oneSymbol", IsRadius(GetDimType()) || _look->symbolCount == KOVDimSymbolCount::One);
    }
    if (_look->representation != KOVDimLineRepresentation::Regular)
        description.Add("leader", std::vector(layout.leader.begin(), layout.leader.end()));
    if (_look->foreshortening)
        description.Add("falseCentre", _look->foreshortening->point);
    if (GetMode() == KOVCstValMode::Constrained)
        description.Add("driving", inReportUnit(GetCstValue()));
    // Added when true, so an up-to-date dimension has no such field.
    if (shown.outOfDate)
        description.Add("outOfDate", true);
    if (!_wording->texts.before.empty())
        description.Add("before", _wording->texts.before);
    if (!_wording->texts.after.empty())
        description.Add("after", _wording->texts.after);
    if (_look->clipping)
        description.Add("clip",
                        KOVDescribedValue::Fields{{"side", _look->clipping->side}, {"at", _look->clipping->at}});
    // The gaps keep their stored order, each with the number of its extension line.
    if (!_look->interruptions.empty()) {
        KOVDescribedValue::List gaps;
        for (const KOVDimInterruption& gap : _look->interruptions)
            gaps.push_back(KOVDescribedValue::Fields{{"line", gap.line}, {"from", gap.from}, {"to", gap.to}});
        description.Add("interruptions", gaps);
    }
    return description;
}

} // namespace host::dimensions
