#pragma once

#include "system/Object.h"

KOV_HANDLE(KOVIProgressTask);
KOV_HANDLE(KOVIProgressTaskUI);

/// The panel on which a task reports how far it is.
class KOVIProgressTaskUI : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIProgressTaskUI);

    virtual void SetTitle(const KOVUnicodeString& title, const KOVString& iconName) = 0;
    /// From 0 to 100 until this is called.
    virtual void SetRange(int first, int last) = 0;
    /// Names what the task works on.
    virtual void SetObject(const KOVUnicodeString& name) = 0;
    virtual void SetProgress(int value) = 0;
    /// Whether the user has asked the task to stop.
    virtual bool IsInterrupted() const = 0;
};

/// Work that may last, run under a progress panel.
class KOVIProgressTask : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIProgressTask);

    virtual KOVResult PerformTask(KOVIProgressTaskUI* panel) = 0;
    /// The catalog whose key "Title" heads the panel. Empty for none.
    virtual KOVString GetCatalogName() const = 0;
    virtual KOVString GetIcon() const = 0;
};

class KOVTaskController
{
public:
    /// Runs the task to its end, and answers what it answered.
    KOVResult Schedule(KOVIProgressTask& task);

    /// An application may bring a panel of its own. Without one, a task that lasts shows its progress on the terminal.
    static void UsePanel(KOVIProgressTaskUI_var panel);
};
