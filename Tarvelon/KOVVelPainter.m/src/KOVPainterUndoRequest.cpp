/*
 * Keeps the paths of the painted elements and, after an undo or a redo, sends a reload of the
 * visual properties for each of them before the base class does its own part.
 */
#include "KOVPainterUndoRequest.h"

#include "drawing/PainterProperties.h"
#include "drawing/Text.h"

KOVPainterUndoRequest::KOVPainterUndoRequest(const std::vector<KOVSO::Path>& painted, KOVUnicodeString undoTitle,
                                             KOVUnicodeString redoTitle)
    : KOVUndoRequest(std::move(undoTitle), std::move(redoTitle), nullptr, Flag::OwnTitle)
{
    for (const KOVSO::Path& path : painted) {
        if (!path)
            break;
        _painted.push_back(path);
    }
}

void KOVPainterUndoRequest::AfterUndoCommand()
{
    ReloadVisProperties();
    KOVUndoRequest::AfterUndoCommand();
}

void KOVPainterUndoRequest::AfterRedoCommand()
{
    ReloadVisProperties();
    KOVUndoRequest::AfterRedoCommand();
}

void KOVPainterUndoRequest::ReloadVisProperties() const
{
    for (const KOVSO::Path& path : _painted) {
        const KOVBaseUnknown_var leaf = path->Leaf();
        // The event interface is looked for along the path, while the reload names the leaf; an
        // element lacking either is passed over and the others still get theirs.
        const KOVIModelEvents_var events = path->FindElement<KOVIModelEvents>();
        if (!leaf || !events)
            continue;
        KOVModifyReloadVisProperties reload(leaf, KOVModifyReloadVisProperties::AllGeometry);
        events->GetCallbackManager().DispatchCallbacks(&reload);
    }
}
