/*
 * Drives a drawing editor in a person's place. The constructor resets what is shared by the whole
 * process and opens a drawing; the destructor closes it again. What is there from the start is
 * made through Declare, outside the undo history, and entered by Name in _named, where Find looks
 * it up. Views are found by asking the drawing itself, and AddView keeps their names in _viewNames
 * to spare reading them each time. New elements go to the active sheet or view, so the order of
 * AddSheet, AddView and Activate decides where they land.
 */
#include "User.h"

#include "system/Clock.h"
#include "system/Dictionary.h"
#include "system/Error.h"
#include "system/Log.h"
#include "system/Settings.h"

namespace replay {

User::User()
{
    // Settings, last error and log are reached through static calls and outlive a User, so they
    // are reset before the drawing opens; otherwise it would start with what an earlier User left.
    KOVSettingRepository::ResetAll();
    KOVError::SetLastError(nullptr);
    KOVLog::Get() = {};
    KOVDictionary::LoadLibrary("libTarvelon.so");
    KOVTransaction::Run([this] { _editor = KOVOpenDrawing(); });
}

User::~User()
{
    // From the inside out: the command ends while its editor is still open, then the editor
    // closes, and only then are the handles to named objects and to the editor let go.
    KOVTransaction::Run([this] { _editor->GetEngine().End(KOVCancelType::Escape); });
    _editor->Close();
    _named.clear();
    _editor = nullptr;
    // What the editor owned has asked for its destruction.
    KOVTransaction::Run({});
}

void User::Declare(const std::function<void()>& work)
{
    KOVTransaction::Run([&] {
        // Lasts until work() returns or throws. Declarations nest: AddView calls Name within one,
        // and Name opens another for the alias.
        const KOVUndoJournal::Suspension noHistory(_editor->GetJournal());
        work();
    });
}

namespace {

Refusal Taken(const std::string& name)
{
    return Refusal("the name \"" + name + "\" is empty or taken; expected a new one");
}

} // namespace

void User::Name(const std::string& name, const KOVBaseUnknown_var& object)
{
    // Callers may pass on what a factory returned without a check, as Sketch does; a shape that
    // could not be made is refused here.
    if (!object)
        throw Refusal("\"" + name + "\" can't be made; expected a shape of some size");
    // emplace leaves an existing entry alone, so a name never moves to another object.
    if (name.empty() || !_named.emplace(name, object).second)
        throw Taken(name);
    // An object without an alias is known to the script only.
    if (const KOVIAlias_var alias = object)
        Declare([&] { alias->SetAlias(name); });
}

KOVBaseUnknown_var User::Find(const std::string& name) const
{
    if (const auto found = _named.find(name); found != _named.end())
        return found->second;
    std::vector<std::string> known;
    for (const auto& named : _named)
        known.push_back(named.first);
    throw Unknown("name", name, known);
}

KOVIView_var User::FindView(const std::string& name) const
{
    // The first view of that name wins. The active sheet is moved to the front and the others keep
    // their order, so "Main View" means the one on the active sheet if it has one.
    std::vector<KOVISheet_var> sheets = KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets();
    // Each sheet has a main view of the same name.
    std::stable_partition(sheets.begin(), sheets.end(), [](const KOVISheet_var& sheet) {
        return sheet == KOVDftEditorToolbox::GetActiveWorkingSheet();
    });
    std::vector<std::string> known;
    for (const KOVISheet_var& sheet : sheets) {
        const KOVUnicodeString sheetName = KOVIAlias_var(sheet)->GetAlias();
        for (const KOVIView_var& view : sheet->GetViews()) {
            const KOVUnicodeString viewName = KOVIAlias_var(view)->GetAlias();
            if (viewName == name)
                return view;
            // The sheet tells views of the same name apart in the message; the search itself
            // compares the view's name alone.
            known.push_back(viewName + " (" + sheetName + ")");
        }
    }
    throw Unknown("view", name, known);
}

KOVIView_var User::AddView(const std::string& name, const ViewPlacement& placement)
{
    // The views that the drawing names itself, such as "Main View", are found by name too.
    if (!_viewNames) {
        _viewNames.emplace();
        for (const KOVISheet_var& sheet : KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets())
            for (const KOVIAlias_var existing : sheet->GetViews())
                _viewNames->insert(existing->GetAlias());
    }
    // The set knows views only. A name held by another kind of object is refused further down, by
    // Name.
    if (_viewNames->contains(name))
        throw Taken(name);

    KOVIView_var view;
    try {
        Declare([&] {
            view = KOVDftEditorToolbox::GetActiveWorkingSheet()->AddView(name, placement.type);
            const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
            if (Failed(makeUp->SetPosition(placement.position)) || Failed(makeUp->SetScale(placement.scale)) ||
                Failed(makeUp->SetAngle(placement.angle)))
                throw Refusal("the view can't be placed so; expected a scale of at least 0.000001");
            Name(name, view);
            view->GetSheet()->SetCurrentView(view);
        });
    } catch (...) {
        // After a failure it is uncertain which views the drawing has, so the next call reads them
        // again.
        ForgetViewNames();
        throw;
    }
    _viewNames->insert(name);
    return view;
}

void User::Activate(const std::string& viewName)
{
    const KOVIView_var view = FindView(viewName);
    KOVDftEditorToolbox::GetActiveWorkingForm()->SetCurrentSheet(view->GetSheet());
    view->GetSheet()->SetCurrentView(view);
}

KOVISheet_var User::AddSheet(const std::string& name, bool detail)
{
    KOVISheet_var sheet;
    Declare([&] {
        const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
        sheet = drawing->AddSheet(name, detail);
        Name(name, sheet);
        drawing->SetCurrentSheet(sheet);
        sheet->SetCurrentView(sheet->GetMainView());
    });
    return sheet;
}

KOVI2DPoint_var User::Sketch(const std::string& name, KOVMathPoint2D point)
{
    KOVI2DPoint_var made;
    Declare([&] {
        // The assignment keeps the handle for the return value while Name checks it; a null one
        // throws there and is never returned.
        Name(name, made = KOVI2DWFFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreatePoint(point));
    });
    return made;
}

KOVI2DCurve_var User::Sketch(const std::string& name, const KOVMathCurve2D& curve)
{
    KOVI2DCurve_var made;
    Declare([&] {
        Name(name, made = KOVI2DWFFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreateCurve(curve));
    });
    return made;
}

void User::Select(const std::vector<std::string>& names)
{
    // Every name is looked up before the selection is emptied, so an unknown one leaves the old
    // selection as it was. An empty list just empties it, which Escape relies on.
    KOVListValKOVBaseUnknown_var elements;
    for (const std::string& name : names)
        elements.Append(Find(name));
    KOVTransaction::Run([&] {
        _editor->GetCSO()->Empty();
        KOVSktEditorToolbox::PutElemsInSO(elements);
    });
}

void User::Start(const std::string& className, const std::optional<std::string>& argument)
{
    const KOVCommandEntry* entry = KOVDictionary::FindCommand(className);
    if (!entry)
        throw Unknown("command", className, KOVDictionary::CommandNames());
    if (argument && entry->argumentKind == KOVArgumentKind::None)
        throw Refusal(className + " takes no argument; expected nothing after its name");

    // The factory gets the address of one of these two locals, so that pointer is good only until
    // Start returns.
    KOVString text = argument.value_or("");
    std::optional<int> mode = KOVText::ConvertToInt(text);
    const bool takesMode = entry->argumentKind == KOVArgumentKind::Mode;
    if (argument && takesMode && !mode)
        throw Refusal("\"" + text + "\" is no mode of " + className + "; expected an integer");

    _editor->GetEngine().Start([&] {
        // Without an argument the pointer is null; a command that takes a mode gets an int*, any
        // other a KOVString*. An argument that is no integer was refused above, so *mode holds a
        // value here.
        void* const pointer = !argument ? nullptr : takesMode ? static_cast<void*>(&*mode) : &text;
        _started = entry->factory(pointer);
        _startedAs = className;
        return _started.Get();
    });
}

void User::Escape()
{
    if (_editor->GetEngine().GetRunningCommand())
        _editor->GetEngine().End(KOVCancelType::Escape);
    else
        Select({});
}

void User::Wait(int milliseconds)
{
    KOVTransaction::Run([&] { KOVClock::Advance(milliseconds); });
}

std::optional<std::string> User::RunningCommand() const
{
    const KOVCommand* command = _editor->GetEngine().GetRunningCommand();
    if (!command)
        return std::nullopt;
    // The engine may be running a command that Start did not create; that one answers with its own
    // name. `command` is not null here, so an empty _started can't match it.
    return command == _started.Get() ? _startedAs : command->GetName();
}

} // namespace replay
