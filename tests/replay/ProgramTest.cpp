/*
 * Runs the built program through the shell and checks what its user would see: exit status,
 * standard output, error text and written files. Run writes the script into the fixture's
 * temporary folder, starts the program there and sends its two streams to the files out and err,
 * which Read can then return. The tests expect status 0 for a played script or the help, 1 for an
 * output that can't be written, and 2 for a script that is missing or has a bad line.
 */
#include "support/Paths.h"
#include "system/Environment.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/wait.h>

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

/// Runs tarvelon-replay itself, which has to load the library, in a folder of its own.
class Program : public Test
{
protected:
    Program() { fs::create_directories(_folder); }
    // The tests of one process share the folder's name, so leftovers would reach the next test and
    // spoil its file count.
    ~Program() override { fs::remove_all(_folder); }

    /// The environment, such as "NAME=1 ", stands in front of the program.
    int Run(const std::string& script, const std::string& arguments, const std::string& environment = "")
    {
        // The script is written even when the arguments name another one or none, so it counts
        // among the folder's files.
        Write("s.replay", script);
        const std::string program = KOVHostFolder() + "/../bin/tarvelon-replay";
        // The variables hold for this one command. std::system returns a wait status, from which
        // WEXITSTATUS takes the exit code; if cd fails, the program isn't started.
        return WEXITSTATUS(std::system(
            ("cd '" + _folder.string() + "' && " + environment + "'" + program + "' " + arguments + " >out 2>err")
                .c_str()));
    }
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the program starts.
    void Write(const std::string& name, const std::string& content) { std::ofstream(_folder / name) << content; }
    std::string Read(const std::string& name)
    {
        // A file that can't be opened reads as an empty string.
        std::ifstream file(_folder / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::ptrdiff_t FileCount() { return std::distance(fs::directory_iterator(_folder), {}); }

private:
    fs::path _folder = fs::temp_directory_path() / ("tarvelon-replay-" + std::to_string(getpid()));
};

std::string Compact(std::string json)
{
    // Blanks inside strings go too, so "big #1" becomes "big#1"; the expected text has to pass
    // through here as well.
    std::erase_if(json, [](char character) { return character == ' ' || character == '\n'; });
    return json;
}

} // namespace

TEST_F(Program, WritesTheReportAndThePicture)
{
    // The lines also try the reader: a CR LF ending, a # that starts a comment, a # within quotes
    // that doesn't, and a last line without a newline.
    const std::string script = "view front 100 50 scale 2 type front # a comment\r\n"
                               "circle \"big #1\" 0.1 0.2 5\n"
                               "select \"big #1\"\n"
                               "start KOVCenterLineCmd\n"
                               "start KOVVCreate";
    ASSERT_EQ(Run(script, "s.replay --report r.json --svg p.svg"), 0) << Read("err");

    // The center line passes the circle by 1.5 at each end: 0.1 + 5 + 1.5 = 6.6 and 0.2 - 5 - 1.5
    // = -6.3.
    EXPECT_EQ(Compact(Read("r.json")),
              Compact(R"({"sheets": [{"name": "Sheet.1", "detail": false, "current": true, "views": [
        {"name": "front", "type": 1, "x": 100, "y": 50, "scale": 2, "angle": 0,
         "plane": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "elements": [
          {"kind": "circle", "name": "big #1", "centre": [0.1, 0.2], "radius": 5, "selected": true},
          {"kind": "centerLine", "centre": [0.1, 0.2], "ends": [[6.6, 0.2], [0.1, 6.7], [-6.4, 0.2], [0.1, -6.3]],
           "extensions": [1.5, 1.5, 1.5, 1.5], "selected": false}]}]}],
        "command": "KOVVCreate", "undo": ["Create center line"], "messages": [], "failedChecks": []})"));
    EXPECT_THAT(Read("p.svg"), AllOf(HasSubstr("<svg"), HasSubstr("stroke-dasharray")));
}

