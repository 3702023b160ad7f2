#pragma once

#include "KOVQuickDimSelectionEngineExt.h"

/// The selection engine for drawings: it knows which elements a mode admits, and makes sketched points of
/// intersections.
class KOV_EXPORT KOVDrwQuickDimSelectionEngineAdapter : public KOVQuickDimSelectionEngineExt
{
    KOV_CLASS(KOVDrwQuickDimSelectionEngineAdapter, KOVQuickDimSelectionEngineExt);

    KOVDrwQuickDimSelectionEngineAdapter(KOVCommand* father, const KOVString& name, Mode mode);
    ~KOVDrwQuickDimSelectionEngineAdapter() override;

protected:
    KOVDimIntersectionAgentExt* CreateIntersectionAgent(const KOVString& id) override;
    bool FilterSelection(KOVDialogAgent* agent, void* data) override;
    std::optional<PathData> FindPathElementData(KOVPathElementAgent* agent) override;
    KOVBaseUnknown_var CreateIntersection() override;
    std::unique_ptr<KOVAnn3D2DSelection> CreateAndStoreSelection(const KOVBaseUnknown_var& element,
                                                                 KOVMathPoint2D point, KOVAnnInfo info,
                                                                 const KOVIProduct_var& product) override;
    KOVString GetRepositoryName() override;
    bool Action_CreateObjects(void* data) override;

    /// Empty when the path leads through no view.
    virtual KOVIView_var GetElementView(KOVPathElement* path) = 0;
    /// Whether the mode admits the element's kind.
    virtual bool IsAutorizedElement(KOVBaseUnknown* element);
    virtual bool IsElementInEngineView(KOVPathElement* path) = 0;

private:
    /// The style that was current for a kind of element before the first intersection.
    struct KeptStyle
    {
        KOVUnicodeString kind;
        KOVUnicodeString name;
    };

    bool MayFollowEarlierPicks(const KOVBaseUnknown_var& element) const;
    bool SatisfiesRadiusRule(const KOVBaseUnknown_var& element) const;
    void MakeIntersectionStyleCurrent();

    std::optional<KeptStyle> _keptStyle;
    bool _printPoint = false;
    bool _printLine = false;
};
