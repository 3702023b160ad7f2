/*
 * Lets the user choose the document that the active drawing keeps under Reference3DName, from a
 * list or through a file chooser. Selecting a line stores the reference in the drawing at once, so
 * OK merely closes the panel, and cancelling has to put back what was read at opening. The
 * position of a line in the list is also the index handed to _documents, so the two must be filled
 * in the same order and grow together.
 */
#include "KOVCCPDrw3DDoc.h"

#include "dialog/Controls.h"
#include "drawing/DrawingServices.h"
#include "drawing/EditorToolbox.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

constexpr const char* catalog = "KOVCCPDrw3DDoc";
constexpr int nameColumnWidth = 24;
constexpr int folderColumnWidth = 16;
constexpr int visibleLines = 6;

KOVIDrawingServices_var ActiveDrawingServices()
{
    return KOVDftEditorToolbox::GetActiveWorkingForm();
}

bool IsPartOrProductPath(const KOVUnicodeString& path)
{
    return path.find(".KOVPart") != KOVUnicodeString::npos || path.find(".KOVProduct") != KOVUnicodeString::npos;
}

} // namespace

KOVCCPDrw3DDoc::KOVCCPDrw3DDoc(KOVDialog* parent, KOVString name, int skipBuild) : KOVFrmDialog(parent, std::move(name))
{
    // Read before any handler can store a new reference, as OnCancel puts this one back.
    if (const KOVIDrawingServices_var services = ActiveDrawingServices())
        _referenceAtOpening = services->GetNamedObject(KOVIDrawingServices::Reference3DName);
    // Any other value of skipBuild makes neither the controls nor the document list here, and the
    // handlers below test _list and _documents before using them.
    if (skipBuild == 0) {
        Build();
        InitDocumentList();
    }
    // Closing the window counts as cancelling, so it takes the stored reference back as well.
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KOVCCPDrw3DDoc::OnCancel);
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &KOVCCPDrw3DDoc::OnCancel);
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &KOVCCPDrw3DDoc::OnOK);
    SetVisibility(true);
}

KOVCCPDrw3DDoc::~KOVCCPDrw3DDoc()
{
    RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
}

void KOVCCPDrw3DDoc::Build()
{
    auto* frame = new KOVDlgFrame(this, "rootFrame");
    frame->SetGridConstraints({0, 0, 1, 1});
    auto* list = new KOVDlgMultiList(frame, "listOf3DRef");
    auto* browse = new KOVDlgPushButton(frame, "browserPushBtn");
    _list = list;

    list->SetColumns({
        {KOVMsgCatalog::BuildMessage(catalog, "rootFrame.listOf3DRef.Columns0.Title"), nameColumnWidth},
        {KOVMsgCatalog::BuildMessage(catalog, "rootFrame.listOf3DRef.Columns1.Title"), folderColumnWidth},
    });
    list->SetVisibleTextHeight(visibleLines);
    list->SetGridConstraints({0, 0, 1, 1});
    browse->SetGridConstraints({1, 0, 1, 1});
    AddAnalyseNotificationCB(list, KOVDlgMultiList::GetListSelectNotification(), &KOVCCPDrw3DDoc::OnDocumentSelect);
    AddAnalyseNotificationCB(browse, KOVDlgPushButton::GetPushBActivateNotification(), &KOVCCPDrw3DDoc::OnBrowse);
}

void KOVCCPDrw3DDoc::InitDocumentList()
{
    // A second call keeps the documents already gathered, including those added through the
    // chooser.
    if (_documents)
        return;
    _documents = std::make_unique<KOVCCPDrw3DDocList>();
    // OK stays off until StoreReference has found a chosen document and an active drawing.
    SetOKSensitivity(false);
    FillDocumentList();
}

void KOVCCPDrw3DDoc::AppendLine(const KOVUnicodeString& text)
{
    KOVUnicodeString folder;
    KOVUnicodeString name;
    // The split gives the folder first, but the name goes into the first column, matching the
    // titles set in Build. Callers have tested _list beforehand.
    KOVSplitPath(text, folder, name);
    _list->AppendLine({{name}, {folder}});
}

void KOVCCPDrw3DDoc::FillDocumentList()
{
    if (!_list)
        return;
    // Cleared first, so that filling again does not double the lines; without documents the list
    // simply stays empty.
    _list->ClearLine();
    if (!_documents)
        return;
    // Starts at 0, so the loop adds nothing if GetCount leaves it alone.
    unsigned int count = 0;
    _documents->GetCount(count);
    for (unsigned int index = 0; index < count; ++index) {
        KOVUnicodeString name;
        _documents->GetName(static_cast<int>(index), name);
        AppendLine(name);
    }
}

void KOVCCPDrw3DDoc::OnDocumentSelect(KOVCommand*, KOVNotification*, void*)
{
    KOVApplicationFrame::SetBusyCursor();
    if (!_list)
        return;
    const int line = _list->GetSelect();
    // Selecting the current line again would only store the same document once more.
    if (line == _lastSelected)
        return;
    _lastSelected = line;
    // A line without a document stores nothing, rather than the document chosen before.
    if (_documents && _documents->Choose(line) == 0)
        StoreReference();
}

