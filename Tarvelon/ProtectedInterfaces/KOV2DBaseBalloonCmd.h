#pragma once

#include "KOV2DBaseTextCmdExt.h"

KOV_HANDLE(KOVILurParm);

/// Creates or modifies a balloon. A new one shows the bill-of-material number, the instance name or the part number of
/// the picked part, as the drafting options say, or else a running number.
class KOV_EXPORT KOV2DBaseBalloonCmd : public KOV2DBaseTextCmdExt
{
public:
    KOV_RESOURCES("KOV2DBaseBalloonCmd", KOV2DBaseTextCmdExt);

    /// The running number that the next balloon proposes, in any drawing.
    static int _icompt;

protected:
    KOV2DBaseBalloonCmd(const KOVString& name, KOVBaseUnknown* feature);

    KOVResult SetTBProp() override;
    KOVResult InitDialogWindow() override;
    KOVUnicodeString GetLabel() override;
    KOVResult CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label) override;
    KOVResult ManageAssociativity(KOVISpecObject* annotation) override;
    bool IsHotPointAllowed() override { return true; }
    KOVResult UpdateLabel() override;
    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override;
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override;

    /// The number under which the drawing's bill of material lists the product, or the component that holds it.
    virtual KOVResult GetNumberingFromBOM(KOVIProduct_var product, KOVILurParm_var& parameter);

private:
    /// A parameter to follow or, failing that, a plain text; neither when the picked element names no part.
    struct PartLabel
    {
        KOVILurParm_var parameter;
        KOVUnicodeString text;
    };

    PartLabel FindPartLabel();
};
