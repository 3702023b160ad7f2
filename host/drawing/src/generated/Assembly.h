#pragma once

#include "drawing/FeatureAnalysis.h"

namespace host {

class Drawing;

struct ProductAndFeature
{
    KOVIProduct_var product;
    KOVBaseUnknown_var feature;
};

/// Of the drawing's assembly. Each is made when it is first named, and is empty for an empty name.
ProductAndFeature FindInAssembly(Drawing& drawing, const KOVUnicodeString& product, const KOVUnicodeString& feature);

struct DeclaredProposal
{
    KOVBaseUnknown_var feature;
    /// Empty for a proposal of the feature alone.
    KOVBaseUnknown_var partner;
    KOVDrwGeneration::ProposalDeclaration declaration;
};

/// In the order of their declaration.
const std::vector<DeclaredProposal>& ProposalsOf(Drawing& drawing);

} // namespace host
