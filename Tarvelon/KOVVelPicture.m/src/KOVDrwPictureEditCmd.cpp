/*
 * Runs the dialog around one picture's panel as a single state with two ways out. BuildGraph makes
 * the agents, has CreatePanel choose and wire a panel for the kind of image, then links OK to
 * OKAction and Cancel to a plain end. OKAction reads the picture again, encodes the panel's image
 * and stores the bytes. A missing precondition while the command is being set up ends it by a
 * delayed destruction request.
 */
#include "KOVDrwPictureEditCmd.h"

#include "dialog/MessageBoxes.h"
#include "files/ImageDialogs.h"
#include "frame/Editor.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Error.h"

// The factory passes no picture, so a command made this way fails the constructor's check and asks
// for its own destruction.
KOV_REGISTER_FACTORY(KOVDrwPictureEditCmd, new KOVDrwPictureEditCmd(nullptr), KOVArgumentKind::None);

namespace {

constexpr const char* BitmapAttribute = "Bitmap";
/// The editing panel's style: a panel of its own, over the drawing.
constexpr int EditPanelStyle = 0x400;

} // namespace

KOVDrwPictureEditCmd::KOVDrwPictureEditCmd(KOVISpecObject_var picture)
    : KOVStateCommand({}, AgentBehavior::None, KOVCommandMode::Exclusive), _imageBase(picture)
{
    if (!KOV_CHECK_HANDLE(_imageBase))
        RequestDelayedDestruction();
}

KOVDrwPictureEditCmd::~KOVDrwPictureEditCmd()
{
    // Both agents are still null when BuildGraph left before making them.
    for (KOVDialogAgent* agent : {_okAgent, _cancelAgent})
        if (agent)
            agent->RequestDelayedDestruction();
    _okAgent = _cancelAgent = nullptr;
}

KOVStatusChangeRC KOVDrwPictureEditCmd::Cancel(KOVCommand*, KOVNotification*)
{
    // Its buttons would still answer, with nothing behind them.
    if (_panel)
        _panel->SetVisibility(false);
    return KOVStatusChangeRC::Completed;
}

void KOVDrwPictureEditCmd::BuildGraph()
{
    // Turns a failed precondition into a destruction request and hands the result back, so that
    // the caller can leave.
    const auto holds = [this](bool held) {
        if (!held)
            RequestDelayedDestruction();
        return held;
    };
    if (!holds(KOV_CHECK_HANDLE(_imageBase)))
        return;
    const KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    KOVDialog* parent = KOVFrmLayout::GetCurrentLayout() && frame ? frame->GetMainWindow() : nullptr;
    if (!holds(KOV_CHECK_HANDLE(parent)))
        return;

    // The agents must exist before CreatePanel, which connects them to the editing panel's
    // buttons.
    _okAgent = new KOVDialogAgent("OKOnEditorPanel", AgentBehavior::None, KOVCommandMode::Undefined);
    _cancelAgent = new KOVDialogAgent("CANCELOnEditorPanel", AgentBehavior::None, KOVCommandMode::Undefined);
    _panel = CreatePanel(parent);
    if (!holds(KOV_CHECK_POINTER(_panel.Get())))
        return;

    _panel->SetVisibility(true);
    // This serves both kinds of panel, and for a vector picture it is the only notification wired
    // to an agent.
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgWindow::GetWindCloseNotification());

    KOVDialogState* first = GetInitialState("FirstState");
    first->AddDialogAgent(_okAgent);
    first->AddDialogAgent(_cancelAgent);
    AddTransition(first, EndOfCommand, IsOutputSet(_okAgent), Action(&KOVDrwPictureEditCmd::OKAction));
    AddTransition(first, EndOfCommand, IsOutputSet(_cancelAgent));
}

