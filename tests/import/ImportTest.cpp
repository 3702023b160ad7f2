/*
 * Gives import tests a temporary folder and a recording progress panel, and runs the import
 * command through a script. The process id in the folder's name keeps test processes that run at
 * the same time apart.
 */
#include "ImportTest.h"

#include <unistd.h>

#include <fstream>

ImportTest::ImportTest()
    : _folder(std::filesystem::temp_directory_path() / ("tarvelon-import-" + std::to_string(getpid())))
{
    std::filesystem::create_directory(_folder);
    KOVTaskController::UsePanel(panel);
}

ImportTest::~ImportTest()
{
    KOVTaskController::UsePanel({});
    std::filesystem::remove_all(_folder);
}

void ImportTest::Import(const std::filesystem::path& file)
{
    Play("start KOVImportCmd\nfile " + replay::Quoted(file.string()));
    EXPECT_FALSE(IsRunning());
}

void ImportTest::Import(const std::string& name, const std::string& content)
{
    // The stream is a temporary that closes at the end of this statement, so the content is
    // written out before the import reads it.
    std::ofstream(_folder / name) << content;
    Import(_folder / name);
}

void ImportTest::ImportSvg(int width, int height, const std::string& body)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    Import("picture.svg", "<svg width='" + w + "mm' height='" + h + "mm' viewBox='0 0 " + w + " " + h +
                              "' stroke='black' fill='none'>" + body + "</svg>");
}

KOVVisPropertiesValues LookOf(const Item& item)
{
    return KOVIVisProperties_var(item.object)
        ->GetPropertiesAtt(KOVVisPropertyType::All, KOVVisGeomType::Global)
        .value();
}
