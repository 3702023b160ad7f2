#include "Field.h"

namespace Field {

namespace {

KOVMathCurve2D CurveOf(int index, KOVMathPoint2D centre)
{
    constexpr double reach = 0.4 * Pitch;
    const KOVMathPoint2D corner = centre - KOVMathVector2D{reach, reach};
    if (index % 3 == 0)
        return KOVMathArc2D{centre, Radius};
    return KOVMathSegment2D{corner,
                            corner + (index % 3 == 1 ? KOVMathVector2D{2 * reach, 0} : KOVMathVector2D{0, 2 * reach})};
}

} // namespace

void Fill(replay::User& user, int curves)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(curves)));
    user.Declare([&] {
        const KOVI2DWFFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int index = 0; index < curves; ++index)
            factory->CreateCurve(CurveOf(index, {index % columns * Pitch, index / columns * Pitch}));
    });
    user.Move({});
}

} // namespace Field
