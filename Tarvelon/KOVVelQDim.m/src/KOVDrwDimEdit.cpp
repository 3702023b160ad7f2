/*
 * Connects dimensions and dimension systems to the editor's move interfaces, by giving each a
 * KOVDrwDimAgent when a translation is asked for. EditionStyle works out the handles of a single
 * dimension from the user's options, while a system gets a fixed set of drags. BuildManipulator
 * then creates and builds the agent for either of them. Neither can be rotated, so both answer
 * null for that manipulator.
 */
#include "KOVDrwDimAgent.h"
#include "commands/EditAdapters.h"
#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

using enum KOVDimStyle;

namespace {

struct HandleOption
{
    const char* key;
    int byDefault;
    KOVDimStyle style;
};

// Each row joins a setting's key, its default and the handles it switches on. With no setting
// stored, only BlankingMod and MoveLeaderMod are 1, which gives blanking and leader handles.
constexpr HandleOption handleOptions[] = {
    {"ORunMod", 0, OverRunHandles},     {"BlankingMod", 1, BlankingHandles},       {"BeforeMod", 0, TextBeforeHandle},
    {"AfterMod", 0, TextAfterHandle},   {"MoveValueMod", 0, ValueHandle},          {"MoveDimLineMod", 0, LineHandle},
    {"MoveLeaderMod", 1, LeaderHandle}, {"Move2dPartMod", 0, SecondaryPartHandle},
};

KOVDimStyle EditionStyle(const KOVISpecObject_var& dimension)
{
    KOVDimStyle style = AnyGesture | Reserved;
    // For old records the set of handles is fixed: neither the options nor membership of a system
    // is looked at.
    if (KOVDrwVersioningToolbox::IsOldQDimRecord())
        return style | OverRunHandles | BlankingHandles | TextBeforeHandle | TextAfterHandle;
    for (const HandleOption& option : handleOptions) {
        if (KOVReadSetting(KOVDraftingOptions, option.key, option.byDefault) != 0)
            style |= option.style;
    }
    // The line of a system's member does not move alone.
    const bool inSystem = dimension && KOVIDrwDimSystem_var(dimension->GetFather());
    // Removed after the options have been read, so it wins over them: with MoveDimLineMod at 1, a
    // free dimension gets LineHandle and a member of a system does not.
    return inSystem ? style & ~LineHandle : style;
}

// The type of the element selects the agent's constructor, for a dimension or for a system. The
// path is null for both, and Build has already run when the caller receives the manipulator.
template <class Element>
KOVCommand* BuildManipulator(const KOVHandle<Element>& element, KOVDimStyle style)
{
    auto* const manipulator = new KOVDrwDimAgent(nullptr, element, style, KOVDimAgentExt::ManipulationContext::Edition);
    manipulator->Build();
    return manipulator;
}

} // namespace

/// Gives a selected dimension its manipulator, with the handles that the user's options ask for.
class KOVDrwDimEdit : public KOVHuxEditMove2DAdapter
{
    KOV_CODE_EXTENSION(KOVDrwDimEdit, KOVHuxEditMove2DAdapter, "DrwDimension");

    KOVCommand* CreateTranslateManipulator() override
    {
        return BuildManipulator(KOVIDrwDimDimension_var(GetImpl()), EditionStyle(GetImpl()));
    }
    KOVCommand* CreateRotateManipulator() override { return nullptr; }
};

/// Lets a selected dimension system be dragged as a whole.
class KOVDrwDimSystemEdit : public KOVHuxEditMove2DAdapter
{
    KOV_CODE_EXTENSION(KOVDrwDimSystemEdit, KOVHuxEditMove2DAdapter, "DrwDimSystem");

    KOVCommand* CreateTranslateManipulator() override
    {
        const KOVIDrwDimSystem_var system = GetImpl();
        // An empty system has nothing to drag, so it gets no manipulator.
        if (system->GetDimensions().empty())
            return nullptr;
        return BuildManipulator(system, DragLine | DragValue | DragSecondaryPart);
    }
    KOVCommand* CreateRotateManipulator() override { return nullptr; }
};

KOV_BOA(KOVIEditMove2D, KOVDrwDimEdit);
KOV_TIE(KOVIEditMovePanel, KOVDrwDimEdit);
KOV_BOA(KOVIEditMove2D, KOVDrwDimSystemEdit);
KOV_TIE(KOVIEditMovePanel, KOVDrwDimSystemEdit);
