/*
 * Defines a drawing element that measures its subject and answers for all parts of a dimension,
 * such as line, extension lines, value and constraint, through one object. Its state is split into
 * journaled groups, and the setters edit one field or group of them. Getters for positions and
 * texts go through Shown, which recomputes a cached figure when it is stale or the paper has
 * changed, so even a const getter may do that work. A dragged change is bracketed by BeginMove and
 * EndMove.
 */
#pragma once

#include "dimensions/Layout.h"
#include "dimensions/Subject.h"
#include "drawing/Constraint.h"
#include "drawing/DimensionSystem.h"
#include "drawing/TextProperties.h"
#include "model/Element.h"

namespace host::dimensions {

/// All that is computed from a dimension's state and from the elements that it measures.
struct Figure
{
    // The subject as the elements stand now, or the stored one if outOfDate is set.
    Subject subject;
    Measure measure;
    /// The elements can no longer be measured, so the figure is that of the stored shapes.
    bool outOfDate = false;
    /// A point of the dimension line.
    Point through;
    // What the figure was computed for; Shown compares it with the present paper to decide whether
    // the figure still holds.
    Paper paper;
    Caption caption;
    Layout layout;
};

// One object implements the interfaces of the dimension and of its parts, so the handles to its
// line, extension lines and value lead back to the same state.
class Dimension final : public Element,
                        public KOVIDrwDimDimension,
                        public KOVIDrwDimDimensionMdl,
                        public KOVIDrwDimDimensionLine,
                        public KOVIDrwDimDimensionLineLinear,
                        public KOVIDrwDimExtensionLine,
                        public KOVIDrwDimExtensionLineLinear,
                        public KOVIDrwDimValue,
                        public KOVIDrwDimValueComponent,
                        public KOVIDftDimCumulate,
                        public KOVIDftDimChamfer,
                        public KOVIDftElementInSystem,
                        public KOVIDrwTextProperties,
                        public KOVIDrwMarkupable,
                        public KOVICst
{
    KOV_ELEMENT(Dimension, Element, "DrwDimension");

    /// The subject can be measured.
    explicit Dimension(Subject subject);
    // Null if the handle holds an object of another class.
    static Dimension* From(const KOVIDrwDimDimension_var& handle) { return dynamic_cast<Dimension*>(handle.Get()); }

    // Refers to the one cached figure, whose content is replaced by the next computation. Copy it
    // if it is needed after an edit.
    const Figure& Shown() const;
    /// Takes another subject, and keeps the line about where it is. False, and no change, for none.
    bool Redefine(const std::optional<Subject>& subject);
    /// Brings the line through the point.
    void PlaceLine(Point point);
    /// Puts the line where it goes when nobody has placed it.
    void PlaceLineBesideGeometry();
    /// Puts the line that many millimetres of the sheet outside the geometry, on the side of the point.
    void PlaceLineOutside(double distance, Point side);
    // Also checks again whether the dimension may stay a half one.
    void SetCumulated(bool cumulated);

    KOVDrwDimType GetDimType() const override { return _subject->definition.type; }
    KOVIDrwDimDimensionLine_var GetDimensionLine() override { return this; }
    KOVIDrwDimExtensionLine_var GetExtensionLine() override { return this; }
    KOVIDrwDimValue_var GetValue() override { return this; }
    // The points as laid out, so they are as fresh as the figure.
    KOVDimPoints GetMeasuredPoints() const override { return Shown().layout.measuredPoints; }
    int GetAngleSector() const override;
    void SetAngleSector(int sector) override;
    bool IsHalfDimension() const override { return _look->half; }
    // Stored as false where a half dimension is not allowed, so read the flag back after setting
    // it.
    void SetHalfDimension(bool half) override;
    bool Move(Point point, KOVDimMove part, bool inGroup) override;
    bool MoveSecondaryPart(Point point) override;
    // Until EndMove, renewed pictures are not announced to the editor's listeners.
    void BeginMove() override { _moving = true; }
    void EndMove() override;
    Point GetValuePosition() const override { return Shown().layout.ValuePosition(); }
    Point GetDefaultValuePosition() const override { return Shown().layout.defaultValuePosition; }
    // A shift of zero means the default place, wherever the layout puts that, so the value keeps
    // following the line.
    void RestoreValuePosition() override { ShiftValue(0); }
    KOVDimValueCarrier GetValueCarrier() const override { return Shown().layout.carrier; }
    // The side is 1 or 2, and the point must lie strictly between the ends of the line.
    KOVResult Clip(Point at, int side) override;
    KOVResult RemoveClipping() override;
    std::optional<KOVDimClipping> GetClipping() const override { return _look->clipping; }

    KOVDimOrientation GetOrientation() const override { return _subject->orientation; }
    bool SetOrientation(const KOVDimOrientation& orientation) override;
    // Changes the mode and keeps the rest of the orientation. If the mode is the current one, the
    // subject stays the same and the call succeeds.
    bool SetMeasuringMode(KOVDrwDimMeasuringMode mode) override;
    bool SwitchRadiusDiameter() override;
    std::array<Vector, 2> GetValueAxes() const override;
    std::vector<KOVBaseUnknown_var> GetMeasuredElements() const override;
    KOVResult Reroute(const std::vector<KOVBaseUnknown_var>& parents, const std::vector<Point>& picks) override;
    bool CanBeRerouted() const override { return true; }

    KOVDimPoints GetPoints() const override { return Shown().layout.points; }
    KOVDimLineRepresentation GetRepresentation() const override { return _look->representation; }
    void SetRepresentation(KOVDimLineRepresentation value) override { _look.Set(&Appearance::representation, value); }
    bool SetLineOrientation(KOVDrwDimRepresentationMode mode, KOVBaseUnknown_var reference, double angle) override;
    void SetDistanceToGeometry(double distance) override;
    // Matters for straight lines; the lines of other figures move with their geometry in either
    // case.
    bool FollowsGeometry() const override { return _placement->follows; }
    void SetFollowsGeometry(bool follows) override;
    KOVDimSymbol GetSymbol() const override { return _look->symbol; }
    void SetSymbol(KOVDimSymbol symbol) override { _look.Set(&Appearance::symbol, symbol); }
    KOVDimSymbolOrientation GetSymbolOrientation() const override { return _look->symbolOrientation; }
    void SetSymbolOrientation(KOVDimSymbolOrientation value) override
    {
        _look.Set(&Appearance::symbolOrientation, value);
    }
    KOVDimSymbolCount GetSymbolCount() const override { return _look->symbolCount; }
    void SetSymbolCount(KOVDimSymbolCount count) override { _look.Set(&Appearance::symbolCount, count); }
    KOVDimExtendToCenter GetExtendToCenter() const override;
    // Stores the wish; GetExtendToCenter returns what the type makes of it, so the two can differ.
    void SetExtendToCenter(KOVDimExtendToCenter mode) override { _look.Set(&Appearance::extendToCenter, mode); }
    double GetLeaderAngle() const override { return _look->leaderAngle; }
    void SetLeaderAngle(double degrees) override;
    // The points drawn, unlike the leader angle, which is the stored setting in degrees.
    KOVDimPoints GetLeaderPoints() const override { return Shown().layout.leader; }
    std::optional<KOVDimForeshortening> GetForeshortening() const override { return _look->foreshortening; }
    void SetForeshortening(std::optional<KOVDimForeshortening> foreshortening) override;

    KOVDimSides GetOverruns() const override { return _look->overruns; }
    void SetOverruns(KOVDimSides overruns) override { _look.Set(&Appearance::overruns, overruns); }
    KOVDimSides GetBlankings() const override { return _look->blankings; }
    void SetBlankings(KOVDimSides blankings) override { _look.Set(&Appearance::blankings, blankings); }
    KOVResult AddInterruption(const KOVDimInterruption& interruption) override;
    std::vector<KOVDimInterruption> GetInterruptions() const override { return _look->interruptions; }
    // Takes 1 or 2 for one extension line, or 0 for both.
    KOVResult RemoveInterruptions(int line) override;
    std::optional<FunnelData> GetFunnel() const override { return _look->funnel; }
    void SetFunnel(std::optional<FunnelData> funnel) override { _look.Set(&Appearance::funnel, funnel); }

    // The plain measure: a half dimension that measures 20 returns 20 here, though its text is
    // composed with 40.
    double GetMeasuredValue() const override { return Shown().measure.value; }
    KOVUnicodeString GetDisplayedText() const override { return Shown().caption.mainLine; }
    Point GetAnchorPoint() const override;
    KOVDimValueLayout GetLayout() const override { return _look->value; }
    // Replaces the whole layout, including the shift of the value; ShiftValue passes through here
    // as well.
    void SetLayout(const KOVDimValueLayout& layout) override { _look.Set(&Appearance::value, layout); }
    KOVIDrwDimValueComponent_var GetFaceComponent() override { return this; }
    std::optional<KOVDimDualValue> GetDualValue() const override { return _wording->dual; }
    void SetDualValue(const std::optional<KOVDimDualValue>& dual) override { _wording.Set(&Wording::dual, dual); }
    std::optional<KOVDimFakeValue> GetFakeValue() const override { return _wording->fake; }
    void SetFakeValue(const std::optional<KOVDimFakeValue>& fake) override { _wording.Set(&Wording::fake, fake); }
    KOVDimFormat GetFormat() const override { return _wording->format; }
    void SetFormat(const KOVDimFormat& format) override { _wording.Set(&Wording::format, format); }
    KOVDimTexts GetTexts() const override { return _wording->texts; }
    void SetTexts(const KOVDimTexts& texts) override { _wording.Set(&Wording::texts, texts); }
    // Until texts are set, they come from the type, so a switch from radius to diameter changes
    // them. Texts that have been set stay through such a switch.
    KOVDimKindTexts GetKindTexts() const override { return _wording->kindTexts.value_or(KindTextsOf(GetDimType())); }
    void SetKindTexts(const KOVDimKindTexts& texts) override { _wording.Set(&Wording::kindTexts, texts); }
    std::optional<KOVDimTolerance> GetTolerance() const override { return _wording->tolerance; }
    void SetTolerance(const std::optional<KOVDimTolerance>& tolerance) override;
    KOVDrwTextStyle GetTextStyle() const override { return *_textStyle; }
    void SetTextStyle(const KOVDrwTextStyle& style) override;

    bool IsCumulated() const override { return _look->cumulated; }

    KOVDftChamferFormat GetValueFormat() const override { return _wording->chamferFormat; }
    void SetValueFormat(KOVDftChamferFormat format) override { _wording.Set(&Wording::chamferFormat, format); }
    KOVDftChamferRepresentation GetChamferRepresentation() const override { return _look->chamferSymbols; }
    void SetChamferRepresentation(KOVDftChamferRepresentation representation) override
    {
        _look.Set(&Appearance::chamferSymbols, representation);
    }
    std::array<double, 2> GetLengths() const override;
    double GetAngle() const override;
    // Empty if the parent is not a system; Move relies on this to tell whether the dimension
    // stands alone.
    KOVIDrwDimSystem_var GetSystem() const override { return Father(); }

    KOVCstType GetCstType() const override;
    std::vector<KOVCstLeg> GetLegs() const override;
    KOVBaseUnknown_var GetLegElement(int leg) const override;
    /// A dimension is re-routed through its own edition, never leg by leg.
    KOVResult ReplaceLegElement(int, const KOVBaseUnknown_var&) override { return E_NOTIMPL; }
    KOVCstValMode GetMode() const override { return _drive->mode; }
    // Changes the mode alone; a stored driving value is neither cleared nor needed.
    void SetMode(KOVCstValMode mode) override { _drive.Set(&Drive::mode, mode); }
    double GetCstValue() const override;
    // Kept in the sense of the constraint, so for a circle's diameter this is the radius. The
    // measured value and the text do not change with it.
    void SetCstValue(double value) override { _drive.Set(&Drive::value, value); }

    void Refresh() override;
    KOVDescription Describe() const override;

private:
    // Where the line was put, relative to the geometry of that moment. The difference between the
    // present origin and the stored one is the shift that Compute adds.
    struct Placement
    {
        Point through;
        /// Where the geometry was when the line was placed.
        Point origin;
        // If false, a straight line stays at the stored point while the geometry moves.
        bool follows = true;

        // Lets PlaceLine skip an edit that would change nothing.
        bool operator==(const Placement&) const = default;
    };

    struct Drive
    {
        KOVCstValMode mode = KOVCstValMode::Measured;
        // While empty, the constraint's value is derived from the measurement.
        std::optional<double> value;
    };

    void OnCreated() override;
    // Marks the figure and computes nothing, so several touches in a row cost one computation, at
    // the next call to Shown.
    void OnTouch() override { _figureIsStale = true; }
    void Draw(KOV2DBagRep& bag) const override;
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    Paper CurrentPaper() const;
    Figure Compute(const Paper& paper) const;
    // Doubles the measure of a half dimension: 20 is shown as 40. The caption and the description
    // must both use this, or they would disagree.
    double ShownValue(const Measure& measure) const { return _look->half ? 2 * measure.value : measure.value; }
    void ShiftValue(double shift);
    bool MoveValue(Point point);
    bool MoveLeader(Point point, bool stretch);
    void FaceTowards(Point point);

    // Must stay ahead of _wording, whose initial value is built from the subject's type. These
    // groups are read through the arrow and changed through Edit or Set.
    Journaled<Subject> _subject;
    Journaled<Placement> _placement{*this};
    Journaled<Appearance> _look{*this};
    Journaled<Wording> _wording;
    Journaled<KOVDrwTextStyle> _textStyle{*this};
    Journaled<Drive> _drive{*this};

    // A cache that can be rebuilt from the members above, hence mutable and not journaled.
    mutable Figure _figure;
    // Starts as true, so the first call to Shown computes the figure.
    mutable bool _figureIsStale = true;
    // Set between BeginMove and EndMove; it is passing state and not journaled.
    bool _moving = false;
};

} // namespace host::dimensions