void KOVCCPDrw3DDoc::StoreReference()
{
    // Switched off first, so that each early return below leaves OK off, even if an earlier
    // selection had turned it on.
    SetOKSensitivity(false);
    KOVDocument* chosen = _documents ? _documents->GetChosen() : nullptr;
    if (!chosen)
        return;
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    if (!drawing)
        return;
    if (const KOVIDrawingServices_var services = drawing) {
        services->SetNamedObject(KOVIDrawingServices::Reference3DName, chosen);
        // Tells OnCancel that there is something to take back; set only once a reference has
        // really been written.
        _referenceChanged = true;
    }
    SetOKSensitivity(true);
}

void KOVCCPDrw3DDoc::OnOK(KOVCommand*, KOVNotification*, void*)
{
    // Nothing is left to store, since the selection already did that.
    RequestDelayedDestruction();
}

void KOVCCPDrw3DDoc::OnCancel(KOVCommand*, KOVNotification*, void*)
{
    // Only what this panel stored is taken back: a reference that the drawing had before stays.
    if (const KOVIDrawingServices_var services = ActiveDrawingServices(); services && _referenceChanged)
        services->SetNamedObject(KOVIDrawingServices::Reference3DName, _referenceAtOpening);
    RequestDelayedDestruction();
}

void KOVCCPDrw3DDoc::OnBrowse(KOVCommand*, KOVNotification*, void*)
{
    BrowseFile();
}

void KOVCCPDrw3DDoc::BrowseFile()
{
    // Drops the chooser of an earlier browse, so the panel holds one at a time.
    ReleaseFileChooser();
    if (Failed(KOVFileMenuMethods::CreateDocChooser(this, "DlgFileInsert", _chooser)) || !_chooser)
        return;

    KOVCommand* fileCommand = nullptr;
    KOVString okNotification;
    KOVString cancelNotification;
    // The handlers are attached only when the command and both notification names were obtained
    // and are not empty.
    if (Succeeded(_chooser->GetFileCommand(fileCommand)) && Succeeded(_chooser->GetOKNotification(okNotification)) &&
        Succeeded(_chooser->GetCancelNotification(cancelNotification)) &&
        KOV_CHECK_TEXT(fileCommand && !okNotification.empty() && !cancelNotification.empty(),
                       "ExpressionCheck:cmdFile != NULL && pDiaOKNotification != NULL && "
                       "pDiaCANCELNotification != NULL")) {
        AddAnalyseNotificationCB(fileCommand, okNotification, &KOVCCPDrw3DDoc::OnFileChosen);
        AddAnalyseNotificationCB(fileCommand, cancelNotification, &KOVCCPDrw3DDoc::OnFileChooserCancel);
    }
    // The same two kinds of file that IsPartOrProductPath lets through in OnFileChosen.
    _chooser->SetFilters({{"*.KOVPart", "*.KOVPart"}, {"*.KOVProduct", "*.KOVProduct"}});
}

void KOVCCPDrw3DDoc::OnFileChosen(KOVCommand*, KOVNotification*, void*)
{
    // The chooser is let go whichever way this ends; what is read from it stays valid meanwhile.
    const KOVIWepDocChooser_var chooser = _chooser;
    // Only the member is cleared; the local handle keeps the chooser for the calls that follow.
    ReleaseFileChooser();
    std::vector<KOVIDocId_var> ids;
    if (!chooser || Failed(chooser->GetDocIds(ids)) || ids.empty())
        return;

    // Only the first document is taken, even if the chooser gives several.
    const KOVIDocId_var& id = ids.front();
    const std::optional<KOVDocStorage> storage = id ? id->GetStorage() : std::nullopt;
    KOVUnicodeString path;
    // The kind of file is checked for file storage alone; a document stored elsewhere goes on with
    // an empty path for now.
    if (storage && storage->type == "File") {
        path = storage->path;
        if (!path.empty() && !IsPartOrProductPath(path))
            return;
    }
    // A document that can't be opened gets no line, so that the lines stay those of the documents.
    if (!_documents || !_documents->AddFromDocId(id))
        return;
    // A document stored elsewhere gets its storage path for the line here, once it has been added.
    if (path.empty() && storage && !storage->type.empty())
        path = storage->path;
    if (_list) {
        AppendLine(path);
        // Lines count from 0, so the one just appended is the count less one: the fourth line has
        // index 3.
        _list->SetSelect(_list->GetLineCount() - 1, true);
    }
}

void KOVCCPDrw3DDoc::OnFileChooserCancel(KOVCommand*, KOVNotification*, void*)
{
    ReleaseFileChooser();
}

void KOVCCPDrw3DDoc::ReleaseFileChooser()
{
    _chooser = nullptr;
}
