/*
 * Turns the raw answers of a command into owning types, so that callers receive an optional or a
 * handle and free nothing.
 */
#include "KOVDimQueries.h"

#include "drawing/Views.h"

std::optional<KOVMathPoint2D> KOVAskPoint(KOVCommand& answerer, KOVNotification&& query)
{
    const std::unique_ptr<double[]> xy(KOVAsk<double>(answerer, std::move(query)));
    return xy ? std::optional(KOVMathPoint2D{xy[0], xy[1]}) : std::nullopt;
}

KOVIView_var KOVAskView(KOVCommand& answerer)
{
    return KOVIView_var::Adopt(KOVAsk<KOVIView>(answerer, KOVIView::ClassName()));
}
