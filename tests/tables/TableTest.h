#pragma once

#include "support/DrawingTest.h"

using Rows = std::vector<std::vector<std::string>>;

class TableTest : public DrawingTest
{
protected:
    /// Validates the panel, places the table, and answers its rows.
    Rows Finish()
    {
        Play("press ok\n click 300 250");
        EXPECT_FALSE(IsRunning());
        return Only("table").Rows("rows");
    }

    /// The same without the header.
    Rows FinishBody()
    {
        Rows rows = Finish();
        rows.erase(rows.begin());
        return rows;
    }

    /// Where the one text with these words stands.
    KOVMathPoint2D PlaceOf(const std::string& words) const
    {
        std::vector<Item> texts = All("text");
        std::erase_if(texts, [&](const Item& text) { return text.Text("text") != words; });
        EXPECT_EQ(texts.size(), 1u) << words;
        return texts.at(0).Point("at");
    }
};
