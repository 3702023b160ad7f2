#pragma once

#include "KOV2DBaseTextCmdExt.h"

/// Creates or modifies a datum feature: a label such as "A" in a frame, with a leader on the picked element. A new
/// one proposes the label after that of the last one that was kept.
class KOV_EXPORT KOV2DBaseDatumFeatureCmd : public KOV2DBaseTextCmdExt
{
public:
    KOV_RESOURCES("KOV2DBaseDatumFeatureCmd", KOV2DBaseTextCmdExt);

    /// The index of the label that the next datum feature proposes, in any drawing.
    static int _icompt;

protected:
    KOV2DBaseDatumFeatureCmd(const KOVString& name, KOVBaseUnknown* feature);

    KOVResult InitDialogWindow() override;
    KOVUnicodeString GetLabel() override;
    KOVResult CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label) override;
    KOVResult ManageAssociativity(KOVISpecObject* annotation) override;
    KOVResult ManageLeaderAssociativity(KOVBaseUnknown_var& anchor, KOVIDrwLeader_var& leader) override;
    KOVResult UpdateLabel() override;
    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override;
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override;
    bool IsSnapOnReferenceAllowed() const override { return false; }
};
