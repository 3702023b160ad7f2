#pragma once

#include "commands/PathAgent.h"
#include "drawing/AnnotPosition.h"
#include "frame/StateCommand.h"

/// A command in which an annotation, or the end of a leader, follows the pointer.
class KOVHuxAnnotCmd : public KOVStateCommand
{
    KOV_HOST_CLASS(KOVHuxAnnotCmd, KOVStateCommand);

    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    using KOVStateCommand::KOVStateCommand;

    /// Of what is to follow the pointer.
    virtual KOVHandle<KOVPathElement> GetPathElementForPositionManager() = 0;
    /// Takes a point of that element's view.
    virtual KOVResult PositionAnnotationWithLeader(KOVMathPoint2D point, KOVModifiers modifiers);
    virtual void FinishPositionAnnotationWithLeader();
    virtual KOVHandle<KOVHuxLeaderSnapPreview> CreateLeaderSnapPreview(KOVPathElement* path) = 0;

    /// To be called whenever something else is to follow the pointer.
    bool EnterAction_InitializePositionManager(void*);

private:
    KOVHuxAnnotPositionMng _positionManager;
    KOVHuxLeaderSnapTracker _snap;
};

/// The base of the commands that make one annotation from a pick, or edit one. The state graph is the derived class's.
class KOV2DBaseCmd : public KOVHuxAnnotCmd
{
    KOV_HOST_CLASS(KOV2DBaseCmd, KOVHuxAnnotCmd);

    enum class Cmd2DBaseMode
    {
        Creation = 0,
        Modification = 1
    };

    enum class SelectionStyle
    {
        Plain = 0,
        HotPoints = 1
    };

    /// Has the property toolbar offer the properties of the command's style types.
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    /// Takes back all that the command has done when its panel was cancelled.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    KOV2DBaseCmd(const KOVString& name, Cmd2DBaseMode mode);

    /// Makes `_selectionAgent`.
    virtual KOVResult CreateSelectionAgent() = 0;
    /// Appends the kind of the annotation's style, such as "Balloon".
    virtual void GetStyleTypeList(KOVListValKOVUnicodeString& types) = 0;
    /// Stores in `_projectingMode` what this kind of annotation makes of the mode of a pick.
    virtual void ProcessAssocMode(const KOVAssProjectingMode& mode) = 0;

    virtual KOVResult InitSelectionAgent(SelectionStyle style);
    /// Makes `_positionAgent`, which takes a click on another annotation, against which the body is then put.
    virtual KOVResult InitBodySelectionAgent();
    /// Whether the position agent takes anything.
    virtual bool IsSnapOnReferenceAllowed() const { return true; }
    /// Decodes the selection agent's pick; without one, the view is the active one. Fails for a locked view.
    virtual KOVResult ProcessSelection();
    /// Forgets what ProcessSelection has found.
    void ResetSelection();
    /// The first picked element, or empty.
    KOVBaseUnknown_var GetAnchorElement() const;

    bool Condition_PositionAnnotationBody(void*);
    bool Action_FinishPositionAnnotationBody(void*);
    /// Lets the body stand by itself again, after a pick of the position agent.
    bool Action_ResetDefaultAnnotationProperties(void*);

    KOVHandle<KOVPathElement> GetPathElementForPositionManager() override;
    KOVHandle<KOVHuxLeaderSnapPreview> CreateLeaderSnapPreview(KOVPathElement* path) override;

    /// Makes it the whole selection.
    void PutElemInCSO(const KOVBaseUnknown_var& element);
    /// Lets the user drag the annotation while the command runs.
    void AddManipAgent(const KOVISpecObject_var& annotation);
    void RemoveManipAgent() { _manipAgent = nullptr; }

    const Cmd2DBaseMode _baseMode;
    KOVISpecObject_var _annotation;
    KOVOwned<KOV2DBasePathElementAgent> _selectionAgent;
    KOVOwned<KOVPathElementAgent> _positionAgent;
    KOVListValKOVBaseUnknown_var _pickedElements;
    KOVIView_var _pickView;
    KOVAssProjectingMode _projectingMode = KOVAssProjectingMode::Nearest;
    bool _panelCancelled = false;

private:
    bool Filter_BodyReference(KOVDialogAgent* agent, void*);

    KOVOwned<KOVCommand> _manipAgent;
};
