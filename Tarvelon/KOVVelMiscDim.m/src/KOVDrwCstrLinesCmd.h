#pragma once

#include "drawing/ConstructionLines.h"
#include "frame/StateCommand.h"

class KOVSO;

/// What the three construction-line commands share: at once, from the selection, they change the construction lines of
/// the active view and end.
class KOVDrwCstrLinesCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwCstrLinesCmd, KOVStateCommand);

    void BuildGraph() override;

protected:
    using KOVStateCommand::KOVStateCommand;

    /// The work of each command, on the active view and the current selection.
    virtual void Run(const KOVIView_var& activeView, KOVSO& selection) = 0;

    /// The view selected alone; empty otherwise.
    static KOVIView_var GetSelectedView(const KOVSO& selection);
    /// What each selected path holds of the interface, in the order of the selection.
    static void CollectSelected(const KOVSO& selection, const char* interface, std::vector<KOVBaseUnknown_var>& list);
    /// The selected geometry, sketched or generated, and the path objects: an object that answers several of these
    /// comes once for each. Empties the selection.
    static std::vector<KOVBaseUnknown_var> GatherGeometry(KOVSO& selection);
    /// The element itself, or a connector made in the container for a path object.
    static KOVBaseUnknown_var SourceFor(const KOVBaseUnknown_var& object, const KOVISpecObject_var& container);

private:
    bool Action(void*);
};
