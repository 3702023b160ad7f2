#pragma once

#include "frame/Command.h"

enum class KOVSheetCreationMode : std::int32_t
{
    Sheet = 0,
    DetailSheet = 1
};

/// Adds a sheet through its three hooks as soon as it is activated, makes that sheet current, and ends. A sheet that
/// can't be completed is taken away again.
class KOVSheetCreateCmdAdapter : public KOVCommand
{
    KOV_HOST_CLASS(KOVSheetCreateCmdAdapter, KOVCommand);

    explicit KOVSheetCreateCmdAdapter(const KOVString& name) : KOVCommand(nullptr, name, KOVCommandMode::Exclusive) {}

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;

protected:
    /// Decides the title of the undo entry: the text "NAME.Detail.UndoTitle" or "NAME.UndoTitle" of the catalog NAME.
    virtual KOVSheetCreationMode GetSheetCreationMode() const = 0;
    virtual KOVResult CreateSheet(KOVBaseUnknown_var* sheet) = 0;
    virtual KOVResult CompleteSheetCreation(KOVBaseUnknown* sheet) = 0;
};
