#pragma once

#include "dialog/Dialog.h"

namespace host {

/// All that lies below a window or a menu, parents first; other windows and the controls' own menus are left out.
void CollectControls(const KOVDialog& root, std::vector<KOVDialog*>& controls);

/// The first usable control that the path names, or else the first; null when it names none.
KOVDialog* FindByPath(const std::vector<KOVDialog*>& controls, const KOVString& path);
/// The shortest path that names this control alone.
KOVString PathOf(const std::vector<KOVDialog*>& controls, const KOVDialog& control);

/// Why the user can't reach a control; nothing when they can.
KOVRefusal WhyUnusable(const KOVDialog& control);

} // namespace host
