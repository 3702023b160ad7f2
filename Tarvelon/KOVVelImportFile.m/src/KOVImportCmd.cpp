/*
 * Runs the import command from its file box to the reader that suits the picked file. Activate
 * opens the box and ties its OK and Cancel notifications to the command, which then waits for one
 * of them. OnOK resolves the picked name and either reports it as missing or hands it to Import.
 * Import looks the extension up in FileKinds, the table that also feeds the box's filters, and
 * takes one of three routes: the interchange task, the host's own insertion or the generic vector
 * task. The command requests its own destruction on each way out.
 */
#include "KOVDrw2DGenericImportTask.h"
#include "KOVDrwKelvoImportTask.h"
#include "dialog/FileBox.h"
#include "dialog/MessageBoxes.h"
#include "drawing/EditorToolbox.h"
#include "files/Documents.h"
#include "files/Files.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"

#include <algorithm>
#include <filesystem>

/// Asks for a file, and brings it into the drawing in the way that its extension calls for.
class KOVImportCmd : public KOVCommand
{
    KOV_CLASS_OF_TYPE(KOVImportCmd, KOVCommand, "KOVnull");

    KOVImportCmd() : KOVCommand(nullptr, ClassName(), KOVCommandMode::Exclusive) {}

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;

private:
    bool OpenFileBox();
    void OnOK(KOVCommand*, KOVNotification*, void*);
    void OnCancel(KOVCommand*, KOVNotification*, void*);
    void Import(const KOVUnicodeString& path);

    KOVOwned<KOVIWepDialogBox> _fileBox;
};

KOV_COMMAND(KOVImportCmd);

namespace {

enum class Route
{
    Interchange,
    HostInsertion,
    Vector
};

// One row of the import table. The format matters only to the Vector route; the rows of the other
// routes leave it empty.
struct FileKind
{
    std::string_view label;
    std::string_view extension;
    Route route;
    /// The name that the host's reader goes by.
    const char* format = "";
};

// Both the filters and the dispatch in Import read this table, so a row added here is offered and
// recognised at once. Label and extension may differ: the hpgl2 row is offered as "hpgl2 (*.gl2)"
// and is matched by gl2.
constexpr FileKind FileKinds[] = {{"kelvo", "kelvo", Route::Interchange}, {"dwg", "dwg", Route::HostInsertion},
                                  {"dxf", "dxf", Route::HostInsertion},   {"cgm", "cgm", Route::Vector, "CGM"},
                                  {"ps", "ps", Route::Vector, "PS"},      {"hpgl2", "gl2", Route::Vector, "HPGL2"},
                                  {"svg", "svg", Route::Vector, "SVG"}};

std::vector<KOVIWepDialogBox::Filter> OfferedFilters()
{
    // The dwg and dxf rows are offered only at a session scale factor of exactly 1.0. At any other
    // factor five of the seven rows remain.
    const bool hostInserts = KOVDrawingTolerances::GetSessionScaleFactor() == 1.0;
    std::vector<KOVIWepDialogBox::Filter> filters;
    for (const FileKind& kind : FileKinds) {
        const KOVString pattern = "*." + KOVString(kind.extension);
        if (hostInserts || kind.route != Route::HostInsertion)
            filters.push_back({KOVUnicodeString(kind.label) + " (" + pattern + ")", pattern});
    }
    return filters;
}

/// A folder, a device or a pipe is not called missing: the user can see that it is there.
void ReportMissingFile(const KOVUnicodeString& path)
{
    KOVSaveLoadError error(ExistsButIsNoFile(path) ? "NotAFile" : "ERR_0002", "KOVFMSaveLoadError");
    error.SetNLSParameters({path});
    KOVDlgNotify::Show("Insert", KOVDlgNotify::Kind::Error, error.GetNLSMessage(), "Insert");
}

void ImportInterchangeFile(const KOVIDrawing_var& drawing, const KOVUnicodeString& path)
{
    // The task is held in a local handle because its failure text is read after Schedule has
    // returned.
    const auto task = KOVMake<KOVDrwKelvoImportTask>(drawing, path);
    if (Succeeded(KOVTaskController().Schedule(*task)))
        return;
    // The box names the file and the fault, as the vector readers' messages do.
    const KOVString catalog = task->GetCatalogName();
    const KOVUnicodeString reason =
        !task->GetFailure().empty() ? task->GetFailure() : KOVMsgCatalog::BuildMessage(catalog, "Reason.Unknown");
    const KOVUnicodeString file = std::filesystem::path(path).filename().string();
    if (KOVDlgNotify* box = KOVPemCreateProblemMsgBox("KOVDrwKelvoImportPb",
                                                      KOVMsgCatalog::BuildMessage(catalog, "ErrorMsg", {file, reason}),
                                                      KOVDlgNotify::Kind::Error))
        box->SetTitle(KOVMsgCatalog::BuildMessage(catalog, "TitlePanel"));
}

void InsertThroughHost(const KOVUnicodeString& path)
{
    const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
    if (!sheet) {
        KOV_FAIL_CHECK("Unable to access the current sheet");
        return;
    }
    const KOVIView_var background = sheet->GetBackgroundView();
    // True when the sheet has no background view or when another view is current; false only while
    // the background view itself is the current one.
    const bool intoWorkingViews = !background || background != sheet->GetCurrentView();
    const KOVISpecObject_var feature = sheet;
    const KOVISpecObject_var target = feature ? feature->GetContainer() : nullptr;

    // The host reads both formats as one type of document.
    if (const KOVIDrwInsertFile_var document = KOVDocument::Create("dxf", path); document && target)
        document->InsertFile(target, path, intoWorkingViews, {0, 0});
}

} // namespace