TEST_F(Program, ABadLineGivesOneClearLineAndTouchesNoOutput)
{
    // The last case needs its s suffix: without it the string would end at its first byte, a NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"frobnicate 1", "unknown verb \"frobnicate\"; expected one of: activate, "},
        {"start KOVNothing", "unknown command \"KOVNothing\"; expected one of: KOV"},
        {"start KOVSheetCreate detail", "expected an integer"},
        {"start KOVCenterLineCmd 3", "takes no argument"},
        {"select q", "unknown name \"q\"; expected one of: p"},
        {"activate p", "unknown view \"p\""},
        {"point p 1 1", "taken"},
        {"view \"Main View\" 1 1", "taken"},
        {"line l 0 0 5", "Y is missing; expected: line NAME X1 Y1 X2 Y2"},
        {"line l 5 5 5 5", "expected a shape of some size"},
        {"click 1 two", "\"two\" is not a finite number"},
        {"move nan 1e999", "\"nan\" is not a finite number"},
        {"click 1 2 alt", "\"alt\" is one word too many"},
        {"circle c 0 0 0", "the radius must be greater than 0"},
        {"graphic p line-type 0", "the line type is out of range; expected 1 to 7"},
        {"graphic p line-type 2147483647", "the line type is out of range"},
        {"view v 0 0 scale -1", "the scale must be greater than 0"},
        {"select \"p", "not closed"},
        {"select \"a\\qb\"", "the unknown escape \\q; expected \\\" for \", \\\\ for \\ or \\n for a new line"},
        {"select \"a\\\xC3\xA9\"", "the unknown escape \\\xC3\xA9;"},
        {"wait 9223372036854775807", "\"9223372036854775807\" is out of range; expected an integer from -2147483648 to "
                                     "2147483647"},
        {"wait 2.5", "\"2.5\" is not an integer"},
        {"\0\xFF\x01junk"s, "this is not text"},
    };
    for (const auto& [line, complaint] : cases) {
        Write("r.json", "before");
        // The bad line is the third, as the blank one before it counts. The point p gives the name
        // cases something to list or to clash with.
        EXPECT_EQ(Run("point p 0 0\n\n" + line + "\nescape\n", "s.replay --report r.json"), 2) << line;
        const std::string error = Read("err");
        EXPECT_THAT(error, AllOf(StartsWith("s.replay:3: "), HasSubstr(complaint)));
        // The first newline is also the last character, so the complaint is a single line.
        EXPECT_EQ(error.find('\n'), error.size() - 1);
        EXPECT_EQ(Read("r.json"), "before");
    }
}

TEST_F(Program, OneUnwritableOutputLeavesTheOtherAsItWas)
{
    Write("p.svg", "before");
    EXPECT_EQ(Run("", "s.replay --svg p.svg --report nowhere/r.json"), 1);
    EXPECT_EQ(Read("err"), "nowhere/r.json: can't be written: No such file or directory\n");
    EXPECT_EQ(Read("p.svg"), "before");
    // The four are s.replay, p.svg, out and err: neither r.json nor a half-written file is left
    // behind.
    EXPECT_EQ(FileCount(), 4);

    EXPECT_EQ(Run("", "missing.replay"), 2);
    EXPECT_EQ(Run("", "--help"), 0);
    EXPECT_THAT(Read("out"), HasSubstr("drag X1 Y1 X2 Y2"));
}

TEST_F(Program, UnderBothReplayVariablesEachTooltipIsAlsoWrittenIntoTheDrawingOnce)
{
    // The pointer comes to the dimension twice and leaves it in between, yet at most one text is
    // expected in the drawing.
    const std::string script = "set DraftingOptions MoveValueMod 1\n"
                               "line base 0 0 100 0\n"
                               "dimension d length base at 50 20\n"
                               "select d\n"
                               "move 300 200\n move 50 25\n move 300 200\n move 50 25\n";
    const std::pair<const char*, size_t> cases[] = {
        {"PVN_QLT_IN=1 KOVShortHelpQLTReplay=1 ", 1}, {"PVN_QLT_IN=1 ", 0}, {"KOVShortHelpQLTReplay=1 ", 0}};
    for (const auto& [environment, texts] : cases) {
        SCOPED_TRACE(environment);
        ASSERT_EQ(Run(script, "s.replay --report r.json", environment), 0) << Read("err");
        const std::string report = Read("r.json");
        EXPECT_THAT(report, HasSubstr(R"("shortHelp": "Move the value")"));
        size_t count = 0;
        for (size_t at = report.find(R"("text": "Move the value")"); at != std::string::npos;
             at = report.find(R"("text": "Move the value")", at + 1))
            ++count;
        EXPECT_EQ(count, texts);
    }
}
