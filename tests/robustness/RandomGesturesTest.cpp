/*
 * Plays pseudo-random gestures at a drawing, for each command of the dictionary, and checks that
 * nothing breaks. For each seed, Run plays the drawing, starts the command and lets Monkey think
 * of up to 120 more lines from what is on the screen. After each line it looks for values that
 * aren't finite, panels that outlived their command and changes without an undo entry; at the end
 * it undoes and redoes the history and compares the reports. Do appends each line to the global
 * script before playing it, so that a failure or crash can print a script that includes the line
 * at fault.
 */
#include "dialog/User.h"
#include "drawing/Handles.h"
#include "support/DrawingTest.h"
#include "system/Dictionary.h"
#include "system/Environment.h"
#include "system/Log.h"

#include <fstream>
#include <numeric>
#include <random>
#include <sanitizer/common_interface_defs.h>
#include <sstream>

namespace {

/// All that was played in this run, which replays by itself.
std::string script;

// Takes no argument because the sanitizer calls it as a plain callback, so it reads the global
// script. The heading starts with #, a comment in the script language, so the whole output can be
// played.
void PrintScript()
{
    std::fprintf(stderr, "\n# This script reproduces the failure.\n%s", script.c_str());
}

// Goes down into lists and fields, so the nan in [1, [2, nan]] is found. Integers, texts and other
// values that are no double count as finite, as does an empty list.
bool IsFinite(const KOVDescribedValue& described)
{
    if (const auto* list = std::get_if<KOVDescribedValue::List>(&described.value))
        return std::all_of(list->begin(), list->end(), IsFinite);
    if (const auto* fields = std::get_if<KOVDescribedValue::Fields>(&described.value))
        return std::all_of(fields->begin(), fields->end(), [](const auto& field) { return IsFinite(field.second); });
    const double* number = std::get_if<double>(&described.value);
    return !number || std::isfinite(*number);
}

/// The failed checks that random gestures may well raise because a command is meant to check there, each beside the
/// behaviour that asks for it. Any other failed check is a fault.
struct ExpectedCheck
{
    const char* source;
    const char* kind;
    const char* text;
    const char* behaviour;
};

constexpr ExpectedCheck expectedChecks[] = {
    {"KOVVelQDim.m/src/KOVDrwDimModificationCmds.cpp", "ON POINTER ", "NULL handler",
     "The measuring mode, orientation, representation mode and partial length commands pass over each selected "
     "element that is no dimension, with a check."},
    {"KOVVelQDim.m/src/KOVDrwDimModificationCmds.cpp", "BOOL IS FALSE", "",
     "The partial length command checks that each selected dimension's partial length was inverted; a dimension "
     "that is no partial one has none."},
    {"KOVVelPicture.m/src/KOVDrwPictureEditCmd.cpp", "ON POINTER ", "NULL handler",
     "The picture edition, started by its name, has no picture: it checks for one and ends."},
    {"KOVVelActivateFixTogether.m/src/KOVDrwActivateFixTogether.cpp", "BOOL IS FALSE", "",
     "The switch of constraints and fix-together groups, started with nothing selected, checks for a selection and "
     "ends."},
    {"KOVVelDetailDitto.m/src/KOVDrwDittoManipulatorAgentHandles.cpp", "BOOL IS FALSE", "Element type not supported !!",
     "A drag of a ditto's corner turns or scales the dittos selected with it, and passes over each other selected "
     "element that has handles, with a check that it is no ditto."},
    {"KOVVelDetailDitto.m/src/KOVDrwDittoManipulatorAgent.cpp", "BOOL IS FALSE", "",
     "The same drag checks that it read the placement of each element that it turns or scales; one that is no ditto "
     "has none."},
    {"KOVVelImportFile.m/src/KOVImportCmd.cpp", "", "Unsupported format",
     "The import of a file of a kind that it does not read imports nothing, with a check."},
};

bool IsExpected(const std::string& check)
{
    return std::ranges::any_of(expectedChecks, [&](const ExpectedCheck& expected) {
        // The text ends at the colon after the source, so what follows it in the check is not
        // compared. The empty kind of the import entry matches behind any kind, as the text is
        // searched for anywhere in the check.
        const std::string raised =
            std::string(expected.kind) + ": " + expected.text + " [File: " + expected.source + ":";
        return check.find(raised) != std::string::npos;
    });
}

/// Thinks of the next line of a script, from what is on the screen.
class Monkey
{
public:
    Monkey(replay::User& user, std::string command, unsigned seed)
        : _user(user), _command(std::move(command)), _random(seed)
    {}

