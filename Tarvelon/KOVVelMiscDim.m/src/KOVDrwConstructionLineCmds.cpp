#include "KOVDrwCstrLinesCmd.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Model.h"
#include "drawing/Views.h"
#include "frame/Selection.h"
#include "system/Dictionary.h"

namespace {

/// The container in which connectors are made; empty when the view gives none.
KOVISpecObject_var ContainerOf(const KOVIView_var& view)
{
    const KOVISpecObject_var specification = view;
    return specification ? specification->GetContainer() : KOVISpecObject_var();
}

/// `last` is set on the final object only.
template <class Work>
void ForEach(const std::vector<KOVBaseUnknown_var>& objects, Work&& work)
{
    for (std::size_t index = 0; index < objects.size(); ++index)
        work(objects[index], index + 1 == objects.size());
}

} // namespace

/// Adds to the active view the construction lines of one selected view, or of the selected geometry.
class KOVDrwMultiViewCmd : public KOVDrwCstrLinesCmd
{
    KOV_CLASS(KOVDrwMultiViewCmd, KOVDrwCstrLinesCmd);
    KOV_RESOURCES("KOVDrwMultiViewCmd", KOVDrwCstrLinesCmd);

public:
    KOVDrwMultiViewCmd() : KOVDrwCstrLinesCmd("CreateConstructionLines") {}

protected:
    void Run(const KOVIView_var& activeView, KOVSO& selection) override
    {
        const KOVIDrwConstructionLines_var lines = activeView;
        if (!lines)
            return;
        if (const KOVIView_var view = GetSelectedView(selection)) {
            selection.Empty();
            if (view != activeView)
                lines->AddLinesFromView(view);
            return;
        }
        const KOVISpecObject_var container = ContainerOf(activeView);
        if (!container)
            return;
        ForEach(GatherGeometry(selection), [&](const KOVBaseUnknown_var& object, bool last) {
            lines->AddElementLines(SourceFor(object, container), last);
        });
    }
};

/// Takes from the active view the construction lines of one selected view, or of the selected geometry.
class KOVDrwRemoveCstrLinesCmd : public KOVDrwCstrLinesCmd
{
    KOV_CLASS(KOVDrwRemoveCstrLinesCmd, KOVDrwCstrLinesCmd);
    KOV_RESOURCES("KOVDrwRemoveCstrLinesCmd", KOVDrwCstrLinesCmd);

public:
    KOVDrwRemoveCstrLinesCmd() : KOVDrwCstrLinesCmd("RemoveConstructionLines") {}

protected:
    void Run(const KOVIView_var& activeView, KOVSO& selection) override
    {
        const KOVIDrwConstructionLines_var lines = activeView;
        if (!lines)
            return;
        if (const KOVIView_var view = GetSelectedView(selection); view && view != activeView) {
            selection.Empty();
            lines->RemoveLinesFromView(view);
            return;
        }
        const KOVISpecObject_var container = ContainerOf(activeView);
        if (!container)
            return;
        ForEach(GatherGeometry(selection), [&](const KOVBaseUnknown_var& object, bool last) {
            const KOVBaseUnknown_var source = SourceFor(object, container);
            lines->RemoveElementLines(source, last);
            // The connector only served to find the lines: nothing of it stays in the drawing.
            if (source != object)
                KOVDftModelToolbox::DeleteSpec(source);
        });
    }
};

/// Takes from the active view all the construction lines of other views, when it is the view selected.
class KOVDrwRemoveAllCstrLinesCmd : public KOVDrwCstrLinesCmd
{
    KOV_CLASS(KOVDrwRemoveAllCstrLinesCmd, KOVDrwCstrLinesCmd);
    KOV_RESOURCES("KOVDrwRemoveAllCstrLinesCmd", KOVDrwCstrLinesCmd);

public:
    KOVDrwRemoveAllCstrLinesCmd() : KOVDrwCstrLinesCmd("RemoveConstructionLines") {}

protected:
    void Run(const KOVIView_var& activeView, KOVSO& selection) override
    {
        if (selection.GetSize() != 1)
            return;
        const KOVIDftViewMakeUp_var makeUp = (*selection.begin())->FindElement<KOVIDftViewMakeUp>();
        const KOVIView_var view = makeUp ? makeUp->GetView() : KOVIView_var();
        if (!makeUp || (view && view != activeView))
            return;
        if (const KOVIDrwConstructionLines_var lines = activeView) {
            for (const KOVIView_var source : lines->GetSources()) {
                if (source)
                    lines->RemoveLinesFromView(source);
            }
        }
    }
};

KOV_COMMAND(KOVDrwMultiViewCmd);
KOV_COMMAND(KOVDrwRemoveCstrLinesCmd);
KOV_COMMAND(KOVDrwRemoveAllCstrLinesCmd);
