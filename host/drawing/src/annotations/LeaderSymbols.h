#pragma once

#include "drawing/Leader.h"

class KOV2DBagRep;

namespace host {

/// `placement` leads to the bag from axes in millimetres of the sheet that stand at the leader's end, x along the
/// leader towards its start.
void DrawLeaderSymbol(KOV2DBagRep& bag, KOVDrwSymbolType symbol, const KOVMathTransformation2D& placement);

} // namespace host