    std::string Start(const std::string& command)
    {
        // The command must be in the dictionary, and the argument has to suit it: a refused line
        // throws and fails the run.
        const KOVCommandEntry& entry = *KOVDictionary::FindCommand(command);
        if (entry.argumentKind == KOVArgumentKind::Mode)
            return "start " + command + " " + std::to_string(Below(5));
        return "start " + command + (entry.variants.empty() ? "" : " " + replay::Quoted(AnyOf(entry.variants)));
    }

    // The choices draw from one generator, so adding, dropping or moving a draw changes the script
    // that a seed gives.
    std::string Next()
    {
        if (!_user.RunningCommand() && OneIn(2))
            return OneIn(3) ? "drag " + Place() + " " + Place() : Start(_command);
        if (const std::string line = OneIn(2) ? InDialogs() : ""; !line.empty())
            return line;
        // The cases are weights out of 20: undo has 2, redo 1 and the default click 7. An empty
        // line from InDialogs also leads here.
        switch (Below(20)) {
        case 0:
        case 1:
            return "undo";
        case 2:
            return "redo";
        case 3:
            return OneIn(2) ? "escape" : Start(AnyOf(KOVDictionary::CommandNames()));
        case 4:
            return "double-click " + Place();
        case 5:
        case 6:
            return "drag " + Place() + " " + Place() + Keys();
        case 7:
            // The drawing that Run plays must have views named turned and front, or the line is
            // refused.
            return OneIn(2) ? "wait 100" : OneIn(2) ? "activate turned" : "activate front";
        case 8:
        case 9:
            return InMenu();
        case 10:
        case 11:
        case 12:
            return "move " + Place() + Keys();
        default:
            return "click " + Place() + Keys();
        }
    }

private:
    // Not the standard distributions, whose results differ between libraries.
    std::size_t Below(std::size_t bound) { return _random() % bound; }
    bool OneIn(std::size_t odds) { return Below(odds) == 0; }
    // Picks one of 1001 even steps, both ends included: step 500 between 20 and 400 gives 210.
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Below(1001)) / 1000; }
    template <class T>
    T AnyOf(const std::vector<T>& choices)
    {
        // The choices must not be empty, or Below would divide by zero; Start, Near, InMenu and
        // InDialogs test their lists first.
        return choices[Below(choices.size())];
    }

    std::string Keys() { return OneIn(8) ? " shift" : OneIn(8) ? " control" : ""; }

    std::string Place()
    {
        const KOVViewer::Layer layer = OneIn(5) ? KOVViewer::Layer::Overlay : KOVViewer::Layer::Model;
        const KOVMathPoint2D anywhere{Between(20, 400), Between(10, 220)};
        const KOVMathPoint2D place =
            OneIn(3) ? anywhere : Near(_user.Editor().GetViewer().GetLayer(layer), {}, anywhere);
        return KOVText::BuildTrimmed(place.x, 3) + " " + KOVText::BuildTrimmed(place.y, 3);
    }

    /// The place nearest to the target on some primitive below the bag.
    KOVMathPoint2D Near(const KOV2DBagRep& bag, KOVMathTransformation2D toSheet, KOVMathPoint2D target)
    {
        // Goes down through one random child at a time until it reaches a primitive. Children with
        // an empty bounding element are dropped first, so the walk doesn't end on one of them.
        std::vector<KOVHandle<KOVRep>> children = bag.GetChildren();
        std::erase_if(children, [](const KOVHandle<KOVRep>& child) { return child->GetBoundingElement().IsEmpty(); });
        if (children.empty())
            return target;
        // The bag's own matrix stands on the right, so it is applied first and those of the bags
        // around it afterwards.
        toSheet = toSheet * bag.GetMatrix();
        const KOVHandle<KOVRep> child = AnyOf(children);
        if (const KOV2DBagRep* inner = child->AsBag())
            return Near(*inner, toSheet, target);
        const std::optional<KOVRepHit> hit = child->Locate(target, toSheet);
        // A primitive that gives no hit, or one farther than 1e6 from the origin, leaves the
        // target as it was.
        return hit && hit->point.IsNear({}, 1e6) ? hit->point : target;
    }

    std::string InMenu()
    {
        const std::vector<KOVString> items = KOVDlgUser::ListMenuItems();
        return items.empty() ? "move " + Place() : "menu " + replay::Quoted(AnyOf(items));
    }

    // Collects a line for each control, field or option that can be used now and picks one evenly,
    // unless an open file box takes the turn. An empty result sends Next on to its other gestures.
    std::string InDialogs()
    {
        if (KOVDlgUser::IsFileBoxOpen() && OneIn(2))
            return "file " + replay::Quoted(AnyFile());
        std::vector<std::string> lines;
        for (const KOVString& control : KOVDlgUser::ListPressable())
            lines.push_back("press " + replay::Quoted(control));
        for (const auto& [verb, entries] :
             {std::pair("enter ", KOVDlgUser::ListEnterable()), std::pair("option ", KOVDlgUser::ListOptions())}) {
            for (const KOVDlgUser::Entries& entry : entries) {
                if (!entry.values.empty())
                    lines.push_back(verb + replay::Quoted(entry.name) + " " + replay::Quoted(AnyOf(entry.values)));
            }
        }
        // A few options beside a command must not crowd out the picks.
        return lines.empty() || (KOVDlgUser::GetWindows().empty() && OneIn(2)) ? "" : AnyOf(lines);
    }

    std::string AnyFile()
    {
        std::vector<std::string> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(ProjectPath("examples"))) {
            if (file.is_regular_file())
                files.push_back(file.path());
        }
        // Directory iteration has no fixed order; once sorted, the same draw picks the same file.
        std::sort(files.begin(), files.end());
        return AnyOf(files);
    }

    // Must outlive the monkey: Run drops the monkey before Restart replaces the user.
    replay::User& _user;
    std::string _command;
    std::mt19937 _random;
};

