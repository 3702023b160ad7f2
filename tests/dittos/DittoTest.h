#pragma once

#include "drawing/Dittos.h"
#include "support/DrawingTest.h"

/// View v is a front view at (0, 0); the detail sheet "Details" has view dv with a circle of radius 10 at (0, 0), and
/// ditto d of dv stands in v at (50, 50).
class DittoTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 0 0 type front
                sheet Details detail
                view dv 0 0
                circle c 0 0 10
                activate v
                ditto d dv 50 50)");
    }

    KOVDittoMatrix Matrix(const std::string& name = "d") const
    {
        KOVDittoMatrix matrix{};
        KOVI2DDitto_var(user->Find(name))->GetPositionMatrix(matrix);
        return matrix;
    }

    /// The angle of the image of the detail's x axis, in degrees from 0 to 360, with the mirror taken out.
    double AngleOf(const std::string& name = "d") const
    {
        const KOVMathTransformation2D placement = KOVDittoTransformation(Matrix(name));
        const KOVMathVector2D xAxis = placement.IsMirror() ? -placement.xAxis : placement.xAxis;
        const double degrees = xAxis.Angle() * 180 / std::numbers::pi;
        return degrees < -1e-9 ? degrees + 360 : degrees;
    }
};

/// Matches a matrix within a tolerance.
inline testing::Matcher<KOVDittoMatrix> IsMatrix(const KOVDittoMatrix& expected, double tolerance = 1e-6)
{
    std::vector<testing::Matcher<double>> each;
    for (const double value : expected)
        each.push_back(testing::DoubleNear(value, tolerance));
    return testing::ElementsAreArray(each);
}
