/*
 * Places views on their sheet, clips and lists what they hold, and passes their changes on to
 * whatever shows them. A View keeps its elements in its own coordinates, while its father, the
 * ViewMakeUp, keeps position, angle and scale, so the view reads its scale and matrix there each
 * time. The make-up's setters share one sequence: check, tell of the coming change, write the
 * journaled state, tell what changed. Touches travel up to the sheet, and RenewRep later carries
 * the new matrix to the bag and the layout's listeners.
 */
#include "model/View.h"

#include "drawing/PainterProperties.h"
#include "drawing/ViewEvents.h"
#include "frame/Editor.h"
#include "model/Drawing.h"

#include <algorithm>

namespace host {

bool IsValidScale(double scale)
{
    return std::isfinite(scale) && scale >= GetDrwTolerance(KOVDrwTolerance::LeastScale);
}

View::View(KOVDrwViewType type) : _state(*this, {type}) {}

double View::Scale() const
{
    // The static_cast relies on the father of a view, where there is one, being a ViewMakeUp.
    // Without a father the view counts as unscaled.
    const auto* makeUp = static_cast<const ViewMakeUp*>(Father());
    return makeUp ? makeUp->GetScale() : 1;
}

KOVMathTransformation2D View::GetViewToSheetMatrix() const
{
    const auto* makeUp = static_cast<const ViewMakeUp*>(Father());
    return makeUp ? makeUp->Matrix() : KOVMathTransformation2D();
}

KOVISheet_var View::GetSheet() const
{
    return Father() ? Father()->Father() : nullptr;
}

bool View::IsActive() const
{
    const KOVISheet_var sheet = GetSheet();
    return sheet && sheet->GetCurrentView().Get() == this;
}

void View::OnTouch()
{
    // The sheet counts the types of all views but the last: a change to another may be a change of its type.
    Feature* makeUp = Father();
    auto* sheet = makeUp ? dynamic_cast<Sheet*>(makeUp->Father()) : nullptr;
    if (!sheet)
        return;
    if (sheet->YoungestChild() != makeUp)
        sheet->ForgetViewCensus();
    // Its name may have changed, and with it its mark.
    sheet->NoteViewChange(*makeUp);
}

KOVIView_var View::GetReferenceView() const
{
    // A reference view that has been deleted reads as none.
    const KOVIView_var reference = _state->reference.Get();
    return reference.IsAlive() ? reference : KOVIView_var();
}

std::vector<KOVISpecObject_var> View::GetElements() const
{
    const std::vector<KOVHandle<Feature>> children = Children();
    return {children.begin(), children.end()};
}

std::vector<KOVISpecObject_var> View::GetElementsIn(const KOVMathBox2D& box) const
{
    // The search below runs over representations, not over the model, so the scene has to be
    // brought up to date first.
    if (Drawing* drawing = GetDrawing())
        drawing->UpdateScene();
    std::vector<Feature*> found;
    Bag().VisitChildrenIn(box, [&](KOVRep& rep) {
        if (auto* element = KOVSysDynamicCast<Feature>(rep.GetObject()))
            found.push_back(element);
        return true;
    });
    // Sorting by serial number keeps the result independent of the order in which the bag visits
    // its children.
    std::sort(found.begin(), found.end(), [](const Feature* a, const Feature* b) { return a->Serial() < b->Serial(); });
    return {found.begin(), found.end()};
}

std::optional<KOVMathRegion2D> View::ClipRegion() const
{
    const std::vector<KOVMathPoint2D>& clip = _state->clip;
    // Two points or fewer count as no clip, so everything shows. Three points on one line, such as
    // (0, 0), (1, 1) and (2, 2), do the opposite: they make a region without contours, which shows
    // nothing.
    if (clip.size() < 3)
        return std::nullopt;
    KOVMathRegion2D region{{clip}};
    // A polygon without area lets nothing be seen, its outline included.
    if (region.IsVoid())
        region.contours.clear();
    return region;
}

KOVHandle<KOVRep> View::BuildRep()
{
    // Each build hands the bag the present clip or none, so a clip removed from the state also
    // leaves the bag.
    Bag().SetClip(ClipRegion());
    return Container::BuildRep();
}

// The exchange stores the new emptiness and returns the old one, so the sheet hears only of a view
// that turns from empty to filled or back. A second element added to a view still touches the
// dependents but stops at the return.
void View::OnChildrenChanged()
{
    // What shows its elements elsewhere shows them anew.
    TouchDependents();
    // The sheet marks the place of each empty view.
    if (std::exchange(_wasEmpty, !HasChildren()) == !HasChildren())
        return;
    if (auto* sheet = Father() ? dynamic_cast<Sheet*>(Father()->Father()) : nullptr)
        sheet->TouchForView(*Father());
    else if (const KOVISpecObject_var other = GetSheet())
        other->Update();
}

KOVMathTransformation2D ViewMakeUp::Matrix() const
{
    return KOVMathTransformation2D::Placement(_state->position, _state->angle, _state->scale);
}

KOVIView_var ViewMakeUp::GetView() const
{
    return HasChildren() ? KOVIView_var(Children().front()) : KOVIView_var();
}

namespace {

// These names must be ones that Value knows: an unknown key gives nullopt for both states, and its
// change would go untold.
constexpr const char* makeUpKeys[] = {"X", "Y", "Angle", "Scale"};

} // namespace

// The order counts: WillChange compares the coming state with the one still in place, and Announce
// needs the new one written. A bad value is refused before any listener hears of it. SetScale and
// SetAngle go the same way.
KOVResult ViewMakeUp::SetPosition(KOVMathPoint2D position)
{
    if (!position.IsFinite())
        return E_INVALIDARG;
    State next = *_state;
    next.position = position;
    WillChange(next);
    _state.Set(&State::position, position);
    Announce();
    return S_OK;
}

KOVResult ViewMakeUp::SetScale(double scale)
{
    if (!IsValidScale(scale))
        return E_INVALIDARG;
    State next = *_state;
    next.scale = scale;
    WillChange(next);
    _state.Set(&State::scale, scale);
    Announce();
    return S_OK;
}

KOVResult ViewMakeUp::SetAngle(double angle)
{
    if (!std::isfinite(angle))
        return E_INVALIDARG;
    State next = *_state;
    next.angle = angle;
    WillChange(next);
    _state.Set(&State::angle, angle);
    Announce();
    return S_OK;
}

std::optional<KOVISpecAttrKey> ViewMakeUp::GetAttrKey(const KOVString& name) const
{
    if (!Value(name))
        return std::nullopt;
    return KOVISpecAttrKey{name};
}

KOVISpecEvents::ChangeEvents ViewMakeUp::GetChangeEvents(const KOVString& key) const
{
    if (!GetAttrKey(key))
        return {};
    return {KOVSpecAttrWillChange::ClassName(), KOVSpecAttrChanged::ClassName()};
}

std::optional<double> ViewMakeUp::Value(std::string_view key) const
{
    return Value(*_state, key);
}

std::optional<double> ViewMakeUp::Value(const State& state, std::string_view key)
{
    if (key == "X")
        return state.position.x;
    if (key == "Y")
        return state.position.y;
    if (key == "Angle")
        return state.angle;
    if (key == "Scale")
        return state.scale;
    return std::nullopt;
}

void ViewMakeUp::WillChange(const State& next)
{
    // A move from (10, 5) to (10, 8) sends one event, for Y; setting the same position again sends
    // none.
    for (const char* key : makeUpKeys) {
        if (Value(next, key) != Value(key)) {
            _events->DispatchCallbacks(KOVMake<KOVSpecAttrWillChange>(key).Get());
        }
    }
}

void ViewMakeUp::OnTouch()
{
    if (auto* sheet = dynamic_cast<Sheet*>(Father()))
        sheet->TouchForView(*this);
    else if (Father())
        Father()->Touch();
    // An edit touches before it writes, and announces afterwards; undo and redo touch once they have written.
    Announce();
}

void ViewMakeUp::Announce()
{
    // The new state is noted as told before the first callback runs. An edit's touch comes before
    // its write and so finds no difference here; the call after the write finds it and tells it
    // once.
    const State told = std::exchange(_told, *_state);
    for (const char* key : makeUpKeys) {
        if (Value(told, key) != Value(key)) {
            _events->DispatchCallbacks(KOVMake<KOVSpecAttrChanged>(key).Get());
        }
    }
}

KOVHandle<KOVRep> ViewMakeUp::RenewRep(const KOVHandle<KOVRep>&)
{
    // The bag still holds the matrix last shown, and both tests below need it, so it must be read
    // before it is replaced.
    const KOVMathTransformation2D old = Bag().GetMatrix();
    Bag().SetMatrix(Matrix());
    // Texts and arrowheads keep their size and their reading direction on paper.
    if (const KOVHandle<Feature> view = GetView(); view && old.xAxis != Matrix().xAxis) {
        // The x axis carries angle and scale but not position: a mere move leaves the elements
        // alone, while turning or scaling the view touches each of them.
        for (const KOVHandle<Feature>& element : view->Children())
            element->Touch();
    }
    // Here a mere move counts as well, since whole matrices are compared.
    if (KOVFrmLayout* layout = KOVFrmLayout::GetCurrentLayout(); layout && old != Matrix())
        layout->GetCallbackManager()->DispatchCallbacks(KOVMake<KOVModifyPositionMatrix>(GetView()).Get());
    return BuildRep();
}

KOVCallbackManager& View::GetCallbackManager()
{
    // The manager is made on first request, with the callback already in place that redraws an
    // element when its visual properties are reloaded.
    if (!_events) {
        _events = KOVMake<KOVCallbackManager>();
        _events->AddCallback(this, KOVModifyReloadVisProperties::ClassName(), [](KOVNotification* notification, void*) {
            KOVRokVisuEventsToolbox::DispatchModify(
                static_cast<KOVModifyReloadVisProperties*>(notification)->GetElement());
        });
    }
    return *_events;
}

} // namespace host
