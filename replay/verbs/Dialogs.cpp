/*
 * Turns script lines into a user's actions on dialogs: each verb reads its words, calls KOVDlgUser
 * and passes a reported refusal to Insist, which throws it. The initialiser of `added` registers
 * the verbs, so nothing has to call the handlers by name.
 */
#include "Script.h"

#include "dialog/User.h"

namespace replay {

namespace {

void Insist(const KOVRefusal& refusal)
{
    if (refusal)
        throw Refusal(*refusal);
}

/// So that a line with a word too many does nothing.
std::string LastWord(Words& words, const std::string& what)
{
    const std::string word = words.Word(what);
    words.End();
    return word;
}

void Menu(User&, Words& words)
{
    const std::string item = words.Word("ITEM");
    if (words.Take("on"))
        return Insist(KOVDlgUser::ChooseControlMenuItem(LastWord(words, "CONTROL"), item));
    words.End();
    Insist(KOVDlgUser::ChooseMenuItem(item));
}

void Option(User&, Words& words)
{
    const std::string bar = words.Word("BAR");
    // BAR is read in a statement of its own because C++ does not fix the order in which arguments
    // are evaluated.
    Insist(KOVDlgUser::ChooseOption(bar, LastWord(words, "ITEM")));
}

void Enter(User&, Words& words)
{
    const std::string control = words.Word("CONTROL");
    Insist(KOVDlgUser::Enter(control, LastWord(words, "VALUE")));
}

void Press(User&, Words& words)
{
    Insist(KOVDlgUser::Press(LastWord(words, "CONTROL")));
}

void File(User& user, Words& words)
{
    const std::string path = LastWord(words, "PATH");
    // A relative path is joined to the user's folder: `out/a.txt` with the folder `/work` becomes
    // `/work/out/a.txt`.
    Insist(KOVDlgUser::AnswerFileBox(path.starts_with('/') ? path : user.folder + '/' + path));
}

void Answer(User&, Words& words)
{
    KOVDlgUser::PrepareAnswer(words.Choice<bool>("answer", {{"yes", true}, {"no", false}}));
}

const bool added = AddVerbs({
    {"menu ITEM [on CONTROL]", Menu},
    {"option BAR ITEM", Option},
    {"enter CONTROL VALUE", Enter},
    {"press CONTROL", Press},
    {"file PATH", File},
    {"answer yes|no", Answer},
});

} // namespace

} // namespace replay
