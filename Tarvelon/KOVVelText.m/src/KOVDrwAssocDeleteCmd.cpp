#include "KOVDrwAssocLinks.h"

#include "drawing/Dimension.h"
#include "drawing/Model.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Catalog.h"
#include "system/Dictionary.h"

/// Unties the position, or in its orientation variant the orientation, of every annotation of the selection, which
/// then stays where and as it is. It acts as it is activated, with no pick, and ends.
class KOVDrwAssocDeleteCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwAssocDeleteCmd, KOVStateCommand);
    KOV_RESOURCES("KOVDrwAssocDeleteCmd", KOVStateCommand);

    /// "DeleteOri" unties orientations; anything else, or nothing, positions.
    explicit KOVDrwAssocDeleteCmd(const KOVString* argument = nullptr)
        : KOVStateCommand(ClassName(), AgentBehavior::NoUndo, KOVCommandMode::Exclusive),
          _mode(argument && *argument == OrientationMode ? OrientationMode : PositionMode),
          _kind(_mode == OrientationMode ? KOVDrwOrientationLinks() : KOVDrwPositionLinks())
    {
        SetUndoTitle(KOVMsgCatalog::BuildMessage(ClassName(), KOVString(_kind.deleteVariant) + ".UndoTitle"));
    }

    /// The host activates only a command that has a state: this one leaves it at once.
    void BuildGraph() override { AddTransition(GetInitialState("UnlinkState"), EndOfCommand); }

    KOVStatusChangeRC Activate(KOVCommand*, KOVNotification*) override
    {
        if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor()) {
            for (const KOVCSO::Path& path : editor->GetCSO()->GetElements()) {
                const KOVIDrwAnnotation_var annotation = path->FindElement<KOVIDrwAnnotation>();
                // A missing link is handed over as it is: deleting nothing is no fault.
                if (annotation && !KOVIDrwDimDimension_var(annotation))
                    KOVDftModelToolbox::DeleteSpec(_kind.linkOf(*annotation));
            }
        }
        RequestDelayedDestruction();
        return KOVStatusChangeRC::Completed;
    }

private:
    static constexpr const char* PositionMode = "DeletePos";
    static constexpr const char* OrientationMode = "DeleteOri";

    const KOVString _mode;
    const KOVDrwAssocLinkKind& _kind;
};

KOV_COMMAND_WITH_TEXT(KOVDrwAssocDeleteCmd, "DeleteOri");
