#pragma once

#include "files/Tasks.h"

/// Draws a vector file into the current view of the active sheet.
class KOVDrw2DGenericImportTask : public KOVIProgressTask
{
    KOV_CLASS_OF_TYPE(KOVDrw2DGenericImportTask, KOVIProgressTask, "KOVnull");

    /// The format is "CGM", "PS", "HPGL2" or "SVG".
    KOVDrw2DGenericImportTask(KOVUnicodeString path, KOVUnicodeString format);

    KOVResult PerformTask(KOVIProgressTaskUI* panel) override;
    KOVString GetCatalogName() const override;
    KOVString GetIcon() const override { return "I_VectorCapture"; }

private:
    int EstimateSteps() const;

    KOVUnicodeString _path;
    KOVUnicodeString _format;
};
