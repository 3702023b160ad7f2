/*
 * Runs the painting as two dialog states: the first gathers the targets, the second waits for the
 * source, and the transition that ends the command does the copying. Condition_SourcePicked leaves
 * the source in _source, and Action_Apply reads it from there together with the targets still held
 * by _targetAgent. The set built in Action_Apply shrinks while it is painted, so what is left in
 * it afterwards decides both whether the command refuses and what the undo entry covers.
 */
#include "KOVDrwPainterCmd.h"

#include "KOVDrwPainterPropertiesAdapt.h"
#include "KOVPainterTargets.h"
#include "KOVPainterUndoRequest.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "system/Error.h"

KOV_COMMAND(KOVDrwPainterCmd);

namespace {

constexpr const char* painterCatalog = "KOVDrwPainterCmd";

const KOVUnicodeString undoTitle = KOVMsgCatalog::BuildMessage(painterCatalog, "UndoPainter");
const KOVUnicodeString redoTitle = KOVMsgCatalog::BuildMessage(painterCatalog, "RedoPainter");

void RefuseProperties()
{
    KOVDrwError("KOVDrwError.ErrorProp", "KOVDrwError", DRWERRORBEHAVIOR::Unwind).Throw();
}

} // namespace

KOVDrwPainterCmd::KOVDrwPainterCmd() : KOVStateCommand("Painter")
{
    SetRepeatMode(false);
}

KOVDrwPainterCmd::~KOVDrwPainterCmd() = default;

void KOVDrwPainterCmd::BuildGraph()
{
    using enum AgentBehavior;
    _targetAgent = new KOVPathElementAgent("Painter_PathEltMulti", KOVIDrwPainterProperties::ClassName(),
                                           Hover | MultiPick | Prehighlight);
    // An element that has visual properties but no painter of its own can be designated too;
    // Action_Apply then has ApplyVisProperties for such a source.
    _targetAgent->AddElementType(KOVIVisProperties::ClassName());
    AddCSOClient(_targetAgent);

    _sourceAgent = new KOVPathElementAgent("Painter_PathElt", KOVIDrwPainterProperties::ClassName(),
                                           Hover | Repeat | Prehighlight);
    _sourceAgent->AddElementType(KOVIVisProperties::ClassName());

    KOVDialogState* targets = GetInitialState("FirstState");
    KOVDialogState* source = AddDialogState("WaitingState");
    targets->AddDialogAgent(_targetAgent);
    source->AddDialogAgent(_sourceAgent);
    AddTransition(targets, source, Condition(&KOVDrwPainterCmd::Condition_TargetsChosen));
    AddTransition(source, EndOfCommand, Condition(&KOVDrwPainterCmd::Condition_SourcePicked),
                  Action(&KOVDrwPainterCmd::Action_Apply));
}

bool KOVDrwPainterCmd::Condition_TargetsChosen(void*)
{
    return KOV_CHECK_POINTER(_targetAgent.Get()) && _targetAgent->IsOutputSet();
}

bool KOVDrwPainterCmd::Condition_SourcePicked(void*)
{
    if (!KOV_CHECK_POINTER(_sourceAgent.Get()) || !_sourceAgent->IsOutputSet())
        return false;
    const KOVPathElement* path = _sourceAgent->GetValue();
    if (!KOV_CHECK_POINTER(path))
        return false;
    // The painter interface is tried first, so an element that has both gives all that its painter
    // covers and not just its colour and lines.
    if (const KOVIDrwPainterProperties_var painter = path->Search<KOVIDrwPainterProperties>())
        _source = painter;
    else if (const KOVIVisProperties_var visual = path->Search<KOVIVisProperties>())
        _source = visual;
    if (!_source) {
        RefuseProperties();
        return false;
    }
    // The path belongs to the acquisition, so the source has to be in _source before the agent is
    // reset.
    _sourceAgent->InitializeAcquisition();
    return true;
}

bool KOVDrwPainterCmd::Action_Apply(void*)
{
    if (!KOV_CHECK_POINTER(_targetAgent.Get()) || !KOV_CHECK_HANDLE(_source))
        return false;
    // A set of the command's own: painting takes refused targets out of it while the agent's
    // values stay as they were picked.
    KOVSO targets;
    for (const KOVPathElementAgent::Path& path : _targetAgent->GetValues())
        targets.AddElement(path);
    if (!KOV_CHECK(targets.GetSize() > 0))
        return false;

    if (const KOVIDrwPainterProperties_var painter = _source) {
        // What it refuses it takes out of the set; the rest counts as painted, whatever it answers.
        painter->ApplyPropertiesTo(&targets);
    } else if (KOVIVisProperties_var(_source)) {
        ApplyVisProperties(targets);
    } else {
        KOV_FAIL_CHECK("Invalid context");
        targets.Empty();
    }
    // Three targets that are all refused leave a size of 0, whereas one accepted target is enough
    // to go on.
    if (targets.GetSize() == 0)
        RefuseProperties();

    // Built after the painting, from the targets still in the set, so a refused one is not shown
    // again on undo.
    new KOVPainterUndoRequest(targets.GetElements(), undoTitle, redoTitle);
    _targetAgent->InitializeAcquisition();
    return true;
}

void KOVDrwPainterCmd::ApplyVisProperties(KOVSO& targets) const
{
    // Converted once for the whole walk. A leaf without visual properties answers false and leaves
    // the set; one that has them stays, even if no kind of geometry could be written.
    KOVIVisProperties_var source = _source;
    KOVPaintTargets(targets, [&](const KOVBaseUnknown_var& leaf) {
        KOVIVisProperties_var target = leaf;
        if (!target)
            return false;
        KOVDrwPainterPropertiesAdapt::ApplyVisPropertiesFromTo(source, target);
        return true;
    });
}
