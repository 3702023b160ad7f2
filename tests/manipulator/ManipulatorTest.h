#pragma once

#include "drawing/DimensionSystem.h"
#include "drawing/DimensionValue.h"
#include "drawing/Handles.h"
#include "support/DrawingTest.h"

/// A user with dimensions to grab.
class ManipulatorTest : public DrawingTest
{
protected:
    /// The dimension "d" of a line from (0, 0) to (100, 0), at y = 20.
    void DrawLength(const std::string& options = {})
    {
        Play("line base 0 0 100 0\n dimension d length base at 50 20 " + options);
    }

    KOVMathPoint2D LineStart(const std::string& name = "d") const { return Named(name).Points("line").front(); }
    KOVMathPoint2D LineEnd(const std::string& name = "d") const { return Named(name).Points("line").back(); }
    KOVMathPoint2D ValueAt(const std::string& name = "d") const { return Named(name).Point("valueAt"); }
    /// A place of the sheet on the value of a level dimension in the main view.
    KOVMathPoint2D OnValue(const std::string& name = "d") const { return ValueAt(name) + KOVMathVector2D{0, 2}; }

    /// The handles that the user sees, by name, each with its place on the sheet.
    std::map<std::string, KOVMathPoint2D> Handles() const
    {
        std::map<std::string, KOVMathPoint2D> handles;
        for (const KOVHandle<KOVDrwHandleRep> mark :
             user->Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay).GetChildren()) {
            if (mark && mark->GetType() != KOVDrwHandleType::Invisible)
                handles[KOVQuery<KOVCommand>(mark->GetManipulator())->GetName()] = mark->GetCenter();
        }
        return handles;
    }
    std::vector<std::string> HandleNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, place] : Handles())
            names.push_back(name);
        return names;
    }
    KOVMathPoint2D Handle(const std::string& name) const { return Handles().at(name); }
    void DragHandle(const std::string& name, KOVMathVector2D by, KOVModifiers keys = {})
    {
        user->Drag(Handle(name), Handle(name) + by, keys);
    }
};
