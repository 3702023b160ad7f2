/*
 * Registers the script verbs that declare what a generated view shows of the 3D model: vertices,
 * product placements, axis systems and breaks. The handlers read coordinates through Vector and
 * Axes and declare into the view that is active at that moment. Vertex and AxisSystem do so inside
 * User::Declare, after their words have been read.
 */
#include "Script.h"

#include "drawing/GenerativeView.h"

namespace replay {

namespace {

KOVIView_var ActiveView()
{
    return KOVDftEditorToolbox::GetActiveWorkingView();
}

KOVMathVector Vector(Words& words)
{
    // Braces evaluate from left to right, so X, Y and Z are taken in the order they are written.
    return {words.Number("X"), words.Number("Y"), words.Number("Z")};
}

/// An origin, then perhaps the directions of the first two axes.
KOVMathTransformation Axes(Words& words)
{
    const KOVMathVector origin = Vector(words);
    if (!words.Take("axes"))
        return {.translation = origin};
    const KOVMathVector first = Vector(words).Normalized();
    // The second direction need not be square to the first. With 1 0 0 and 1 1 0 the cross product
    // is (0, 0, 0.707); normalised and crossed with the first, it gives (0, 1, 0) as the second
    // axis.
    const KOVMathVector third = first.Cross(Vector(words).Normalized());
    // For two unit vectors this length is the sine of the angle between them, so an angle
    // tolerance can judge it.
    if (third.Norm() < KOVMathAngleTolerance)
        throw Refusal("the two axes span no plane; expected two directions that are not parallel");
    return {first, third.Normalized().Cross(first), third.Normalized(), origin};
}

void Vertex(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint point = KOVMathPoint{} + Vector(words);
    const std::string product = words.Take("product") ? words.Word("PRODUCT") : "";
    user.Declare([&] { user.Name(name, KOVDrwGeneration::DeclareVertex(ActiveView(), point, {product})); });
}

void Placement(User&, Words& words)
{
    const std::string product = words.Word("PRODUCT");
    KOVDrwGeneration::DeclarePlacement(ActiveView(), product, Axes(words));
}

void AxisSystem(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathTransformation axes = Axes(words);
    const bool current = words.Take("current");
    user.Declare([&] {
        const KOVIMf3DAxisSystem_var system = KOVDrwGeneration::DeclareAxisSystem(ActiveView(), name, axes);
        if (current)
            KOVIDftGenView_var(ActiveView())->GetAxisSystemManager()->SetCurrentAxisSystem(system);
    });
}

void Break(User&, Words& words)
{
    const auto direction = words.Choice<KOVMathVector2D>("axis", {{"x", {1, 0}}, {"y", {0, 1}}});
    // "break x 40 10" gives the point (40, 0) and the vector (10, 0).
    const KOVMathPoint2D at = KOVMathPoint2D{} + direction * words.Number("AT");
    KOVDrwGeneration::DeclareBreak(ActiveView(), at, direction * words.Positive("LENGTH"));
}

const bool added = AddVerbs({
    {"vertex NAME X Y Z [product PRODUCT]", Vertex},
    {"placement PRODUCT X Y Z [axes XX XY XZ YX YY YZ]", Placement},
    {"axis-system NAME X Y Z [axes XX XY XZ YX YY YZ] [current]", AxisSystem},
    {"break x|y AT LENGTH", Break},
});

} // namespace

} // namespace replay
