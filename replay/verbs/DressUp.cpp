/*
 * Adds the verb `thread`, which creates a thread in the active working view and can attach a
 * designation and a description to it. If the creation yields nothing, WhyNoThread works out the
 * message from the radius.
 */
#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Model.h"
#include "system/Strings.h"

namespace replay {

namespace {

/// Why a drawing refuses a thread of that radius.
std::string WhyNoThread(double radius)
{
    const double least = GetDrwTolerance(KOVDrwTolerance::Length);
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    const std::string given = "the radius " + KOVText::BuildTrimmed(radius, 6);
    // Both bounds are themselves refused, and a radius between them leaves the place as the cause.
    // That conclusion holds only after a failed creation, since nothing here tests the place.
    if (radius <= least)
        return given + " is too small for a thread; expected more than " + KOVText::BuildTrimmed(least, 3);
    if (radius >= bound)
        return given + " is larger than a drawing; expected less than " + KOVText::BuildTrimmed(bound, 0);
    return "the thread lies beyond the bounds of a drawing; expected a place within them";
}

void Thread(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D centre = words.Point();
    const double radius = words.Positive("the radius");
    std::optional<KOVDrwGeneration::ThreadSpecification> specification;
    if (words.Take("designation"))
        specification.emplace().designation = words.Word("KEY");
    if (words.Take("description")) {
        // Reuses the specification that `designation` may have begun; a second emplace would
        // discard its key.
        KOVDrwGeneration::ThreadSpecification& declared = specification ? *specification : specification.emplace();
        declared.description = words.Word("TEXT");
        declared.descriptionShown = words.Take("shown");
    }
    user.Declare([&] {
        const KOVIDrwThread_var thread =
            KOVIDrwAnnotationFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreateThread(centre, radius);
        if (!thread)
            throw Refusal(WhyNoThread(radius));
        user.Name(name, thread);
        // Without either keyword the optional stays empty and nothing is declared for the thread.
        if (specification)
            KOVDrwGeneration::DeclareThreadSpecification(thread, *specification);
    });
}

const bool added = AddVerbs({
    {"thread NAME X Y R [designation KEY] [description TEXT [shown]]", Thread},
});

} // namespace

} // namespace replay
