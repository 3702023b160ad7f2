#include "Script.h"

#include "drawing/Generated.h"
#include "system/Settings.h"

namespace replay {

namespace {

void Set(User&, Words& words)
{
    KOVSettingRepository* repository = KOVSettingRepository::GetRepository(words.Word("REPOSITORY"));
    if (!repository)
        throw Refusal("a repository has a name; expected one such as DraftingOptions");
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

void View(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    ViewPlacement placement{words.Point()};
    bool generated = false;
    for (;;) {
        if (words.Take("scale"))
            placement.scale = words.Positive("the scale");
        else if (words.Take("angle"))
            placement.angle = words.Angle("the angle");
        else if (words.Take("type"))
            placement.type = ViewType(words);
        else if (words.Take("generated"))
            generated = true;
        else
            break;
    }
    user.Declare([&] { user.AddView(name, placement)->SetInteractive(!generated); });
}

void Sheet(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const bool detail = words.Take("detail");
    user.AddSheet(name, detail);
}

void Projection(User&, Words& words)
{
    KOVDftEditorToolbox::GetActiveWorkingForm()->SetFirstAngleProjection(
        words.Choice<bool>("projection", {{"first", true}, {"third", false}}));
}

KOVMathCurve2D Line(Words& words)
{
    return KOVMathSegment2D{words.Point(), words.Point()};
}

KOVMathCurve2D Circle(Words& words)
{
    return KOVMathArc2D{words.Point(), words.Positive("the radius")};
}

KOVMathCurve2D Arc(Words& words)
{
    const KOVMathArc2D circle{words.Point(), words.Positive("the radius")};
    const double from = words.Angle("FROM");
    return KOVMathArc2D::Between(circle.centre, circle.radius, from, words.Angle("TO"));
}

KOVMathCurve2D Ellipse(Words& words)
{
    KOVMathEllipse2D ellipse{
        words.Point(), {words.Positive("the major radius"), 0}, words.Positive("the minor radius")};
    if (ellipse.minorRadius > ellipse.majorAxis.x)
        throw Refusal("the minor radius exceeds the major one; expected the larger first");
    if (words.Take("angle"))
        ellipse.majorAxis = ellipse.majorAxis.Rotated(words.Angle("the angle"));
    if (words.Take("arc")) {
        const double from = words.Angle("FROM");
        const KOVMathArc2D range = KOVMathArc2D::Between({}, 1, from, words.Angle("TO"));
        ellipse.startAngle = range.startAngle;
        ellipse.sweep = range.sweep;
    }
    return ellipse;
}

KOVMathCurve2D Polyline(Words& words)
{
    return KOVMathPolyline2D{words.Points(2), words.Take("closed")};
}

KOVMathCurve2D Spline(Words& words)
{
    const std::vector<KOVMathPoint2D> points = words.Points(2);
    return KOVMathSpline2D(points, words.Take("closed"));
}

template <auto shape>
void Sketch(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    user.Sketch(name, std::invoke(shape, words));
}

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
        do {
            source.faces.push_back(words.Choice<KOVAnnFaceKind>(
                "face kind", {{"1", {EdgeOn, Plane}}, {"2", {Outline, Cylinder}}, {"3", {Outline, Cone}}}));
        } while (words.NextIsNumber());
    }

    const auto curve = words.Choice<KOVMathCurve2D (*)(Words&)>("shape", {{"point", nullptr},
                                                                          {"line", Line},
                                                                          {"circle", Circle},
                                                                          {"arc", Arc},
                                                                          {"ellipse", Ellipse},
                                                                          {"polyline", Polyline},
                                                                          {"spline", Spline}});
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    user.Declare([&] {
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
    KOVIDrwResult_var(user.FindView(words.Word("VIEW")))
        ->SetRepresentationMode(KOVIDrwResult::RepresentationMode::Approximate);
}

const bool added = AddVerbs({
    {"set REPOSITORY KEY VALUE", Set},
    {"projection first|third", Projection},
    {"sheet NAME [detail]", Sheet},
    {"view NAME X Y [scale S] [angle A] [type TYPE] [generated]", View},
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
