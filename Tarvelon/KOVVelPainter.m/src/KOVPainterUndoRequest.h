#pragma once

#include "frame/Selection.h"
#include "frame/Undo.h"

/// The painter's undo entry. The journal takes the properties back; this has the painted elements shown again with
/// them after an undo or a redo, in the order in which they were painted.
class KOVPainterUndoRequest : public KOVUndoRequest
{
public:
    KOVPainterUndoRequest(const std::vector<KOVSO::Path>& painted, KOVUnicodeString undoTitle,
                          KOVUnicodeString redoTitle);

    void AfterUndoCommand() override;
    void AfterRedoCommand() override;

private:
    void ReloadVisProperties() const;

    std::vector<KOVSO::Path> _painted;
};
