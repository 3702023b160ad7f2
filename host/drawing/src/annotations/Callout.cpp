/*
 * Draws a callout, a filled frame with a title above a text, an optional divider and an optional
 * tail, and gives access to its settings. Everything that can change lives in one journaled state,
 * and setters go through Write or SetStyle, which check the value and edit the state only on a
 * real change. Draw measures both texts, lets Shape work out the frame around them in millimetres
 * of the sheet, and then places the result in the view. The two text objects handed out hold no
 * lettering of their own and read and write that of the callout.
 */
#include "drawing/Callout.h"
#include "annotations/LeaderSymbols.h"
#include "annotations/TextLayout.h"
#include "model/AnnotationFactory.h"
#include "model/View.h"
#include "visualisation/Representation.h"

#include <array>
#include <cmath>

namespace host {

namespace {

/// Points on each quarter circle of a rounded corner.
constexpr int CornerSteps = 8;
// Both sizes are only what a new callout starts with, as each text's style can be changed
// afterwards.
constexpr double TitleFontSize = 3.5;
constexpr double TextFontSize = 2.5;

/// What a callout draws, as its settings say; see KOVIAnnCalloutProperties.
struct CalloutSettings
{
    KOVAnnCalloutFrame frame = KOVAnnCalloutFrame::Rectangle;
    KOVAnnCalloutColour fill;
    int frameLineType = static_cast<int>(KOVLineType::Solid);
    int frameThickness = KOVThickness::Thin;
    bool divider = true;
    int dividerThickness = KOVThickness::Thin;
    // Left free on the left and on the right of the wider text.
    double sideMargin = 1.5;
    // Counted three times in the height: above the title, between the two texts and below the
    // lower one.
    double lineMargin = 1;
    KOVAnnCalloutAlignment alignment = KOVAnnCalloutAlignment::Centre;
    KOVAnnCalloutTail tail = KOVAnnCalloutTail::Below;
    KOVDrwSymbolType tailEnd = KOVDrwSymbolType::None;
    double tailLength = 6;
    double tailWidth = 3;
    double cornerRadius = 1.5;

    bool operator==(const CalloutSettings&) const = default;
};

bool IsThickness(int thickness)
{
    return thickness >= KOVThickness::Thin && thickness <= KOVThickness::Last;
}

bool IsColourPart(int part)
{
    // Draw narrows each part to 8 bits, so a value outside this range must not get into the
    // settings, or it would wrap to another colour.
    return part >= 0 && part <= 255;
}

bool IsLength(double length, bool zeroAllowed)
{
    // NaN and infinities fail the first test and negative lengths the second. Zero is a choice of
    // the caller: margins and the corner radius may be 0, the tail's length and width may not.
    return std::isfinite(length) && (length > 0 || (zeroAllowed && length == 0));
}

bool IsTailEnd(int symbol)
{
    // Compares the numbers of the symbols, so it relies on the order in which the enumerators are
    // declared.
    return symbol >= static_cast<int>(KOVDrwSymbolType::None) &&
           symbol <= static_cast<int>(KOVDrwSymbolType::FilledTriangle);
}

/// The frame's outline and the places of what it holds, in millimetres of the sheet from the callout's position.
struct CalloutShape
{
    // The last point is not a repeat of the first; Draw closes the outline itself.
    std::vector<KOVMathPoint2D> ring;
    std::optional<KOVMathSegment2D> divider;
    /// The point of the tail, and the way back to the frame.
    std::optional<std::pair<KOVMathPoint2D, double>> tip;
    std::array<KOVMathPoint2D, 2> textPlaces;
    // Shape changes it for left and right alignment and leaves it for centred texts.
    KOVDrwAnchorPoint textAnchor = KOVDrwAnchorPoint::MiddleCenter;
};

class Callout;

/// One of a callout's two texts, as an object of its own, so that its lettering can be read and written.
class CalloutText final : public KOVIDrwTextProperties
{
    KOV_META_CLASS(CalloutText, KOVBaseUnknown, Implementation, "KOVAnnCalloutTextProxy", "Host");

