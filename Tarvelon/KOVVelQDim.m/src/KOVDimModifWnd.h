#pragma once

#include "dialog/Dialog.h"
#include "drawing/Dimension.h"

class KOVManipulatorAgent;

/// A panel that edits a manipulator's dimension with Apply, OK and Cancel. Cancel puts back what the first Apply found.
/// After each of them it notifies the manipulator, which reads its state and closes it.
class KOVDimModifWnd : public KOVFrmDialog
{
    KOV_CLASS(KOVDimModifWnd, KOVFrmDialog);

    enum class State
    {
        Open = 0,
        Applied = 1,
        Accepted = 2,
        Cancelled = 3
    };

    State GetState() const { return _state; }

protected:
    /// The manipulator may be null. The name is also the key of the title.
    KOVDimModifWnd(KOVManipulatorAgent* manipulator, KOVDialog* parent, const KOVString& name);

    /// Empty without a manipulator; the first two hooks are then never called.
    const KOVIDrwDimDimension_var& GetDimension() const { return _dimension; }

    virtual void ApplyToDimension() = 0;
    /// Answers what puts the dimension back as it is now.
    virtual std::function<void()> SaveDimension() const = 0;
    virtual void Report() = 0;

private:
    void Answer(State state);

    KOVIDrwDimDimension_var _dimension;
    std::function<void()> _restore;
    State _state = State::Open;
};
