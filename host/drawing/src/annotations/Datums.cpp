#include "annotations/Datums.h"
#include "annotations/Text.h"

#include "annotations/DraftingFactory.h"
#include "annotations/DrawnSymbols.h"
#include "annotations/ToleranceFrame.h"
#include "drawing/Defaults.h"
#include "drawing/EngineeringSymbols.h"
#include "drawing/TextRep.h"
#include "model/Face.h"
#include "visualisation/Representation.h"

#include <algorithm>
#include <set>

namespace host {

namespace {

/// The radius of a datum target's circle, in millimetres of the sheet.
constexpr double TargetRadius = 6;
constexpr double TargetFontSize = 2.5;
/// How far a welding symbol's reference line reaches past its text.
constexpr double ReferenceOverhang = 3;
// As shares of a welding symbol's font size: what is written stands that far above the reference line and beside
// the weld's symbol, and the identification line runs that far below the reference line.
constexpr double WeldGap = 0.25;
constexpr double IdentificationDrop = 0.6;

/// A welding symbol's text as it stands on its reference line when it holds a weld's symbol: the symbol drawn standing
/// on the line, what the text holds before it a small gap to its left and what follows to its right. Its own axes are
/// in millimetres of the sheet, with the reference line along x and its middle at the origin.
class WeldText
{
public:
    /// `placement` leads from those axes to the view.
    WeldText(const KOVUnicodeString& text, const KOVDrwTextStyle& style, const KOVMathTransformation2D& placement)
        : _placement(placement), _style(style), _gap(WeldGap * style.fontSize)
    {
        _style.anchor = KOVDrwAnchorPoint::BaseLeft;
        _style.frame = KOVDrwFrameType::None;
        if (text.find('\n') != KOVUnicodeString::npos)
            return;
        for (const DrawnSymbol& weld : WeldSymbols()) {
            const KOVUnicodeString character = KOVDrwNamedSymbolCharacter(weld.name);
            const std::size_t at = text.find(character);
            if (at == KOVUnicodeString::npos)
                continue;
            _symbol = &weld;
            _before = KOVText::Trimmed(text.substr(0, at));
            _after = KOVText::Trimmed(text.substr(at + character.size()));
            break;
        }

        const double size = style.fontSize;
        _lift = _gap + std::max(KOVTextDepth(_before, size), KOVTextDepth(_after, size));
        const double before = _before.empty() ? 0 : Width(_before) + _gap;
        const double after = _after.empty() ? 0 : _gap + Width(_after);
        const double left = -(before + size + after) / 2;
        _symbolCentre = {left + before + size / 2, size / 2};
        _box = {{left, 0}, {left + before + size + after, _lift + size}};
    }

    /// Null when the text holds none, or holds more than one line.
    const DrawnSymbol* Symbol() const { return _symbol; }
    /// From the reference line to the top of the symbol and the letters.
    const KOVMathBox2D& Box() const { return _box; }

    void Draw(KOV2DBagRep& bag) const
    {
        if (!_before.empty())
            Write(bag, _before, _box.min.x);
        if (!_after.empty())
            Write(bag, _after, _symbolCentre.x + _style.fontSize / 2 + _gap);
        _symbol->Draw(bag, _placement * KOVMathTransformation2D::Translation(_symbolCentre.AsVector()),
                      _style.fontSize / 2);
    }

private:
    double Width(const KOVUnicodeString& text) const { return TextLayout(text, _style, {}).GetTextBox().Width(); }

    void Write(KOV2DBagRep& bag, const KOVUnicodeString& text, double left) const
    {
        TextLayout(text, _style, _placement * KOVMathTransformation2D::Translation({left, _lift})).Draw(bag);
    }

    KOVMathTransformation2D _placement;
    KOVDrwTextStyle _style;
    double _gap;
    /// Of the base line above the reference line.
    double _lift = 0;
    const DrawnSymbol* _symbol = nullptr;
    KOVUnicodeString _before;
    KOVUnicodeString _after;
    KOVMathPoint2D _symbolCentre;
    KOVMathBox2D _box;
};

constexpr KOVDrwTextStyle LabelStyle(KOVDrwFrameType frame)
{
    return {.anchor = KOVDrwAnchorPoint::MiddleCenter, .frame = frame};
}

class DatumFeature final : public Text, public KOVIDftDatumFeature
{
    KOV_ELEMENT(DatumFeature, Text, "DftDatumFeature");

    explicit DatumFeature(KOVMathPoint2D position) : Text(position, {}, LabelStyle(KOVDrwFrameType::Square)) {}

    KOVUnicodeString GetLabel() const override { return GetString(); }
    void SetLabel(const KOVUnicodeString& label) override { SetString(label); }
    KOVDescription Describe() const override { return DescribeAs("datumFeature"); }
};

class Tolerance final : public Text, public KOVIDftGDT
{
    KOV_ELEMENT(Tolerance, Text, "DftGDT");

