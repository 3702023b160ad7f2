/*
 * Runs the conversion of one interchange file into the drawing, lending the progress panel to a
 * short-lived services object.
 */
#include "KOVDrwKelvoImportTask.h"

#include "KOVDrwKelvoImportServices.h"
#include "system/Check.h"
#include "system/Dictionary.h"

KOV_BOA(KOVIProgressTask, KOVDrwKelvoImportTask);

KOVDrwKelvoImportTask::KOVDrwKelvoImportTask(const KOVBaseUnknown_var& drawing, KOVUnicodeString path)
    : _drawing(drawing), _path(std::move(path))
{
    KOV_CHECK_HANDLE(_drawing);
}

KOVResult KOVDrwKelvoImportTask::PerformTask(KOVIProgressTaskUI* panel)
{
    if (!KOV_CHECK_POINTER(panel))
        return E_UNEXPECTED;
    KOVDrwKelvoImportServices services;
    services.SetProgressTask(panel);
    const KOVResult result = services.ConvertKelvo2Drawing(_drawing, _path);
    // Read on success as well as on failure, because services is gone once this method returns.
    _failure = services.GetFailure();
    return result;
}
