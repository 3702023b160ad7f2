/*
 * Plays a script against a User, line by line. Play cuts the text at newlines, and PlayLine splits
 * each line into Words, looks the first one up in the verb table and calls that verb's function,
 * which takes the remaining words in turn. The table is filled through AddVerbs by the
 * initialisers of constants, before any script plays. Errors travel upwards as Refusals: a Misuse
 * thrown by a taker gains the verb's usage in PlayLine, and Play puts the script's name and line
 * number in front. Play takes nothing back, so the lines before a bad one keep their effect.
 */
#include "Script.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace replay {

namespace {

/// Far beyond any drawing, and far below where products of coordinates overflow.
constexpr double largestNumber = 1e12;
// Play cuts at the newline alone, so a script with Windows line ends leaves a \r at the end of
// each line; counting it as a blank makes it vanish.
constexpr std::string_view blanks = " \t\r";

/// A word that is missing or wrong, which the verb's usage explains best.
class Misuse : public Refusal
{
public:
    using Refusal::Refusal;
};

std::map<std::string, Verb>& Verbs()
{
    // Made on the first call, so AddVerbs can run from the initialisers of other source files,
    // whatever order those come in.
    static std::map<std::string, Verb> verbs;
    return verbs;
}

bool IsText(std::string_view line)
{
    // The parameter is an unsigned char because a signed one would make each byte from 0x80 up
    // negative, and so below ' ': accented letters would be refused as control characters.
    return KOVText::IsValid(line) && std::none_of(line.begin(), line.end(), [](unsigned char character) {
               return character < ' ' && blanks.find(static_cast<char>(character)) == blanks.npos;
           });
}

/// Of the UTF-8 character that starts with that byte.
std::size_t CharacterLength(char first)
{
    // Relies on valid UTF-8, which the constructor of Words has checked: 0xC3 starts two bytes,
    // 0xE2 three and 0xF0 four.
    const auto byte = static_cast<unsigned char>(first);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

/// Digits, perhaps signed: an integer, whatever its size.
bool IsWhole(std::string_view word)
{
    // Only one sign is dropped, so "+-5" is not whole, and neither is a sign alone.
    if (word.starts_with('-') || word.starts_with('+'))
        word.remove_prefix(1);
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects the opening quote at the front of the line, and leaves the line starting just after the
// closing one. What follows needs no blank: "a"b gives the two words a and b.
std::string TakeQuoted(std::string_view& line)
{
    std::string word;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        if (line[i] != '\\') {
            word += line[i];
        } else if (++i == line.size()) {
            // The backslash was the last character, so the quotation can't be closed any more.
            break;
        } else if (line[i] == 'n') {
            word += '\n';
        } else if (line[i] == '"' || line[i] == '\\') {
            word += line[i];
        } else {
            // A backslash taken as it stands would change meaning the day that its escape exists.
            throw Refusal("a quotation holds the unknown escape \\" +
                          std::string(line.substr(i, CharacterLength(line[i]))) +
                          "; expected \\\" for \", \\\\ for \\ or \\n for a new line");
        }
    }
    throw Refusal("a quotation is not closed; expected a second \"");
}

void PlayLine(User& user, std::string_view line)
{
    Words words(line);
    if (words.AtEnd())
        return;
    const std::string name = words.Word("verb");
    const auto verb = Verbs().find(name);
    if (verb == Verbs().end()) {
        std::vector<std::string> known;
        for (const auto& entry : Verbs())
            known.push_back(entry.first);
        throw Unknown("verb", name, known);
    }
    // Done before the verb runs, so the names are forgotten even when the verb throws halfway.
    if (name != "view")
        user.ForgetViewNames();
    try {
        verb->second.run(user, words);
        words.End();
    } catch (const Misuse& misuse) {
        // Only a Misuse gains the usage; other refusals pass as they are. The line `text T 1` ends
        // in "Y is missing; expected: text NAME X Y TEXT" and so on.
        throw Refusal(misuse.what() + ("; expected: " + verb->second.usage));
    }
}

std::string OnOneLine(std::string text)
{
    // A message may quote a word of the script, and a word can hold a new line through the escape
    // \n.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

Words::Words(std::string_view line)
{
    if (!IsText(line))
        throw Refusal("this is not text; expected a line in UTF-8");
    for (;;) {
        // The search answers npos when only blanks are left, and removing more than the line holds
        // is undefined; hence the minimum.
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() == '"') {
            _words.push_back(TakeQuoted(line));
        } else {
            // A # also ends a word, while a quote inside one is an ordinary character: a"b stays
            // one word. The first character is neither a blank nor #, so at least one is taken and
            // the loop moves on.
            _words.emplace_back(line.substr(0, line.find_first_of(" \t\r#")));
            line.remove_prefix(_words.back().size());
        }
    }
}

bool Words::Take(std::string_view keyword)
{
    const bool found = !AtEnd() && _words[_next] == keyword;
    // Adds 1 when the keyword was there and 0 otherwise, so a caller can try one keyword after
    // another on the same word.
    _next += found;
    return found;
}

bool Words::NextIsNumber() const
{
    return !AtEnd() && KOVText::ConvertToNum(_words[_next]);
}

std::string Words::Word(const std::string& what)
{
    if (AtEnd())
        throw Misuse(what + " is missing");
    return _words[_next++];
}

double Words::Number(const std::string& what)
{
    const std::string word = Word(what);
    const std::optional<double> number = KOVText::ConvertToNum(word);
    if (!number || std::abs(*number) > largestNumber)
        throw Misuse(what + " \"" + word + "\" is not a finite number within 1e12");
    return *number;
}

double Words::Positive(const std::string& what)
{
    const double number = Number(what);
    if (number <= 0)
        throw Misuse(what + " must be greater than 0");
    return number;
}

int Words::Integer(const std::string& what)
{
    const std::string word = Word(what);
    const std::optional<int> number = KOVText::ConvertToInt(word);
    // Tells a number too large from no number at all: 99999999999 is out of range, 1.5 is not an
    // integer.
    if (!number && IsWhole(word))
        throw Misuse(what + " \"" + word + "\" is out of range; expected an integer from " +
                     std::to_string(std::numeric_limits<int>::min()) + " to " +
                     std::to_string(std::numeric_limits<int>::max()));
    if (!number)
        throw Misuse(what + " \"" + word + "\" is not an integer");
    return *number;
}

KOVMathPoint2D Words::Point()
{
    // Braces evaluate from left to right, so X is taken before Y; the arguments of a call in
    // parentheses would have no such order.
    return {Number("X"), Number("Y")};
}

std::vector<KOVMathPoint2D> Words::Points(std::size_t least)
{
    std::vector<KOVMathPoint2D> points;
    // Up to `least`, a point is demanded and its absence refused; after that, points are taken
    // while a number comes next. An odd number at the end is refused too, since its Y is missing.
    while (points.size() < least || NextIsNumber())
        points.push_back(Point());
    return points;
}

KOVModifiers Words::Modifiers()
{
    KOVModifiers keys = KOVModifiers::None;
    for (;;) {
        if (Take("shift"))
            keys |= KOVModifiers::Shift;
        else if (Take("control"))
            keys |= KOVModifiers::Control;
        else
            return keys;
    }
}

void Words::End()
{
    if (!AtEnd())
        throw Misuse("\"" + _words[_next] + "\" is one word too many");
}

bool AddVerbs(std::initializer_list<Verb> verbs)
{
    for (const Verb& verb : verbs) {
        // The key is the usage up to its first space, or all of it when there is none. A repeated
        // verb throws while constants are initialised, which ends the program at its start.
        if (!Verbs().emplace(verb.usage.substr(0, verb.usage.find(' ')), verb).second)
            throw std::logic_error("two verbs of one name: " + verb.usage);
    }
    return true;
}

std::vector<std::string> Usages()
{
    std::vector<std::string> usages;
    for (const auto& verb : Verbs())
        usages.push_back(verb.second.usage);
    return usages;
}

std::string Quoted(const std::string& word)
{
    // Undoes what the constructor of Words does, so both must change together. An empty word needs
    // its quotes, or it would not be read as a word at all. A backslash alone needs none, as
    // escapes count only within quotes.
    if (!word.empty() && word.find_first_of(" \t\r\n#\"") == word.npos)
        return word;
    std::string quoted = "\"";
    for (const char character : word) {
        if (character == '"' || character == '\\' || character == '\n')
            quoted += '\\';
        quoted += character == '\n' ? 'n' : character;
    }
    return quoted + '"';
}

void Play(User& user, std::string_view script, const std::string& name)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first verb, which would then be unknown.
    if (script.starts_with(byteOrderMark))
        script.remove_prefix(byteOrderMark.size());
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The 1 is for the newline, which the last line may lack: with "b" left, min(2, 1) removes
        // just the one character.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            PlayLine(user, line);
        } catch (const Refusal& refusal) {
            throw Refusal(name + ":" + std::to_string(number) + ": " + OnOneLine(refusal.what()));
        }
    }
}

void PlayFile(User& user, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::error_code unknown;
    // Opening a directory as a stream can succeed, so that is asked separately, in the form that
    // reports an error instead of throwing.
    if (!file || std::filesystem::is_directory(path, unknown))
        throw Refusal(path + ": can't be read; expected a script");
    // Set before the script plays, since its verbs may use the folder; absolute, so that a later
    // change of the working directory doesn't matter.
    user.folder = std::filesystem::absolute(path).parent_path().string();
    Play(user, std::string(std::istreambuf_iterator<char>(file), {}), path);
}

} // namespace replay
