#pragma once

#include "drawing/DimensionSystem.h"
#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

#include <functional>

/// Cuts the selected dimensions short at a point, leaving out the side of the line that a first point shows ("Add"), or
/// draws them whole again ("Remove"). The dimensions of a selected system are taken one by one; chained systems are
/// not taken.
class KOVDrwClippingDimCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwClippingDimCmd, KOVStateCommand);

    /// Null, after a failed check, without a mode: the command does nothing then.
    static KOVDrwClippingDimCmd* Create(const KOVString* mode);
    ~KOVDrwClippingDimCmd() override;

    void BuildGraph() override;
    KOV_RESOURCES("KOVDrwClippingDimCmd", KOVStateCommand);

private:
    explicit KOVDrwClippingDimCmd(KOVString mode);

    bool Removes() const { return _mode == RemoveMode; }

    bool Filter_Selection(KOVDialogAgent* agent, void*);
    bool Action_AddClipping(void*);
    bool Action_RemoveClipping(void*);
    /// Applies the change to each selected dimension, and updates those that took it; answers whether any did.
    bool ChangeEach(const std::function<KOVResult(const KOVIDrwDimDimension_var&)>& change) const;
    /// In selection order; false when nothing is selected.
    bool GetListOfDimensions(std::vector<KOVBaseUnknown_var>& dimensions) const;

    static constexpr const char* RemoveMode = "Remove";

    KOVString _mode;
    KOVOwned<KOVPathElementAgent> _selectionAgent;
    KOVOwned<KOV2DPointIndication> _firstPoint;
    KOVOwned<KOV2DPointIndication> _secondPoint;
};