class RandomGestures : public DrawingTest, public testing::WithParamInterface<std::string>
{
protected:
    void Do(const std::string& lines)
    {
        script += lines + '\n';
        Play(lines);
    }

    void Run(unsigned seed)
    {
        constexpr int gestures = 120;

        std::ifstream drawing(ProjectPath("tests/robustness/drawing.replay"));
        // Its pictures are named from its own folder.
        user->folder = ProjectPath("tests/robustness").string();
        // Each seed starts with an empty script, so what is printed covers the failing run alone.
        script.clear();
        Do({std::istreambuf_iterator<char>(drawing), {}});
        const std::string first = replay::ReportDrawing();

        Monkey monkey(*user, GetParam(), seed);
        Do(monkey.Start(GetParam()));
        // Whenever nothing runs and no panel is open, what changed since the last such moment has an undo entry, and
        // so is never undone with an earlier one.
        std::vector<std::string> idleTitles = UndoTitles();
        std::string idleDrawing = DrawingBesideSelection();
        for (int gesture = 0; gesture < gestures && !HasFailure(); ++gesture) {
            const std::string line = monkey.Next();
            ASSERT_NO_THROW(Do(line));
            ExpectFiniteCoordinates();
            if (!user->RunningCommand()) {
                EXPECT_THAT(PanelsOfCommands(), testing::IsEmpty()) << "outlived its command, up to: " << line;
            }
            // While a command runs or a panel is open, the idle state is kept, so the next
            // comparison covers all that happened in between.
            if (user->RunningCommand() || !KOVDlgUser::GetWindows().empty())
                continue;
            std::string drawing = DrawingBesideSelection();
            // Equal titles with a different drawing mean a change that no entry covers. New titles
            // are accepted, and the present drawing becomes the one to compare with next.
            if (UndoTitles() == idleTitles) {
                EXPECT_EQ(drawing, idleDrawing) << "changed with no undo entry, up to: " << line;
            }
            idleTitles = UndoTitles();
            idleDrawing = std::move(drawing);
        }
        // The separators on both sides keep a word such as "info" in a text from matching.
        EXPECT_THAT(replay::Picture(*user), testing::Not(testing::ContainsRegex("[ \",(-](nan|inf)[ \",)]")));

        // Which sheet is shown is no part of the history: the drawing is compared as its last view shows it.
        Do("escape\n activate block");
        const std::string last = replay::ReportDrawing();
        int entries = 0;
        // The bound, at most 121 undos, ends the loop even if the journal never runs empty.
        for (; user->Editor().GetJournal().CanUndo() && entries <= gestures; ++entries)
            Do("undo");
        Do("activate block");
        EXPECT_EQ(replay::ReportDrawing(), first);
        // Redoes as many steps as were undone, not all that can be redone: the gestures may have
        // left undone steps of their own, which are not part of the last report.
        while (entries-- > 0)
            Do("redo");
        Do("activate block");
        EXPECT_EQ(replay::ReportDrawing(), last);
        // Taking the checks empties the log, so the expected ones don't fail TearDown later.
        for (const std::string& check : TakeFailedChecks())
            EXPECT_TRUE(IsExpected(check)) << check;
    }

