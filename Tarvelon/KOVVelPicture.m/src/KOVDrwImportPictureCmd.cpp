/*
 * Imports a picture file in two states: the file box is open in the first, and the second waits
 * for a click in the view. OKAction checks the chosen file, measures it to size the moving box,
 * and hides the file box. PlaceAction takes the file name from the hidden box again, opens the
 * file a second time, creates the picture and moves it to the click. The file box therefore has to
 * outlive the first state, which also lets undo show it again. A refused file ends the command.
 */
#include "KOVDrwMoveBoxAgent.h"
#include "KOVPictureServices.h"
#include "dialog/FileBox.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Pictures.h"
#include "drawing/Views.h"
#include "files/Files.h"
#include "frame/Acquisition.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Error.h"

/// Inserts a picture file into the active view: it asks for the file, shows a box of the picture's size under the
/// pointer, and places the picture, centred, where the user clicks.
class KOVDrwImportPictureCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwImportPictureCmd, KOVStateCommand);

    KOVDrwImportPictureCmd() : KOVStateCommand(ClassName(), AgentBehavior::None, KOVCommandMode::Exclusive) {}
    ~KOVDrwImportPictureCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    const char* GetResourceFilename(int level) const override
    {
        // Level 0 names this class's own resources, and higher levels go to the base class one
        // lower: level 2 here is level 1 there.
        return level == 0 ? ClassName() : KOVStateCommand::GetResourceFilename(level - 1);
    }
    void BuildGraph() override;

private:
    bool OKAction(void*);
    bool CancelAction(void*);
    bool PlaceAction(void*);
    bool RefuseFile();
    /// Undoing or redoing the choice of a file shows or hides the file box again.
    bool UR_ShowFileBox(void*);
    bool UR_HideFileBox(void*);

    // Stays null when BuildGraph returns early, and becomes null again in CancelAction, so its
    // users test it first.
    KOVOwned<KOVIWepDialogBox> _fileBox;
    // The four agents are plain pointers created in BuildGraph; the destructor requests their
    // destruction.
    KOVDialogAgent* _windowAgent = nullptr;
    KOV2DPointIndication* _pointAgent = nullptr;
    KOVDrwMoveBoxAgent* _boxAgent = nullptr;
    KOVAgentSet* _agentSet = nullptr;
    // Null until PlaceAction creates the picture, and null again if its position is refused.
    KOVIDrwPicture_var _picture;
};

KOV_COMMAND(KOVDrwImportPictureCmd);

namespace {

constexpr const char* FilterCatalog = "KOVDrwDataObject";

struct FilterRow
{
    // Looked up in FilterCatalog for the text shown to the user; the patterns are passed on as
    // they are.
    const char* key;
    const char* patterns;
};

// The combined rows repeat the patterns of the single formats, so a new extension belongs in
// several places: "*.rle", for instance, stands in bmp, AllBitmap and AllPictures.
constexpr FilterRow Filters[] = {
    {"AllFiles", "*.*"},
    {"AllPictures",
     "*.bmp;*.bmz;*.dib;*.jpg;*.jpeg;*.jfif;*.jpe;*.png;*.rle;*.tif;*.tiff;*.cgm;*.gl;*.gl2;*.hpgl;*.ps;*.svg"},
    {"AllBitmap", "*.bmp;*.bmz;*.dib;*.jpg;*.jpeg;*.jfif;*.jpe;*.png;*.rle;*.tif;*.tiff"},
    {"AllVector", "*.cgm;*.gl;*.gl2;*.hpgl;*.ps;*.svg"},
    {"bmp", "*.bmp;*.bmz;*.dib;*.rle"},
    {"jpg", "*.jpg;*.jpeg;*.jfif;*.jpe"},
    {"png", "*.png"},
    {"tif", "*.tif;*.tiff"},
    {"cgm", "*.cgm"},
    {"hpgl", "*.gl;*.hpgl;*.gl2"},
    {"ps", "*.ps"},
    {"svg", "*.svg"},
};

} // namespace

KOVDrwImportPictureCmd::~KOVDrwImportPictureCmd()
{
    // Agents are null when BuildGraph returned before creating them. The casts give the braced
    // list a single element type.
    for (KOVDialogAgent* agent : {_windowAgent, static_cast<KOVDialogAgent*>(_pointAgent),
                                  static_cast<KOVDialogAgent*>(_boxAgent), static_cast<KOVDialogAgent*>(_agentSet)})
        if (agent)
            agent->RequestDelayedDestruction();
    _fileBox = nullptr;
}

