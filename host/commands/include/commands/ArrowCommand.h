#pragma once

#include "commands/AnnotationCommand.h"

class KOV2DPointIndication;

/// The base of the commands that draw a dress-up arrow. The user picks the element that it points to, with the agent
/// that the derived class supplies, then clicks where its tail goes; the head stays where the element was picked, and
/// follows it.
class KOV2DBaseArrowCmd : public KOV2DBaseCmd
{
    KOV_HOST_CLASS(KOV2DBaseArrowCmd, KOV2DBaseCmd);

    ~KOV2DBaseArrowCmd() override;

    KOV_RESOURCES("KOV2DBaseArrowCmd", KOV2DBaseCmd);
    void BuildGraph() override;

protected:
    explicit KOV2DBaseArrowCmd(const KOVString& name);

    /// Makes `_selectionAgent`, which picks the element that the arrow points to.
    virtual KOVResult CreatePathAgent() = 0;

    /// The selection agent of an arrow is its path agent.
    KOVResult CreateSelectionAgent() override { return CreatePathAgent(); }
    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override { types.Append("Arrow"); }
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override { _projectingMode = mode; }

private:
    bool TakeHead(void*);
    bool CreateArrow(void*);

    KOVOwned<KOV2DPointIndication> _tailIndication;
    KOVMathPoint2D _head;
};
