/*
 * Directs a drawing to a view, either given at construction or taken from the sheet in Begin,
 * which then sets up the generator for it.
 */
#include "KOVDrawingDevice.h"

#include "KOVDrawingGenerator.h"
#include "system/Check.h"

KOVDrawingDevice::KOVDrawingDevice(const KOVISheet_var& sheet, int steps, KOVIProgressTaskUI* task)
    : _sheet(sheet), _task(task), _steps(steps)
{}

KOVDrawingDevice::KOVDrawingDevice(const KOVIView_var& view) : _view(view)
{
    if (!_view)
        KOV_FAIL_CHECK("precond : The target view must not be NULL !");
}

KOVDrawingDevice::~KOVDrawingDevice() = default;

bool KOVDrawingDevice::Begin(const KOVPrintParameters&)
{
    // The view is looked up once and kept, so a later Begin uses the same one.
    if (!_view && _sheet)
        _view = _sheet->GetCurrentView();
    if (!_view) {
        KOV_FAIL_CHECK("Impossible to identify the target view");
        return false;
    }
    SetGenerator(KOVMake<KOVDrawingGenerator>(_view, _steps, _task.Get()));
    return true;
}

void KOVDrawingDevice::End() {}
