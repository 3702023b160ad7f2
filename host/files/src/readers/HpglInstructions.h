#pragma once

#include "readers/Text.h"

#include <vector>

namespace host::hpgl {

struct Instruction
{
    /// Two capitals.
    std::string name;
    std::vector<double> numbers;
    /// Of a label, or of an encoded polyline.
    std::string_view characters;
    /// Whether the end of the file, and no terminator or other instruction, ended its parameters.
    bool endedByFile = false;

    double Number(std::size_t index, double absent = 0) const
    {
        return index < numbers.size() ? numbers[index] : absent;
    }
};

/// Splits a plot file into instructions, passing over the escape sequences and job lines that printers need.
class InstructionReader
{
public:
    explicit InstructionReader(std::string_view bytes) : _scanner(bytes) {}

    /// Nothing at the end of the file. Throws KOVFileError.
    std::optional<Instruction> Next();

private:
    void SkipToInstruction();
    void SkipEscapeSequence();
    std::string_view CharactersUntil(char terminator, const Instruction& instruction);
    void ReadNumbers(Instruction& instruction);

    static constexpr char EndOfText = '\x03';

    Scanner _scanner;
    char _labelTerminator = EndOfText;
};

/// What an encoded polyline stands for, as SP, PA, PR, PU and PD instructions.
std::vector<Instruction> DecodePolyline(std::string_view characters);

} // namespace host::hpgl
