// The script reader: each line split into words, and every word taken as each kind that a verb can ask for.

#include "Script.h"

#include <cmath>
#include <cstdint>

namespace {

/// Takes the whole line in turns of that taker. Each turn takes one word at least, or fails at the end.
template <class Take>
void TakeAll(std::string_view line, Take take)
{
    for (replay::Words words(line); !words.AtEnd();) {
        try {
            take(words);
        } catch (const replay::Refusal&) {
        }
    }
}

void TakeAll(std::string_view line)
{
    TakeAll(line, [](replay::Words& words) {
        const std::string word = words.Word("word");
        // What is written back reads as the same word.
        if (replay::Words(replay::Quoted(word)).Word("word") != word)
            std::abort();
    });
    TakeAll(line, [](replay::Words& words) {
        if (!std::isfinite(words.Number("number")))
            std::abort();
    });
    TakeAll(line, [](replay::Words& words) { words.Integer("integer"); });
    TakeAll(line, [](replay::Words& words) { words.Points(1); });
    TakeAll(line, [](replay::Words& words) {
        words.Modifiers();
        words.Choice<int>("choice", {{"a", 1}, {"b", 2}});
    });
    try {
        replay::Words(line).End();
    } catch (const replay::Refusal&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty()) {
        const std::string_view line = script.substr(0, script.find('\n'));
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            TakeAll(line);
        } catch (const replay::Refusal&) {
        }
    }
    return 0;
}
