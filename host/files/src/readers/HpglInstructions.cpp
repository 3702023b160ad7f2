/*
 * Turns plot bytes into instructions with a two-letter name, numbers and characters. Each call to
 * Next passes over blanks, separators, escape sequences and job lines, takes two letters, then
 * reads either characters up to a terminator or a list of numbers. The reader keeps its position
 * and the current label terminator between calls, so instructions must be read in file order. A
 * polyline's characters come out still encoded; DecodePolyline expands them separately into pen,
 * move and draw instructions.
 */
#include "readers/HpglInstructions.h"

#include "files/FileError.h"
#include "readers/Path.h"

#include <cmath>
#include <utility>

namespace host::hpgl {
namespace {

constexpr char Escape = '\x1B';

char Capital(char letter)
{
    return static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
}

/// The numbers of an encoded polyline: least significant digit first, the sign in the lowest bit.
class PolylineDecoder
{
public:
    // The flag characters tested in Decode all lie below 63, the lowest digit, so a flag can't be
    // mistaken for the start of a number.
    explicit PolylineDecoder(std::string_view characters) : _scanner(characters) {}

    std::vector<Instruction> Decode()
    {
        std::vector<Instruction> instructions;
        bool penUp = false;
        bool absolute = false;
        // The unit and the base hold for the rest of the polyline, while penUp and absolute are
        // reset after one coordinate pair. A number 3 after ">" makes the unit 1/8, so a decoded
        // 20 becomes 2.5.
        double unit = 1;
        while (SkipPadding()) {
            if (_scanner.Accept(":"))
                instructions.push_back({"SP", {Number()}});
            else if (_scanner.Accept(">"))
                unit = std::exp2(-Number());
            else if (_scanner.Accept("<"))
                penUp = true;
            else if (_scanner.Accept("="))
                absolute = true;
            else if (_scanner.Accept("7"))
                _base = 32;
            else {
                instructions.push_back({std::exchange(absolute, false) ? "PA" : "PR"});
                // Braces evaluate their elements from left to right, so x is read before y.
                // Function arguments would not promise that order.
                instructions.push_back({std::exchange(penUp, false) ? "PU" : "PD", {Number() * unit, Number() * unit}});
            }
        }
        return instructions;
    }

private:
    bool SkipPadding()
    {
        const auto isPadding = [](unsigned char byte) {
            return byte <= ' ' || (byte >= 127 && byte <= 160) || byte == 255;
        };
        while (!_scanner.AtEnd() && isPadding(_scanner.Peek()))
            _scanner.Take();
        return !_scanner.AtEnd();
    }

    // The last digit of a number comes from a higher range of bytes, which is how its end is
    // found. In base 64, bytes 71 and 192 are digits 8 and 1, the second one last: 8 + 1 * 64 =
    // 72, which is even and gives 36. An odd 7 gives -3.
    double Number()
    {
        constexpr int firstDigit = 63;
        const int firstLastDigit = _base == 64 ? 191 : 95;

        double value = 0;
        for (double weight = 1; SkipPadding(); weight *= _base) {
            const int byte = static_cast<unsigned char>(_scanner.Take());
            const bool isLast = byte >= firstLastDigit;
            const int digit = byte - (isLast ? firstLastDigit : firstDigit);
            if (digit < 0 || digit >= _base)
                break;
            value += digit * weight;
            if (isLast)
                return Checked(std::fmod(value, 2) == 0 ? value / 2 : (1 - value) / 2);
        }
        throw KOVFileError{KOVFileFault::Corrupt, "PE"};
    }

