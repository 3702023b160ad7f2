#pragma once

#include "drawing/Editing.h"

KOV_HANDLE(KOVISheet);

/// The base of the extensions that answer a double click.
class KOVHuxEditAdapter : public KOVIEdit
{
    KOV_HOST_CLASS(KOVHuxEditAdapter, KOVBaseUnknown);

    KOVCommand* Activate(KOVPathElement* path) override;

    /// A new command, or null. It becomes the running command, even if it is only a panel: it is then cancelled by
    /// Escape, and its changes are one undo entry, titled by the key "NAME.UndoTitle" of the catalog of its name.
    virtual KOVCommand* CreateEditCommand(KOVPathElement* path) = 0;
};

/// The base of the extensions that let an element be moved. It offers no agent for an element of a locked view or of
/// another sheet.
class KOVHuxEditMove2DAdapter : public KOVIEditMove2D, public KOVIEditMovePanel
{
    KOV_HOST_CLASS(KOVHuxEditMove2DAdapter, KOVBaseUnknown);

    KOVCommand* Translate() override;
    KOVCommand* Rotate() override;
    void BeginMove(const KOVMathTransformation2D& /*total*/) override {}
    void Move(const KOVMathTransformation2D& /*total*/) override {}
    void EndMove(const KOVMathTransformation2D& /*total*/) override {}

    virtual KOVCommand* CreateTranslateManipulator() = 0;
    virtual KOVCommand* CreateRotateManipulator() = 0;

    virtual KOVISheet_var GetSheet() const;
    virtual bool IsElementInCurrentSheet() const;
    /// Whether the element may be moved now.
    virtual bool PreCheck() const;

    bool CanUseMovePanel() override { return PreCheck(); }
};
