#pragma once

#include "User.h"

namespace replay {

/// The words of one line, taken in turn. Each taker refuses a word that is missing or of the wrong kind, calling it by
/// `what`.
class Words
{
public:
    /// Splits at blanks. A word in double quotes may hold blanks and the escapes \", \\ and \n; `#` starts a comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }
    /// Takes the next word only if it is that one.
    bool Take(std::string_view keyword);
    bool NextIsNumber() const;

    std::string Word(const std::string& what);
    double Number(const std::string& what);
    double Positive(const std::string& what);
    int Integer(const std::string& what);
    /// Written in degrees, answered in radians.
    double Angle(const std::string& what) { return KOVToRadians(Number(what)); }
    KOVMathPoint2D Point();
    /// As many as follow, and at least that many.
    std::vector<KOVMathPoint2D> Points(std::size_t least);
    /// Any of `shift` and `control`.
    KOVModifiers Modifiers();
    /// Refuses a word that is left over.
    void End();

    template <class Value>
    Value Choice(const std::string& what, const std::vector<std::pair<std::string, Value>>& choices)
    {
        const std::string word = Word(what);
        std::vector<std::string> known;
        for (const auto& [name, value] : choices) {
            if (known.emplace_back(name) == word)
                return value;
        }
        throw Unknown(what, word, known);
    }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

struct Verb
{
    /// Such as "circle NAME X Y R": the first word is the verb.
    std::string usage;
    void (*run)(User& user, Words& words);
};

/// Adds verbs to the language: `const bool added = AddVerbs({...});` in a file of verbs/.
bool AddVerbs(std::initializer_list<Verb> verbs);
/// In alphabetical order.
std::vector<std::string> Usages();

/// The word as a script must write it.
std::string Quoted(const std::string& word);

/// Stops at a bad line with the Refusal "NAME:LINE: what is wrong, and what would be accepted".
void Play(User& user, std::string_view script, const std::string& name);
/// Also makes the script's folder the one that relative paths start from.
void PlayFile(User& user, const std::string& path);

} // namespace replay
