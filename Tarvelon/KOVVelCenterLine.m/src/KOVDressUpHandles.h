#pragma once

#include "KOVCtrLnManipulatorAgent.h"

/// What the move extensions of center lines and axis lines share.
namespace KOVDressUpHandles {

/// The view of a line of the sheet being edited; empty, after a failed check where the line or the editor lacks
/// something, and silently for a line of another sheet.
KOVIView_var ViewOfEditedLine(KOVBaseUnknown* line);

/// A handle on an end, at `origin` on the sheet, facing `front` with `left` to its left, dragged along `drag`.
void AddEndHandle(KOVCtrLnManipulatorAgent& agent, const KOVString& name, KOVManipulator::ManipulationStyle style,
                  KOVMathPoint2D origin, KOVMathVector2D front, KOVMathVector2D left, KOVMathVector2D drag);

} // namespace KOVDressUpHandles
