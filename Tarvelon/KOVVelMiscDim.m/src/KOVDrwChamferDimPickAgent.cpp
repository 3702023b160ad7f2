/*
 * Decides whether the path under the pointer can be picked as one of the lines of a chamfer.
 * PrecheckPath first drops curves without finite ends; in views that work by faces, TestFaces then
 * looks for the first face kind that fits the agent's role. The kind found is kept and steers the
 * tests of the later roles, so the chamfer line has to be picked before its base lines. The
 * acceptance flag tells the recognition agent that it may search around the path.
 */
#include "KOVDrwChamferDimPickAgent.h"

#include "KOVDrwChamferDimCmd.h"
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"

namespace {

using Kind = KOVChamferFaceKind;

constexpr const char* ElementRole = "ElemAgent";
constexpr const char* FirstBaseRole = "BaseElem1Agent";

/// A face test: a kind, alone or among others.
struct FaceTest
{
    Kind kind;
    bool only = false;
};

/// Tests in order, given the faces of the lines picked before.
struct RoleTests
{
    std::vector<FaceTest> tests;
};

// Beside a chamfer face that is no cone, a base line needs a plane. Beside a cone the second base
// depends on the first: after Cylinder it tries Plane, then Cylinder; after Plane it wants faces
// that are only Cylinder or only Cone. With no first base kind the list is empty and nothing
// passes.
RoleTests TestsFor(const KOVString& role, Kind element, Kind firstBase)
{
    if (role == ElementRole)
        return {{{Kind::Cone, true}, {Kind::Plane}}};
    if (element != Kind::Cone)
        return {{{Kind::Plane}}};
    if (role == FirstBaseRole)
        return {{{Kind::Cylinder}, {Kind::Cone, true}, {Kind::Plane}}};
    switch (firstBase) {
    case Kind::Cylinder:
        return {{{Kind::Plane}, {Kind::Cylinder}}};
    case Kind::Plane:
        return {{{Kind::Cylinder, true}, {Kind::Cone, true}}};
    case Kind::Cone:
        return {{{Kind::Plane}}};
    default:
        return {};
    }
}

} // namespace

bool KOVIsFiniteCurve(const KOVPathElement* path)
{
    if (!path || path->FindElement<KOVIDrwCenterLine>() || path->FindElement<KOVIDrwAxisLine>())
        return false;
    const PUXCurve2D_var curve = path->FindElement<PUXCurve2D>();
    if (!curve)
        return false;
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    const auto finite = [bound](KOVMathPoint2D point) {
        return std::abs(point.x) < bound && std::abs(point.y) < bound;
    };
    return finite(curve->GetCurve().StartPoint()) && finite(curve->GetCurve().EndPoint());
}

KOVDrwChamferDimPickAgent::KOVDrwChamferDimPickAgent(const KOVString& name)
    : KOVPathElementAgent(name, PUXLine2D::ClassName(),
                          AgentBehavior::SinglePath | AgentBehavior::Hover | AgentBehavior::Prehighlight |
                              AgentBehavior::Repeat)
{}

KOVDrwChamferDimPickAgent::~KOVDrwChamferDimPickAgent() = default;

std::optional<KOVChamferFaceKind> KOVDrwChamferDimPickAgent::TestFaces(const KOVIView_var& view,
                                                                       const KOVIDrawItem_var& item) const
{
    const auto* command = dynamic_cast<const KOVDrwChamferDimCmd*>(GetFather());
    // The base roles need the kinds picked before, which only the command can give; the chamfer
    // line's own tests do not.
    if (!command && GetName() != ElementRole)
        return std::nullopt;
    const KOVDrwChamferDimPickAgent* element = command ? command->GetElementAgent() : nullptr;
    const KOVDrwChamferDimPickAgent* firstBase = command ? command->GetBaseElement1Agent() : nullptr;
    const RoleTests role = TestsFor(GetName(), element ? element->GetFaceKind() : Kind::None,
                                    firstBase ? firstBase->GetFaceKind() : Kind::None);
    for (const FaceTest& test : role.tests) {
        if (test.only ? KOVHasOnlyFaceKind(view, item, test.kind) : KOVHasFaceKind(view, item, test.kind))
            return test.kind;
    }
    return std::nullopt;
}

KOVPathElementAgent::Path KOVDrwChamferDimPickAgent::PrecheckPath(KOVPathElement* path)
{
    // Lowered first, so that no return below leaves the acceptance of an earlier path standing.
    _accepted = false;
    if (!path || !KOVIsFiniteCurve(path))
        return {};

    const KOVIView_var view = path->FindElement<KOVIView>();
    const KOVIDrawItem_var item = path->FindElement<KOVIDrawItem>();
    if (item && KOVChamferRefusesGeneratedIn(view))
        return {};
    if (item && KOVChamferUsesFaces(view)) {
        const std::optional<Kind> kind = TestFaces(view, item);
        if (!kind)
            return {};
        _faceKind = *kind;
    }
    _accepted = true;
    return path;
}
