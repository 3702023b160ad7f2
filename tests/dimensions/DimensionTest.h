#pragma once

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "support/DrawingTest.h"

/// A drawing with one of each shape that can be dimensioned, and no dimension yet.
class DimensionTest : public DrawingTest
{
protected:
    void SetUp() override { Sketch(); }

    void Sketch()
    {
        Play(R"(
            point o 0 0
            point p 30 40
            line base 0 0 100 0
            line top 20 25 80 25
            line slant 0 0 30 40
            line ray 0 0 20 34.641016151377546
            line mirror 0 0 30 -40
            circle hole 200 100 15
            circle ring 200 100 24
            circle pin 230 140 5
            point east 215 100
            point north 200 115
            arc quarter 300 100 10 0 90
            ellipse oval 100 200 30 10
            polyline hook 0 100 30 100 30 140
        )");
    }

    /// For the next case of a table.
    void StartOver()
    {
        Restart();
        Sketch();
    }

    KOVIDrwDimDimension_var Named(const std::string& name = "d") const { return user->Find(name); }

    KOVAnnSelection Selection(const std::string& name) const
    {
        return {KOVDftEditorToolbox::GetActiveWorkingView(), user->Find(name)};
    }

    /// Does the work as one gesture with one undo entry.
    void Edit(const std::function<void()>& work)
    {
        KOVTransaction::Run([&] {
            work();
            KOVUndoRequest::Record("Edit");
        });
    }
};
