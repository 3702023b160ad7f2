/*
 * Manages the sheets of a drawing, the views on each sheet and the refresh of what the viewer
 * shows. Sheets create views inside make-ups, rank them by type and draw small named axes for
 * views that are still empty. Changes are only noted when they happen: a sheet collects changed
 * views, and the drawing a list of stale features. UpdateScene, called by the viewer, then works
 * through that list, and RenewRep brings the marks up to date with as little redrawing as it can.
 */
#include "model/Drawing.h"

#include "drawing/Automation.h"
#include "frame/Editor.h"
#include "system/Catalog.h"
#include "system/Prefetch.h"

#include <algorithm>

namespace host {

namespace {

class Detail final : public View, public KOVI2DDetail
{
public:
    using View::View;
};

// The axes are normalized, so the scale of the view does not change their length. For a view at
// (50, 50), each line is 10 long and the name starts at (52, 52).
void DrawAxes(KOV2DBagRep& bag, const KOVMathTransformation2D& view, const KOVUnicodeString& name)
{
    constexpr double axisLength = 10;
    const KOVMathPoint2D origin = view.Origin();
    for (const KOVMathVector2D axis : {view.xAxis, view.yAxis})
        bag.Add<KOV2DLineRep>(origin, origin + axis.Normalized() * axisLength);
    bag.Add<KOV2DAnnotationTextGP>(origin + KOVMathVector2D{2, 2}, name);
}

} // namespace

void Sheet::OnCreated()
{
    _main = AddView("Main View", KOVDrwViewType::Main).Get();
    _background = AddView("Background View", KOVDrwViewType::Background).Get();
    _current.Enthrone(GetMainView());

    // The marks are mere hints, so they must not get in the way of picking.
    _emptyViewMarks->SetPickable(false);
    _emptyViewMarks->SetGraphicAttributeSet({.color = KOVColors::Axis});
    Bag().AddChild(_emptyViewMarks);
}

KOVResult Sheet::SetScale(double scale)
{
    if (!IsValidScale(scale))
        return E_INVALIDARG;
    _scale.Edit() = scale;
    return S_OK;
}

std::vector<KOVIView_var> Sheet::GetViews() const
{
    std::vector<KOVIView_var> views;
    for (const KOVIDftViewMakeUp_var makeUp : Children()) {
        if (KOVIView_var view = makeUp ? makeUp->GetView() : nullptr)
            views.push_back(std::move(view));
    }
    return views;
}

KOVIView_var Sheet::AddView(const KOVUnicodeString& name, KOVDrwViewType type)
{
    // Even a detail sheet has ordinary main and background views. Only its further views become
    // details.
    const bool isDetail = _detail && type != KOVDrwViewType::Main && type != KOVDrwViewType::Background;
    const KOVHandle<ViewMakeUp> makeUp = Create<ViewMakeUp>();
    const KOVHandle<View> view = isDetail ? KOVHandle<View>(makeUp->Create<Detail>(type)) : makeUp->Create<View>(type);
    // Details are numbered at once: nobody corrects their names afterwards.
    view->SetAlias(isDetail && name == KOVAutomaticName
                       ? KOVMsgCatalog::BuildMessage("KOVSibNaming", "Detail", {KOVText::BuildFromNum(++_detailCount)})
                       : name);
    return view;
}

namespace {

const View* ViewOf(const Feature* child)
{
    const auto* makeUp = dynamic_cast<const ViewMakeUp*>(child);
    return makeUp ? dynamic_cast<const View*>(makeUp->GetView().Get()) : nullptr;
}

} // namespace

// Tells the how-manieth view of its type this one is, in the order of the children. With a main, a
// background and two front views, the second front view has rank 2. The youngest view takes its
// rank from the census, so that adding many views in turn does not walk through all children each
// time. Other views are ranked by a walk.
int Sheet::RankOfView(const View& view) const
{
    Feature* const youngest = YoungestChild();
    if (!youngest || view.Father() != youngest) {
        int rank = 1;
        for (const KOVHandle<Feature>& child : Children()) {
            if (child.Get() == view.Father())
                break;
            const View* other = ViewOf(child.Get());
            rank += other && other->GetViewType() == view.GetViewType();
        }
        return rank;
    }

    // A view added since the count has pushed the one made before it among those counted.
    const Feature* counted = _census ? _census->youngest.Get() : nullptr;
    // Holds if exactly one child has come since the count and the youngest of then still exists.
    // That one was left out of the counts and is added now.
    if (_census && _census->children + 1 == ChildCount() && counted && counted->Serial() < youngest->Serial()) {
        if (const View* earlier = ViewOf(counted))
            ++_census->counts[earlier->GetViewType()];
        _census->children = ChildCount();
    } else if (!_census || _census->children != ChildCount() || counted != youngest) {
        _census.emplace();
        for (const KOVHandle<Feature>& child : Children()) {
            // The youngest is left out, so the counts cover only the views before it, and the rank
            // is the count plus one.
            const View* other = child.Get() != youngest ? ViewOf(child.Get()) : nullptr;
            if (other)
                ++_census->counts[other->GetViewType()];
        }
        _census->children = ChildCount();
    }
    _census->youngest = youngest;
    return _census->counts[view.GetViewType()] + 1;
}

void Sheet::OnChildrenChanged()
{
    // The counts cannot tell which view has gone, so a removal discards them, and the next query
    // counts afresh.
    if (_census && ChildCount() < _census->children)
        _census.reset();
}

void Sheet::SetCurrentView(const KOVIView_var& view)
{
    // Views of other sheets are ignored, as is null.
    if (view && IsEqual(view->GetSheet().Impl()))
        _current.Enthrone(view);
}

void Sheet::NoteViewChange(const Feature& makeUp)
{
    // All marks will be looked at anyway, so single changes need no record.
    if (_remarkAll)
        return;
    // Many changes between two drawings cost no more than one look at all the views.
    if (_changedViews.size() > 2 * _marked.size() + 64) {
        _remarkAll = true;
        _changedViews.clear();
        return;
    }
    // The serial is kept beside the feature, because it still identifies the mark to remove once
    // the make-up is gone.
    _changedViews.emplace_back(makeUp.Serial(), const_cast<Feature*>(&makeUp));
}

// Touches the sheet without making OnTouch ask for all marks again. The former flag is restored,
// not cleared, so that nested calls keep their meaning.
void Sheet::TouchForView(const Feature& makeUp)
{
    NoteViewChange(makeUp);
    const bool wasTouched = std::exchange(_touchedForView, true);
    Touch();
    _touchedForView = wasTouched;
}

void Sheet::OnTouch()
{
    // A touch with any other cause may concern every mark, so the single changes no longer matter.
    if (!_touchedForView) {
        _remarkAll = true;
        _changedViews.clear();
    }
}

// Only an empty view has a mark, and the main and background views never have one.
std::optional<EmptyViewMark> Sheet::MarkOf(const Feature& makeUp) const
{
    const View* view = ViewOf(&makeUp);
    if (!view || view->HasChildren() || view == _main.Get() || view == _background.Get())
        return std::nullopt;
    return EmptyViewMark{view->Serial(), view->GetViewToSheetMatrix(), view->GetAlias()};
}

// Brings the marks up to date by appending alone. It returns false if a drawn mark has changed,
// gone or would have to stand between others. Nothing is drawn before all changes are checked, so
// DrawAllMarks then finds the old state intact.
bool Sheet::DrawNewMarks()
{
    if (_remarkAll || IsNull())
        return false;
    std::sort(_changedViews.begin(), _changedViews.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::uint64_t, EmptyViewMark>> added;
    for (auto change = _changedViews.begin(); change != _changedViews.end(); ++change) {
        // Sorting has put repeated changes of one make-up side by side, and one look at each is
        // enough.
        if (change != _changedViews.begin() && change->first == std::prev(change)->first)
            continue;
        const Feature* makeUp = change->second.Get();
        const std::optional<EmptyViewMark> mark =
            makeUp && makeUp->Father() == this && !makeUp->IsNull() ? MarkOf(*makeUp) : std::nullopt;
        // The search needs _markedMakeUps in ascending order of serials, and its positions are
        // those of _marked, so both must always change together.
        const auto at = std::lower_bound(_markedMakeUps.begin(), _markedMakeUps.end(), change->first);
        if (at != _markedMakeUps.end() && *at == change->first) {
            if (!mark || *mark != _marked[static_cast<std::size_t>(at - _markedMakeUps.begin())])
                return false;
        } else if (mark) {
            // A mark among those drawn changes the order: all are drawn again.
            if (at != _markedMakeUps.end())
                return false;
            added.emplace_back(change->first, *mark);
        }
    }
    for (auto& [serial, mark] : added) {
        DrawAxes(*_emptyViewMarks, mark.placement, mark.name);
        _markedMakeUps.push_back(serial);
        _marked.push_back(std::move(mark));
    }
    return true;
}

void Sheet::DrawAllMarks()
{
    std::vector<EmptyViewMark> marks;
    std::vector<std::uint64_t> makeUps;
    for (const KOVHandle<Feature>& child : Children()) {
        if (std::optional<EmptyViewMark> mark = MarkOf(*child)) {
            marks.push_back(std::move(*mark));
            makeUps.push_back(child->Serial());
        }
    }
    // Most often a view has been added, and the others are as they were: only its mark is drawn then.
    const bool added = marks.size() >= _marked.size() && std::equal(_marked.begin(), _marked.end(), marks.begin());
    // The old marks can stay only if they begin the new list. From A, B to A, B, C, just C is
    // drawn. From A, B to A, C, the bag is emptied and both are drawn.
    if (!added)
        _emptyViewMarks->Empty();
    for (auto mark = marks.begin() + static_cast<std::ptrdiff_t>(added ? _marked.size() : 0); mark != marks.end();
         ++mark)
        DrawAxes(*_emptyViewMarks, mark->placement, mark->name);
    _marked = std::move(marks);
    _markedMakeUps = std::move(makeUps);
}

KOVHandle<KOVRep> Sheet::RenewRep(const KOVHandle<KOVRep>&)
{
    if (!DrawNewMarks())
        DrawAllMarks();
    // Forgotten only now, since DrawNewMarks reads both the list and the flag.
    _changedViews.clear();
    _remarkAll = false;
    return BuildRep();
}

Drawing::Drawing(KOVFrmEditor& editor) : _editor(&editor)
{
    BecomeRoot(*this);
    _scene->SetObject(this);
    editor.GetViewer().AddRep(_scene);
    editor.GetViewer().SetSceneUpdater([this] { UpdateScene(); });

    // The first sheet belongs to every drawing, so its creation is kept out of the undo history.
    const KOVUndoJournal::Suspension noHistory(editor.GetJournal());
    SetCurrentSheet(AddSheet("Sheet.1", false, {}));
}

void Drawing::Close()
{
    // The exchange makes a second call skip this part, and Journal and Deselect see at once that
    // there is no editor. The updater must go, because it captures this drawing.
    if (KOVFrmEditor* editor = std::exchange(_editor, nullptr)) {
        editor->GetViewer().SetSceneUpdater(nullptr);
        editor->GetViewer().RemoveRep(_scene.Get());
    }
    _stale.clear();
    Dismantle();
}

KOVUndoJournal* Drawing::Journal() const
{
    return _editor ? &_editor->GetJournal() : nullptr;
}

void Drawing::UpdateScene()
{
    // A call made while the scene is being updated returns at once. Scope clears the flag however
    // the function ends, and is set up after this test, so that the inner call does not clear it.
    if (std::exchange(_updating, true))
        return;
    struct Scope
    {
        bool& updating;
        ~Scope() { updating = false; }
    } scope{_updating};

    // By index: a representation that is rebuilt may touch further features. Each is let go of while it is at hand.
    const KOV2DBagRep::Batch batch;
    for (std::size_t i = 0; i < _stale.size(); ++i) {
        // The features of a large drawing lie far apart in memory: the next ones are fetched while this one is drawn.
        KOVPrefetchAhead(i, _stale.size(), [&](std::size_t ahead, int step) { _stale[ahead]->PrefetchRedraw(step); });
        std::exchange(_stale[i], nullptr)->UpdateRep();
    }
    // Loading a drawing touches all of it: what that took is given back.
    _stale = {};

    const KOVI2DGeoVisu_var sheet = GetCurrentSheet();
    // The scene is rebuilt only if the current sheet has another representation than the one
    // shown.
    if (const KOVHandle<KOVRep> rep = sheet ? sheet->GiveRep() : nullptr; rep != _shownSheet) {
        _scene->Empty();
        _scene->AddChild(_shownSheet = rep);
    }
}

void Drawing::Deselect(const Feature& feature)
{
    if (!_editor)
        return;
    for (const KOVSOKind kind : {KOVSOKind::Prehighlighted, KOVSOKind::Highlighted, KOVSOKind::Current}) {
        KOVSO& set = _editor->GetSO(kind);
        set.RemoveElement(&feature);
        // With a parent, what was selected below it may be gone too, so paths whose leaf is no
        // longer alive are removed as well.
        if (!feature.HasChildren())
            continue;
        for (const KOVSO::Path& path : set.GetElements()) {
            if (!path->Leaf().IsAlive())
                set.RemoveElement(path.Get());
        }
    }
}

std::vector<KOVISheet_var> Drawing::GetSheets() const
{
    std::vector<KOVISheet_var> sheets;
    for (const auto& sheet : _sheets) {
        if (sheet && !sheet->IsNull())
            sheets.emplace_back(sheet.Get());
    }
    return sheets;
}

KOVISheet_var Drawing::AddSheet(const KOVUnicodeString& name, bool detail, const KOVISheet_var& before)
{
    const KOVHandle<Sheet> sheet = Create<Sheet>(detail);
    sheet->SetAlias(name);
    // The new sheet goes before the given one. Without one, an ordinary sheet goes before the
    // first detail sheet, so S1, S2, D1 becomes S1, S2, new, D1, and a detail sheet goes to the
    // end. So does a sheet whose given successor is not found.
    const auto place = std::find_if(_sheets.begin(), _sheets.end(), [&](const auto& other) {
        return other && (before ? other.Get() == before.Get() : !detail && other->IsDetail());
    });
    _sheets.emplace(place, sheet.Get());
    return sheet;
}

void Drawing::SetCurrentSheet(const KOVISheet_var& sheet)
{
    if (sheet)
        _current.Enthrone(sheet);
}

} // namespace host
