#include "commands/PathAgent.h"
#include "drawing/Annotation.h"
#include "drawing/ContextSpecific.h"
#include "drawing/EditorToolbox.h"
#include "frame/StateCommand.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Sets the position links of the selected annotations: to rigid, or, with the mode flag, back to each annotation's
/// default mode. It works on what is selected, or on what is picked next, and ends.
class KOVHuxAssocRigidCmd final : public KOVStateCommand
{
    KOV_CLASS(KOVHuxAssocRigidCmd, KOVStateCommand);
    KOV_RESOURCES("KOVHuxAssocRigidCmd", KOVStateCommand);

public:
    /// The flag is the first byte of the mode; without one it is 0.
    explicit KOVHuxAssocRigidCmd(const std::uint8_t* mode)
        : KOVStateCommand("KOVHuxAssocRigidCmd"), _restoresDefault(mode && *mode != 0)
    {}

    void BuildGraph() override;

private:
    bool ApplyToSelection(void*);
    /// The mode that the annotation's editor gives for it; 0 without an editor.
    KOVAssLinkMode ReadLinkMode(const KOVBaseUnknown_var& element) const;

    KOVOwned<KOV2DBasePathElementAgent> _annotationAgent;
    bool _restoresDefault;
};

KOV_COMMAND_WITH_MODE(KOVHuxAssocRigidCmd, std::uint8_t);

void KOVHuxAssocRigidCmd::BuildGraph()
{
    constexpr AgentBehavior annotationPicks =
        AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;

    const KOVIHuxContextSpecific_var context = KOVDftEditorToolbox::GetActiveWorkingForm();
    if (!KOV_CHECK_HANDLE(context)) {
        RequestDelayedDestruction();
        return;
    }
    _annotationAgent = context->CreatePathElementAgent("_pAnnotgent", KOV2DBasePathElementAgent::DefaultMode,
                                                       KOVIDrwAnnotation::ClassName(), annotationPicks);
    if (!KOV_CHECK_POINTER(_annotationAgent.Get())) {
        RequestDelayedDestruction();
        return;
    }
    KOVDialogState* pick = GetInitialState("SelectAnnotation");
    if (!KOV_CHECK_POINTER(pick)) {
        RequestDelayedDestruction();
        return;
    }
    pick->AddDialogAgent(_annotationAgent.Get());
    AddTransition(pick, EndOfCommand, IsOutputSet(_annotationAgent.Get()),
                  Action(&KOVHuxAssocRigidCmd::ApplyToSelection));
    AddCSOClient(_annotationAgent.Get());
}

KOVAssLinkMode KOVHuxAssocRigidCmd::ReadLinkMode(const KOVBaseUnknown_var& element) const
{
    const KOVIHuxAnnotationEditor_var editor = element;
    if (!KOV_CHECK_HANDLE(editor))
        return KOVAssLinkMode{};
    return _restoresDefault ? editor->GetDefaultLinkMode() : editor->GetRigidLinkMode();
}

bool KOVHuxAssocRigidCmd::ApplyToSelection(void*)
{
    if (!KOV_CHECK_POINTER(_annotationAgent.Get()))
        return false;
    // The last selected first.
    for (int index = _annotationAgent->GetNbElementInSO() - 1; index >= 0; --index) {
        const KOVBaseUnknown_var element = _annotationAgent->GetSelectedFeature(index);
        const KOVAssLinkMode mode = ReadLinkMode(element);
        const KOVIDrwAnnotation_var annotation = element;
        if (!KOV_CHECK_HANDLE(annotation))
            continue;
        if (const KOVIDrwPositionLink_var link = annotation->GetPositionLink())
            link->SetLinkMode(mode);
    }
    return true;
}
