/*
 * Makes, finds and removes the dimensions and manipulators behind the proposal lines. The numbers
 * that count from 1 are turned into entries by Find, which answers null when one is out of range.
 * CreateProposedDimension fills an entry. RemoveAgent takes the manipulator out again, and
 * DeleteProposedDimension uses its answer to decide what becomes of the dimension.
 */
#include "KOVDimNotifications.h"
#include "KOVDrwDimAgent.h"
#include "KOVDrwDlgTree.h"
#include "drawing/EditorToolbox.h"
#include "drawing/FeatureAnalysis.h"
#include "drawing/Model.h"
#include "system/Error.h"

KOVDrwDlgTree::~KOVDrwDlgTree()
{
    // Destroys the analyses from last to first, an order that the vector's own destructor does not
    // promise. Within one analysis the proposals go before the analyser, as members are destroyed
    // in reverse order of declaration.
    while (!_analyses.empty())
        _analyses.pop_back();
}

KOVDrwDlgTree::Proposal* KOVDrwDlgTree::Find(int analysis, int proposal)
{
    return const_cast<Proposal*>(std::as_const(*this).Find(analysis, proposal));
}

const KOVDrwDlgTree::Proposal* KOVDrwDlgTree::Find(int analysis, int proposal) const
{
    if (analysis < 1 || analysis > GetAnalyserCount())
        return nullptr;
    const std::vector<Proposal>& proposals = _analyses[analysis - 1].proposals;
    return proposal >= 1 && proposal <= std::ssize(proposals) ? &proposals[proposal - 1] : nullptr;
}

KOVIDrwDimDimension_var KOVDrwDlgTree::GetDimension(int analysis, int proposal) const
{
    const Proposal* found = Find(analysis, proposal);
    return found ? found->dimension : nullptr;
}

KOVDrwDimAgent* KOVDrwDlgTree::GetAgent(int analysis, int proposal) const
{
    const Proposal* found = Find(analysis, proposal);
    return found ? found->manipulator.Get() : nullptr;
}

void KOVDrwDlgTree::CreateProposedDimension(int analysis, int proposal, KOVDimStyle style)
{
    if (analysis < 1 || analysis > GetAnalyserCount() || proposal < 1)
        return;
    KOVIDrwDimDimension_var dimension;
    KOVResult result = E_FAIL;
    if (const std::optional<KOVError> error =
            KOVGuarded([&] { result = _analyses[analysis - 1].analyser->CreateDimension(proposal, dimension); })) {
        // The analyser may have made a dimension before it failed; it is deleted so that no
        // unlisted one stays behind.
        if (dimension)
            KOVDftModelToolbox::DeleteSpec(dimension);
        // The error's own text needs both its id and its catalog; with one of them empty, the
        // general message is thrown.
        const bool own = !error->GetMsgId().empty() && !error->GetMsgCatalog().empty();
        KOVDrwError(own ? error->GetMsgId() : "CreateProposalDimension_CreateDimension",
                    own ? error->GetMsgCatalog() : "TarvelonErrorCatalog")
            .Throw();
    }
    if (!dimension || Failed(result))
        return;

    KOVOwned<KOVDrwDimAgent> manipulator =
        new KOVDrwDimAgent(nullptr, dimension, style, KOVDimAgentExt::ManipulationContext::Creation);
    // The command is two levels up, above the dialog. Without it the manipulator is stored but not
    // built.
    if (KOVCommand* command = GetFather() ? GetFather()->GetFather() : nullptr) {
        manipulator->SetFather(command);
        manipulator->Build();
    }
    if (Proposal* entry = Find(analysis, proposal)) {
        entry->dimension = dimension;
        entry->manipulator = std::move(manipulator);
    }
}

void KOVDrwDlgTree::RemoveAgent(int analysis, int proposal, bool& removed)
{
    Proposal* entry = Find(analysis, proposal);
    if (!entry || !entry->manipulator)
        return;
    RemoveAnalyseNotificationCB(entry->manipulator, KOVDimAgentManipulationNotif::ClassName());
    if (_restorePickMode && entry->dimension)
        KOVDftVisPropertiesToolbox::SetPickMode(entry->dimension, true);
    entry->manipulator = nullptr;
    // Set on success and left alone otherwise, so the caller starts it at false.
    removed = true;
}

void KOVDrwDlgTree::DeleteDimension(KOVIDrwDimDimension_var& dimension)
{
    if (!dimension)
        return;
    KOVDftModelToolbox::DeleteSpec(dimension);
    dimension = nullptr;
}

void KOVDrwDlgTree::DeleteProposedDimension(int analysis, int proposal)
{
    bool removed = false;
    RemoveAgent(analysis, proposal, removed);
    Proposal* entry = Find(analysis, proposal);
    if (!entry || !entry->dimension)
        return;
    // A manipulator taken away just now means that the proposal was still being edited, so its
    // dimension goes too. After RemoveAllAgents there is none, and the dimension is kept and
    // selected.
    if (removed)
        DeleteDimension(entry->dimension);
    else
        KOVSktEditorToolbox::PutElemInSO(entry->dimension);
}

void KOVDrwDlgTree::RemoveAllAgents()
{
    for (int a = 1; a <= GetAnalyserCount(); ++a) {
        for (int k = 1; k <= std::ssize(_analyses[a - 1].proposals); ++k) {
            bool removed = false;
            RemoveAgent(a, k, removed);
        }
    }
}

void KOVDrwDlgTree::RemoveAll()
{
    for (int a = 1; a <= GetAnalyserCount(); ++a) {
        for (int k = 1; k <= std::ssize(_analyses[a - 1].proposals); ++k)
            DeleteProposedDimension(a, k);
    }
}
