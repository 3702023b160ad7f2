/*
 * Runs a progress task with a panel to report to and hands back the task's result. The panel is
 * the one that UsePanel set for the application or, without one, a line on stderr made for that
 * single run.
 */
#include "files/Tasks.h"

#include "system/Catalog.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace host {
namespace {

/// One line on the terminal, which appears only when the task lasts and is wiped when it ends.
class TerminalPanel : public KOVIProgressTaskUI
{
public:
    ~TerminalPanel() override
    {
        // Wipes the line only if one was written, so a short task leaves no trace in the output.
        if (_shownPercent)
            std::fputs("\r\033[K", stderr);
    }

    void SetTitle(const KOVUnicodeString& title, const KOVString&) override { _title = title; }
    void SetObject(const KOVUnicodeString& name) override { _object = ": " + name; }
    bool IsInterrupted() const override { return false; }

    void SetRange(int first, int last) override
    {
        _first = first;
        // At least 1, so that an empty or reversed range cannot cause a division by zero in
        // SetProgress. The subtraction is done in double because two distant ints could overflow.
        _length = std::max(static_cast<double>(last) - first, 1.0);
    }

    void SetProgress(int value) override
    {
        const int percent = static_cast<int>(std::clamp((value - _first) * 100 / _length, 0.0, 100.0));
        // _shownPercent changes only when a line is really written, which is what the destructor
        // relies on. While it is empty it differs from every percentage, so the first one gets
        // through.
        if (!_onTerminal || percent == _shownPercent || Clock::now() < _showFrom)
            return;
        _shownPercent = percent;
        std::fprintf(stderr, "\r\033[K%s%s %d%%", _title.c_str(), _object.c_str(), percent);
    }

private:
    using Clock = std::chrono::steady_clock;

    const bool _onTerminal = isatty(STDERR_FILENO);
    // The delay counts from the construction of the panel, not from the first progress value.
    const Clock::time_point _showFrom = Clock::now() + std::chrono::milliseconds(300);
    KOVUnicodeString _title;
    KOVUnicodeString _object;
    double _first = 0;
    double _length = 100;
    std::optional<int> _shownPercent;
};

KOVIProgressTaskUI_var& ApplicationPanel()
{
    static KOVIProgressTaskUI_var panel;
    return panel;
}

} // namespace
} // namespace host

KOVResult KOVTaskController::Schedule(KOVIProgressTask& task)
{
    // A local handle, so the terminal panel made below does not become the application's panel.
    KOVIProgressTaskUI_var panel = host::ApplicationPanel();
    if (!panel)
        panel = KOVMake<host::TerminalPanel>();
    const KOVString catalog = task.GetCatalogName();
    panel->SetTitle(catalog.empty() ? "" : KOVMsgCatalog::BuildMessage(catalog, "Title"), task.GetIcon());
    return task.PerformTask(panel.Get());
}

// A null panel brings the terminal line back.
void KOVTaskController::UsePanel(KOVIProgressTaskUI_var panel)
{
    host::ApplicationPanel() = std::move(panel);
}
