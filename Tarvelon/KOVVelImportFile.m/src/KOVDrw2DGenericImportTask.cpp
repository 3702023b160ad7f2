/*
 * Imports a vector file by printing it into the active sheet. PerformTask loads the file as a
 * print image, builds a device on the sheet and prints the one to the other, scaled down where the
 * image exceeds the sheet. The format string both tells the image how to read the file and selects
 * the panel's message catalog.
 */
#include "KOVDrw2DGenericImportTask.h"

#include "KOVDrawingDevice.h"
#include "drawing/EditorToolbox.h"
#include "files/Files.h"
#include "system/Dictionary.h"
#include "system/Environment.h"

#include <algorithm>

KOV_BOA(KOVIProgressTask, KOVDrw2DGenericImportTask);

namespace {

// A format added here also needs a catalog of the name beside it.
constexpr std::pair<std::string_view, const char*> Catalogs[] = {{"CGM", "KOVImportCGMPanel"},
                                                                 {"PS", "KOVImportPSPanel"},
                                                                 {"HPGL2", "KOVImportHPGL2Panel"},
                                                                 {"SVG", "KOVImportSVGPanel"}};

/// An image that is too large is fitted into a square of the sheet's smaller side. None is ever enlarged.
KOVPrintParameters ParametersFor(KOVPrintSize image, KOVMathVector2D sheet)
{
    KOVPrintParameters parameters;
    parameters.SetMapToPaper(true);
    parameters.SetMargins({0, 0});
    parameters.SetWhitePixel(false);

    // A 400 by 200 image on a 300 by 200 sheet is too wide: the side is 200 and the scale 200 /
    // 400 = 0.5, so it is drawn 200 by 100.
    const double side = std::min(sheet.x, sheet.y);
    // Requiring a positive width and height also keeps the division below from meeting a zero.
    const bool tooLarge = image.width > 0 && image.height > 0 && (image.width > sheet.x || image.height > sheet.y);
    if (tooLarge && side > 0 && !KOVGetEnv("CGM_IMPORT_SCALEMODE")) {
        parameters.SetScale(side / std::max(image.width, image.height));
        parameters.GetCurrentForm().SetSize({static_cast<float>(sheet.x), static_cast<float>(sheet.y)});
    } else {
        parameters.SetScale(1);
        parameters.GetCurrentForm().SetSize(image);
    }
    return parameters;
}

} // namespace

KOVDrw2DGenericImportTask::KOVDrw2DGenericImportTask(KOVUnicodeString path, KOVUnicodeString format)
    : _path(std::move(path)), _format(std::move(format))
{}

KOVResult KOVDrw2DGenericImportTask::PerformTask(KOVIProgressTaskUI* panel)
{
    if (!panel)
        return E_FAIL;
    panel->SetRange(0, 100);
    const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
    if (!sheet)
        return E_FAIL;
    if (const KOVIAlias_var name = sheet)
        panel->SetObject(name->GetAlias());

    const KOVPrintFileImage image(_path, _format);
    KOVDrawingDevice device(sheet, EstimateSteps(), panel);
    // The last moment at which this method heeds an interruption, before anything is printed.
    if (panel->IsInterrupted())
        return E_FAIL;
    return device.Print(image, ParametersFor(image.GetSize(), sheet->GetSize())) ? S_OK : E_FAIL;
}

KOVString KOVDrw2DGenericImportTask::GetCatalogName() const
{
    for (const auto& [format, catalog] : Catalogs) {
        if (format == _format)
            return catalog;
    }
    // An unlisted format has no catalog and gets an empty name.
    return {};
}

int KOVDrw2DGenericImportTask::EstimateSteps() const
{
    constexpr std::uintmax_t bytesPerPrimitive = 75;
    // One step for every 75 bytes, so 7500 bytes give 100. A small file gives 0, for which
    // KOVDrawingGenerator takes its own default.
    const std::uintmax_t steps = KOVGetFileInfo(_path).value_or(KOVFileInfo{}).size / bytesPerPrimitive;
    // A huge file is held at the largest int, as the cast would otherwise change the value.
    return static_cast<int>(std::min<std::uintmax_t>(steps, std::numeric_limits<int>::max()));
}
