#pragma once

#include "drawing/DimensionTypes.h"
#include "system/MetaClass.h"

#include <vector>

/// A base of the quick-dimension commands: what the menu of their manipulators may offer for the proposal.
class KOV_EXPORT KOVDimChoiceProvider
{
public:
    virtual std::vector<KOVDrwDimType> GetTypesEnabledForCreation() const = 0;
    /// Empty when they can't be told.
    virtual std::vector<KOVDrwDimRepresentationMode> GetPossibleCurvLengthRep() const = 0;

protected:
    ~KOVDimChoiceProvider() = default;
};
