/*
 * Starts edit commands for a picked path, and creates the 2D move and rotate manipulators only for
 * elements that may be moved now.
 */
#include "commands/EditAdapters.h"

#include "drawing/EditorToolbox.h"

namespace {

KOVIView_var ViewOf(KOVBaseUnknown* object)
{
    const KOVIDrwEltInView_var element = object;
    // An object that is not an element in a view is tried as a view itself, so callers can pass
    // either.
    return element ? element->GetView() : KOVIView_var(object);
}

} // namespace

KOVCommand* KOVHuxEditAdapter::Activate(KOVPathElement* path)
{
    KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine();
    // The weak reference makes the result null if the command no longer exists once Start returns.
    const KOVWeak<KOVCommand> command = engine ? CreateEditCommand(path) : nullptr;
    if (command)
        engine->Start(command.Get());
    return command.Get();
}

KOVCommand* KOVHuxEditMove2DAdapter::Translate()
{
    return PreCheck() ? CreateTranslateManipulator() : nullptr;
}

KOVCommand* KOVHuxEditMove2DAdapter::Rotate()
{
    return PreCheck() ? CreateRotateManipulator() : nullptr;
}

KOVISheet_var KOVHuxEditMove2DAdapter::GetSheet() const
{
    const KOVIView_var view = ViewOf(GetImpl());
    return view ? view->GetSheet() : nullptr;
}

bool KOVHuxEditMove2DAdapter::IsElementInCurrentSheet() const
{
    const KOVISheet_var sheet = GetSheet();
    return sheet && sheet == KOVDftEditorToolbox::GetActiveWorkingSheet();
}

bool KOVHuxEditMove2DAdapter::PreCheck() const
{
    // The null test comes first because the other two use the implementation. Only S_OK itself
    // counts as editable; another success code does not.
    return !GetImpl()->IsNull() && IsElementInCurrentSheet() &&
           KOVHuxViewEditability::IsEditable(ViewOf(GetImpl())) == S_OK;
}