    Tolerance(KOVMathPoint2D position, const KOVUnicodeString& text)
        : Text(position, text, LabelStyle(KOVDrwFrameType::Rectangle))
    {}

    Outline GetOutline() const override { return Frame().GetOutline(); }
    KOVDescription Describe() const override { return DescribeAs("tolerance"); }

protected:
    void DrawBody(KOV2DBagRep& bag) const override { Frame().Draw(bag); }

private:
    ToleranceFrame Frame() const { return {GetString(), GetTextStyle(), Placement()}; }
};

class Welding final : public Text, public KOVIDftWelding
{
    KOV_ELEMENT(Welding, Text, "DrwWelding");

    Welding(KOVMathPoint2D position, const KOVUnicodeString& text)
        : Text(position, text, {.anchor = KOVDrwAnchorPoint::BottomCenter})
    {}

    /// The text standing on its reference line, whose ends its leaders leave from.
    Outline GetOutline() const override
    {
        Outline outline;
        if (const WeldText weld = Weld(); weld.Symbol()) {
            outline = {Placement(), weld.Box()};
        } else {
            const TextLayout layout = Layout();
            outline = layout.GetOutline();
            outline.box.min.y = layout.GetTextBox().min.y - Lift();
        }
        outline.box.min.x -= ReferenceOverhang;
        outline.box.max.x += ReferenceOverhang;
        outline.leaderStart = Outline::LeaderStart::LowerEnd;
        return outline;
    }
    KOVDescription Describe() const override { return DescribeAs("welding"); }

protected:
    /// The reference line passes through its position, and the text stands on it, clear of it.
    TextLayout Layout() const override
    {
        const auto toBaseline =
            KOVMathTransformation2D::Translation({0, Lift() - KOVFontMetrics::Descent * GetFontSize()});
        return {GetString(), GetTextStyle(), Placement() * toBaseline};
    }

    /// A weld's symbol is drawn, and, since it is that of a weld on one side of its joint, the dashed identification
    /// line runs along the reference line, below it.
    void DrawBody(KOV2DBagRep& bag) const override
    {
        const WeldText weld = Weld();
        if (weld.Symbol()) {
            static_cast<KOVDrwCpxText2DBagRep&>(bag).SetTextBox(weld.Box());
            weld.Draw(bag);
        } else {
            Text::DrawBody(bag);
        }
        const Outline outline = GetOutline();
        const auto corners = outline.box.Corners();
        bag.Add<KOV2DLineRep>(outline.placement * corners[0], outline.placement * corners[1]);
        if (weld.Symbol()) {
            const KOVMathVector2D drop{0, -IdentificationDrop * GetFontSize()};
            bag.Add<KOV2DLineRep>(outline.placement * (corners[0] + drop), outline.placement * (corners[1] + drop),
                                  KOVGraphicAttributeSet{.lineType = KOVLineType::Dashed});
        }
    }

private:
    WeldText Weld() const { return {GetString(), GetTextStyle(), Placement()}; }
    /// Of the last base line of a text without a weld's symbol, above the reference line.
    double Lift() const { return WeldGap * GetFontSize() + KOVTextDepth(GetString(), GetFontSize()); }
};

class ViewsOfDrawing final : public Face<KOVIDrawing>, public KOVITawViewsOfComponent
{
    KOV_FACE(ViewsOfDrawing, "DrwDrawing");

