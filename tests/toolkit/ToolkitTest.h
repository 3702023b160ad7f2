#pragma once

#include "SiblingCommand.h"
#include "support/DrawingTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ToolkitTest : public DrawingTest
{
protected:
    using Mode = KOVSelectionEngineMode;
    using Flags = KOVRecognitionFlags;

    ~ToolkitTest() override { user.reset(); }

    void Start(Mode mode = SiblingCommand::AnyElement, Flags flags = Flags::None)
    {
        found = {};
        user->Editor().GetEngine().Start([&] { return command = new SiblingCommand(found, mode, flags); });
    }

    /// The names of the picked elements, undone ones included; "" for a point that the engine made.
    std::vector<std::string> Picked() const
    {
        std::vector<std::string> names;
        for (const KOVAnn3D2DSelection& pick : found.picks)
            names.push_back(KOVIAlias_var(pick.GetGeometry())->GetAlias());
        return names;
    }

    KOVViewer& Viewer() const { return user->Editor().GetViewer(); }

    /// The primitives of one class among the previews and handles.
    template <class Rep>
    std::vector<KOVHandle<Rep>> Shown() const
    {
        std::vector<KOVHandle<Rep>> shown;
        std::vector<KOVHandle<KOVRep>> reps = Viewer().GetLayer(KOVViewer::Layer::Overlay).GetChildren();
        for (size_t i = 0; i < reps.size(); ++i) {
            if (const KOVHandle<Rep> wanted = reps[i])
                shown.push_back(wanted);
            if (const KOV2DBagRep* bag = reps[i]->AsBag())
                std::ranges::copy(bag->GetChildren(), std::back_inserter(reps));
        }
        return shown;
    }

    Findings found;
    SiblingCommand* command = nullptr;
};
