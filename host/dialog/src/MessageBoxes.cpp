#include "dialog/MessageBoxes.h"

#include "system/Log.h"

KOVDlgNotify::KOVDlgNotify(KOVDialog* parent, KOVString name, Kind kind)
    : KOVDialog(parent, std::move(name)), _kind(kind)
{}

KOVDlgNotify::Answer KOVDlgNotify::DisplayBlocked(const KOVUnicodeString& text, const KOVUnicodeString& title)
{
    SetTitle(title);
    KOVLog::Get().Show(text);
    if (_kind != Kind::Question)
        return Answer::OK;
    KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    return !frame || std::exchange(frame->_nextAnswer, std::nullopt).value_or(true) ? Answer::Yes : Answer::No;
}

KOVDlgNotify::Answer KOVDlgNotify::Show(KOVString name, Kind kind, const KOVUnicodeString& text,
                                        const KOVUnicodeString& title)
{
    const KOVOwned<KOVDlgNotify> box = new KOVDlgNotify(KOVMainWindow(), std::move(name), kind);
    return box->DisplayBlocked(text, title);
}

KOVDlgNotify* KOVPemCreateProblemMsgBox(KOVString name, const KOVUnicodeString& text, KOVDlgNotify::Kind kind)
{
    auto* box = new KOVDlgNotify(KOVMainWindow(), std::move(name), kind);
    KOVLog::Get().Show(text);
    box->RequestDelayedDestruction();
    return box;
}
