/*
 * Gives the vector image readers files they must refuse: blank, of a foreign format or cut short.
 * One table of formats with a matching figure serves both tests.
 */
#include "Images.h"

#include "support/Paths.h"

namespace {

const std::pair<std::string, std::string> Figures[] = {
    {"SVG", "figure.svg"}, {"CGM", "figure.cgm"}, {"HPGL2", "figure.gl2"}, {"PS", "figure.ps"}};

std::optional<KOVFileFault> FaultOf(const std::string& format, const std::string& bytes)
{
    // The leading colons are needed: this function hides the global one of the same name, which
    // runs the callable and reports its fault.
    return ::FaultOf([&] { KOVReadVectorImage(format, bytes); });
}

TEST(BadFiles, EachReaderTakesItsOwnFormatAndNoOther)
{
    for (const auto& [format, ownFile] : Figures) {
        EXPECT_EQ(FaultOf(format, " \n"), KOVFileFault::Empty) << format;
        EXPECT_EQ(FaultOf(format, "Dear reader, this is a letter."), KOVFileFault::WrongFormat) << format;
        // Four formats against four figures: the four matching pairs must read without a fault,
        // the other twelve report a wrong format.
        for (const auto& [other, file] : Figures)
            EXPECT_EQ(FaultOf(format, BytesOf(file)),
                      other == format ? std::nullopt : std::optional(KOVFileFault::WrongFormat))
                << file << " as " << format;
    }
}

TEST(BadFiles, AFileThatWasCutIsRefused)
{
    for (const auto& [format, file] : Figures) {
        const std::string bytes = BytesOf(file);
        // At 97 percent a file of 1000 bytes loses just its last 30, so a reader has to notice a
        // missing end too.
        for (const std::size_t percent : {50, 75, 97})
            EXPECT_EQ(FaultOf(format, bytes.substr(0, bytes.size() * percent / 100)), KOVFileFault::Truncated)
                << percent << "% of " << file;
    }
}

} // namespace
