/*
 * Runs a construction line command in a single step, without waiting for a pick. The one
 * transition hands the active view and the current selection to the derived command's Run, which
 * uses the helpers here to read the selection as a view or as a list of geometry.
 */
#include "KOVDrwCstrLinesCmd.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "frame/Editor.h"
#include "visualisation/PathObject.h"

void KOVDrwCstrLinesCmd::BuildGraph()
{
    AddTransition(GetInitialState("initialState"), EndOfCommand, {},
                  KOVStateCommand::Action(&KOVDrwCstrLinesCmd::Action));
}

bool KOVDrwCstrLinesCmd::Action(void*)
{
    const KOVIView_var activeView = KOVDftEditorToolbox::GetActiveWorkingView();
    KOVFrmEditor* editor = GetEditor();
    if (activeView && editor) {
        if (KOVSO* selection = editor->GetCSO())
            Run(activeView, *selection);
    }
    // Asked for even when Run was not called, so the command also goes away without a view, editor
    // or selection.
    RequestDelayedDestruction();
    return true;
}

KOVIView_var KOVDrwCstrLinesCmd::GetSelectedView(const KOVSO& selection)
{
    return selection.GetSize() == 1 ? KOVIView_var((*selection.begin())->Leaf()) : KOVIView_var();
}

void KOVDrwCstrLinesCmd::CollectSelected(const KOVSO& selection, const char* interface,
                                         std::vector<KOVBaseUnknown_var>& list)
{
    for (const KOVSO::Path& path : selection) {
        if (KOVBaseUnknown_var object = path->FindElement(interface))
            list.push_back(std::move(object));
    }
}

std::vector<KOVBaseUnknown_var> KOVDrwCstrLinesCmd::GatherGeometry(KOVSO& selection)
{
    std::vector<KOVBaseUnknown_var> gathered;
    // One pass for each interface: the result is grouped by interface, not in selection order.
    for (const char* interface :
         {KOVI2DWFGeometry::ClassName(), KOVIDrawItem::ClassName(), KOVIPathObject::ClassName()})
        CollectSelected(selection, interface, gathered);
    selection.Empty();
    return gathered;
}

KOVBaseUnknown_var KOVDrwCstrLinesCmd::SourceFor(const KOVBaseUnknown_var& object, const KOVISpecObject_var& container)
{
    // A result other than the object tells the caller that a connector was made for it.
    if (const KOVIPathObject_var pathObject = object)
        return KOVDrwConnectorFactory::CreateDrwConnector(container, pathObject);
    return object;
}