    /// The report, but for which elements are selected and which sheet is shown, which are no part of the history.
    static std::string DrawingBesideSelection()
    {
        std::istringstream report(replay::ReportDrawing());
        std::string kept;
        for (std::string line; std::getline(report, line);) {
            // Works by whole lines, so whatever shares a line with one of these keys is dropped as
            // well.
            if (line.find("\"selected\":") == std::string::npos && line.find("\"current\":") == std::string::npos)
                kept += line + '\n';
        }
        return kept;
    }

    /// The names of the panels shown but those of the selection's handles, which live as long as the handles do.
    static std::vector<std::string> PanelsOfCommands()
    {
        std::vector<std::string> names;
        for (const KOVDlgWindow* window : KOVDlgUser::GetWindows()) {
            if (!KOVSysDynamicCast<KOVManipulatorAgent>(window->GetFather()))
                names.push_back(window->GetName());
        }
        return names;
    }

    void ExpectFiniteCoordinates()
    {
        for (const Item& item : All()) {
            for (const auto& [name, value] : item.description.fields)
                EXPECT_TRUE(IsFinite(value)) << name << " of a " << item.description.kind;
        }
    }
};

} // namespace

/// TARVELON_SEEDS=200 makes a longer search.
TEST_P(RandomGestures, BreakNothingAndCanAllBeUndoneAndRedone)
{
    const char* wanted = KOVGetEnv("TARVELON_SEEDS");
    // An unset variable or a text that is no integer gives 3 seeds; 0 or less plays nothing.
    const int seeds = KOVText::ConvertToInt(wanted ? wanted : "").value_or(3);
    const std::string& command = GetParam();
    // A sanitizer error ends the process before the last lines of this test, so the script has to
    // be printed from the callback.
    __sanitizer_set_death_callback(PrintScript);
    for (int seed = 0; seed < seeds && !HasFailure(); ++seed) {
        // Commands start from different seeds as far as their characters add up differently: a sum
        // of 2000 gives 2000000, 2000001 and so on.
        Run(std::accumulate(command.begin(), command.end(), 0u) * 1000 + seed);
        Restart();
    }
    // The script is still that of the failing seed, as the loop has stopped and Restart doesn't
    // clear it.
    if (HasFailure())
        PrintScript();
}

INSTANTIATE_TEST_SUITE_P(Every, RandomGestures, testing::ValuesIn(KOVDictionary::CommandNames()),
                         [](const auto& command) { return command.param; });
