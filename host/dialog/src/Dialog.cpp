#include "dialog/Dialog.h"

#include "frame/Editor.h"
#include "system/Catalog.h"
#include "visualisation/Viewer.h"

KOVDialog::KOVDialog(KOVDialog* parent, KOVString name) : KOVCommand(parent, std::move(name)), _parent(parent)
{
    if (!parent)
        return;
    std::erase_if(parent->_children, [](const auto& child) { return !child; });
    parent->_children.emplace_back(this);
}

KOVDialog::~KOVDialog()
{
    for (KOVDialog* child : GetChildren())
        child->RequestDelayedDestruction();
}

std::vector<KOVDialog*> KOVDialog::GetChildren() const
{
    std::vector<KOVDialog*> children;
    for (const auto& child : _children) {
        if (child && !child->IsDestructionRequested())
            children.push_back(child.Get());
    }
    return children;
}

KOVDlgWindow* KOVDialog::GetWindow() const
{
    if (auto* window = KOVQuery<KOVDlgWindow>(this))
        return window;
    return _parent ? _parent->GetWindow() : nullptr;
}

KOVUnicodeString KOVDialog::GetTitle() const
{
    if (_title)
        return *_title;
    const KOVString key = GetWindow() == this ? "Title" : GetName() + ".Title";
    const char* catalog = FindCatalog(key);
    return catalog ? KOVMsgCatalog::BuildMessage(catalog, key) : KOVUnicodeString();
}

void KOVDialog::Arrange(const std::vector<std::vector<KOVDialog*>>& rows)
{
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            if (KOVDialog* control = rows[row][column])
                control->SetGridConstraints({row, column});
        }
    }
}

void KOVDialog::SetVerticalAttachment(int line, int mode, const std::vector<KOVDialog*>& controls)
{
    for (KOVDialog* control : controls) {
        if (control) {
            control->_tabulation.verticalLine = line;
            control->_tabulation.verticalMode = mode;
        }
    }
}

void KOVDialog::SetHorizontalAttachment(int line, int mode, const std::vector<KOVDialog*>& controls)
{
    for (KOVDialog* control : controls) {
        if (control) {
            control->_tabulation.horizontalLine = line;
            control->_tabulation.horizontalMode = mode;
        }
    }
}

const char* KOVDialog::GetResourceFilename(int) const
{
    return nullptr;
}

KOVUnicodeString KOVDialog::GetResourceValueFromKey(const KOVString& key) const
{
    const char* catalog = FindCatalog(key);
    // A key that none has is reported against the catalog where it is most likely to belong.
    if (const KOVDlgWindow* window = GetWindow(); !catalog && window)
        catalog = window->GetResourceFilename(0);
    return KOVMsgCatalog::BuildMessage(catalog ? catalog : GetName(), key);
}

KOVRefusal KOVDialog::Enter(const KOVUnicodeString&)
{
    return GetName() + " takes no value";
}

const char* KOVDialog::FindCatalog(const KOVString& key) const
{
    for (int level = 0; const char* catalog = GetResourceFilename(level); ++level) {
        if (KOVMsgCatalog::FindMessage(catalog, key))
            return catalog;
    }
    return _parent ? _parent->FindCatalog(key) : nullptr;
}

KOVDlgWindow::KOVDlgWindow(KOVDialog* parent, KOVString name)
    : KOVDialog(parent ? parent : KOVMainWindow(), std::move(name))
{
    KOVDialog::SetVisibility(false);
}

KOVDlgWindow::KOVDlgWindow() : KOVDialog(nullptr, "MainWindow") {}

void KOVDlgWindow::SetVisibility(bool shown)
{
    static std::uint64_t raises = 0;
    if (shown)
        _raisedAt = ++raises;
    KOVDialog::SetVisibility(shown);
}

void KOVDlgWindow::SendNotification(KOVCommand* receiver, KOVNotification* notification)
{
    if (notification != _answer.Get())
        KOVCommand::SendNotification(receiver, notification);
}

void KOVDlgWindow::SendAnswer(KOVHandle<KOVNotification> answer)
{
    _answer = std::move(answer);
    KOVCommand::SendNotification(GetFather(), _answer.Get());
}

void KOVDlgWindow::PressCloseBox()
{
    SendAnswer(KOVMake<KOVDlgWindCloseNotification>());
}

KOVDlgDialog::KOVDlgDialog(KOVDialog* parent, KOVString name, KOVDlgButtons buttons)
    : KOVDlgWindow(parent, std::move(name)), _buttons(buttons)
{}

void KOVDlgDialog::PressButton(KOVDlgButtons button)
{
    if (button == KOVDlgButtons::OK)
        SendAnswer(KOVMake<KOVDlgDiaOKNotification>());
    else if (button == KOVDlgButtons::Apply)
        SendAnswer(KOVMake<KOVDlgDiaAPPLYNotification>());
    else if (button == KOVDlgButtons::Cancel)
        SendAnswer(KOVMake<KOVDlgDiaCANCELNotification>());
    else if (button == KOVDlgButtons::Close)
        SendAnswer(KOVMake<KOVDlgDiaCLOSENotification>());
}

KOVApplicationFrame::KOVApplicationFrame() : _mainWindow(KOVHandle<KOVDlgWindow>::Adopt(new KOVDlgWindow))
{
    KOVDlgWindow* const mainWindow = _mainWindow.Get();
    KOVFrmEditor::GetCurrentEditor()->GetLayout().GetCallbackManager()->AddCallback(
        mainWindow, KOVEditorClosing::ClassName(), [mainWindow](KOVNotification*, void*) {
            for (KOVDialog* window : mainWindow->GetChildren())
                window->RequestDelayedDestruction();
        });
}

void KOVApplicationFrame::SetBusyCursor()
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetViewer().SetCursor(KOVCursor::Busy);
}

KOVApplicationFrame* KOVApplicationFrame::GetFrame()
{
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    if (!editor)
        return nullptr;
    return KOVSysDynamicCast<KOVApplicationFrame>(
        editor->AttachExtension(*MetaObject(), []() -> KOVBaseUnknown* { return new KOVApplicationFrame; }));
}

KOVDlgWindow* KOVMainWindow()
{
    const KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}