    std::vector<KOVIView_var> GetViews() const override
    {
        std::vector<KOVIView_var> views;
        for (const KOVISheet_var& sheet : Self().GetSheets()) {
            const std::vector<KOVIView_var> ofSheet = sheet->GetViews();
            views.insert(views.end(), ofSheet.begin(), ofSheet.end());
        }
        return views;
    }
};

KOV_ADD_FACE(KOVITawViewsOfComponent, ViewsOfDrawing);

/// The number of a datum target's name, such as 3 for "A3".
std::optional<int> TargetNumber(const KOVUnicodeString& name)
{
    return name.size() > 1 && name.front() == 'A' && name[1] != '+' && name[1] != '-'
               ? KOVText::ConvertToInt(std::string_view(name).substr(1))
               : std::nullopt;
}

} // namespace

DatumTarget::DatumTarget(KOVMathPoint2D position, KOVDftContactArea contact)
    : Annotation(position, {.fontSize = TargetFontSize, .anchor = KOVDrwAnchorPoint::MiddleCenter}),
      _state(*this, {{}, {}, contact})
{}

void DatumTarget::SetUpperText(const KOVUnicodeString& text)
{
    _state.Set(&State::upper, text);
}

void DatumTarget::SetLowerText(const KOVUnicodeString& text)
{
    _state.Set(&State::lower, text);
}

KOVResult DatumTarget::SetContactAreaType(int type)
{
    const std::vector<int> offered = GetContactAreaTypes();
    if (std::ranges::find(offered, type) == offered.end())
        return E_INVALIDARG;
    _state.Set(&State::contact, KOVDftContactArea(type));
    return S_OK;
}

std::vector<int> DatumTarget::GetContactAreaTypes() const
{
    using enum KOVDftContactArea;
    return {static_cast<int>(LineOrPoint), static_cast<int>(Circular), static_cast<int>(Square)};
}

Outline DatumTarget::GetOutline() const
{
    return {Placement(), KOVMathBox2D::Around({}, TargetRadius), true};
}

KOVDescription DatumTarget::Describe() const
{
    return DescribePlace(KOVDescription{"datumTarget"})
        .Add("upper", GetUpperText())
        .Add("lower", GetLowerText())
        .Add("contact", GetContactAreaType());
}

KOVUnicodeString DatumTarget::ShownUpperText() const
{
    const KOVUnicodeString& upper = _state->upper;
    switch (_state->contact) {
    case KOVDftContactArea::Circular:
        return upper.empty() ? upper : "Ø" + upper;
    case KOVDftContactArea::Square:
        return upper.empty() ? upper : "□" + upper;
    default:
        return upper;
    }
}

void DatumTarget::DrawBody(KOV2DBagRep& bag) const
{
    const Outline outline = GetOutline();
    auto& body = bag.Add<KOV2DBagRep>();
    body.SetMatrix(outline.placement);
    body.Add<KOV2DCurveRep>(outline.Curve());
    body.Add<KOV2DLineRep>(KOVMathPoint2D{-TargetRadius, 0}, KOVMathPoint2D{TargetRadius, 0});

    KOVDrwTextStyle style = GetTextStyle();
    style.anchor = KOVDrwAnchorPoint::MiddleCenter;
    style.frame = KOVDrwFrameType::None;
    const double half = TargetRadius / 2;
    TextLayout(ShownUpperText(), style, outline.placement * KOVMathTransformation2D::Translation({0, half})).Draw(bag);
    TextLayout(_state->lower, style, outline.placement * KOVMathTransformation2D::Translation({0, -half})).Draw(bag);
}

KOVIDftDatumTarget_var CreateDatumTarget(View& view, KOVMathPoint2D anchor, KOVMathPoint2D position)
{
    if (!anchor.IsFinite() || !position.IsFinite() || view.IsLocked())
        return {};
    const KOVIDftStyle_var style = KOVDrwAnnotationServices::GetCurrentStyle("DatumTarget");
    const KOVUnicodeString size = style ? style->GetParameter("SizeSpecifier").value_or("") : "";
    const KOVDftContactArea contact = size == "Square"                      ? KOVDftContactArea::Square
                                      : size == "Diameter" || size == "Yes" ? KOVDftContactArea::Circular
                                                                            : KOVDftContactArea::LineOrPoint;
    const KOVHandle<DatumTarget> target = view.Create<DatumTarget>(position, contact);
    target->AddLeader(KOVLeaderAnchor::Radial, anchor, LeaderSymbolOf("DatumTarget"));
    return target;
}

namespace {

template <class Kind, class... Arguments>
KOVHandle<Kind> WithLeader(View& view, KOVMathPoint2D anchor, KOVMathPoint2D position, const KOVUnicodeString& style,
                           Arguments&&... arguments)
{
    if (!anchor.IsFinite() || !position.IsFinite() || view.IsLocked())
        return {};
    const KOVHandle<Kind> annotation = view.Create<Kind>(position, std::forward<Arguments>(arguments)...);
    annotation->AddLeader(KOVLeaderAnchor::Automatic, anchor, LeaderSymbolOf(style));
    return annotation;
}

} // namespace

KOVIDftDatumFeature_var DraftingFactory::CreateDatumFeature(KOVMathPoint2D anchor, KOVMathPoint2D position)
{
    return WithLeader<DatumFeature>(Self(), anchor, position, "DatumFeature");
}

KOVIDftGDT_var DraftingFactory::CreateGDT(KOVMathPoint2D anchor, KOVMathPoint2D position, const KOVUnicodeString& text)
{
    return WithLeader<Tolerance>(Self(), anchor, position, "Tolerance", text);
}

KOVIDftWelding_var DraftingFactory::CreateWelding(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                                  const KOVUnicodeString& text)
{
    return WithLeader<Welding>(Self(), anchor, position, "WeldingSymbol", text);
}

} // namespace host

KOVResult KOVHuxBaseTextToolbox::GetNextTextForDatumTarget(const KOVITawViewsOfComponent_var& views,
                                                           const KOVIDftDatumTarget_var& target, KOVUnicodeString& text)
{
    if (!views)
        return E_INVALIDARG;
    std::set<int> taken;
    for (const KOVIView_var& view : views->GetViews()) {
        for (const KOVIDftDatumTarget_var other : view->GetElements()) {
            if (!other || (target && other->IsEqual(target.Get())))
                continue;
            if (const std::optional<int> number = host::TargetNumber(other->GetLowerText()); number && *number > 0)
                taken.insert(*number);
        }
    }
    int next = 1;
    while (taken.contains(next))
        ++next;
    text = "A" + KOVText::BuildFromNum(next);
    return S_OK;
}
