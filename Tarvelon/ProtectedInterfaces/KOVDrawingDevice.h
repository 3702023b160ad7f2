#pragma once

#include "drawing/Views.h"
#include "files/Print.h"
#include "files/Tasks.h"

/// The print device on which a vector image becomes the geometry, texts and area fills of one view. It serves one
/// print.
class KOV_EXPORT KOVDrawingDevice : public KOVPrintDevice
{
public:
    /// Draws into the view that is the sheet's current one when the print begins. `steps` is about how many primitives
    /// are to come, or 0 when that is not known; `task` may be null.
    KOVDrawingDevice(const KOVISheet_var& sheet, int steps, KOVIProgressTaskUI* task);
    explicit KOVDrawingDevice(const KOVIView_var& view);
    ~KOVDrawingDevice() override;

    bool Begin(const KOVPrintParameters& parameters) override;
    void End() override;

private:
    KOVISheet_var _sheet;
    KOVIView_var _view;
    KOVIProgressTaskUI_var _task;
    int _steps = 0;
};
