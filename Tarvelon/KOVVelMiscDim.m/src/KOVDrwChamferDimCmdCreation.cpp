#include "KOVDrwChamferDimCmd.h"

#include "KOVChamferFaces.h"
#include "KOVDrwChamferDimPickAgent.h"
#include "KOVDrwDimAgent.h"
#include "KOVVelQDim.m/src/KOVDimCreationFlags.h"
#include "KOVVelQDim.m/src/KOVDrwToolbarSpy.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "drawing/SketchEditor.h"
#include "system/Check.h"
#include "system/Error.h"
#include "system/Settings.h"

namespace {

using Kind = KOVChamferFaceKind;

/// Which faces a pick may stand on, given the faces found for the picks before it: the chain code.
struct FaceStep
{
    int pick;
    int chainBefore;
    /// Tried in order; each gives the chain code that follows when its search succeeds.
    std::vector<std::pair<Kind, int>> tries;
};

/// The chain code starts at 0. A code without a row gives no face.
const FaceStep FaceSteps[] = {
    {0, 0, {{Kind::Plane, 1}, {Kind::Cone, 2}}},
    {1, 1, {{Kind::Plane, 1}}},
    {1, 2, {{Kind::Plane, 3}, {Kind::Cylinder, 6}, {Kind::Cone, 9}}},
    {2, 1, {{Kind::Plane, 1}}},
    {2, 3, {{Kind::Cylinder, 3}, {Kind::Cone, 3}}},
    {2, 6, {{Kind::Plane, 6}, {Kind::Cylinder, 6}}},
    {2, 9, {{Kind::Plane, 9}}},
};

/// The face behind the pick's item, and the chain code after it; no face when the search fails.
KOVFace_var FaceFor(const KOVIView_var& view, const KOVIDrawItem_var& item, int pick, int& chain)
{
    for (const FaceStep& step : FaceSteps) {
        if (step.pick != pick || step.chainBefore != chain)
            continue;
        for (const auto& [kind, after] : step.tries) {
            if (const KOVFace_var face = KOVChooseChamferFace(view, item, kind)) {
                chain = after;
                return face;
            }
        }
        return {};
    }
    return {};
}

} // namespace

KOVDimStyle KOVDrwChamferDimCmd::ManipulatorStyle() const
{
    using enum KOVDimStyle;
    // Without follow mode the line, the value and the secondary part drag by their handles; the leader never does.
    KOVDimStyle style = _followMode ? Reserved : Reserved | DragLine | DragValue | DragSecondaryPart | InvertSymbols;
    style |= RestoreValueMenu | ToolbarSpy | ValueOrientationMenu | FunnelMenu;
    for (const KOVDimCreationFlag& flag : KOVDimCreationFlags) {
        if (KOVReadSetting(KOVDraftingOptions, flag.key, 0) != 0)
            style |= flag.handles;
    }
    return style;
}

void KOVDrwChamferDimCmd::ToolbarRelease()
{
    if (_toolbar && _currentDim)
        _toolbar->RemoveCurrentObject(_currentDim);
}

void KOVDrwChamferDimCmd::ToolbarHand()
{
    if (_toolbar && _currentDim)
        _toolbar->AddCurrentObject(_currentDim);
}

void KOVDrwChamferDimCmd::ToolbarApply()
{
    if (!_toolbar || !_currentDim || !_toolbar->IsActive())
        return;
    KOVDrwToolbarSpy::ApplyToolbar(*_toolbar, _currentDim);
    _toolbar->Update();
    ToolbarHand();
}

void KOVDrwChamferDimCmd::SetCurrentAside()
{
    if (_currentDimAgent)
        _currentDimAgent->HideHandles();
    _currentDimAgent = nullptr;
    ToolbarRelease();
}

bool KOVDrwChamferDimCmd::CreateChamferDimension()
{
    if (_selectionCount == 2 || _selectionCount == 3)
        _proposals[_selectionCount - 1] = _currentDim;
    else if (_selectionCount != 1)
        KOV_FAIL_CHECK("Invalid number of selection.");

    SetCurrentAside();
    KOVDftModelToolbox::DeleteSpec(_currentDim);
    _currentDim = nullptr;

    const bool faces = KOVChamferUsesFaces(_workingView);
    const KOVIAnnFactory_var factory = _workingView;
    if (!factory)
        return false;

    // One selection a pick, in pick order; the second base line only when it was picked.
    std::vector<std::unique_ptr<KOVAnnSelection>> selections;
    int chain = 0;
    const std::array<KOVPathElementAgent*, 3> agents{_elemAgent, _baseElem1Agent, _baseElem2Agent};
    for (int pick = 0; pick < 3; ++pick) {
        const KOVPathElement* path = agents[pick] ? agents[pick]->GetValue() : nullptr;
        if (pick == 2 && !path)
            break;
        const KOVIDrawItem_var item = path ? path->FindElement<KOVIDrawItem>() : nullptr;
        const PUXLine2D_var line = path ? path->FindElement<PUXLine2D>() : nullptr;
        std::unique_ptr<KOVAnnSelection> selection;
        if (item && faces) {
            if (const KOVFace_var face = FaceFor(_workingView, item, pick, chain))
                selection = std::make_unique<KOVAnnSelection>(_workingView, face, nullptr, _pickPoints[pick]);
        } else if (item) {
            auto generated = std::make_unique<KOVAnn3D2DSelection>(_workingView, item);
            generated->FormatReliantData(KOVDrwDimMeasuringMode::OnElement, true);
            selection = std::move(generated);
        } else if (line) {
            selection = std::make_unique<KOVAnnSelection>(_workingView, line);
        }
        selections.push_back(std::move(selection));
    }

    std::size_t count = _generatedElement ? 3 : 2;
    const bool complete = selections.size() >= 2 && selections[0] && selections[1];
    if (selections.size() > 2 && selections[2])
        count = 3;
    if (complete && (count < 3 || (selections.size() > 2 && selections[2]))) {
        KOVDimensionDefinition definition{.type = KOVDrwDimType::Chamfer};
        for (std::size_t i = 0; i < count; ++i)
            definition.selections.push_back(selections[i].get());
        const KOVSketchEdition edition{KOVISketchEditor_var(_workingView)};
        // A refusal of the factory is answered below, as for a factory that makes nothing.
        KOVGuarded([&] { _currentDim = factory->CreateDimension(definition); });
    }

    if (!_currentDim) {
        if (_selectionCount > 1) {
            KOVSktEditorToolbox::EmptySO();
            KOVDrwError("CreateProposalDimension_CreateDimension", "TarvelonErrorCatalog").Throw();
        }
        return false;
    }

    SetChoicesAvailable(true);
    RefreshBars();
    KOVOwned<KOVDrwDimAgent> agent =
        new KOVDrwDimAgent(nullptr, _currentDim, ManipulatorStyle(), KOVDimAgentExt::ManipulationContext::Creation);
    agent->SetFather(this);
    agent->Build();
    _currentDimAgent = agent;
    _dimAgents.push_back(std::move(agent));
    ToolbarApply();
    Action_ChangeFormat(nullptr);
    Action_ChangeRepresentation(nullptr);
    return true;
}
