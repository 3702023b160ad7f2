#pragma once

#include "dialog/Dialog.h"

/// A message box. What it shows goes to the log of messages.
class KOVDlgNotify : public KOVDialog
{
    KOV_HOST_CLASS(KOVDlgNotify, KOVDialog);

    enum class Kind
    {
        Information,
        Warning,
        Error,
        /// Has Yes and No in place of OK.
        Question
    };

    enum class Answer
    {
        OK = 1,
        Yes = 3,
        No = 4
    };

    KOVDlgNotify(KOVDialog* parent, KOVString name, Kind kind = Kind::Information);

    /// A question gets the answer that the user has prepared (KOVDlgUser::PrepareAnswer), or else Yes.
    Answer DisplayBlocked(const KOVUnicodeString& text, const KOVUnicodeString& title);

    /// Makes a box on the main window, displays it and lets it go.
    static Answer Show(KOVString name, Kind kind, const KOVUnicodeString& text, const KOVUnicodeString& title = {});

private:
    Kind _kind;
};
using KOVFrmNotify = KOVDlgNotify;

/// Shows a message without waiting for the user. The box lasts until the end of the transaction, and can be given a
/// title.
KOVDlgNotify* KOVPemCreateProblemMsgBox(KOVString name, const KOVUnicodeString& text,
                                        KOVDlgNotify::Kind kind = KOVDlgNotify::Kind::Warning);
