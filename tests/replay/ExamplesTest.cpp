#include "support/DrawingTest.h"

namespace {

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ProjectPath("examples"))) {
        if (file.path().extension() == ".replay")
            names.push_back(file.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& example)
{
    std::string name = example.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class Example : public DrawingTest, public testing::WithParamInterface<std::string>
{};

} // namespace

TEST_P(Example, RunsToItsEndWithoutAMessage)
{
    replay::PlayFile(*user, ProjectPath("examples") / (GetParam() + ".replay"));

    EXPECT_THAT(MessageKeys(), testing::IsEmpty());
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(replay::Picture(*user), testing::HasSubstr("<path"));
}

INSTANTIATE_TEST_SUITE_P(All, Example, testing::ValuesIn(ExampleNames()), TestName);
