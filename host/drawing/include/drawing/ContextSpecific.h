#pragma once

#include "drawing/Views.h"

class KOV2DBasePathElementAgent;
class KOVI2DBoxManipulatable;
class KOVI2DLineManipulatable;
class KOVIDrwLeader;
class KOVManipulatorAgent;
class KOVStateCommand;

KOV_HANDLE(KOVIDrwText);
KOV_HANDLE(KOVIHux2DLineAgentObservable);
KOV_HANDLE(KOVIHuxContextSpecific);
KOV_HANDLE(KOVIHuxPathElementAgentContextSpecific);
KOV_HANDLE(KOVIHuxSettingSnapContext);

// The host's generic 2D commands work in several kinds of document. Through these interfaces, which a library gives to
// its views and documents, they learn what is special to each kind.

/// Makes the commands and agents of that kind of document. The caller owns them.
class KOVIHuxContextSpecific : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxContextSpecific);

    virtual KOVStateCommand* CreateTextCommand(const KOVIDrwText_var& text, KOVCommandMode mode) = 0;
    /// The new leaders branch from that anchor of the element's leader.
    virtual KOVStateCommand* CreateLeaderAddCommand(KOVBaseUnknown* element, KOVIDrwLeader* leader, int anchor,
                                                    KOVCommandMode mode) = 0;
    virtual KOV2DBasePathElementAgent* CreatePathElementAgent(const KOVString& id, std::uint32_t mode,
                                                              const char* elementType, AgentBehavior behavior) = 0;
    /// Bit i of `handles` asks for the handle of corner, or end, i.
    virtual KOVManipulatorAgent* CreateBoxManipAgent(KOVI2DBoxManipulatable* box, std::uint32_t handles,
                                                     KOVPathElement* path) = 0;
    virtual KOVManipulatorAgent* CreateLineManipAgent(KOVI2DLineManipulatable* line,
                                                      const KOVIHux2DLineAgentObservable_var& observer,
                                                      std::uint32_t handles) = 0;
    /// Null when that kind of document has no handles for it.
    virtual KOVManipulatorAgent* CreateRotationManipAgent(KOVBaseUnknown* element) = 0;
};

/// What a document has to say about the picks that are made in it.
class KOVIHuxPathElementAgentContextSpecific : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxPathElementAgentContextSpecific);

    /// Admits, replaces or refuses (with an empty handle) a path that an agent has admitted.
    virtual KOVHandle<KOVPathElement> AfterPrecheckPath(KOVPathElement& path) = 0;
    virtual KOVIView_var RetrieveSelectionView(const KOVPathElement& path) = 0;
    virtual KOVHandle<KOVPathElement> RetrieveAssociatedFactoryPath(const KOVPathElement& path) = 0;
    virtual bool PicksInActiveViewOnly() const = 0;
};

/// Admits every path, and takes the view nearest to its leaf as its view and its factory.
class KOVHuxPathElementAgentContextSpecificAdapter : public KOVIHuxPathElementAgentContextSpecific
{
    KOV_HOST_CLASS(KOVHuxPathElementAgentContextSpecificAdapter, KOVBaseUnknown);

    KOVHandle<KOVPathElement> AfterPrecheckPath(KOVPathElement& path) override { return &path; }
    KOVIView_var RetrieveSelectionView(const KOVPathElement& path) override { return path.FindElement<KOVIView>(); }
    KOVHandle<KOVPathElement> RetrieveAssociatedFactoryPath(const KOVPathElement& path) override
    {
        return path.GetSubPath(KOVIView::ClassName());
    }
};

class KOVIHuxSettingSnapContext : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHuxSettingSnapContext);

    /// Whether nothing snaps to the grid in this document, whatever the drafting options say.
    virtual bool IgnoresGrid() const = 0;
};
