#pragma once

#include "commands/AnnotationCommand.h"
#include "drawing/Text.h"

class KOV2DPointIndication;
class KOVAgentSet;
class KOVDftRoughDialog;

/// Places a roughness symbol where the user clicks, tied to the element under the pointer if there is one, and opens
/// its panel, whose every change shows at once; or opens the panel on a symbol to edit it. OK, Cancel, closing the
/// panel or another click ends it; Cancel and closing take the symbol's changes back.
class KOV_EXPORT KOV2DBaseRoughCmd : public KOV2DBaseCmd
{
public:
    KOV_RESOURCES("KOV2DBaseRoughCmd", KOV2DBaseCmd);

    ~KOV2DBaseRoughCmd() override;

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    /// Without a roughness it creates one.
    KOV2DBaseRoughCmd(const KOVString& name, KOVIDftRough* roughness, const Cmd2DBaseMode& mode);

    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override;
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override;

    bool CondValidSelection(void*);
    bool ActRoughnessCreation(void*);
    bool ActShowPanel(void*);
    bool ActHidePanel(void*);
    bool ActExitCmd(void*);
    void OnTextInput(KOVCommand*, KOVNotification*, void*);

    /// In the view's coordinates; empty when it could not be made.
    KOVISpecObject_var CreateRoughness(const KOVMathPoint2D& point);
    /// Gives the new symbol the properties chosen in the toolbar.
    KOVResult SetTBProp();

private:
    /// Turns a symbol placed on a curve that it can't follow along the curve's tangent there.
    static void TurnAlongTangent(const KOVIDrwAnnotation_var& annotation, const KOVBaseUnknown_var& anchor,
                                 const KOVMathPoint2D& point);

    KOVOwned<KOV2DPointIndication> _pointIndication;
    KOVOwned<KOVAgentSet> _selectionSet;
    KOVOwned<KOVDialogAgent> _okAgent;
    KOVOwned<KOVDialogAgent> _cancelAgent;
    KOVOwned<KOVDftRoughDialog> _panel;
    KOVISpecObject_var _roughness;
};
