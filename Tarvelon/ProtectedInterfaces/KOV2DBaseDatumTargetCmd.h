#pragma once

#include "KOV2DBaseTextCmdExt.h"

/// Creates or modifies a datum target, with a leader on the picked element. A new one is named by the drawing: the
/// first name that none of its datum targets has.
class KOV_EXPORT KOV2DBaseDatumTargetCmd : public KOV2DBaseTextCmdExt
{
    KOV_CLASS(KOV2DBaseDatumTargetCmd, KOVStateCommand);
    KOV_RESOURCES("KOV2DBaseDatumTargetCmd", KOV2DBaseTextCmdExt);

protected:
    KOV2DBaseDatumTargetCmd(const KOVString& name, KOVBaseUnknown* feature);

    KOVResult InitDialogWindow() override;
    KOVUnicodeString GetLabel() override;
    KOVResult CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label) override;
    KOVResult ManageAssociativity(KOVISpecObject* annotation) override;
    bool IsHotPointAllowed() override { return true; }
    /// The drawing, not the command, knows the next name.
    KOVResult UpdateLabel() override { return E_NOTIMPL; }
    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override;
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override;
};