KOVStatusChangeRC KOVDrwImportPictureCmd::Activate(KOVCommand*, KOVNotification*)
{
    // PlaceAction puts the new picture into the SO at the end, so emptying it here keeps earlier
    // elements from staying beside it.
    KOVSktEditorToolbox::EmptySO();
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVDrwImportPictureCmd::Cancel(KOVCommand*, KOVNotification* notification)
{
    const auto* end = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    // The box is hidden, not released, when another command displaces this one. Any other
    // notification, or none, leaves it as it is.
    if (end && end->GetType() == KOVCancelType::Displaced && _fileBox)
        _fileBox->SetVisibility(false);
    return KOVStatusChangeRC::Completed;
}

void KOVDrwImportPictureCmd::BuildGraph()
{
    // Nothing is added to a locked view: the command ends before it asks for a file.
    if (KOVPemWIVToolbox::GetLockStatus(KOVDftEditorToolbox::GetActiveWorkingView()))
        return RequestDelayedDestruction();
    const KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    KOVDialog* window = frame ? frame->GetMainWindow() : nullptr;
    // Without a window or a file box no agents or transitions are made, and the agent pointers
    // keep their null values.
    if (!window)
        return;
    _fileBox = KOVFileMenuMethods::CreateCurrentDocEnvDialogBox(window, "KOVDrwImportPictureWnd");
    if (!_fileBox)
        return;

    std::vector<KOVIWepDialogBox::Filter> filters;
    for (const FilterRow& row : Filters)
        filters.push_back({KOVMsgCatalog::BuildMessage(FilterCatalog, row.key), row.patterns});
    _fileBox->SetFilters(std::move(filters));
    _fileBox->SetTitle(KOVMsgCatalog::BuildMessage(ClassName(), "WINDOW"));
    _fileBox->SetFather(this);

    // One agent receives both notifications of the box. The transitions out of the first state
    // tell OK from Cancel by which of them modified it last.
    _windowAgent = new KOVDialogAgent("_wndAgent", AgentBehavior::None, KOVCommandMode::Undefined);
    _windowAgent->AcceptOnNotify(_fileBox, _fileBox->GetDiaOKNotification());
    _windowAgent->AcceptOnNotify(_fileBox, _fileBox->GetDiaCANCELNotification());

    _pointAgent = new KOV2DPointIndication(KOVDftEditorToolbox::GetActiveWorkingView());
    _boxAgent = new KOVDrwMoveBoxAgent("_moveBoxAgent");
    // The box snaps while it moves, but the click is a separate value, which PlaceAction snaps by
    // itself.
    _boxAgent->SetSnapOnGrid(true);
    // The second state needs both agents at once: one supplies the click, the other moves the box.
    _agentSet = new KOVAgentSet("AgentSet", AgentBehavior::FirstTaker);
    _agentSet->AddDialogAgent(_pointAgent);
    _agentSet->AddDialogAgent(_boxAgent);

    KOVDialogState* waitForPicture = GetInitialState("waitForPictureState");
    waitForPicture->AddDialogAgent(_windowAgent);
    KOVDialogState* waitForIndication = AddDialogState("waitForIndicState");
    waitForIndication->AddDialogAgent(_agentSet);

    // Undo returns to the state that waits for the file, so the box must be visible again for the
    // user to answer it; redo skips that state and hides it.
    AddTransition(waitForPicture, waitForIndication,
                  IsLastModifiedAgentCondition(_windowAgent, _fileBox->GetDiaOKNotification()),
                  Action(&KOVDrwImportPictureCmd::OKAction)
                      .AfterUndo(Action(&KOVDrwImportPictureCmd::UR_ShowFileBox))
                      .AfterRedo(Action(&KOVDrwImportPictureCmd::UR_HideFileBox)));
    AddTransition(waitForPicture, EndOfCommand,
                  IsLastModifiedAgentCondition(_windowAgent, _fileBox->GetDiaCANCELNotification()),
                  Action(&KOVDrwImportPictureCmd::CancelAction));
    AddTransition(waitForIndication, EndOfCommand, IsOutputSet(_pointAgent),
                  Action(&KOVDrwImportPictureCmd::PlaceAction));

    // Shown last, when the agent and transitions that handle its OK and Cancel are in place.
    _fileBox->SetVisibility(true);
}

// Opens the image just to check and measure it. The image isn't kept, so PlaceAction has to cope
// with a file that has gone since.
bool KOVDrwImportPictureCmd::OKAction(void*)
{
    if (!KOV_CHECK_POINTER(_fileBox.Get())) {
        RequestDelayedDestruction();
        return false;
    }
    const KOVUnicodeString chosen = _fileBox->GetFileName();
    if (!ExistUnicodeName(chosen))
        return RefuseFile();
    const std::optional<KOVUnicodeString> path = KOVGetRealPath(chosen);
    if (!path)
        return false;

    const std::shared_ptr<const KOVImage> image = KOVPictureServices::Open(*path);
    // A file that can't be opened as an image takes the default vector, and so goes through the
    // same refusal test as an empty picture. A size of 0 by 40 passes that test.
    const KOVMathVector2D size = image ? KOVPictureServices::SizeOf(*image) : KOVMathVector2D();
    // Only both 0 is refused: a picture that is flat one way is still a picture.
    if (size.x == 0.0 && size.y == 0.0)
        return RefuseFile();

    if (const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView()) {
        _boxAgent->SetView(view);
        const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
        // The box is sized in the scale of the view, or 1 when the view has no make-up: a picture
        // of 100 by 50 in a view of scale 0.5 gets a box of 50 by 25.
        const double scale = makeUp ? makeUp->GetScale() : 1.0;
        _boxAgent->SetSize(size.x * scale, size.y * scale);
    }
    // Hidden but kept, because PlaceAction still reads the file name from it.
    _fileBox->SetVisibility(false);
    return true;
}

// Shows the error, ends the command and hides the box. It answers false in every case, so that
// OKAction can return its result directly.
bool KOVDrwImportPictureCmd::RefuseFile()
{
    KOVDrwError("INVALID_FILE", ClassName(), DRWERRORBEHAVIOR::ShowAndReturn).Throw();
    RequestDelayedDestruction();
    if (_fileBox)
        _fileBox->SetVisibility(false);
    return false;
}

bool KOVDrwImportPictureCmd::UR_ShowFileBox(void*)
{
    if (_fileBox)
        _fileBox->SetVisibility(true);
    return true;
}

bool KOVDrwImportPictureCmd::UR_HideFileBox(void*)
{
    if (_fileBox)
        _fileBox->SetVisibility(false);
    return true;
}

bool KOVDrwImportPictureCmd::CancelAction(void*)
{
    if (!KOV_CHECK_POINTER(_fileBox.Get()))
        return true;
    // Cleared here, so that the end of the command doesn't close it a second time.
    _fileBox = nullptr;
    // Cancel also clears the editor's repeated command, which placing a picture doesn't do.
    KOVFrmEditor* editor = GetEditor();
    if (KOV_CHECK_POINTER(editor))
        editor->UnsetRepeatedCommand();
    return true;
}

// Creates the picture first and positions it afterwards, so a picture that is too large and a
// click out of bounds get separate errors. If the file has gone or the view takes no picture,
// nothing is created and the command still ends.
bool KOVDrwImportPictureCmd::PlaceAction(void*)
{
    const KOVUnicodeString chosen = _fileBox ? _fileBox->GetFileName() : KOVUnicodeString();
    if (ExistUnicodeName(chosen)) {
        const std::optional<KOVUnicodeString> path = KOVGetRealPath(chosen);
        if (!path)
            return false;
        if (const std::shared_ptr<const KOVImage> image = KOVPictureServices::Open(*path)) {
            const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
            const KOVIDrwAnnotationFactory_var factory = view;
            // The lock is tested again, since the view is fetched anew and may have been locked
            // after BuildGraph tested it.
            if (factory && !KOVPemWIVToolbox::GetLockStatus(view)) {
                // Every type other than Pixel is created as a vector picture.
                _picture = image->GetType() == KOVImage::Type::Pixel ? factory->CreatePixelPicture(image, {})
                                                                     : factory->CreateVectorPicture(image, {});
                // Made at the view's origin, a picture is refused only for a size that no drawing holds.
                if (!_picture) {
                    KOVDrwError("PictureTooLarge", ClassName(), DRWERRORBEHAVIOR::ShowAndReturn).Throw();
                    RequestDelayedDestruction();
                }
            }
        }
    }
    if (_picture) {
        if (_pointAgent) {
            KOVMathPoint2D point{KOVSinglePrecision(_pointAgent->GetX()), KOVSinglePrecision(_pointAgent->GetY())};
            const bool shift = HasAny(_pointAgent->GetModifier(), KOVModifiers::Shift);
            // Shift is passed on because it takes part in the decision to snap. The result is
            // compared with S_OK, as S_FALSE would also count as success.
            if (KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(nullptr, nullptr, shift) == S_OK)
                point = KOVHuxSnapToolbox::SnapOnGrid(point);
            // Where the view's coordinates pass the bounds of a drawing, the picture is taken back.
            if (!Succeeded(_picture->SetPosition(point))) {
                KOVDftModelToolbox::DeleteSpec(_picture);
                // Cleared along with the deletion, so that the command doesn't hold on to a
                // deleted picture.
                _picture = nullptr;
                KOVDrwError("PlaceBeyondDrawing", ClassName(), DRWERRORBEHAVIOR::ShowAndReturn).Throw();
                return true;
            }
        }
        // Reached once the picture has its final position, so the display is told of the
        // modification after the move.
        KOVRokVisuEventsToolbox::DispatchModify(_picture);
        KOVSktEditorToolbox::PutElemInSO(_picture);
    }
    return true;
}