    CalloutText(Callout& callout, int index);

    void Refresh() override;
    KOVDrwTextStyle GetTextStyle() const override;
    void SetTextStyle(const KOVDrwTextStyle& style) override;

private:
    // Weak, so that a text object held by a caller does not keep the callout alive. Once the
    // callout is gone, writing does nothing and reading gives a default style.
    const KOVWeak<Callout> _callout;
    // 0 for the title and 1 for the text, unlike the numbers 1 and 2 that GetText takes.
    const int _index;
};

class Callout final : public Element, public KOVIAnnCallout, public KOVIAnnCalloutProperties
{
    KOV_ELEMENT(Callout, Element, "AnnCallout");

    Callout(KOVMathPoint2D position, const KOVUnicodeString& title, const KOVUnicodeString& text)
        : _state(*this, State{position, {title, text}, {TextStyle(TitleFontSize), TextStyle(TextFontSize)}, {}})
    {}

    KOVResult GetTexts(KOVBaseUnknown_var& first, KOVBaseUnknown_var& second) const override
    {
        if (IsNull())
            return E_FAIL;
        // The method is const, but the text objects must be able to change the callout's styles
        // later.
        auto* self = const_cast<Callout*>(this);
        // New objects are made at each call, so two calls give different objects for the same
        // text. They still agree, because the style itself is kept in the callout.
        first = KOVMake<CalloutText>(*self, 0);
        second = KOVMake<CalloutText>(*self, 1);
        return S_OK;
    }
    KOVUnicodeString GetText(int number) const override
    {
        // Numbers start at 1, so 1 is the title and 2 the text. Any other number gives an empty
        // string and never reaches the array.
        return number == 1 || number == 2 ? _state->texts[number - 1] : KOVUnicodeString();
    }

    // The index is not checked here and must be 0 or 1. The reference points into the state, so
    // copy the style before changing it.
    const KOVDrwTextStyle& GetStyle(int index) const { return _state->styles[index]; }
    void SetStyle(int index, KOVDrwTextStyle style)
    {
        if (!std::isfinite(style.fontSize) || style.fontSize <= 0)
            return;
        // Its place is the callout's to decide.
        style.anchor = KOVDrwAnchorPoint::MiddleCenter;
        style.frame = KOVDrwFrameType::None;
        // Compared after anchor and frame have been overridden, so a style that differs only in
        // these counts as unchanged and opens no edit.
        if (!(_state->styles[index] == style))
            _state.Edit().styles[index] = style;
    }