// Completed means here that the box is open, not that a file has been read: the command has to
// outlive this call so that OnOK or OnCancel can reach it. Without a box neither would come, so
// the failing branch requests the destruction itself.
KOVStatusChangeRC KOVImportCmd::Activate(KOVCommand*, KOVNotification*)
{
    if (OpenFileBox())
        return KOVStatusChangeRC::Completed;
    RequestDelayedDestruction();
    return KOVStatusChangeRC::Aborted;
}

bool KOVImportCmd::OpenFileBox()
{
    const KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    if (!KOV_CHECK_POINTER(frame) || !KOV_CHECK_POINTER(frame->GetMainWindow()))
        return false;
    _fileBox = KOVFileMenuMethods::CreateCurrentDocEnvDialogBox(frame->GetMainWindow(), "KOVDrwImportFileDlg");
    if (!KOV_CHECK_POINTER(_fileBox.Get()))
        return false;

    _fileBox->SetFilters(OfferedFilters());
    _fileBox->SetVisibility(true);
    _fileBox->SetFather(this);
    AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaOKNotification(), &KOVImportCmd::OnOK);
    AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaCANCELNotification(), &KOVImportCmd::OnCancel);
    return true;
}

void KOVImportCmd::OnOK(KOVCommand*, KOVNotification*, void*)
{
    if (KOV_CHECK_POINTER(_fileBox.Get())) {
        const std::optional<KOVUnicodeString> resolved = KOVGetRealPath(_fileBox->GetFileName());
        KOV_CHECK_POINTER(resolved);
        const KOVUnicodeString path = resolved.value_or("");
        if (ExistUnicodeName(path))
            Import(path);
        else
            ReportMissingFile(path);
    }
    // Outside the check, so the command ends after one OK whether the file was imported, missing
    // or refused.
    RequestDelayedDestruction();
}

void KOVImportCmd::Import(const KOVUnicodeString& path)
{
    // The search compares with the extension column, not the label, and gives the end of the table
    // for an extension that no row has.
    const FileKind* kind = std::ranges::find(FileKinds, GetFileExtensionName(path), &FileKind::extension);
    if (kind == std::end(FileKinds)) {
        KOV_FAIL_CHECK("Unsupported format");
    } else if (kind->route == Route::Vector) {
        // The host has told the user of a file that it could not read.
        KOVTaskController().Schedule(*KOVMake<KOVDrw2DGenericImportTask>(path, kind->format));
    } else if (kind->route == Route::HostInsertion) {
        InsertThroughHost(path);
    } else if (const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm()) {
        // Hidden before the task starts, since the task runs under a progress panel of its own.
        _fileBox->SetVisibility(false);
        ImportInterchangeFile(drawing, path);
    } else {
        KOV_FAIL_CHECK("Unable to access the drawing");
    }
}

void KOVImportCmd::OnCancel(KOVCommand*, KOVNotification*, void*)
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    if (KOV_CHECK_POINTER(_fileBox.Get()) && KOV_CHECK_POINTER(editor))
        editor->UnsetRepeatedCommand();
    _fileBox = nullptr;
    RequestDelayedDestruction();
}
