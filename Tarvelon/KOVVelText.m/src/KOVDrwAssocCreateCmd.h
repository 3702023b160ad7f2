#pragma once

#include "KOVDrwAssocLinks.h"
#include "drawing/Model.h"
#include "frame/StateCommand.h"
#include "system/List.h"

class KOV2DBasePathElementAgent;

/// Ties the position, or in its orientation variant the orientation, of the selected annotations to an element picked
/// afterwards in their view, so that they follow it. An element that would make a chain of links close on itself, a
/// dimension, and the annotation itself are never taken.
class KOVDrwAssocCreateCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwAssocCreateCmd, KOVStateCommand);
    KOV_RESOURCES("KOVDrwAssocCreateCmd", KOVStateCommand);

    /// "CreateOri" links orientations; anything else, or nothing, positions.
    explicit KOVDrwAssocCreateCmd(const KOVString* argument = nullptr);
    ~KOVDrwAssocCreateCmd() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    void BuildGraph() override;

private:
    bool Action_AnnotationsSelected(void*);
    bool Action_CreateLinks(void*);
    bool Filter_Element(KOVDialogAgent*, void*);
    bool IsLinkAllowed(const KOVBaseUnknown_var& annotation) const;
    /// Whether no chain of links of this kind leads from the element back to the annotation.
    bool IsFreeOfCycle(const KOVBaseUnknown_var& element, const KOVBaseUnknown_var& annotation) const;
    /// Makes the position follow the element, keeping the link mode of the link that it replaces. Fails when the
    /// annotation has no position link afterwards.
    KOVResult LinkPosition(const KOVIDrwAnnotation_var& annotation, KOVAssProjectingMode mode);

    const KOVDrwAssocLinkKind& _kind;
    KOVListValKOVBaseUnknown_var _annotations;
    KOVBaseUnknown_var _element;
    KOVIView_var _view;
    KOVOwned<KOV2DBasePathElementAgent> _elementAgent;
    KOVOwned<KOV2DBasePathElementAgent> _annotationAgent;
};
