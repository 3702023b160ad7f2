#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/Text.h"

namespace replay {

namespace {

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
    user.Declare([&] {
        const KOVIDrwTextProperties_var text =
            KOVIDrwAnnotationFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreateText(position, string);
        user.Name(name, text);
        text->SetTextStyle(style);
    });
}

const bool added = AddVerbs({
    {"text NAME X Y TEXT [size S] [frame rectangle|square|circle]", Text},
});

} // namespace

} // namespace replay
