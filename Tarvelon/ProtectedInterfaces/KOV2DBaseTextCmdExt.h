#pragma once

#include "commands/AnnotationCommand.h"
#include "drawing/Leader.h"
#include "drawing/PropertyToolbar.h"

class KOV2DPointIndication;
class KOV2DTextDialogWindow;

/// The dialog of the annotations that are a text with a leader. To create one, the user picks the leader's anchor,
/// places the body, and edits the text in a panel; to modify one, only the panel opens.
class KOV_EXPORT KOV2DBaseTextCmdExt : public KOV2DBaseCmd
{
public:
    ~KOV2DBaseTextCmdExt() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    void BuildGraph() override;

protected:
    /// With a feature it modifies that one. The catalog gives the undo title.
    KOV2DBaseTextCmdExt(const KOVString& name, const KOVString& catalog, KOVBaseUnknown* feature);

    /// Gives the annotation the properties chosen in the toolbar.
    virtual KOVResult SetTBProp();
    /// Makes `_panel`.
    virtual KOVResult InitDialogWindow() = 0;
    /// The text that a new annotation proposes.
    virtual KOVUnicodeString GetLabel() = 0;
    /// Makes `_annotation`, at a point of the pick view.
    virtual KOVResult CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& text) = 0;
    /// Ties an annotation and its leader to the picked element. It is there for derived commands: the base never calls
    /// it.
    virtual KOVResult ManageAssociativity(KOVISpecObject* annotation) = 0;
    virtual KOVResult ManageLeaderAssociativity(KOVBaseUnknown_var& anchor, KOVIDrwLeader_var& leader);
    virtual bool IsHotPointAllowed() { return false; }
    /// Learns from the finished annotation what the next one should propose.
    virtual KOVResult UpdateLabel() = 0;

    virtual bool OnSelection(void*);
    virtual bool ShowDialogWindow(void*);
    virtual bool HideDialogWindow(void*);
    virtual bool ChangeLocation(void*);
    virtual bool Action_PointIndication(void*);
    virtual bool ValidSelectionCondition(void*);
    virtual bool CondExitCmd(void*);

    void SetTBEditMode(KOVDrwTbWorkMode mode);

    /// How a kind of annotation follows the picked element.
    struct AnchorLinking
    {
        KOVAssProjectingMode positionMode = KOVAssProjectingMode::Nearest;
        KOVAssProjectingMode leaderMode = KOVAssProjectingMode::Nearest;
        /// How the position follows when the annotation's editor says nothing.
        KOVAssLinkMode presetLinkMode = KOVAssLinkMode::Free;
        /// Whether, on a dimension, it stands by the middle of its text.
        bool centredOnDimension = false;
    };
    /// What every ManageAssociativity does, in the way that suits its kind of annotation.
    KOVResult LinkToAnchorElement(KOVISpecObject* annotation, const AnchorLinking& linking);

    /// Listens beside the selection agent; CreateSelectionAgent may make it.
    KOVOwned<KOVDialogAgent> _secondSelectionAgent;
    KOVOwned<KOV2DTextDialogWindow> _panel;

private:
    bool CreatePickAgents();
    /// Answers the state in which the panel is open.
    KOVDialogState* BuildCreationGraph();
    KOVResult CreateFeature(const KOVMathPoint2D& point);
    KOVResult PositionLeader();

    KOVOwned<KOV2DPointIndication> _leaderIndication;
    KOVOwned<KOV2DPointIndication> _placingIndication;
    KOVOwned<KOV2DPointIndication> _moveIndication;
    KOVOwned<KOV2DPointIndication> _textIndication;
    KOVOwned<KOVDialogAgent> _okAgent;
    KOVOwned<KOVDialogAgent> _cancelAgent;
    KOVOwned<KOVAgentSet> _leaderAgents;
};
