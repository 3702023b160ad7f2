/*
 * Runs a script of user gestures from the command line, prints the messages it raised, and writes
 * an SVG picture and a JSON report where asked for. Both texts are composed before either file is
 * written, so an error while playing or composing leaves existing files as they were. The exit
 * status is 0 on success or after a help request, 2 when the arguments or the script are refused,
 * and 1 for other standard exceptions.
 */
#include "Output.h"
#include "Report.h"
#include "Script.h"
#include "system/Log.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int failure = 1;
constexpr int badInput = 2;

std::string DescribeLanguage()
{
    std::string text = "A script has one of these on each line (see docs/scripts.md):\n";
    for (const std::string& usage : replay::Usages())
        text += "  " + usage + '\n';
    return text;
}

void Replay(const std::string& script, const std::string& svgFile, const std::string& reportFile)
{
    replay::User user;
    replay::PlayFile(user, script);
    for (const KOVShownMessage& message : KOVLog::Get().messages)
        std::cout << message.text << std::endl;

    std::vector<replay::Output> outputs;
    if (!svgFile.empty())
        outputs.push_back({svgFile, replay::Picture(user)});
    if (!reportFile.empty())
        outputs.push_back({reportFile, replay::Report(user)});
    replay::WriteOutputs(outputs);
}

} // namespace

int main(int argc, char** argv)
{
    std::string script, svgFile, reportFile;
    CLI::App app("Replays a user's gestures on Tarvelon's drafting commands.", "tarvelon-replay");
    app.add_option("SCRIPT", script, "What the user does, one gesture a line")->required()->type_name("FILE");
    app.add_option("--svg", svgFile, "Write the picture of the active sheet")->type_name("FILE");
    app.add_option("--report", reportFile, "Write the drawing, the undo list and the messages as JSON")
        ->type_name("FILE");
    app.footer(DescribeLanguage());
    // ParseError and Refusal both derive from std::exception, so their handlers must stand before
    // the general one.
    try {
        app.parse(argc, argv);
        Replay(script, svgFile, reportFile);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : badInput;
    } catch (const replay::Refusal& refusal) {
        std::cerr << refusal.what() << '\n';
        return badInput;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failure;
    }
}
