#pragma once

#include "frame/Acquisition.h"
#include "frame/StateCommand.h"

/// Copies the properties of one element onto others: the user designates the targets (or has selected them), then
/// picks the element whose properties they take. One undo entry, and the command ends.
class KOVDrwPainterCmd : public KOVStateCommand
{
public:
    KOVDrwPainterCmd();
    ~KOVDrwPainterCmd() override;

    KOV_RESOURCES("KOVDrwPainterCmd", KOVStateCommand);
    void BuildGraph() override;

private:
    bool Condition_TargetsChosen(void*);
    bool Condition_SourcePicked(void*);
    bool Action_Apply(void*);

    /// Paints only the colour and lines of a source that has nothing else to give.
    void ApplyVisProperties(KOVSO& targets) const;

    KOVOwned<KOVPathElementAgent> _sourceAgent;
    KOVOwned<KOVPathElementAgent> _targetAgent;
    /// Its KOVIDrwPainterProperties when it has them, else its KOVIVisProperties.
    KOVBaseUnknown_var _source;
};