KOVDialog* KOVDrwPictureEditCmd::CreatePanel(KOVDialog* parent)
{
    double width = 0.0;
    double height = 0.0;
    const std::shared_ptr<const KOVImage> image = _imageBase->GetImage();
    if (!Succeeded(_imageBase->GetSize(width, height)) || !KOV_CHECK_POINTER(image.get()))
        return nullptr;
    const KOVIAlias_var alias = _imageBase;
    if (!KOV_CHECK_HANDLE(alias))
        return nullptr;
    const KOVUnicodeString title = alias->GetAlias();

    if (const auto vector = std::dynamic_pointer_cast<const KOVVectorImage>(image)) {
        // The stored image is shared and const, so a copy takes the picture's own width and height
        // for display.
        auto sized = std::make_shared<KOVVectorImage>(*vector);
        sized->width = static_cast<float>(width);
        sized->height = static_cast<float>(height);
        return new KOVVectorImageDlgInfo(parent, title, sized, {}, 0);
    }
    if (const auto pixels = std::dynamic_pointer_cast<const KOVPixelImage>(image)) {
        auto* panel = new KOVMMediaImageDlgEdit(parent, title, pixels, EditPanelStyle);
        _okAgent->AcceptOnNotify(panel, panel->GetDiaOKNotification());
        _cancelAgent->AcceptOnNotify(panel, panel->GetDiaCANCELNotification());
        return panel;
    }
    KOV_CHECK(false);
    return nullptr;
}

bool KOVDrwPictureEditCmd::OKAction(void*)
{
    const std::shared_ptr<const KOVImage> stored = _imageBase ? _imageBase->GetImage() : nullptr;
    if (!KOV_CHECK_POINTER(stored.get()))
        return false;
    const auto* storedPixels = dynamic_cast<const KOVPixelImage*>(stored.get());
    if (!storedPixels) {
        KOV_FAIL_CHECK("Null Pixel Image retrived");
        return true;
    }
    // The stored image's format picks the writer, so an edit doesn't change how the picture is
    // encoded.
    const KOVPixelFormat format = storedPixels->GetFormat();

    const auto* panel = KOVSysDynamicCast<KOVMMediaImageDlgEdit>(_panel.Get());
    // The panel has said that an edit failed: what it holds is not what the user asked for.
    if (panel && panel->HasFailed())
        return true;
    // A null panel gives a null image and leaves at the check below, which is why the panel is
    // used further down without another test.
    const std::shared_ptr<const KOVPixelImage> edited = panel ? panel->GetImage() : nullptr;
    if (!KOV_CHECK_POINTER(edited.get()))
        return false;
    const std::unique_ptr<KOVPixelImage::Writer> writer = edited->GetWriter(format);
    if (!KOV_CHECK_POINTER(writer.get()))
        return false;

    // A picture whose new image can't be written keeps the old one, and the user is told.
    KOVStreamer streamer;
    std::string bytes;
    if (writer->Write(*edited, streamer, 0)) {
        // The first resize makes room for the reported size and the second trims to what was read:
        // 500 reported and 480 read leave 480 bytes. A failed write leaves the string empty.
        bytes.resize(streamer.GetSize());
        bytes.resize(streamer.ReadData(bytes.data(), bytes.size()));
    }
    const KOVISpecAttrAccess_var attributes = _imageBase;
    if (!KOV_CHECK_HANDLE(attributes))
        return false;
    const std::optional<KOVISpecAttrKey> key = attributes->GetAttrKey(BitmapAttribute);
    if (!KOV_CHECK_POINTER(key))
        return false;
    // The empty test comes first, so SetOctets never replaces the stored image with nothing.
    if (bytes.empty() || !Succeeded(attributes->SetOctets(*key, bytes))) {
        KOVDrwError("ImageNotWritten", ClassName(), DRWERRORBEHAVIOR::ShowAndReturn).Throw();
        return false;
    }
    // A quarter turn turns the frame too, about its centre, so that the image keeps its proportions.
    if (const KOVIDrwPicture_var picture = _imageBase; picture && panel->IsTurnedAQuarter()) {
        // The two lengths change places, 80 by 50 becoming 50 by 80, and only after the new image
        // has been stored.
        double width = 0.0;
        double height = 0.0;
        if (Succeeded(picture->GetSize(width, height)))
            picture->SetSize(height, width);
    }
    // Sent last, so that whatever reacts finds both the new image and the new size.
    KOVRokVisuEventsToolbox::DispatchModify(_imageBase);
    return true;
}
