#pragma once

#include "drawing/Views.h"
#include "files/Tasks.h"

/// Adds the sheets of an XML interchange file to a drawing, under a progress panel.
class KOVDrwKelvoImportTask : public KOVIProgressTask
{
    KOV_CLASS_OF_TYPE(KOVDrwKelvoImportTask, KOVIProgressTask, "KOVnull");

    KOVDrwKelvoImportTask(const KOVBaseUnknown_var& drawing, KOVUnicodeString path);

    KOVResult PerformTask(KOVIProgressTaskUI* panel) override;
    KOVString GetCatalogName() const override { return ClassName(); }
    KOVString GetIcon() const override { return "I_VectorCapture"; }
    /// Why the task failed, as the user is told it; empty until it has.
    const KOVUnicodeString& GetFailure() const { return _failure; }

private:
    KOVIDrawing_var _drawing;
    KOVUnicodeString _path;
    KOVUnicodeString _failure;
};
