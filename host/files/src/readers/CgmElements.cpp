/*
 * Splits the byte stream into elements and decodes their parameters, with the high byte first and
 * in the sizes that the current precisions give. A stream that ends inside an element is
 * Truncated. Parameters that are too short or not allowed are Corrupt and carry the element's
 * name, and a number that is not finite is BadNumber.
 */
#include "readers/CgmElements.h"

#include "files/FileError.h"

#include <bit>

namespace host::cgm {
namespace {

// The top bit of a 16-bit length word; the other 15 bits are the length.
constexpr unsigned MoreFollows = 0x8000;

std::uint64_t BigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::string_view TakeBytes(std::string_view& bytes, std::size_t count)
{
    if (count > bytes.size())
        throw KOVFileError{KOVFileFault::Truncated};
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

} // namespace

std::string Element::Name() const
{
    // Undoes Code: 524 is 4 * 128 + 12 and gives "element 4/12".
    const int code = static_cast<int>(kind);
    return "element " + std::to_string(code >> 7) + "/" + std::to_string(code & 0x7F);
}

Element TakeElement(std::string_view& bytes)
{
    constexpr unsigned longForm = 31;

    const std::uint64_t header = BigEndian(TakeBytes(bytes, 2));
    Element element{static_cast<Kind>(header >> 5)};
    const bool isLong = (header & longForm) == longForm;
    for (bool more = true; more;) {
        // The short form holds its length, 0 to 30, in the header itself and cannot set
        // MoreFollows, so the loop runs once. In the long form each partition starts with its own
        // length word.
        const std::uint64_t word = isLong ? BigEndian(TakeBytes(bytes, 2)) : header & longForm;
        const std::size_t length = word & ~MoreFollows;
        element.parameters += TakeBytes(bytes, length);
        // Odd lengths are followed by a padding byte that the length leaves out. Without this step
        // the next header would be read one byte too early.
        TakeBytes(bytes, length % 2);
        more = word & MoreFollows;
    }
    return element;
}

void Parameters::Refuse() const
{
    throw KOVFileError{KOVFileFault::Corrupt, _element.Name()};
}

std::string_view Parameters::Take(std::size_t count)
{
    // Checked here so that the fault names the element; TakeBytes alone would report Truncated.
    if (count > _rest.size())
        Refuse();
    return TakeBytes(_rest, count);
}

std::uint64_t Parameters::Unsigned(int bytes)
{
    return BigEndian(Take(bytes));
}

int Parameters::Signed(int bytes)
{
    // Moves the sign bit to the top and shifts back, which copies it downwards: the single byte
    // 0xFF gives -1. The size must be at least 1, since a shift by 64 is undefined.
    const int unused = 64 - 8 * bytes;
    return static_cast<int>(static_cast<std::int64_t>(Unsigned(bytes) << unused) >> unused);
}

double Parameters::Real(RealFormat format)
{
    if (!format.floating) {
        // Fixed point is a signed whole part plus an unsigned fraction, so the fraction adds
        // upwards even below zero: 0xFFFF and 0x8000 give -1 + 0.5 = -0.5.
        const int whole = Signed(format.bytes / 2);
        return whole + std::ldexp(static_cast<double>(Unsigned(format.bytes / 2)), -4 * format.bytes);
    }
    const std::uint64_t bits = Unsigned(format.bytes);
    const double value =
        format.bytes == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits)) : std::bit_cast<double>(bits);
    if (!std::isfinite(value))
        throw KOVFileError{KOVFileFault::BadNumber, _element.Name()};
    return value;
}

double Parameters::Vdc()
{
    return _precisions.vdcIsReal ? Real(_precisions.vdcReal) : Signed(_precisions.vdcInteger);
}

std::vector<KOVMathPoint2D> Parameters::Points()
{
    std::vector<KOVMathPoint2D> points;
    while (!AtEnd())
        points.push_back(Point());
    return points;
}

std::string Parameters::String()
{
    constexpr unsigned longForm = 255;

    // One byte holds lengths up to 254. The value 255 announces 16-bit length words, each with its
    // piece of text, until one lacks MoreFollows.
    if (const std::size_t length = Unsigned(1); length != longForm)
        return std::string(Take(length));
    std::string text;
    for (std::uint64_t word = MoreFollows; word & MoreFollows;) {
        word = Unsigned(2);
        text += Take(word & ~MoreFollows);
    }
    return text;
}

int Parameters::IntegerSize()
{
    const int bits = Integer();
    // Leaves 8, 16, 24 and 32 bits, which Signed can return in an int.
    if (bits < 8 || bits > 32 || bits % 8 != 0)
        Refuse();
    return bits / 8;
}

RealFormat Parameters::Format()
{
    const bool floating = Enumeration() == 0;
    // The sum is made in 64 bits because two large ints could overflow. Only the total counts: 9 +
    // 23 and 16 + 16 both give 4 bytes.
    const std::int64_t wholeBits = Integer();
    const std::int64_t bits = wholeBits + Integer();
    if (bits != 32 && bits != 64)
        Refuse();
    return {floating, static_cast<int>(bits / 8)};
}

} // namespace host::cgm
