#pragma once

#include "KOVDimCoordCmdExt.h"

/// Makes coordinate dimensions in the views of a drawing: on points, on curves, and on the lines of center and axis
/// lines. A derived class makes the agents, and says whether 3D coordinates are offered.
class KOV_EXPORT KOVDimCoordCmdAdapter : public KOVDimCoordCmdExt
{
public:
    explicit KOVDimCoordCmdAdapter(const KOVString* name);

protected:
    bool FilterSelection(KOVDialogAgent* agent, void* data) override;
    KOVResult GenerateCoordDim(KOVIDftCoordDimension_var& dimension, KOVHandle<KOVPathElement>& factoryPath) override;
    KOVString GetCatalog() const override { return "KOVDimCoordCmd"; }
    bool AuthorizeSwitchFromVisuToEditMode() const override { return false; }
    KOVHandle<KOVHuxLeaderSnapPreview> CreateLeaderSnapPreview(KOVPathElement* path) override;
    KOVHandle<KOVPathElement> GetPathOfAnnotWithView(const KOVHandle<KOVPathElement>& factoryPath) override;
    KOVSettingRepository* GetRepository() override;

private:
    /// Of several elements, only points are kept.
    static bool KeepSelection(const KOVBaseUnknown_var& element, bool multi);
    /// Where the dimension of an element that was not clicked is anchored, in the view.
    static std::optional<KOVMathPoint2D> GetDefaultCreationPoint(const KOVBaseUnknown_var& element,
                                                                 const KOVIView& view);
    KOVResult CreateCoordDim(const KOVBaseUnknown_var& selection, const KOVIView_var& view, KOVMathPoint2D point,
                             KOVIDftCoordDimension_var& dimension);
};
