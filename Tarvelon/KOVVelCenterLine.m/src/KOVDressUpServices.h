#pragma once

#include "system/Object.h"

class KOVFrmEditor;
class KOVPathElementAgent;

/// What the dress-up commands have in common.
namespace KOVDressUpServices {

KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

/// Has the property toolbar offer the properties of that kind of element; an empty kind resets it.
void OfferProperties(KOVFrmEditor* editor, const KOVString& elementKind);
/// Copies the toolbar's properties onto a new line element.
KOVResult SetTBProp(KOVFrmEditor* editor, const KOVBaseUnknown_var& element);

/// Shows a text of the error catalog.
void ShowWarning(const KOVString& key);

} // namespace KOVDressUpServices
