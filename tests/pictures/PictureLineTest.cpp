/*
 * Plays script lines that bring in pictures and checks what the user is told when a line is
 * refused or an SVG file is taken only in part. A refusal arrives as an exception, which the
 * fixture turns into an optional text, so that a table can pair lines with the words expected.
 * Files with unusual contents are written to a temporary folder, which has to outlive the lines
 * that name them. After the refusals the drawing itself is looked at, since a refused line must
 * leave nothing in it.
 */
#include "PictureTest.h"

#include "system/Log.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {

/// A folder of its own, for files that the tests make and that go with it.
class Folder
{
public:
    // The process id keeps test programs that run side by side out of each other's folder. Within
    // one process the path stays the same, so two of these must not be alive at once: the first to
    // go would take the other's files along.
    Folder() : _path(std::filesystem::temp_directory_path() / ("tarvelon-pictures-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(_path);
    }
    ~Folder() { std::filesystem::remove_all(_path); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its path is handed out.
        std::ofstream(_path / name, std::ios::binary) << bytes;
        return (_path / name).string();
    }
    std::string Path(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Svg(const std::string& size, const std::string& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + size + "' height='" + size + "'>" + body + "</svg>";
}

} // namespace

class PictureLine : public DrawingTest
{
protected:
    /// The refusal of the line, or nothing when it was taken.
    std::optional<std::string> Refusal(const std::string& line)
    {
        try {
            Play(line);
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
        return std::nullopt;
    }
};

TEST_F(PictureLine, NamesTheFileAndWhyItHoldsNoPicture)
{
    const Folder folder;
    // Twenty bytes of a PNG are its signature of 8, the 8 that open the header chunk and the 4 of
    // the width: cut.png shows its format but ends before its height.
    const std::string png = Bytes(PictureFile("half.png"));
    // A pipe exists but is no regular file. Opening it to read would wait for a writer and hang
    // the test, so the refusal has to come before that.
    mkfifo(folder.Path("pipe.png").c_str(), 0600);
    const struct
    {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder.Path("absent.png"), "absent.png does not exist"},
        {folder.Path(""), "is not a regular file"},
        {folder.Path("pipe.png"), "pipe.png is not a regular file"},
        {folder.Write("cut.png", png.substr(0, 20)), "cut.png was not imported: it is cut short"},
        {PictureFile("huge.png"), "huge.png was not imported: it is too large"},
        {folder.Write("nan.svg", Svg("NaNmm", "")), "nan.svg was not imported: it holds a number that is not finite"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.path);
        EXPECT_THAT(Refusal("picture p " + sample.path + " 30 40"), Optional(HasSubstr(sample.reason)));
        EXPECT_THAT(All("picture"), IsEmpty());
    }
}

TEST_F(PictureLine, SaysWhatOfAnSvgFileItPassedOver)
{
    const Folder folder;
    Play("picture p " + folder.Write("parts.svg", Svg("10mm", "<line x2='5' stroke='black'/><video/>")) + " 30 40");
    EXPECT_THAT(KOVLog::Get().messages,
                ElementsAre(Field(&KOVShownMessage::text, "parts.svg was imported without: video.")));
    EXPECT_THAT(All("picture"), SizeIs(1));
}

TEST_F(PictureLine, RefusesWhatLeavesNoAreaOrLiesBeyondADrawing)
{
    const std::string picture = "picture p " + PictureFile("half.png") + " 30 40 size ";
    // 1e-300 times 1e-300 underflows to zero in a double, although both sides are above zero.
    const struct
    {
        std::string line;
        const char* reason;
    } cases[] = {
        {picture + "1e-300 1e-300", "leaves no area"},          {picture + "10 0.0001", "leaves no area"},
        {"embedded e 10 20 40 1e-9", "leaves no area"},         {picture + "10 1e7", "larger than a drawing"},
        {"embedded e 2e6 20 40 30", "can't be inserted there"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.line);
        EXPECT_THAT(Refusal(sample.line), Optional(HasSubstr(sample.reason)));
    }
    EXPECT_THAT(All(), IsEmpty());
}