    KOVResult GetFrameShape(int& shape) const override { return Read(shape, static_cast<int>(Settings().frame)); }
    KOVResult SetFrameShape(int shape) override
    {
        // The range is tested on the number as given, and Write stores the converted value only if
        // that test holds.
        return Write(&CalloutSettings::frame, KOVAnnCalloutFrame(shape), shape >= 0 && shape <= 2);
    }
    KOVResult GetFillColour(int& red, int& green, int& blue) const override
    {
        red = Settings().fill.red;
        green = Settings().fill.green;
        blue = Settings().fill.blue;
        return S_OK;
    }
    KOVResult SetFillColour(int red, int green, int blue) override
    {
        // The three parts stand or fall together: one bad part leaves the whole colour as it was.
        return Write(&CalloutSettings::fill, KOVAnnCalloutColour{red, green, blue},
                     IsColourPart(red) && IsColourPart(green) && IsColourPart(blue));
    }
    KOVResult GetFrameLineType(int& lineType) const override { return Read(lineType, Settings().frameLineType); }
    KOVResult SetFrameLineType(int lineType) override
    {
        return Write(&CalloutSettings::frameLineType, lineType, KOVIsLineType(lineType));
    }
    KOVResult GetFrameThickness(int& thickness) const override { return Read(thickness, Settings().frameThickness); }
    KOVResult SetFrameThickness(int thickness) override
    {
        return Write(&CalloutSettings::frameThickness, thickness, IsThickness(thickness));
    }
    KOVResult GetDividerShown(bool& shown) const override { return Read(shown, Settings().divider); }
    KOVResult SetDividerShown(bool shown) override { return Write(&CalloutSettings::divider, shown, true); }
    KOVResult GetDividerThickness(int& thickness) const override
    {
        // Fails while no divider is shown. The setter has no such condition, so a thickness set
        // meanwhile is kept and applies once the divider is shown. The tail's settings and the
        // corner radius work the same way.
        return Read(thickness, Settings().dividerThickness, Settings().divider);
    }
    KOVResult SetDividerThickness(int thickness) override
    {
        return Write(&CalloutSettings::dividerThickness, thickness, IsThickness(thickness));
    }
    KOVResult GetSideMargin(double& margin) const override { return Read(margin, Settings().sideMargin); }
    KOVResult SetSideMargin(double margin) override
    {
        return Write(&CalloutSettings::sideMargin, margin, IsLength(margin, true));
    }
    KOVResult GetLineMargin(double& margin) const override { return Read(margin, Settings().lineMargin); }
    KOVResult SetLineMargin(double margin) override
    {
        return Write(&CalloutSettings::lineMargin, margin, IsLength(margin, true));
    }
    KOVResult GetTextAlignment(int& alignment) const override
    {
        return Read(alignment, static_cast<int>(Settings().alignment));
    }
    KOVResult SetTextAlignment(int alignment) override
    {
        return Write(&CalloutSettings::alignment, KOVAnnCalloutAlignment(alignment), alignment >= 0 && alignment <= 2);
    }
    KOVResult GetTailSide(int& side) const override { return Read(side, static_cast<int>(Settings().tail)); }
    KOVResult SetTailSide(int side) override
    {
        return Write(&CalloutSettings::tail, KOVAnnCalloutTail(side), side >= 0 && side <= 4);
    }
    KOVResult GetTailEnd(int& symbol) const override
    {
        return Read(symbol, static_cast<int>(Settings().tailEnd), HasTail());
    }
    KOVResult SetTailEnd(int symbol) override
    {
        return Write(&CalloutSettings::tailEnd, KOVDrwSymbolType(symbol), IsTailEnd(symbol));
    }
    KOVResult GetTailLength(double& length) const override { return Read(length, Settings().tailLength, HasTail()); }
    KOVResult SetTailLength(double length) override
    {
        return Write(&CalloutSettings::tailLength, length, IsLength(length, false));
    }
    KOVResult GetTailWidth(double& width) const override { return Read(width, Settings().tailWidth, HasTail()); }
    KOVResult SetTailWidth(double width) override
    {
        return Write(&CalloutSettings::tailWidth, width, IsLength(width, false));
    }
    KOVResult GetCornerRadius(double& radius) const override
    {
        return Read(radius, Settings().cornerRadius, Settings().frame == KOVAnnCalloutFrame::Rounded);
    }
    KOVResult SetCornerRadius(double radius) override
    {
        return Write(&CalloutSettings::cornerRadius, radius, IsLength(radius, true));
    }

    KOVDescription Describe() const override
    {
        // Gives the settings as stored, including those whose getters fail at the moment because
        // the frame, divider or tail does not use them.
        const CalloutSettings& settings = Settings();
        const KOVAnnCalloutColour& fill = settings.fill;
        return KOVDescription{"callout"}
            .Add("at", _state->position)
            .Add("texts", std::vector<KOVUnicodeString>(_state->texts.begin(), _state->texts.end()))
            .Add("fontSizes", std::vector<double>{GetStyle(0).fontSize, GetStyle(1).fontSize})
            .Add("frame", static_cast<int>(settings.frame))
            .Add("fill", std::vector<int>{fill.red, fill.green, fill.blue})
            .Add("frameLineType", settings.frameLineType)
            .Add("frameThickness", settings.frameThickness)
            .Add("divider", settings.divider)
            .Add("dividerThickness", settings.dividerThickness)
            .Add("margins", std::vector<double>{settings.sideMargin, settings.lineMargin})
            .Add("alignment", static_cast<int>(settings.alignment))
            .Add("tail", static_cast<int>(settings.tail))
            .Add("tailEnd", static_cast<int>(settings.tailEnd))
            .Add("tailLength", settings.tailLength)
            .Add("tailWidth", settings.tailWidth)
            .Add("cornerRadius", settings.cornerRadius);
    }

protected:
    void Draw(KOV2DBagRep& bag) const override;

private:
    struct State
    {
        KOVMathPoint2D position;
        std::array<KOVUnicodeString, 2> texts;
        std::array<KOVDrwTextStyle, 2> styles;
        CalloutSettings settings;
    };

