#include "KOVDimQueries.h"

#include "drawing/Views.h"

KOVIView_var KOVAskView(KOVCommand& answerer)
{
    return KOVIView_var::Adopt(KOVAsk<KOVIView>(answerer, KOVIView::ClassName()));
}
