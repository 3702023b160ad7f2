/*
 * Adapts the base arrow command to drafting by giving it a selection agent that accepts markupable
 * elements.
 */
#include "KOVPathElementAgentForDrw.h"
#include "commands/ArrowCommand.h"
#include "system/Dictionary.h"

/// The arrow command of the drafting workbench: an arrow to any element that can carry a markup.
class KOVDrwArrowCmd final : public KOV2DBaseArrowCmd
{
    KOV_CLASS(KOVDrwArrowCmd, KOVStateCommand);

    KOVDrwArrowCmd() : KOV2DBaseArrowCmd("KOVDrwArrowCmd") {}

    KOV_RESOURCES("KOVDrwArrowCmd", KOV2DBaseArrowCmd);
    bool IsOtherResourceFile(int level) const override
    {
        // Levels 0 and 1 are answered here; higher ones go to the base class counted down by two,
        // so level 3 reaches it as 1.
        return level <= 1 ? false : KOV2DBaseArrowCmd::IsOtherResourceFile(level - 2);
    }

protected:
    KOVResult CreatePathAgent() override
    {
        constexpr AgentBehavior pickBehavior = AgentBehavior::Hover | AgentBehavior::Prehighlight;
        _selectionAgent = new KOVPathElementAgentForDrw("PtAgent", KOVPathElementAgentForDrw::DefaultMode,
                                                        KOVIDrwMarkupable::ClassName(), pickBehavior);
        return _selectionAgent ? S_OK : E_FAIL;
    }
};

KOV_COMMAND(KOVDrwArrowCmd);
