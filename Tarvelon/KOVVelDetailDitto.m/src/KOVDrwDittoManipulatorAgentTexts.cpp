/*
 * Gives the texts of a ditto their handles and answers hovering, editing and the context menu on
 * them. CreateTextHandle ties a handle to its text through the callback data, and the callbacks
 * turn that pointer back into a text. Hovering redraws the frames through UpdateHandles, while a
 * double click and the menu item both end in EditText.
 */
#include "KOVDrwDittoManipulatorAgent.h"
#include "dialog/Menus.h"
#include "drawing/Editing.h"
#include "drawing/EditorToolbox.h"
#include "frame/Editor.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

constexpr const char* editTextName = "EditText";
constexpr const char* editItemName = "Edit";

/// The text that a handle's callbacks were given.
KOVBaseUnknown_var TextOf(void* data)
{
    // The cast relies on CreateTextHandle having stored a pointer to this same type.
    return static_cast<KOVBaseUnknown*>(data);
}

} // namespace

KOVDrwHandle* KOVDrwDittoManipulatorAgent::CreateTextHandle(const KOVBaseUnknown_var& text)
{
    // The text handles share one name, so the callback data, not the name, tells them apart.
    auto* handle = new KOVDrwHandle(this, editTextName, KOVManipulator::ManipulationStyle::Fixed);
    handle->SetNewHandleRepresentation(KOVMake<KOV2DCustomRep>());
    AddManipulator(handle, 1);
    void* data = text.Get();
    AddAnalyseNotificationCB(handle, KOVPreactivate::ClassName(), &KOVDrwDittoManipulatorAgent::OnTextPreactivate,
                             data);
    AddAnalyseNotificationCB(handle, KOVEndPreactivate::ClassName(), &KOVDrwDittoManipulatorAgent::OnTextEndPreactivate,
                             data);
    AddAnalyseNotificationCB(handle, KOVEdit::ClassName(), &KOVDrwDittoManipulatorAgent::OnTextEdit, data);
    AddAnalyseNotificationCB(handle, KOVContext::ClassName(), &KOVDrwDittoManipulatorAgent::OnTextContext, data);
    for (const char* gesture : {KOVBeginManipulate::ClassName(), KOVManipulate::ClassName(),
                                KOVEndManipulate::ClassName(), KOVActivate::ClassName()})
        AddAnalyseNotificationCB(handle, gesture, &KOVManipulatorAgent::DoNothingCB);
    return handle;
}

void KOVDrwDittoManipulatorAgent::OnTextPreactivate(KOVCommand*, KOVNotification* notification, void* text)
{
    if (!KOVSysDynamicCast<KOVPreactivate>(notification) || !text)
        return;
    // Set just for this rebuild, which colours the matching frame. Since it is cleared straight
    // after, the update in OnTextEndPreactivate restores the plain colour.
    _textUnderCursor = TextOf(text);
    UpdateHandles(1);
    _textUnderCursor = nullptr;
}

void KOVDrwDittoManipulatorAgent::OnTextEndPreactivate(KOVCommand*, KOVNotification*, void*)
{
    UpdateHandles(1);
}

void KOVDrwDittoManipulatorAgent::OnTextEdit(KOVCommand*, KOVNotification* notification, void* text)
{
    if (KOVSysDynamicCast<KOVEdit>(notification))
        EditText(TextOf(text));
}

void KOVDrwDittoManipulatorAgent::OnTextContext(KOVCommand*, KOVNotification* notification, void* text)
{
    const auto* context = KOVSysDynamicCast<KOVContext>(notification);
    KOVDlgContextualMenu* menu = context ? context->GetContextualMenu() : nullptr;
    if (!menu || !text)
        return;
    auto* item = new KOVDlgPushItem(menu, editItemName);
    item->SetFather(this);
    item->SetTitle(KOVMsgCatalog::BuildMessage("General", "EDIT.Title", {}, ""));
    // Captured by value, because the item is chosen after this method has returned.
    const KOVBaseUnknown_var chosen = TextOf(text);
    AddAnalyseNotificationCB(item, KOVDlgPushItem::GetMenuIActivateNotification(),
                             [chosen](KOVCommand*, KOVNotification*) { EditText(chosen); });
}

void KOVDrwDittoManipulatorAgent::EditText(const KOVBaseUnknown_var& text)
{
    if (!KOV_CHECK_TEXT(text, "pointer iText is NULL"))
        return;
    const KOVIEdit_var edition = text;
    if (!KOV_CHECK_TEXT(edition, "KOVIEdit FAILED on text"))
        return;
    const KOVHandle<KOVPathElement> path = KOVSktEditorToolbox::BuildPathInEditor(text);
    KOV_CHECK_TEXT(path, "BuildPath FAILED");
    KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor();
    // The text joins the current selection before its edition starts. A missing path or editor
    // skips this step alone, and Activate is still called.
    if (KOV_CHECK_TEXT(editor, "KOVFrmEditor::GetCurrentEditor FAILED") && path)
        editor->GetSO(KOVSOKind::Current).AddElement(path);
    edition->Activate(path.Get());
}
