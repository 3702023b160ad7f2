#pragma once

#include "frame/Agent.h"
#include "visualisation/Representation.h"

// What the agents that follow the pointer, and their previews, have in common.

inline constexpr AgentBehavior KOVFeedbackBehavior =
    AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Preview | AgentBehavior::NoUndo;

/// Moves a label clear of the pointer.
inline constexpr const char* KOVLabelIndent = "        ";

/// A point that a click would make, on the sheet: a dotted line to each of the ends that it does not lie on, and a
/// crossed circle if it is `marked`.
KOVHandle<KOVRep> KOVBuildPointPreview(KOVMathPoint2D point, std::initializer_list<KOVMathPoint2D> ends, bool marked);

/// The icon of that name, hanging from the position; empty when there is none.
KOVHandle<KOVRep> KOVBuildIcon(std::string_view name, KOVMathPoint2D position);
/// The same for the name of a geometric type, such as "Line2D".
KOVHandle<KOVRep> KOVBuildGeomTypeIcon(std::string_view type, KOVMathPoint2D position);
