#pragma once

#include "KOVPathElementAgentForDrw.h"
#include "commands/AlignView.h"

/// Picks what a view alignment lines up: it takes only what the host's alignment service can use, and once clicked
/// it takes nothing more. It keeps the pointer's place, an optional point and a flag for its preview.
class KOVVelAlignViewAgent : public KOVPathElementAgentForDrw
{
    KOV_CLASS(KOVVelAlignViewAgent, KOVPathElementAgentForDrw);

    KOVVelAlignViewAgent(const KOVString& id, std::uint32_t mode, const char* elementType, AgentBehavior behavior);

    /// 1 while the last pre-check was not accepted; otherwise the service's answer.
    KOVResult GetData(ElementTypeForViewAlignment& type, KOVMathPoint2D& p1, KOVMathPoint2D& p2) const;
    /// 1 when there is none.
    KOVResult GetOptionalPoint(KOVMathPoint2D& point) const;
    KOVResult SetOptionalPoint(const KOVMathPoint2D& point);
    KOVResult ResetOptionalPoint();
    KOVResult GetPreviewFlag(unsigned char& flag) const;
    KOVResult SetPreviewFlag(unsigned char flag);

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    Path PrecheckPath(KOVPathElement* path) override;

private:
    KOVMathPoint2D _pointer;
    KOVBaseUnknown_var _element;
    KOVIView_var _view;
    std::unique_ptr<KOVMathPoint2D> _optionalPoint;
    bool _valid = false;
    bool _activated = false;
    /// As the command set it: its meaning is the preview's.
    unsigned char _preview = 0;
};
