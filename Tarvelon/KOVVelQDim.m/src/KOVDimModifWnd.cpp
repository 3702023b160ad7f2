/*
 * Turns the panel's Apply, OK, Cancel and window-close notifications into one call of Answer,
 * which changes or restores the dimension through the derived class's hooks and then reports.
 */
#include "KOVDimModifWnd.h"

#include "KOVDimServices.h"
#include "drawing/Handles.h"
#include "drawing/Model.h"

KOVDimModifWnd::KOVDimModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name)
    : KOVFrmDialog(parent, name, KOVDlgButtons::OKApplyCancel),
      _dimension(manipulator ? manipulator->GetElement() : nullptr)
{
    SetFather(manipulator);
    SetTitle(KOVDimServices::Text(name));
    const std::pair<const char*, State> answers[] = {{GetDiaAPPLYNotification(), State::Applied},
                                                     {GetDiaOKNotification(), State::Accepted},
                                                     {GetDiaCANCELNotification(), State::Cancelled},
                                                     {GetWindCloseNotification(), State::Cancelled}};
    for (const auto& answer : answers)
        AddAnalyseNotificationCB(this, answer.first,
                                 [this, answer](KOVCommand*, KOVNotification*) { Answer(answer.second); });
}

void KOVDimModifWnd::Answer(State state)
{
    if (state != State::Cancelled && _dimension) {
        // Saved before the first Apply changes anything and kept from then on, so two Applies
        // followed by Cancel go back to before the first. Without an earlier Apply, Cancel has
        // nothing to put back.
        if (state == State::Applied && !_restore)
            _restore = SaveDimension();
        ApplyToDimension();
    } else if (_restore) {
        _restore();
        if (const KOVISpecObject_var object = _dimension)
            object->Update();
    }
    // Set before Report, because the manipulator reads the state when it is notified.
    _state = state;
    Report();
}
