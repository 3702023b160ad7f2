/*
 * Completes the adapter by overriding how the picking agent is made, how an element's view is
 * found, and how that view is compared with the engine's.
 */
#pragma once

#include "KOVDrwQuickDimSelectionEngineAdapter.h"

/// The selection engine of the quick-dimension commands.
class KOVDrwQuickDimSelectionEngine : public KOVDrwQuickDimSelectionEngineAdapter
{
    KOV_CLASS(KOVDrwQuickDimSelectionEngine, KOVDrwQuickDimSelectionEngineAdapter);

    using KOVDrwQuickDimSelectionEngineAdapter::KOVDrwQuickDimSelectionEngineAdapter;

protected:
    KOVPathElementAgent* CreatePathElementAgent(const KOVString& id) override;
    KOVIView_var GetElementView(KOVPathElement* path) override;
    bool IsElementInEngineView(KOVPathElement* path) override;
};