    Scanner _scanner;
    int _base = 64;
};

} // namespace

std::optional<Instruction> InstructionReader::Next()
{
    SkipToInstruction();
    if (_scanner.AtEnd())
        return std::nullopt;

    const std::string_view start = _scanner.Rest().substr(0, 12);
    // Taken in order, first letter first. The excerpt for the error was saved above because these
    // calls move the scanner on.
    const char letters[] = {_scanner.Take(), _scanner.Take()};
    if (!IsLetter(letters[0]) || !IsLetter(letters[1]))
        throw KOVFileError{start.size() == 1 ? KOVFileFault::Truncated : KOVFileFault::Corrupt, ToUtf8(start)};

    Instruction instruction{{Capital(letters[0]), Capital(letters[1])}};
    const std::string& name = instruction.name;
    if (name == "LB" || name == "BL" || name == "WD")
        instruction.characters = CharactersUntil(_labelTerminator, instruction);
    else if (name == "PE")
        instruction.characters = CharactersUntil(';', instruction);
    else {
        if (name == "IN" || name == "DF" || name == "DT")
            _labelTerminator = EndOfText;
        if ((name == "DT" || name == "SM") && _scanner.Peek() != ';')
            instruction.characters = _scanner.Rest().substr(0, 1);
        // Take must come before the name test: SM's character has to be consumed too, though only
        // DT's becomes the label terminator. "DT*" sets an asterisk, while "DT;" leaves the
        // default restored above.
        if (!instruction.characters.empty() && _scanner.Take() && name == "DT")
            _labelTerminator = instruction.characters.front();
        ReadNumbers(instruction);
    }
    return instruction;
}

void InstructionReader::SkipToInstruction()
{
    while (!_scanner.AtEnd()) {
        const auto next = static_cast<unsigned char>(_scanner.Peek());
        // Tested before the blanks, because Escape is itself below a space and would otherwise be
        // dropped alone, leaving its parameters to be read as instructions.
        if (next == Escape)
            SkipEscapeSequence();
        else if (_scanner.Accept("@PJL"))
            _scanner.Until('\n');
        else if (next <= ' ' || next == ';' || next == ',')
            _scanner.Take();
        else
            return;
    }
}

void InstructionReader::SkipEscapeSequence()
{
    _scanner.Take();
    // A full stop also lies between '!' and '/', so it is tested first. Any other kind outside
    // that range is a sequence of two characters and is already consumed.
    const char kind = _scanner.Take();
    if (kind == '.') {
        // A plotter's device control: one character, then parameters that end with a colon.
        _scanner.Take();
        while (IsDigit(_scanner.Peek()) || _scanner.Peek() == ';')
            _scanner.Take();
        _scanner.Accept(":");
    } else if (kind >= '!' && kind <= '/') {
        // A printer's command with parameters, which ends with a capital.
        while (!_scanner.AtEnd() && !(_scanner.Peek() >= '@' && _scanner.Peek() <= '^'))
            _scanner.Take();
        _scanner.Take();
    }
}

std::string_view InstructionReader::CharactersUntil(char terminator, const Instruction& instruction)
{
    const std::optional<std::string_view> characters = _scanner.Until(terminator);
    if (!characters)
        throw KOVFileError{KOVFileFault::Truncated, instruction.name};
    return *characters;
}

void InstructionReader::ReadNumbers(Instruction& instruction)
{
    for (;;) {
        if (const std::optional<double> number = _scanner.PlainNumber())
            instruction.numbers.push_back(Checked(*number));
        else if (_scanner.Accept("\""))
            CharactersUntil('"', instruction);
        else
            break;
    }
    // Another instruction, or the end of the file, can stand in for the semicolon; anything else is the number's own.
    instruction.endedByFile = _scanner.AtEnd();
    // In "PA10,20PD" the letters PD end the numbers and stay unread for the following call. A
    // single letter at the very end means that the file was cut off.
    const std::string_view next = _scanner.Rest().substr(0, 2);
    const bool separated = next.empty() || static_cast<unsigned char>(next.front()) <= ' ' || next.front() == ';' ||
                           next.front() == ',' || next.front() == Escape;
    if (!separated && !(next.size() == 2 && IsLetter(next[0]) && IsLetter(next[1])))
        throw KOVFileError{next.size() == 1 && IsLetter(next[0]) ? KOVFileFault::Truncated : KOVFileFault::Corrupt,
                           instruction.name};
}

std::vector<Instruction> DecodePolyline(std::string_view characters)
{
    return PolylineDecoder(characters).Decode();
}

} // namespace host::hpgl
