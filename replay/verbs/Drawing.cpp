/*
 * Carries out the script lines that build and change a drawing: settings, sheets, views, dittos,
 * sketched and generated geometry, and graphic properties. A handler reads its words from left to
 * right and then changes the model, in many cases inside user.Declare. What is made goes to User
 * under the NAME in the line, and later lines find views and elements by that name. Shape readers
 * such as Line and Ellipse only turn words into a curve, so that Sketch and Generated can share
 * them. Dittos and generated geometry go into the view that is active when their line runs, so the
 * order of lines matters.
 */
#include "Script.h"

#include "drawing/Dittos.h"
#include "drawing/Generated.h"
#include "drawing/ViewFraming.h"
#include "system/Settings.h"
#include "visualisation/GeoVisu.h"

namespace replay {

namespace {

void Set(User&, Words& words)
{
    KOVSettingRepository* repository = KOVSettingRepository::GetRepository(words.Word("REPOSITORY"));
    if (!repository)
        throw Refusal("a repository has a name; expected one such as DraftingOptions");
    // The key is taken before the call below, since the order of evaluation of two arguments that
    // both read words would be open.
    const std::string key = words.Word("KEY");
    repository->WriteSetting(key, KOVSettingRepository::ParseValue(words.Word("VALUE")));
}

KOVDrwViewType ViewType(Words& words)
{
    using enum KOVDrwViewType;
    return words.Choice<KOVDrwViewType>("view type", {{"front", Front},
                                                      {"left", Left},
                                                      {"right", Right},
                                                      {"top", Top},
                                                      {"bottom", Bottom},
                                                      {"rear", Rear},
                                                      {"auxiliary", Auxiliary},
                                                      {"isometric", Isometric},
                                                      {"section", Section},
                                                      {"section-cut", SectionCut},
                                                      {"detail", Detail},
                                                      {"unfolded", Unfolded}});
}

// Reads three numbers as x, y and z. `what` names the whole vector, so a refusal reads the same
// for each coordinate.
KOVMathVector Vector(Words& words, const std::string& what)
{
    const double x = words.Number(what);
    const double y = words.Number(what);
    return {x, y, words.Number(what)};
}

/// Refuses directions that make no plane.
KOVMathPlane Plane(Words& words)
{
    KOVMathPlane plane;
    plane.firstDirection = Vector(words, "the first direction");
    plane.secondDirection = Vector(words, "the second direction");
    if (words.Take("origin"))
        plane.origin = KOVMathPoint{} + Vector(words, "the origin");
    // With unit vectors the dot product below is the cosine of the angle between them, so the
    // tolerance does not depend on the lengths in the script.
    const KOVMathVector first = plane.firstDirection.Normalized();
    const KOVMathVector second = plane.secondDirection.Normalized();
    // `2 0 0 0 0 5` passes as (1, 0, 0) and (0, 0, 1), while `1 0 0 1 1 0` gives about 0.71 and is
    // refused. Zero vectors need their own test, because their dot product is 0 and would pass as
    // perpendicular.
    if (first.Norm() == 0 || second.Norm() == 0 || std::abs(first.Dot(second)) > 1e-6)
        throw Refusal("the plane's directions are zero or not perpendicular; expected such as 1 0 0 0 0 1");
    // The plane keeps the unit directions, not the lengths that were typed.
    plane.firstDirection = first;
    plane.secondDirection = second;
    return plane;
}

void View(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    ViewPlacement placement{words.Point()};
    std::optional<KOVMathPlane> plane;
    bool generated = false;
    // The options may come in any order, and a repeated one replaces the earlier value. The first
    // word that is no option ends the loop.
    for (;;) {
        if (words.Take("scale"))
            placement.scale = words.Positive("the scale");
        else if (words.Take("angle"))
            placement.angle = words.Angle("the angle");
        else if (words.Take("type"))
            placement.type = ViewType(words);
        else if (words.Take("generated"))
            generated = true;
        else if (words.Take("plane"))
            plane = Plane(words);
        else
            break;
    }
    // The plane is applied after AddView because it is set on the view itself; without `plane` the
    // view keeps the one it was made with.
    user.Declare([&] {
        const KOVIView_var view = user.AddView(name, placement);
        view->SetInteractive(!generated);
        if (plane)
            view->SetPlane(*plane);
    });
}

void Clip(User& user, Words& words)
{
    const KOVIDftFramingDefinition_var framing = user.FindView(words.Word("VIEW"));
    std::vector<double> coordinates;
    // SetPoints takes one flat array, so the points are laid out as x, y, x, y. Three points give
    // six numbers, and half the size is the count passed on.
    for (const KOVMathPoint2D point : words.Points(3)) {
        coordinates.push_back(point.x);
        coordinates.push_back(point.y);
    }
    user.Declare([&] {
        // An empty handle and a failed call end in the same refusal. The handle has to be tested
        // first, as the second test calls through it.
        if (!framing || Failed(framing->SetPoints(static_cast<int>(coordinates.size() / 2), coordinates.data())))
            throw Refusal("the view can't be clipped so; expected at least three finite points");
    });
}

std::uint8_t ColourPart(Words& words, const std::string& what)
{
    const int value = words.Integer(what);
    // Checked while still an int: a cast of 256 to eight bits would give 0 without any sign of an
    // error.
    if (value < 0 || value > 255)
        throw Refusal(what + " is out of range; expected 0 to 255");
    return static_cast<std::uint8_t>(value);
}

// Gives the same values to every element named. All words are read and checked before Declare, so
// a bad colour or an unknown element leaves the others unchanged. In `graphic L1 L2 colour 255 0 0
// thickness 2`, two names are collected, then the colour and the thickness, and both elements
// receive both.
void Graphic(User& user, Words& words)
{
    std::vector<KOVIVisProperties_var> elements;
    KOVVisPropertiesValues values;
    while (!words.AtEnd()) {
        if (words.Take("colour")) {
            const std::uint8_t red = ColourPart(words, "RED");
            const std::uint8_t green = ColourPart(words, "GREEN");
            values.color = KOVColor{red, green, ColourPart(words, "BLUE")};
        } else if (words.Take("line-type")) {
            const int lineType = words.Integer("the line type");
            if (!KOVIsLineType(lineType))
                throw Refusal("the line type is out of range; expected 1 to " +
                              std::to_string(static_cast<int>(KOVLineType::Last)));
            values.lineType = static_cast<KOVLineType>(lineType);
        } else if (words.Take("thickness")) {
            const int thickness = words.Integer("the thickness");
            if (thickness < KOVThickness::Thin || thickness > KOVThickness::Last)
                throw Refusal("the thickness is out of range; expected 1 to " + std::to_string(KOVThickness::Last));
            // Keywords are looked for before names, so an element called `colour`, `line-type` or
            // `thickness` can't be addressed here. Comparing with a default object tells whether a
            // value has been read, which is when names stop being accepted.
            values.width = thickness;
        } else if (values == KOVVisPropertiesValues()) {
            const std::string name = words.Word("NAME");
            // Storing the result converts it to the interface for visual properties; the handle is
            // empty if the element has none, which the next test catches.
            elements.push_back(user.Find(name));
            if (!elements.back())
                throw Refusal(name + " has no visual properties; expected a drawn element");
        } else {
            throw Refusal("names come before the values; expected colour, line-type or thickness");
        }
    }
    if (elements.empty())
        throw Refusal("nothing is named; expected graphic NAME... [colour R G B] [line-type N] [thickness N]");
    user.Declare([&] {
        for (const KOVIVisProperties_var& element : elements)
            element->SetPropertiesAtt(values, KOVVisPropertyType::All, KOVVisGeomType::Global);
    });
}

void Sheet(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const bool detail = words.Take("detail");
    user.AddSheet(name, detail);
}

/// What is wrong with the ditto, and what would be accepted.
std::string DittoRefusal(KOVDittoRefusal refusal, const std::string& detail)
{
    // There is no default case, so a compiler can warn when an enumerator is added without a text.
    // NoView leaves the switch and gets the sentence at the end, which also gives the function a
    // result on every path.
    switch (refusal) {
    case KOVDittoRefusal::NoView:
        break;
    case KOVDittoRefusal::NotADetail:
        return detail + " is on no detail sheet; expected a view of a sheet made with `sheet NAME detail`";
    case KOVDittoRefusal::ShowsItsView:
        return detail + " shows the active view, as itself or through its dittos; expected a detail that does not show "
                        "it";
    case KOVDittoRefusal::PlacementOutOfRange:
        return "the scale or the place is too large; expected each coordinate of the place, and of the detail's axes "
               "as turned and scaled, below " +
               KOVText::BuildTrimmed(GetDrwTolerance(KOVDrwTolerance::Infinite), 0);
    case KOVDittoRefusal::FlatPlacement:
        return "the scale is too small to show anything; expected a larger one";
    }
    return "there is no active view to hold it; expected a drawing view made active";
}

void Ditto(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const std::string detailName = words.Word("VIEW");
    // The name is kept as well as the view, since the refusals quote it.
    const KOVIView_var detail = user.FindView(detailName);
    const KOVMathPoint2D at = words.Point();
    double angle = 0;
    double scale = 1;
    bool mirrored = false;
    for (;;) {
        if (words.Take("angle"))
            angle = words.Angle("the angle");
        else if (words.Take("scale"))
            scale = words.Positive("the scale");
        else if (words.Take("mirror"))
            mirrored = true;
        else
            break;
    }
    // The mirror flips the detail's x axis before the turn.
    const KOVMathVector2D xAxis = KOVMathVector2D{mirrored ? -scale : scale, 0}.Rotated(angle);
    // The columns of the matrix are the detail's axes after scaling and turning. With scale 2,
    // `mirror` and a counterclockwise quarter turn, x goes from (-2, 0) to (0, -2) and y from (0,
    // 2) to (-2, 0), so the matrix is 0, -2, -2, 0 followed by the place.
    const KOVMathVector2D yAxis = KOVMathVector2D{0, scale}.Rotated(angle);
    const KOVDittoMatrix matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, at.x, at.y};
    user.Declare([&] {
        const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
        // Asked first so that the script gets a precise reason; CreateDitto then works with the
        // same view, detail and matrix that were checked.
        if (const std::optional<KOVDittoRefusal> refusal = KOVRokDittoServices::CheckDitto(view, detail, matrix))
            throw Refusal(DittoRefusal(*refusal, detailName));
        user.Name(name, KOVRokDittoServices::CreateDitto(view, detail, matrix));
    });
}

void Projection(User&, Words& words)
{
    KOVDftEditorToolbox::GetActiveWorkingForm()->SetFirstAngleProjection(
        words.Choice<bool>("projection", {{"first", true}, {"third", false}}));
}

KOVMathCurve2D Line(Words& words)
{
    // The braces matter: they read the start point before the end point. In parentheses the two
    // calls could run in either order.
    return KOVMathSegment2D{words.Point(), words.Point()};
}

KOVMathCurve2D Circle(Words& words)
{
    return KOVMathArc2D{words.Point(), words.Positive("the radius")};
}

KOVMathCurve2D Arc(Words& words)
{
    // This full circle serves only to hold the centre and radius, read in the order of the line.
    const KOVMathArc2D circle{words.Point(), words.Positive("the radius")};
    // FROM has its own statement because the arguments of Between may be evaluated in any order,
    // and TO could otherwise be read first.
    const double from = words.Angle("FROM");
    return KOVMathArc2D::Between(circle.centre, circle.radius, from, words.Angle("TO"));
}

KOVMathCurve2D Ellipse(Words& words)
{
    // The major axis is a vector along x, so for now its x is the major radius: `20 5` gives the
    // axis (20, 0) and the minor radius 5.
    KOVMathEllipse2D ellipse{
        words.Point(), {words.Positive("the major radius"), 0}, words.Positive("the minor radius")};
    // Must stay ahead of the turn. After a quarter turn the axis (20, 0) would be (0, 20), and its
    // x of 0 would make a valid ellipse look wrong. Equal radii are accepted.
    if (ellipse.minorRadius > ellipse.majorAxis.x)
        throw Refusal("the minor radius exceeds the major one; expected the larger first");
    if (words.Take("angle"))
        ellipse.majorAxis = ellipse.majorAxis.Rotated(words.Angle("the angle"));
    if (words.Take("arc")) {
        const double from = words.Angle("FROM");
        // An arc of the unit circle, used only for its start angle and sweep. An ellipse's FROM
        // and TO are thus turned into a range by the same code as those of a circle's arc.
        const KOVMathArc2D range = KOVMathArc2D::Between({}, 1, from, words.Angle("TO"));
        ellipse.startAngle = range.startAngle;
        ellipse.sweep = range.sweep;
    }
    return ellipse;
}

KOVMathCurve2D Polyline(Words& words)
{
    // Inside braces the points are read before `closed` is looked for.
    return KOVMathPolyline2D{words.Points(2), words.Take("closed")};
}

KOVMathCurve2D Spline(Words& words)
{
    // The points are read ahead because the constructor below is called with parentheses, which
    // leave the order of its arguments open.
    const std::vector<KOVMathPoint2D> points = words.Points(2);
    return KOVMathSpline2D(points, words.Take("closed"));
}

template <auto shape>
void Sketch(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    // std::invoke lets one template serve both kinds of reader: a function that takes Words, such
    // as Line, and the member function &Words::Point, which is called on `words`.
    user.Sketch(name, std::invoke(shape, words));
}

// The parts that describe the source come first, in a fixed order, and the shape with its numbers
// last. `feature` is looked for only after a product.
void Generated(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    KOVDrwGeneration::Source source;
    if (words.Take("product")) {
        source.product = words.Word("the product");
        if (words.Take("feature"))
            source.feature = words.Word("the feature");
    }
    if (words.Take("silhouette"))
        source.code = KOVIDrawItem::Code::Silhouette;
    if (words.Take("thread"))
        source.threadDiameter = words.Positive("the thread's diameter");
    if (words.Take("faces")) {
        // The kinds of face that a chamfer's lines may have behind them.
        using enum KOVAnnViewing;
        using enum KOVAnnSurfType;
        // At least one kind has to follow `faces`. Kinds are read while the next word is a number,
        // so the name of the shape ends the list: `faces 1 3 line` stores an edge-on plane and an
        // outlined cone. A repeated kind is stored twice. In this block `Plane` is the enumerator
        // and hides the function of that name.
        do {
            source.faces.push_back(words.Choice<KOVAnnFaceKind>(
                "face kind", {{"1", {EdgeOn, Plane}}, {"2", {Outline, Cylinder}}, {"3", {Outline, Cone}}}));
        } while (words.NextIsNumber());
    }

    // A point has no reader of type KOVMathCurve2D, so it is entered as a null pointer, which the
    // lambda below takes as the sign to declare a point.
    const auto curve = words.Choice<KOVMathCurve2D (*)(Words&)>("shape", {{"point", nullptr},
                                                                          {"line", Line},
                                                                          {"circle", Circle},
                                                                          {"arc", Arc},
                                                                          {"ellipse", Ellipse},
                                                                          {"polyline", Polyline},
                                                                          {"spline", Spline}});
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    user.Declare([&] {
        // The shape's own words are read here, inside Declare, so a bad coordinate is refused only
        // after Declare has begun. Just one of the two branches runs and reads words.
        user.Name(name, curve ? KOVDrwGeneration::DeclareCurve(view, curve(words), source)
                              : KOVDrwGeneration::DeclarePoint(view, words.Point(), source));
    });
}

void Status(User& user, Words& words)
{
    const KOVIView_var view = user.FindView(words.Word("VIEW"));
    using enum KOVDrwUpdateStatus;
    view->SetUpdateStatus(words.Choice<KOVDrwUpdateStatus>(
        "status", {{"up-to-date", UpToDate}, {"out-of-date", OutOfDate}, {"source-missing", SourceMissing}}));
}

void Approximate(User& user, Words& words)
{
    // The view's handle is converted to KOVIDrwResult, the interface that has the representation
    // mode.
    KOVIDrwResult_var(user.FindView(words.Word("VIEW")))
        ->SetRepresentationMode(KOVIDrwResult::RepresentationMode::Approximate);
}

// Each row pairs the form of the line with its handler. The form has to be kept in step by hand
// with the order in which the handler reads its words.
const bool added = AddVerbs({
    {"set REPOSITORY KEY VALUE", Set},
    {"projection first|third", Projection},
    {"sheet NAME [detail]", Sheet},
    {"ditto NAME VIEW X Y [angle A] [scale S] [mirror]", Ditto},
    {"view NAME X Y [scale S] [angle A] [type TYPE] [generated] [plane AX AY AZ BX BY BZ [origin X Y Z]]", View},
    {"clip VIEW X1 Y1 X2 Y2 X3 Y3 ...", Clip},
    {"graphic NAME... [colour RED GREEN BLUE] [line-type N] [thickness N]", Graphic},
    {"activate VIEW", [](User& user, Words& words) { user.Activate(words.Word("VIEW")); }},
    {"lock VIEW", [](User& user, Words& words) { user.FindView(words.Word("VIEW"))->SetLocked(true); }},
    {"unlock VIEW", [](User& user, Words& words) { user.FindView(words.Word("VIEW"))->SetLocked(false); }},
    {"status VIEW up-to-date|out-of-date|source-missing", Status},
    {"point NAME X Y", Sketch<&Words::Point>},
    {"line NAME X1 Y1 X2 Y2", Sketch<Line>},
    {"circle NAME X Y R", Sketch<Circle>},
    {"arc NAME X Y R FROM TO", Sketch<Arc>},
    {"ellipse NAME X Y MAJOR MINOR [angle A] [arc FROM TO]", Sketch<Ellipse>},
    {"polyline NAME X1 Y1 X2 Y2 ... [closed]", Sketch<Polyline>},
    {"spline NAME X1 Y1 X2 Y2 ... [closed]", Sketch<Spline>},
    {"generated NAME [product P [feature F]] [silhouette] [thread D] [faces K...] SHAPE ...", Generated},
    {"approximate VIEW", Approximate},
});

} // namespace

} // namespace replay
