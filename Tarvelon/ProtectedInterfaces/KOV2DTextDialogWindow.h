#pragma once

#include "dialog/Memorising.h"

class KOVISpecObject;

/// The base of the panels in which an annotation's text is edited. A panel changes the text itself, and passes OK,
/// Cancel and the closing of its window on to its father.
class KOV_EXPORT KOV2DTextDialogWindow : public KOVDrwMemDialog
{
public:
    enum PanelType
    {
        DatumFeatureCreation = 0,
        DatumFeatureModification = 1,
        BalloonCreation = 2,
        BalloonModification = 3,
        DatumTargetCreation = 4,
        DatumTargetModification = 5,
        SimpleTextModification = 6
    };

    KOV2DTextDialogWindow(KOVDialog* parent, const KOVString& name, bool withResetButton);

    using KOVDrwMemDialog::Build;
    /// Binds the panel to an annotation, until ResetText.
    virtual void SetText(KOVISpecObject* annotation) = 0;
    virtual void ResetText() = 0;
    virtual void Build(PanelType type) = 0;
};
