#pragma once

#include "dialog/OptionAgents.h"
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"

class KOVCommand;
class KOVFrmEditor;
class KOVStateCommand;
class KOVPathElementAgent;
class KOVPointAgent;

/// What the dress-up commands have in common.
namespace KOVDressUpServices {

KOVPathElementAgent* CreatePathElementAgent(const KOVString& name);

/// Has the property toolbar offer the properties of that kind of element; an empty kind resets it.
void OfferProperties(KOVFrmEditor* editor, const KOVString& elementKind);
/// Copies the toolbar's properties onto a new line element.
KOVResult SetTBProp(KOVFrmEditor* editor, const KOVBaseUnknown_var& element);

/// Shows a text of the error catalog.
void ShowWarning(const KOVString& key);

/// Whether the view is locked against the dress-up commands.
bool IsLocked(const KOVIView_var& view);
/// E_FAIL, and the command is asked to end, when the view is locked.
KOVResult EndIfLocked(KOVCommand& command, const KOVIView_var& view);
/// A new point of the view where the user indicated one, snapped on the grid when that is asked for; empty when the
/// view can't make one.
KOVI2DPoint_var CreateIndicatedPoint(const KOVIView_var& view, const KOVPointAgent& indication);

} // namespace KOVDressUpServices

/// The option bar of the thread commands, on which the user chooses "Tap" or "Thread".
class KOVThreadKindBar
{
public:
    /// Makes it, showing that kind, for the command to put on its palette; when it can't be made, the command is asked
    /// to end and the answer is false.
    bool Build(KOVStateCommand& command, KOVDftThreadTypeEnum kind);

    KOVICmdSwitchAgent* Agent() const { return _bar.Get(); }
    /// The kind of the item that the user has chosen; nothing without a bar or a current item, and `unknown` for an
    /// item that is neither.
    std::optional<KOVDftThreadTypeEnum> Read(bool& unknown) const;
    /// Takes the chosen kind into `kind`; then, with `remember` 0, lets the bar take the next choice, and otherwise
    /// keeps the kind in `remembered`. False for an item that is neither; without a bar or a choice, true and nothing
    /// changes.
    bool TakeChoice(int remember, KOVDftThreadTypeEnum& kind, KOVDftThreadTypeEnum& remembered) const;

private:
    KOVOwned<KOVICmdSwitchAgent> _bar;
    int _tap = -1;
    int _thread = -1;
};