    static KOVDrwTextStyle TextStyle(double fontSize)
    {
        return {.fontSize = fontSize, .anchor = KOVDrwAnchorPoint::MiddleCenter};
    }

    const CalloutSettings& Settings() const { return _state->settings; }
    bool HasTail() const { return Settings().tail != KOVAnnCalloutTail::None; }

    // Shared by the getters. When the setting is not in use, the caller's variable is left
    // untouched.
    template <class T>
    static KOVResult Read(T& value, const T& setting, bool used = true)
    {
        if (!used)
            return E_FAIL;
        value = setting;
        return S_OK;
    }
    // Shared by the setters, which name the setting by a pointer to member and pass the outcome of
    // their own check. An invalid value and a null callout both give E_INVALIDARG.
    template <class T>
    KOVResult Write(T CalloutSettings::*setting, const T& value, bool valid)
    {
        if (!valid || IsNull())
            return E_INVALIDARG;
        // Setting the value that is already there succeeds without opening an edit on the
        // journaled state.
        if (!(_state->settings.*setting == value))
            _state.Edit().settings.*setting = value;
        return S_OK;
    }

    KOVMathTransformation2D Placement() const
    {
        const View* view = OwningView();
        // The view's own turn is taken back, so the callout stands upright on the sheet: in a view
        // turned by 30 degrees it is placed at -30. Without an owning view there is nothing to
        // undo.
        const double viewAngle = view ? view->GetViewToSheetMatrix().Angle() : 0;
        // The scale is what one millimetre of paper measures in the view, which keeps the
        // callout's size on the sheet independent of the view's scale.
        return KOVMathTransformation2D::Placement(_state->position, -viewAngle, OnPaper(1));
    }
    CalloutShape Shape(const std::array<KOVMathBox2D, 2>& textBoxes) const;

