/*
 * Verbs that write texts, callouts and older annotations into the active view, and that declare
 * products and the bill of material for the drawing. Each function takes its words first and
 * touches the drawing afterwards, so a missing or wrong word is refused before anything is made.
 * What goes into the view is made within User::Declare and gets its script name there; products
 * and the bill of material go straight to the drawing and can't be found by User::Find.
 */
#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/Callout.h"
#include "drawing/Migration.h"
#include "drawing/Products.h"
#include "drawing/Text.h"

namespace replay {

namespace {

// The options have a fixed order, size before frame. In `frame circle size 5` the word size is not
// taken here, nor by Text, and so is refused as one word too many.
KOVDrwTextStyle TextStyle(Words& words)
{
    KOVDrwTextStyle style;
    if (words.Take("size"))
        style.fontSize = words.Positive("the size");
    if (words.Take("frame")) {
        style.frame = words.Choice<KOVDrwFrameType>("frame", {{"rectangle", KOVDrwFrameType::Rectangle},
                                                              {"square", KOVDrwFrameType::Square},
                                                              {"circle", KOVDrwFrameType::Circle}});
    }
    return style;
}

void Text(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D position = words.Point();
    const std::string string = words.Word("TEXT");
    const KOVDrwTextStyle style = TextStyle(words);
    // Looked up before the text is made, so an unknown element leaves the drawing alone. An empty
    // handle means that the text follows nothing.
    const KOVBaseUnknown_var followed = words.Take("on") ? user.Find(words.Word("ELEMENT")) : KOVBaseUnknown_var();
    user.Declare([&] {
        const KOVIDrwTextProperties_var text =
            KOVIDrwAnnotationFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreateText(position, string);
        user.Name(name, text);
        text->SetTextStyle(style);
        if (followed && Failed(KOVDrwAnnotationServices::CreateAssociativePosition(
                            text, followed, true, KOVAssPositioningBehavior::OnElement, KOVAssProjectingMode::Nearest)))
            throw Refusal("the text can't follow that element; expected an element of its view");
    });
}

void Callout(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D position = words.Point();
    const std::string title = words.Word("TEXT");
    const std::string text = words.Word("TEXT");
    user.Declare([&] {
        const KOVIAnnCallout_var callout = KOVIDrwAnnotationFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())
                                               ->CreateCallout(position, title, text);
        // Checked before Name, which would refuse the empty handle too, but with a message about
        // the size of a shape.
        if (!callout)
            throw Refusal("the active view takes no callout; expected an unlocked view");
        user.Name(name, callout);
    });
}

void Older(User& user, Words& words)
{
    // The library lists the kinds, so a new one there needs no change here except in the usage.
    // Each is paired with itself because Choice returns the second of the pair.
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const KOVString& kind : KOVDrwOlderAnnotations::Kinds())
        kinds.emplace_back(kind, kind);
    const std::string kind = words.Choice("kind", kinds);
    const std::string name = words.Word("NAME");
    const KOVMathPoint2D position = words.Point();
    const std::string text = words.AtEnd() ? std::string() : words.Word("TEXT");
    user.Declare([&] {
        const KOVISpecObject_var annotation =
            KOVDrwOlderAnnotations::Create(kind, KOVDftEditorToolbox::GetActiveWorkingView(), position, text);
        if (!annotation)
            throw Refusal("the active view takes no annotation; expected an unlocked view");
        user.Name(name, annotation);
    });
}

void Product(User&, Words& words)
{
    const std::string name = words.Word("NAME");
    const auto optional = [&](const char* keyword, const char* what) {
        return words.Take(keyword) ? words.Word(what) : std::string();
    };
    // The braces call optional() from left to right, so the keywords count only in this order. In
    // `product P part X in Y` the word in is left over and refused. A keyword that is absent gives
    // an empty string.
    const KOVDrwGeneration::ProductDeclaration declaration{optional("in", "PARENT"), optional("part", "PART"),
                                                           optional("instance", "INSTANCE"), optional("number", "N")};
    if (!KOVDrwGeneration::DeclareProduct(KOVDftEditorToolbox::GetActiveWorkingForm(), name, declaration))
        throw Refusal("the product has no name, or would lie in itself; expected a name, and a parent outside it");
}

void BillOfMaterial(User&, Words& words)
{
    const auto mode = words.Choice<KOVIAnnBOM::Mode>(
        "mode", {{"first-level", KOVIAnnBOM::Mode::FirstLevel}, {"recursive", KOVIAnnBOM::Mode::Recursive}});
    std::vector<std::pair<std::string, std::string>> numbers;
    // Words go in pairs, the part first. A part without its number is refused as "N is missing";
    // no pairs at all give an empty list.
    while (!words.AtEnd())
        numbers.push_back({words.Word("PART"), words.Word("N")});
    KOVDrwGeneration::DeclareBOM(KOVDftEditorToolbox::GetActiveWorkingForm(), mode, numbers);
}

// The constant exists for its initialiser, which enters the verbs in the table. A script uses the
// first word of the usage, not the function's name: `old` runs Older, and `bom` runs
// BillOfMaterial.
const bool added = AddVerbs({
    {"text NAME X Y TEXT [size S] [frame rectangle|square|circle] [on ELEMENT]", Text},
    {"callout NAME X Y TEXT TEXT", Callout},
    {"old balloon|datum-target|roughness NAME X Y [TEXT]", Older},
    {"product NAME [in PARENT] [part PART] [instance INSTANCE] [number N]", Product},
    {"bom first-level|recursive PART N ...", BillOfMaterial},
});

} // namespace

} // namespace replay
