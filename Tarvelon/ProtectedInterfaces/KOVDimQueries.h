#pragma once

#include "KOVDimNotifications.h"
#include "frame/Command.h"
#include "geometry/Math.h"

KOV_HANDLE(KOVIView);

/// A command's answer to a query, or null: `KOVAsk<int>(*father, KOVDimNbSelectionNotif())`.
template <class Answer>
Answer* KOVAsk(KOVCommand& answerer, KOVNotification&& query)
{
    return static_cast<Answer*>(answerer.SendCommandSpecificObject(nullptr, &query));
}

/// The same for a query by name.
template <class Answer>
Answer* KOVAsk(KOVCommand& answerer, const char* name)
{
    return static_cast<Answer*>(answerer.SendCommandSpecificObject(name, nullptr));
}

/// The answer to a query for a drag point; frees the array in which it comes.
KOV_EXPORT std::optional<KOVMathPoint2D> KOVAskPoint(KOVCommand& answerer, KOVNotification&& query);

/// The working view of a dimension command or of a selection engine; empty while it has none.
KOV_EXPORT KOVIView_var KOVAskView(KOVCommand& answerer);
