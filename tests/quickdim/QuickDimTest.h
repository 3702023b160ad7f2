#pragma once

#include "KOVQuickDimCmdBase.h"
#include "support/DrawingTest.h"
#include "system/Settings.h"

/// A user who has not dimensioned anything yet: the library remembers modes for as long as it is loaded.
class QuickDimTest : public DrawingTest
{
protected:
    QuickDimTest() { ForgetModes(); }
    ~QuickDimTest() override { ForgetModes(); }

    void Restart()
    {
        DrawingTest::Restart();
        ForgetModes();
    }

    std::vector<double> Values() const { return Numbers("dimension", "value"); }
    Item Dimension() const { return Only("dimension"); }
    KOVDrwDimType Type() const { return KOVDrwDimType(Dimension().Number("type")); }

    static auto Are(const std::vector<double>& values) { return testing::Pointwise(testing::DoubleNear(1e-3), values); }

    static auto Saved(const char* key)
    {
        return KOVSettingRepository::GetRepository(KOVDraftingOptions)->GetSavedValue(key);
    }

private:
    static void ForgetModes()
    {
        Default_LastSelectedSwitch = Default_LastCUMSelectedSwitch = Default_LastSTASelectedSwitch = {};
        Default_LastLENSelectedSwitch = Default_LastRADSelectedSwitch = Default_LastDIASelectedSwitch = {};
        Default_LastCurvLengthRep = {};
    }
};

/// Four upright lines, at x = 0, 30, 70 and 120.
inline constexpr const char* Fence = R"(
    line a 0 0 0 40
    line b 30 0 30 40
    line c 70 0 70 40
    line d 120 0 120 40
)";
