/*
 * Times two edits, a key typed into an open panel and a text tied to another, in drawings of two
 * sizes, to show how their cost grows with the drawing. Each benchmark fills the drawing and
 * brings it to its starting state before the timed loop, which then repeats the edit on that same
 * drawing. The result is read back after the loop, outside the measured time, and a wrong one is
 * reported as an error.
 */
#include "Field.h"
#include "Script.h"
#include "dialog/Controls.h"
#include "dialog/User.h"
#include "drawing/Annotation.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/Text.h"
#include "frame/Editor.h"
#include "frame/Selection.h"

#include <benchmark/benchmark.h>

namespace {

/// Below the field of curves, rows of texts: one for every ten curves.
void AddTexts(replay::User& user, int count)
{
    constexpr int perRow = 200;
    user.Declare([&] {
        const KOVIDrwAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        // The integer division comes first, so the row steps only after 200 texts: index 450 goes
        // to x = 50 * 30 = 1500 and y = -100 - 2 * 10 = -120.
        for (int index = 0; index < count; ++index)
            factory->CreateText({index % perRow * 30.0, -100.0 - index / perRow * 10.0}, "Note");
    });
}

void FillDrawing(replay::User& user, benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    Field::Fill(user, curves);
    AddTexts(user, curves / 10);
}

/// The maximum value of the selected roughness symbol, or nothing.
std::optional<KOVUnicodeString> SelectedMaximum(const replay::User& user)
{
    for (const KOVCSO::Path& path : user.Editor().GetCSO()->GetElements()) {
        KOVBaseUnknown_var range;
        if (const KOVIDftRough_var roughness = path->FindElement<KOVIDftRough>();
            roughness && Succeeded(roughness->GetTextRange(DftRoughnessText::Max, range))) {
            if (const KOVIDftTextRangeEditor_var text = range)
                return text->GetText();
        }
    }
    return std::nullopt;
}

/// One key in the roughness panel, which the symbol takes and shows at once.
void KeyInRoughnessPanel(benchmark::State& state)
{
    replay::User user;
    FillDrawing(user, state);
    replay::Play(user, "start KOVDftRoughCmd\n click -40 -40\n enter editorRough_Max 3.2", "benchmark");

    bool erase = false;
    for (auto _ : state) {
        // The digit and the backspace take turns, so the entry does not grow with the number of
        // iterations.
        KOVDlgUser::Type("editorRough_Max", erase ? "\b" : "5");
        erase = !erase;
    }
    const auto* editor = KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("editorRough_Max"));
    // An empty optional differs from any text, so a selection without a roughness symbol fails
    // here too.
    if (!editor || SelectedMaximum(user) != editor->GetText())
        state.SkipWithError("the symbol did not take the keys");
}

/// Ties a text to another one, again and again.
void LinkOneAnnotation(benchmark::State& state)
{
    replay::User user;
    FillDrawing(user, state);
    replay::Play(user,
                 "set DraftingOptions DrwTextOnAttachmentPtsOnly 0\n text alpha -60 -40 Alpha\n"
                 " text beta -60 -60 Beta",
                 "benchmark");
    for (auto _ : state)
        replay::Play(user, "select alpha\n start KOVDrwAssocCreateCmd\n click -58 -62", "benchmark");
    const KOVIDrwAnnotation_var alpha = user.Find("alpha");
    if (user.RunningCommand() || !alpha || !alpha->GetPositionLink())
        state.SkipWithError("the text was not linked");
}

BENCHMARK(KeyInRoughnessPanel)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinkOneAnnotation)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
