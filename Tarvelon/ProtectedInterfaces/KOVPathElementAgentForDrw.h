#pragma once

#include "commands/PathAgent.h"

/// The agent with which the drafting commands pick elements: the view of a pick is the factory of what is made from it.
class KOV_EXPORT KOVPathElementAgentForDrw : public KOV2DBasePathElementAgent
{
    KOV_CLASS(KOVPathElementAgentForDrw, KOV2DBasePathElementAgent);

    KOVPathElementAgentForDrw(const KOVString& id, std::uint32_t mode, const char* elementType, AgentBehavior behavior);
    ~KOVPathElementAgentForDrw() override;

    /// What the annotation commands pick their leader's anchor with: any element that an annotation can be attached to,
    /// highlighted under the pointer.
    static KOVPathElementAgentForDrw* NewAnchorAgent(const KOVString& id);

    Path PrecheckPath(KOVPathElement* path) override;
    KOVResult GetSelection(KOVBaseUnknown** element, const int& index) override;

protected:
    KOVResult RetrieveView(KOVPathElement* path, KOVIView** view) override;
    /// A pick in a drawing has no product of its own: the output is left as it is.
    KOVResult RetrieveProduct(KOVPathElement* path, KOVIProduct** product) override;
    KOVResult RetrieveAssociatedFactoryPath(KOVPathElement* path, KOVPathElement** factoryPath) override;
};
