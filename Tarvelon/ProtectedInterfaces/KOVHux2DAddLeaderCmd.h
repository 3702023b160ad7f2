#pragma once

#include "commands/AddLeaderCommand.h"

/// Adds leaders to an annotation of a drawing: it chooses where each starts and what it ends in, says which elements
/// its end may be attached to, and completes it. A derived class makes the two selection agents.
class KOV_EXPORT KOVHux2DAddLeaderCmd : public KOVHuxAddLeaderCmd
{
    KOV_CLASS(KOVHux2DAddLeaderCmd, KOVHuxAddLeaderCmd);
    KOV_RESOURCES("KOVHux2DAddLeaderCmd", KOVHuxAddLeaderCmd);

    /// Leaves the annotation selected.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    /// The user picks the annotation.
    KOVHux2DAddLeaderCmd(const KOVString& name, KOVCommandMode mode);
    /// The new leaders branch from that anchor of the element's leader. Without either, the command ends at once.
    KOVHux2DAddLeaderCmd(const KOVString& name, KOVPathElement* path, KOVBaseUnknown* element, KOVIDrwLeader* leader,
                         int anchorIndex, KOVCommandMode mode);

    KOVHandle<KOVHuxLeaderSnapPreview> CreateLeaderSnapPreview(KOVPathElement* path) override;
    KOVResult GetIndicationPoint(KOVMathPoint2D& point) override;
    KOVResult GetSelectionPoint(KOVMathPoint2D& point) override;
    bool Filter_RefElem(KOVDialogAgent* agent, void*) override;
    bool Filter_RefAutoAssocElem(KOVDialogAgent* agent, void*) override;
    bool Filter_AssocElem(KOVDialogAgent* agent, void*) override;
    bool EnterState_AssocElemSel(void*) override;
    bool Action_ValuateRefElem(void*) override;
    bool Action_AutoAddAssoc(void*) override;
    bool Action_CreateLeader(void*) override;
    bool Action_AddAssoc(void*) override;
    bool Action_AddNoAssoc(void*) override;

private:
    /// The late type of the annotation, which is a feature.
    KOVUnicodeString GetObjectType() const { return _reference->GetLateType(); }
    static int GetAnchorPointValue(const KOVUnicodeString& type);
    /// That of the type's default annotation, else of the annotation's last leader, else of the current style.
    KOVDrwSymbolType GetSymbolType(const KOVUnicodeString& type) const;
    std::optional<KOVDrwSymbolType> GetDefaultFeatureLeaderSymbol(const KOVUnicodeString& type) const;
    static std::optional<KOVDrwSymbolType> GetCurrentStyleLeaderSymbol(const KOVUnicodeString& type);

    /// Completes the created leader, and gets ready for the next.
    bool SelOrAddLoop();
    void Attach(KOVIDrwLeader& leader, const KOVBaseUnknown_var& element);
    KOVResult SetTBProp(const KOVIDftLeader_var& leader) const;
};