    Journaled<State> _state;
};

CalloutText::CalloutText(Callout& callout, int index) : _callout(&callout), _index(index) {}

void CalloutText::Refresh()
{
    if (_callout)
        _callout->Refresh();
}

KOVDrwTextStyle CalloutText::GetTextStyle() const
{
    return _callout ? _callout->GetStyle(_index) : KOVDrwTextStyle{};
}

void CalloutText::SetTextStyle(const KOVDrwTextStyle& style)
{
    if (_callout)
        _callout->SetStyle(_index, style);
}

/// The x of the frame's side at a height, for a frame of that half size and corner radius.
double SideAt(double y, double halfWidth, double halfHeight, double radius)
{
    // How far the height reaches into the rounded part; at 0 or less the side is still straight.
    // With half width 10, half height 5 and radius 2, a height of 4 is 1 into the corner, and the
    // side is at 8 + sqrt(4 - 1), about 9.73.
    const double intoCorner = std::abs(y) - (halfHeight - radius);
    if (intoCorner <= 0)
        return halfWidth;
    // The maximum keeps the root defined when rounding, or a height just past the frame, makes the
    // difference negative.
    return halfWidth - radius + std::sqrt(std::max(0.0, radius * radius - intoCorner * intoCorner));
}

CalloutShape Callout::Shape(const std::array<KOVMathBox2D, 2>& textBoxes) const
{
    const CalloutSettings& settings = Settings();
    const double width = std::max(textBoxes[0].Width(), textBoxes[1].Width()) + 2 * settings.sideMargin;
    // With text heights 4 and 3 and a line margin of 1 this is 10, so the frame runs from -5 to 5.
    // The title's middle is then at 2, the text's at -2.5 and the divider at -0.5.
    const double height = textBoxes[0].Height() + textBoxes[1].Height() + 3 * settings.lineMargin;
    const double halfWidth = width / 2;
    const double halfHeight = height / 2;
    // Capped at half of each side, so that opposite corners cannot overlap. An oval takes the
    // largest such radius, which rounds its shorter sides completely and leaves the longer ones
    // straight.
    double radius = 0;
    if (settings.frame == KOVAnnCalloutFrame::Rounded)
        radius = std::min({settings.cornerRadius, halfWidth, halfHeight});
    else if (settings.frame == KOVAnnCalloutFrame::Oval)
        radius = std::min(halfWidth, halfHeight);

    CalloutShape shape;
    // Counter-clockwise from the middle of the bottom side, a quarter circle at each corner, and the tail at the
    // middle of its side.
    const KOVMathPoint2D corners[] = {{halfWidth - radius, -halfHeight + radius},
                                      {halfWidth - radius, halfHeight - radius},
                                      {-halfWidth + radius, halfHeight - radius},
                                      {-halfWidth + radius, -halfHeight + radius}};
    const KOVAnnCalloutTail sides[] = {KOVAnnCalloutTail::Below, KOVAnnCalloutTail::Right, KOVAnnCalloutTail::Above,
                                       KOVAnnCalloutTail::Left};
    for (int side = 0; side < 4; ++side) {
        // Starts at -90 degrees, so sides 0 to 3 face down, right, up and left. This order must
        // match that of both arrays above.
        const double outward = KOVTwoPi / 4 * (side - 1);
        const KOVMathVector2D out{std::cos(outward), std::sin(outward)};
        const KOVMathVector2D along{-out.y, out.x};
        // Half of the straight part of the side. Even sides are the horizontal ones and are
        // measured by the width, odd ones by the height.
        const double halfSide = (side % 2 == 0 ? halfWidth : halfHeight) - radius;
        const KOVMathPoint2D middle = KOVMathPoint2D{} + out * (side % 2 == 0 ? halfHeight : halfWidth);
        if (settings.tail == sides[side]) {
            // Keeps the tail's base on the straight part: a tail 3 wide on a side with a half
            // length of 1 gets a base of 2, not 3.
            const double halfBase = std::min(settings.tailWidth / 2, halfSide);
            const KOVMathPoint2D tip = middle + out * settings.tailLength;
            shape.ring.push_back(middle - along * halfBase);
            shape.ring.push_back(tip);
            shape.ring.push_back(middle + along * halfBase);
            // Half a turn from outward, so the end symbol lies along the tail.
            shape.tip = {tip, outward + KOVTwoPi / 2};
        }
        // Both ends of the arc are included, which makes CornerSteps + 1 points. The arc turns
        // from this side's outward direction to the next side's, so it joins both straight parts.
        // A radius of 0 skips the loop, and the single corner point is added after it.
        for (int step = 0; step <= CornerSteps && radius > 0; ++step) {
            const double angle = outward + KOVTwoPi / 4 * step / CornerSteps;
            shape.ring.push_back(corners[side] + KOVMathVector2D{std::cos(angle), std::sin(angle)} * radius);
        }
        if (radius <= 0)
            shape.ring.push_back(corners[side]);
    }

    const double titleY = halfHeight - settings.lineMargin - textBoxes[0].Height() / 2;
    const double textY = -halfHeight + settings.lineMargin + textBoxes[1].Height() / 2;
    if (settings.divider) {
        // The middle of the gap between the texts: one margin above the title, the title itself,
        // then half a margin.
        const double y = halfHeight - 1.5 * settings.lineMargin - textBoxes[0].Height();
        // In a rounded frame this height can lie within a corner, so the divider's ends are taken
        // from the frame's real side and not from half the width.
        const double x = SideAt(y, halfWidth, halfHeight, radius);
        shape.divider = KOVMathSegment2D{{-x, y}, {x, y}};
    }
    // Texts aligned to a side are anchored at that same side, so they start at the margin and
    // extend inwards.
    const double inner = halfWidth - settings.sideMargin;
    switch (settings.alignment) {
    case KOVAnnCalloutAlignment::Left:
        shape.textPlaces = {KOVMathPoint2D{-inner, titleY}, KOVMathPoint2D{-inner, textY}};
        shape.textAnchor = KOVDrwAnchorPoint::MiddleLeft;
        break;
    case KOVAnnCalloutAlignment::Right:
        shape.textPlaces = {KOVMathPoint2D{inner, titleY}, KOVMathPoint2D{inner, textY}};
        shape.textAnchor = KOVDrwAnchorPoint::MiddleRight;
        break;
    case KOVAnnCalloutAlignment::Centre:
        shape.textPlaces = {KOVMathPoint2D{0, titleY}, KOVMathPoint2D{0, textY}};
        break;
    }
    return shape;
}

void Callout::Draw(KOV2DBagRep& bag) const
{
    const KOVMathTransformation2D placement = Placement();
    std::array<KOVMathBox2D, 2> boxes;
    for (int index = 0; index < 2; ++index)
        boxes[index] = TextLayout(_state->texts[index], GetStyle(index), {}).GetOutline().box;
    const CalloutShape shape = Shape(boxes);
    const CalloutSettings& settings = Settings();

    std::vector<KOVMathPoint2D> ring;
    for (const KOVMathPoint2D& point : shape.ring)
        ring.push_back(placement * point);
    const KOVAnnCalloutColour& fill = settings.fill;
    // Below its lines and letters, and above the geometry that it hides.
    bag.Add<KOV2DPolygonRep>(ring, KOV2DPolygonRep::Fill::Mask,
                             KOVGraphicAttributeSet{.color = KOVColor{static_cast<std::uint8_t>(fill.red),
                                                                      static_cast<std::uint8_t>(fill.green),
                                                                      static_cast<std::uint8_t>(fill.blue)},
                                                    .priority = KOVPriority::Annotation});
    // A line type or thickness chosen for the callout itself wins over those of its settings, as on any element.
    const KOVVisPropertiesValues& own = VisProperties();
    const KOVGraphicAttributeSet frame{.lineType = own.lineType.value_or(KOVLineType(settings.frameLineType)),
                                       .thickness = own.width.value_or(settings.frameThickness)};
    // The remainder joins the last point to the first. As the tail's points are part of the ring,
    // no line is drawn across its base.
    for (std::size_t i = 0; i < ring.size(); ++i)
        bag.Add<KOV2DLineRep>(ring[i], ring[(i + 1) % ring.size()], frame);
    if (shape.divider) {
        // The divider shares the frame's line type but has a thickness setting of its own, which a
        // width chosen for the callout also overrides.
        bag.Add<KOV2DLineRep>(placement * shape.divider->start, placement * shape.divider->end,
                              KOVGraphicAttributeSet{.lineType = frame.lineType,
                                                     .thickness = own.width.value_or(settings.dividerThickness)});
    }
    // The tip is set only when the callout has a tail, so without one the chosen end symbol is not
    // drawn.
    if (shape.tip)
        DrawLeaderSymbol(bag, settings.tailEnd,
                         placement * KOVMathTransformation2D::Placement(shape.tip->first, shape.tip->second));
    for (int index = 0; index < 2; ++index) {
        // A copy, since the anchor follows the alignment for this drawing only and the stored
        // style stays centred.
        KOVDrwTextStyle style = GetStyle(index);
        style.anchor = shape.textAnchor;
        TextLayout(_state->texts[index], style, placement * KOVMathTransformation2D::Placement(shape.textPlaces[index]))
            .Draw(bag);
    }
}

} // namespace

KOVIAnnCallout_var AnnotationFactory::CreateCallout(KOVMathPoint2D position, const KOVUnicodeString& title,
                                                    const KOVUnicodeString& text)
{
    // A position that is not finite or a locked owner gives null, and nothing is created.
    return position.IsFinite() && !Self().IsLocked() ? Self().Create<Callout>(position, title, text) : nullptr;
}

} // namespace host
