#include "annotations/Roughness.h"

#include "annotations/DraftingFactory.h"
#include "annotations/TextLayout.h"
#include "drawing/EngineeringSymbols.h"
#include "drawing/Standard.h"
#include "visualisation/Representation.h"

#include <algorithm>

namespace host {

namespace {

// The tick's proportions, in millimetres of the sheet, after the usual drawing of the symbol for 2.5 mm lettering.
constexpr double FontSize = 2.5;
constexpr double ShortLeg = 5;
constexpr double LongLeg = 11;
/// The legs leave the surface at 60 degrees.
const double LegSlope = std::tan(KOVToRadians(60));
constexpr double AllAroundRadius = 1.2;
constexpr double TextGap = 1;
constexpr double LeastLineLength = 10;

/// Where a range's text starts, on the line above the specification line (0), below it (1 and 2), or left of the
/// tick; the order within a line is the order of this table.
struct RangePlace
{
    DftRoughnessText range;
    int line;
};
constexpr int LeftOfTick = 3;

constexpr RangePlace RangePlaces[] = {
    {DftRoughnessText::ProductionMethod, 0},
    {DftRoughnessText::Max, 1},
    {DftRoughnessText::CutOff, 1},
    {DftRoughnessText::FirstRequirement, 1},
    {DftRoughnessText::Min, 2},
    {DftRoughnessText::OtherRequirement, 2},
    {DftRoughnessText::SecondRequirement, 2},
    {DftRoughnessText::MachiningAllowance, 3},
};
constexpr double LineBaselines[] = {LongLeg + 0.8, LongLeg - TextGap - FontSize, LongLeg - 2 * (TextGap + FontSize), 1};

/// The character of each lay mode, drawn beside the long leg; nothing for mode 0.
constexpr const char* LaySymbols[] = {"", "=", "<PERPENDICULAR>", "X", "M", "C", "R", "P"};

int IndexOf(DftRoughnessText range)
{
    return static_cast<int>(range) - 1;
}

/// One text of a roughness, as the object that edits it.
class RoughnessTextRange final : public KOVIDftTextRangeEditor
{
    KOV_HOST_CLASS(RoughnessTextRange, KOVBaseUnknown);

    RoughnessTextRange(Roughness& roughness, DftRoughnessText range) : _roughness(&roughness), _range(range) {}

