#pragma once

#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"

#include "Refusal.h"

#include <map>
#include <optional>
#include <set>

namespace replay {

struct ViewPlacement
{
    KOVMathPoint2D position;
    double scale = 1;
    /// In radians.
    double angle = 0;
    KOVDrwViewType type = KOVDrwViewType::Untyped;
};

/// Somebody at the host, with the library loaded, a new drawing and default settings. One at a time.
class User
{
public:
    User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    ~User();

    KOVFrmEditor& Editor() const { return *_editor; }

    /// Adds to the drawing what is there before the user begins, and so is no part of the undo history.
    void Declare(const std::function<void()>& work);
    /// Gives an object its name in the drawing and in the script; refuses an empty handle and a name that is taken.
    void Name(const std::string& name, const KOVBaseUnknown_var& object);
    KOVBaseUnknown_var Find(const std::string& name) const;
    /// A view that the script has named, or one that the drawing has.
    KOVIView_var FindView(const std::string& name) const;

    /// Refuses a name that a view of the drawing has. The names are remembered from one view to the next, so that
    /// many views cost no more each than a few.
    KOVIView_var AddView(const std::string& name, const ViewPlacement& placement);
    /// Anything but adding a view may name, rename or remove views: the names are read again at the next one.
    void ForgetViewNames() { _viewNames.reset(); }
    void Activate(const std::string& viewName);
    /// A new sheet, after the last of its kind, made current with its main view active.
    KOVISheet_var AddSheet(const std::string& name, bool detail);
    /// In the active view.
    KOVI2DPoint_var Sketch(const std::string& name, KOVMathPoint2D point);
    KOVI2DCurve_var Sketch(const std::string& name, const KOVMathCurve2D& curve);

    void Select(const std::vector<std::string>& names);
    void Start(const std::string& className, const std::optional<std::string>& argument = {});
    /// The gestures of the pointer take points on the sheet.
    void Move(KOVMathPoint2D to, KOVModifiers keys = {}) { _editor->GetPointer().Move(to, keys); }
    void Click(KOVMathPoint2D at, KOVModifiers keys = {}) { _editor->GetPointer().Click(at, keys); }
    void DoubleClick(KOVMathPoint2D at, KOVModifiers keys = {}) { _editor->GetPointer().DoubleClick(at, keys); }
    void Drag(KOVMathPoint2D from, KOVMathPoint2D to, KOVModifiers keys = {})
    {
        _editor->GetPointer().Drag(from, to, keys);
    }
    /// One drag through each point of the way, ending on its last.
    void DragThrough(KOVMathPoint2D from, const std::vector<KOVMathPoint2D>& way, KOVModifiers keys = {})
    {
        _editor->GetPointer().DragThrough(from, way, keys);
    }
    /// Ends the running command; when none runs, empties the selection.
    void Escape();
    /// Both answer whether there was anything to do.
    bool Undo() { return _editor->GetEngine().Undo(); }
    bool Redo() { return _editor->GetEngine().Redo(); }
    void Wait(int milliseconds);

    /// The class name under which the running command was started; nothing when none runs.
    std::optional<std::string> RunningCommand() const;

    /// What relative paths start from.
    std::string folder = ".";

private:
    KOVHandle<KOVFrmEditor> _editor;
    std::map<std::string, KOVBaseUnknown_var> _named;
    std::optional<std::set<std::string, std::less<>>> _viewNames;
    KOVWeak<KOVCommand> _started;
    std::string _startedAs;
};

} // namespace replay
