#pragma once

#include "dialog/Dialog.h"
#include "drawing/Standard.h"

/// Gives a panel's button the image of a standard's named symbol, such as "<DIAMETER>". Where the image service asks
/// for the symbol to be shown by its icon, the button gets `icon`; this host's buttons show icons only, so the pixels
/// of any other image have nowhere to go. Answers what the service answered; on a failure the button is left as it is.
KOVResult KOVDrwSetSymbolImage(KOVDialog& button, const KOVIDftStandard_var& standard, const KOVUnicodeString& symbol,
                               const KOVString& icon);
