/*
 * Verbs that make an area fill from a contour and choose a pattern in the editor. Fill sets up the
 * drawing within User::Declare, outside the undo history, whereas Pattern acts on the editor as
 * its user would and suspends nothing.
 */
#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/AreaFill.h"
#include "drawing/PropertyToolbar.h"

namespace replay {

namespace {

std::uint8_t Intensity(Words& words, const std::string& what)
{
    const int value = words.Integer(what);
    // Must come before the cast, which would turn 256 into 0 without a word.
    if (value < 0 || value > 255)
        throw Refusal(what + " is out of range; expected 0 to 255");
    return static_cast<std::uint8_t>(value);
}

void Pattern(User& user, Words& words)
{
    using enum KOVDrwPatternKind;
    // The optional lets `none` be a valid choice, passed on as an empty value.
    const auto kind = words.Choice<std::optional<KOVDrwPatternKind>>("pattern", {{"hatching", Hatching},
                                                                                 {"dotting", Dotting},
                                                                                 {"colouring", Coloring},
                                                                                 {"motif", Motif},
                                                                                 {"none", std::nullopt}});
    KOVDrwPatternProperties properties;
    // The options may come in any order, and a repeated one replaces the earlier value. The first
    // other word ends the loop and is left to be refused.
    for (;;) {
        if (words.Take("angle"))
            properties.angle = words.Angle("the angle");
        else if (words.Take("pitch"))
            properties.pitch = words.Positive("the pitch");
        else if (words.Take("colour"))
            properties.color = {Intensity(words, "RED"), Intensity(words, "GREEN"), Intensity(words, "BLUE")};
        else
            break;
    }
    KOVIDrwPropTBManager_var(&user.Editor())->ChoosePattern(kind, properties);
}

void Fill(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    // `0 0 10 0 10 10` is the smallest contour, a triangle.
    const std::vector<KOVMathPoint2D> contour = words.Points(3);
    user.Declare([&] {
        const KOVIDrwFactory_var patterns = KOVDftEditorToolbox::GetActiveWorkingForm();
        const KOVIDrwAnnotationFactory_var view = KOVDftEditorToolbox::GetActiveWorkingView();
        user.Name(name, view->CreateAreaFill(contour, patterns->CreatePattern(KOVDrwPatternKind::Hatching)));
    });
}

const bool added = AddVerbs({
    {"fill NAME X1 Y1 X2 Y2 X3 Y3 ...", Fill},
    {"pattern KIND [angle A] [pitch P] [colour RED GREEN BLUE]", Pattern},
});

} // namespace

} // namespace replay