    KOVResult BeginEdit() override
    {
        if (!_roughness)
            return E_FAIL;
        _edited = _roughness->GetText(_range);
        return S_OK;
    }
    KOVResult ReplaceAll(const KOVUnicodeString& text) override
    {
        if (!_edited)
            return E_UNEXPECTED;
        _edited = text;
        return S_OK;
    }
    KOVResult AppendSymbol(const KOVUnicodeString& name) override
    {
        if (name.size() < 3 || name.front() != '<' || name.back() != '>')
            return E_INVALIDARG;
        return AppendText(name);
    }
    KOVResult AppendText(const KOVUnicodeString& text) override
    {
        if (!_edited)
            return E_UNEXPECTED;
        *_edited += text;
        return S_OK;
    }
    KOVResult EndEdit() override
    {
        if (!_edited || !_roughness)
            return E_UNEXPECTED;
        _roughness->SetText(_range, *std::exchange(_edited, std::nullopt));
        return S_OK;
    }
    KOVUnicodeString GetText() const override { return _roughness ? _roughness->GetText(_range) : KOVUnicodeString(); }

private:
    const KOVWeak<Roughness> _roughness;
    const DftRoughnessText _range;
    /// Between BeginEdit and EndEdit.
    std::optional<KOVUnicodeString> _edited;
};

} // namespace

struct Roughness::Shape
{
    std::vector<std::pair<KOVUnicodeString, KOVMathPoint2D>> texts;
    /// The end of the specification line, or of the long leg without one.
    double lineEnd = 0;
    KOVMathBox2D box;
};

Roughness::Roughness(KOVMathPoint2D position) : Annotation(position, {.fontSize = FontSize}), _state(*this) {}

KOVResult Roughness::GetTextRange(DftRoughnessText range, KOVBaseUnknown_var& text)
{
    text = nullptr;
    if (IndexOf(range) < 0 || IndexOf(range) >= RangeCount)
        return E_INVALIDARG;
    text = KOVMake<RoughnessTextRange>(*this, range);
    return S_OK;
}

const KOVUnicodeString& Roughness::GetText(DftRoughnessText range) const
{
    static const KOVUnicodeString none;
    const int index = IndexOf(range);
    return index >= 0 && index < RangeCount ? _state->texts[index] : none;
}

void Roughness::SetText(DftRoughnessText range, const KOVUnicodeString& text)
{
    const int index = IndexOf(range);
    if (index >= 0 && index < RangeCount && _state->texts[index] != text)
        _state.Edit().texts[index] = text;
}

KOVResult Roughness::SetLayMode(int mode)
{
    if (mode < 0 || mode > LastLayMode)
        return E_INVALIDARG;
    _state.Set(&State::layMode, mode);
    return S_OK;
}

KOVResult Roughness::SetAllAround(bool allAround)
{
    _state.Set(&State::allAround, allAround);
    return S_OK;
}

KOVResult Roughness::SetSpecificationLine(bool line)
{
    _state.Set(&State::specificationLine, line);
    return S_OK;
}

KOVResult Roughness::SetInvert(bool inverted)
{
    _state.Set(&State::inverted, inverted);
    return S_OK;
}

KOVResult Roughness::GetType(int representation, int& type) const
{
    if (representation != 0)
        return E_INVALIDARG;
    type = _state->type;
    return S_OK;
}

KOVResult Roughness::SetType(int representation, int type)
{
    if (representation != 0 || type < 0 || type > LastType)
        return E_INVALIDARG;
    _state.Set(&State::type, type);
    return S_OK;
}

Roughness::Shape Roughness::Measure() const
{
    const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(const_cast<Roughness*>(this));
    const double size = GetTextStyle().fontSize;
    const double legEnd = LongLeg / LegSlope;
    Shape shape;
    shape.box.Add(KOVMathPoint2D{-ShortLeg / LegSlope, 0}).Add(KOVMathPoint2D{legEnd, LongLeg});

    std::array<double, std::size(LineBaselines)> reach{};
    reach.fill(legEnd + TextGap);
    for (const auto& [range, line] : RangePlaces) {
        const KOVUnicodeString shown = KOVDrwEngineeringSymbolToolbox::ShowSymbols(standard, GetText(range));
        if (shown.empty())
            continue;
        const double width = KOVTextWidth(shown, size);
        const bool leftOfTick = line == LeftOfTick;
        const KOVMathPoint2D start{leftOfTick ? -ShortLeg / LegSlope - TextGap - width : reach[line],
                                   LineBaselines[line]};
        shape.texts.emplace_back(shown, start);
        shape.box.Add(start).Add(start + KOVMathVector2D{width, size});
        if (!leftOfTick)
            reach[line] += width + TextGap;
    }
    shape.lineEnd = legEnd;
    if (_state->specificationLine)
        shape.lineEnd = std::max(*std::ranges::max_element(reach), legEnd + LeastLineLength);
    if (const char* lay = LaySymbols[_state->layMode]; *lay) {
        const KOVMathPoint2D at{legEnd / 2 + TextGap, TextGap / 2};
        shape.texts.emplace_back(KOVDrwEngineeringSymbolToolbox::ShowSymbols(standard, lay), at);
        shape.box.Add(at + KOVMathVector2D{size, size});
    }
    shape.box.Add(KOVMathPoint2D{shape.lineEnd, LongLeg});
    if (_state->allAround)
        shape.box.Add(KOVMathBox2D::Around({legEnd, LongLeg}, AllAroundRadius));
    return shape;
}

Outline Roughness::GetOutline() const
{
    KOVMathBox2D box = Measure().box;
    if (_state->inverted)
        box = KOVMathBox2D::Between({box.min.x, -box.max.y}, {box.max.x, -box.min.y});
    // Upright, its tick's point is on the lower side: a leader from there carries it.
    return {Placement(), box, false,
            _state->inverted ? Outline::LeaderStart::Border : Outline::LeaderStart::UnderLowerSide};
}

void Roughness::DrawBody(KOV2DBagRep& bag) const
{
    const Shape shape = Measure();
    const double flip = _state->inverted ? -1 : 1;
    const auto at = [&](double x, double y) { return KOVMathPoint2D{x, flip * y}; };
    const double shortEnd = ShortLeg / LegSlope;
    const double legEnd = LongLeg / LegSlope;

    auto& body = bag.Add<KOV2DBagRep>();
    body.SetMatrix(Placement());
    body.Add<KOV2DLineRep>(at(-shortEnd, ShortLeg), at(0, 0));
    body.Add<KOV2DLineRep>(at(0, 0), at(legEnd, LongLeg));
    if (_state->type == 1)
        body.Add<KOV2DLineRep>(at(-shortEnd, ShortLeg), at(shortEnd, ShortLeg));
    if (_state->type == 2) {
        // The circle that touches both legs under the short one's end.
        const double radius = ShortLeg / 3;
        body.Add<KOV2DCurveRep>(KOVMathArc2D{at(0, 2 * radius), radius});
    }
    if (shape.lineEnd > legEnd)
        body.Add<KOV2DLineRep>(at(legEnd, LongLeg), at(shape.lineEnd, LongLeg));
    if (_state->allAround)
        body.Add<KOV2DCurveRep>(KOVMathArc2D{at(legEnd, LongLeg), AllAroundRadius});

    KOVDrwTextStyle style = GetTextStyle();
    style.anchor = KOVDrwAnchorPoint::BaseLeft;
    style.frame = KOVDrwFrameType::None;
    for (const auto& [text, start] : shape.texts) {
        // Mirrored, a text keeps reading upright: it hangs from the mirrored baseline.
        const KOVMathPoint2D origin = _state->inverted ? at(start.x, start.y + style.fontSize) : start;
        TextLayout(text, style, Placement() * KOVMathTransformation2D::Translation(origin - KOVMathPoint2D{}))
            .Draw(bag);
    }
}

KOVDescription Roughness::Describe() const
{
    std::vector<KOVUnicodeString> texts(_state->texts.begin(), _state->texts.end());
    return DescribePlace(KOVDescription{"roughness"}
                             .Add("texts", texts)
                             .Add("type", _state->type)
                             .Add("layMode", _state->layMode)
                             .Add("allAround", _state->allAround)
                             .Add("specificationLine", _state->specificationLine)
                             .Add("inverted", _state->inverted));
}

KOVIDftRough_var DraftingFactory::CreateRoughness(KOVMathPoint2D position)
{
    if (!position.IsFinite() || Self().IsLocked())
        return {};
    return Self().Create<Roughness>(position);
}

} // namespace host
