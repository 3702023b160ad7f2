/*
 * Supplies what the coordinate dimension command needs on a drawing: its agents and the rule for
 * offering 3D coordinates. The base command calls these overrides while it builds its graph, and
 * asks for the 2D/3D rule again when it fills the context menu. Both selection agents come from
 * one helper, so they accept the same element types and differ only in name and in multiple
 * picking.
 */
#include "KOVDimCoordCmdAdapter.h"
#include "KOVDrwRecognitionAgent.h"
#include "KOVPathElementAgentForDrw.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "visualisation/PathObject.h"

#include <algorithm>

/// The coordinate dimension command of drawings. It offers 3D coordinates on a sheet that has a generated view.
class KOVDimCoordCmd : public KOVDimCoordCmdAdapter
{
    KOV_CLASS(KOVDimCoordCmd, KOVDimCoordCmdExt);
    KOV_RESOURCES("KOVDimCoordCmd", KOVDimCoordCmdAdapter);

    using KOVDimCoordCmdAdapter::KOVDimCoordCmdAdapter;

protected:
    KOVPathElementAgent* CreateMonoSelectionAgent() override
    {
        return NewSelectionAgent("KOVDimCoordMonoSelectionAgent", AgentBehavior::None);
    }

    KOVPathElementAgent* CreateSelectionAgent() override
    {
        return NewSelectionAgent("KOVDimCoordSelectionAgent", AgentBehavior::MultiPick);
    }

    KOVDrwRecognitionAgentAdapter* CreateRecognitionAgent(KOVRecognitionFlags& flags) override
    {
        return new KOVDrwRecognitionAgent("KOVDimCoordRecognitionAgent", flags, AgentBehavior::Preview);
    }

    bool Authorize2D3DSwitch() override
    {
        // Without an active sheet the switch is still offered. A sheet with no views, or with
        // interactive views only, does not get it, and the command then stays with 2D coordinates.
        const KOVISheet_var sheet = KOVDftEditorToolbox::GetActiveWorkingSheet();
        return !KOV_CHECK_POINTER(sheet) || std::ranges::any_of(sheet->GetViews(), [](const KOVIView_var& view) {
            return KOV_CHECK_HANDLE(view) && !view->IsInteractive();
        });
    }

private:
    static KOVPathElementAgent* NewSelectionAgent(const char* name, AgentBehavior further)
    {
        using enum AgentBehavior;
        auto* agent = new KOVPathElementAgentForDrw(name, KOVPathElementAgentForDrw::DefaultMode, nullptr,
                                                    SinglePath | Hover | Prehighlight | further);
        // These types are only a first sieve: a path object that can be picked here is still
        // dropped by KeepSelection unless it holds a centre line or a line.
        agent->SetElementType(PUXPoint2D::ClassName());
        agent->AddElementType(KOVI2DCurve::ClassName());
        agent->AddElementType(KOVIPathObject::ClassName());
        return agent;
    }
};

KOV_COMMAND_WITH_TEXT(KOVDimCoordCmd);
