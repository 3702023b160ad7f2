/*
 * Carries out the commands that change a dimension's symbols, its extension to the centre and its
 * angle sector. The first two are written to the dimension line, followed by a redraw or, for
 * inverted symbols, by processing and EndChange. The sector is only stored in `_angleSector`, and
 * the father is notified to do the rest.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDrwQDimMoveServices.h"
#include "system/Check.h"

using KOVDimServices::IsAmong;

void KOVDimAgentExt::ExtendToCenter(bool extended)
{
    GetDimension()->GetDimensionLine()->SetExtendToCenter(extended ? KOVDimExtendToCenter::TillCenter
                                                                   : KOVDimExtendToCenter::NotTillCenter);
    RedrawDimension();
}

void KOVDimAgentExt::DiameterOneSymbol(bool one)
{
    GetDimension()->GetDimensionLine()->SetSymbolCount(one ? KOVDimSymbolCount::One : KOVDimSymbolCount::Two);
    // The value is put back before the redraw, so that one redraw shows both changes.
    RestoreValuePosition();
    RedrawDimension();
}

void KOVDimAgentExt::RestoreValuePosition()
{
    KOVDrwQDimMoveServices::RestoreValuePosition(GetDimension());
}

/// The father reads the sector back, and applies it.
void KOVDimAgentExt::ComplementaryAngleSector()
{
    // A sector without a complementary one is kept, and the father is notified all the same.
    _angleSector = KOVDrwQDimMoveServices::GetComplementaryAngleSector(_angleSector).value_or(_angleSector);
    NotifyFather<KOVDimAgentComplementaryAngleSectorNotif>();
}

void KOVDimAgentExt::SwapAngularSector()
{
    if (const KOVIDrwDimDimension_var dimension = GetDimension()) {
        // Starts from the dimension's own sector, since the one held here may be older.
        _angleSector = dimension->GetAngleSector();
        ComplementaryAngleSector();
    }
}

void KOVDimAgentExt::InvertDimensionLineSymbol(KOVMathPoint2D point, bool first, bool second)
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    if (!dimension)
        return;
    using enum KOVDimSymbolOrientation;
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KOVDimSymbolOrientation orientation = line->GetSymbolOrientation();
    // Automatic says nothing of the side, so it is first replaced by what is drawn. If that can't
    // be told it stays Automatic, and no orientation is set.
    if (const std::optional<bool> outside = orientation == Automatic ? AreSymbolsOutside(point) : std::nullopt)
        orientation = *outside ? BothOutside : BothInside;

    if (orientation != Automatic) {
        // Comparing with `!=` flips an end only when its flag is set: BothInside with `first`
        // alone becomes FirstOutside.
        const bool firstOutside = IsAmong(orientation, {BothOutside, FirstOutside}) != first;
        const bool secondOutside = IsAmong(orientation, {BothOutside, SecondOutside}) != second;
        if (firstOutside == secondOutside)
            line->SetSymbolOrientation(firstOutside ? BothOutside : BothInside);
        else
            line->SetSymbolOrientation(firstOutside ? FirstOutside : SecondOutside);
    }
    if (Failed(ProcessDimensionAfterInvertDimensionLineSymbol()))
        KOV_FAIL_CHECK("Failed to process dimension after symbol inversion.");
    EndChange();
}

/// Tells, from the point of the sheet at which one was pressed, which way automatic symbols are drawn; nothing for a
/// type where it can't be told.
std::optional<bool> KOVDimAgentExt::AreSymbolsOutside(KOVMathPoint2D pointOnSymbol) const
{
    using enum KOVDrwDimType;
    const KOVIDrwDimDimension_var dimension = GetDimension();
    const auto [first, second, third] = GetDimLinePoints(dimension);
    // The product is negative between the ends and positive beyond them. With ends at 0 and 10, a
    // point at 4 gives -4 * 6 = -24, and one at 12 gives -12 * -2 = 24.
    const bool beyondEnds = (first - pointOnSymbol).Dot(second - pointOnSymbol) >= 0;

    // Past half a turn the sign reverses: from a point on an arc of 100 degrees the ends are seen
    // 130 degrees apart, but on one of 240 degrees only 60 degrees apart, which gives a positive
    // product inside the arc.
    if (IsAmong(_dimType, {Angle, AngleWithDirection}))
        return beyondEnds != (dimension->GetValue()->GetMeasuredValue() > KOVPi);
    if (IsAmong(_dimType, {RadiusCenter, DiameterCenter, Fillet})) {
        const KOVMathPoint2D centre =
            _dimType == DiameterCenter ? KOVMidpoint(first, second) : GetExtLinePoints(dimension)[2];
        constexpr double tolerance = GetDrwTolerance(KOVDrwTolerance::Length);
        return (pointOnSymbol - centre).SquareNorm() - (second - centre).SquareNorm() >= tolerance * tolerance;
    }
    // This relies on the order of the enumeration: a type added before Chamfer counts as straight
    // unless it is excluded here.
    const bool straight = (_dimType <= Chamfer && _dimType != CurvilinearLength) || _dimType == DistanceMin;
    return straight ? std::optional(beyondEnds) : std::nullopt;
}
