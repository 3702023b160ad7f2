/*
 * Places views of detail sheets as dittos in other views, draws them, and answers for the services
 * around them. A placement goes through CheckDitto before CreateDitto makes the element, and each
 * later matrix is tested again when it is set. A change of matrix and a change of content are kept
 * apart, so that moving a ditto does not copy the whole detail again. The rep holds the copies as
 * children and also indexes those of texts by their elements.
 */
#include "drawing/Dittos.h"
#include "drawing/Text.h"
#include "drawing/ViewFraming.h"
#include "model/Drawing.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Empty means that the matrix can be used. Range and finiteness are tested first, so the
// determinant is computed from ordinary numbers.
std::optional<KOVDittoRefusal> CheckMatrix(const KOVDittoMatrix& matrix)
{
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    if (!std::ranges::all_of(matrix, [bound](double value) { return std::isfinite(value) && std::abs(value) < bound; }))
        return KOVDittoRefusal::PlacementOutOfRange;
    if (KOVDittoTransformation(matrix).Determinant() == 0)
        return KOVDittoRefusal::FlatPlacement;
    return std::nullopt;
}

/// A placed instance of a view of a detail sheet. It draws its own copies of what the detail view holds, so that a
/// pick on one leads through the ditto to the element of the detail.
///
/// Its late type is a kind of view's: it answers for the place in space, the lock and the framing itself, as a part of
/// the view that holds it.
class Ditto final : public Element,
                    public KOVI2DDitto,
                    public KOVISktEventsHolder,
                    public KOVISpacePlacement,
                    public KOVIDrwLock,
                    public KOVIDftFramingDefinition
{
    KOV_ELEMENT(Ditto, Element, "DrwDetail");

    Ditto(View& detail, const KOVDittoMatrix& matrix) : _detail(&detail), _matrix(*this, matrix) {}

    // While events are held this still gives the matrix in force, not the one that waits.
    KOVResult GetPositionMatrix(KOVDittoMatrix& matrix) const override
    {
        matrix = *_matrix;
        return S_OK;
    }
    KOVResult SetPositionMatrix(const KOVDittoMatrix& matrix) override
    {
        // Tested before it is put aside, so ReleaseEvents can place the waiting matrix without a
        // further test. Of several set during a hold, the last one wins.
        if (CheckMatrix(matrix))
            return E_INVALIDARG;
        if (_held > 0)
            _pending = matrix;
        else
            Place(matrix);
        return S_OK;
    }
    KOVIView_var GetDetailView() const override { return _detail.Get(); }

    // Holds nest: after two of them, the second release is the one that places the waiting matrix.
    void HoldEvents() override { ++_held; }
    void ReleaseEvents() override
    {
        // A release without a hold is ignored, and the count never drops below zero.
        if (_held == 0 || --_held > 0)
            return;
        if (const std::optional<KOVDittoMatrix> pending = std::exchange(_pending, std::nullopt))
            Place(*pending);
    }

    KOVMathPoint SheetToSpace(KOVMathPoint2D sheetPoint) const override
    {
        // Outside a view, points of the sheet are taken as they are, at height zero.
        const KOVISpacePlacement_var view = GetView();
        return view ? view->SheetToSpace(sheetPoint) : KOVMathPoint{sheetPoint.x, sheetPoint.y, 0};
    }
    KOVResult GetLockState(const KOVString& kind, int& state) const override
    {
        const KOVIDrwLock_var view = GetView();
        return view ? view->GetLockState(kind, state) : E_FAIL;
    }
    /// It is locked with its view.
    KOVResult SetLockState(const KOVString&, int) override { return E_FAIL; }
    KOVResult GetDescription(bool& framed, int& count, Kind& kind) const override
    {
        framed = false;
        count = 0;
        kind = Kind::Polygon;
        return S_OK;
    }
    KOVResult GetPoints(int, double*) const override { return E_FAIL; }
    KOVResult SetPoints(int, const double*) override { return E_FAIL; }
    void RemoveFraming() override {}

    KOVDescription Describe() const override
    {
        const KOVDittoMatrix& matrix = *_matrix;
        return KOVDescription{"ditto"}
            .Add("detail", KOVDescribedName(_detail.Get()))
            .Add("matrix", std::vector<double>(matrix.begin(), matrix.end()));
    }

protected:
    void OnCreated() override { DependOn(_detail.Get()); }
    // A touch that comes from Place is the ditto's own move and leaves the content valid; any
    // other asks for a refill.
    void OnTouch() override
    {
        if (!_moving)
            _contentChanged = true;
    }

    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override
    {
        KOVHandle<KOVSibDittoRep> rep = inUse ? KOVHandle<KOVSibDittoRep>(inUse) : nullptr;
        // Only its placement changed: what it shows stays as it is.
        const bool refill = !rep || std::exchange(_contentChanged, false);
        if (!rep)
            rep = KOVMake<KOVSibDittoRep>();
        rep->SetMatrix(KOVDittoTransformation(*_matrix));
        if (refill)
            Fill(*rep);
        return Dress(rep);
    }

private:
    void Place(const KOVDittoMatrix& matrix)
    {
        // Setting the same matrix again does no edit at all.
        if (matrix == *_matrix)
            return;
        // The flag must be up while the matrix is edited, as OnTouch reads it. The former value is
        // put back rather than false, so that a nested call does not end the outer one's move
        // early.
        const bool wasMoving = std::exchange(_moving, true);
        _matrix.Edit() = matrix;
        _moving = wasMoving;
    }

    void Fill(KOVSibDittoRep& rep)
    {
        // Children and index are emptied separately, as neither call does the other's work. This
        // comes before the test below, so a ditto whose detail is gone shows nothing.
        rep.Empty();
        rep.EmptySubReps();
        // A detail that shows this ditto again, through dittos of its own, is drawn once only.
        if (!_detail || std::exchange(_filling, true))
            return;
        // It shows the detail as the detail shows itself.
        rep.SetClip(_detail->ClipRegion());
        const KOV2DBagRep::Batch batch;
        for (const KOVISpecObject_var& element : _detail->GetElements()) {
            // Comes before the rep is asked for, so an element that shows nothing at present is a
            // dependency as well.
            DependOn(element);
            const KOVI2DGeoVisu_var visu = element;
            KOVHandle<KOVRep> copy = visu ? visu->BuildRep() : nullptr;
            if (!copy)
                continue;
            // The copy is tied to the element of the detail, which is what a pick on it finds.
            copy->SetObject(element.Get());
            // Texts are known by their elements, so that each can be framed as a part of the ditto.
            if (KOVIDrwText_var(element))
                rep.AddSubRep(element, copy);
            else
                rep.AddChild(copy);
        }
        _filling = false;
    }

    // A weak reference: the ditto does not keep the detail alive, so users of it must expect null.
    KOVWeak<View> _detail;
    Journaled<KOVDittoMatrix> _matrix;
    std::optional<KOVDittoMatrix> _pending;
    int _held = 0;
    bool _moving = false;
    bool _contentChanged = true;
    bool _filling = false;
};

/// Whether what the view shows includes, through its dittos, the other view.
bool Shows(const KOVIView_var& view, const KOVIView_var& other, int depth = 0)
{
    // A null view counts as showing the other, so a ditto in the detail that has lost its own
    // detail leads to a refusal.
    if (!view || view == other)
        return true;
    // Deeper than any sound drawing nests its details.
    constexpr int deepest = 64;
    // The limit also ends the search if the views already form a circle, and answers yes so that
    // the placement is refused.
    if (depth > deepest)
        return true;
    return std::ranges::any_of(view->GetElements(), [&](const KOVISpecObject_var& element) {
        const KOVI2DDitto_var ditto = element;
        return ditto && Shows(ditto->GetDetailView(), other, depth + 1);
    });
}

} // namespace

} // namespace host

// The one place where the six numbers are split into pairs. The check of a matrix and the drawing
// both go through it, so they read a matrix alike.
KOVMathTransformation2D KOVDittoTransformation(const KOVDittoMatrix& matrix)
{
    return {{matrix[0], matrix[1]}, {matrix[2], matrix[3]}, {matrix[4], matrix[5]}};
}

KOVRep* KOVSibDittoRep::GetSubRep(const KOVBaseUnknown_var& element) const
{
    // The key is the implementation behind the handle, so different interfaces of one element find
    // the same copy. A null or unknown element gives null.
    const auto copy = element ? _copies.find(element->GetImpl()) : _copies.end();
    return copy == _copies.end() ? nullptr : copy->second.Get();
}

void KOVSibDittoRep::AddSubRep(const KOVBaseUnknown_var& element, const KOVHandle<KOVRep>& copy)
{
    if (!element || !copy)
        return;
    AddChild(copy);
    _copies[element->GetImpl()] = copy;
}

// Clears the index alone; the copies remain children of the rep until Empty is called.
void KOVSibDittoRep::EmptySubReps()
{
    _copies.clear();
}

KOVResult KOVRokDittoServices::GetTrueDittoChildrenList(const KOVBaseUnknown_var& ditto,
                                                        KOVListValKOVBaseUnknown_var& children)
{
    // An object that is no ditto leaves the caller's list untouched. A ditto without a detail
    // gives an empty list and still succeeds.
    const KOVI2DDitto_var placed = ditto;
    if (!placed)
        return E_INVALIDARG;
    children.RemoveAll();
    if (const KOVIView_var detail = placed->GetDetailView()) {
        for (const KOVISpecObject_var& element : detail->GetElements())
            children.Append(element);
    }
    return S_OK;
}

// The first reason found is the one returned, so a missing view hides a bad matrix. The null tests
// must precede Shows, which answers yes for a null view.
std::optional<KOVDittoRefusal> KOVRokDittoServices::CheckDitto(const KOVIView_var& view, const KOVIView_var& detailView,
                                                               const KOVDittoMatrix& matrix)
{
    const KOVHandle<host::View> detail = detailView;
    const KOVISheet_var detailSheet = detail ? detail->GetSheet() : nullptr;
    if (!KOVHandle<host::View>(view))
        return KOVDittoRefusal::NoView;
    if (!detailSheet || !detailSheet->IsDetail())
        return KOVDittoRefusal::NotADetail;
    // If detail A holds a ditto of B, placing A in B is refused, as B would then contain itself.
    // Placing a view in itself is refused too.
    if (host::Shows(detailView, view))
        return KOVDittoRefusal::ShowsItsView;
    return host::CheckMatrix(matrix);
}

KOVI2DDitto_var KOVRokDittoServices::CreateDitto(const KOVIView_var& view, const KOVIView_var& detailView,
                                                 const KOVDittoMatrix& matrix)
{
    // A value here is a refusal. Passing the check also proves that both views convert to handles
    // that can be dereferenced below.
    if (CheckDitto(view, detailView, matrix))
        return {};
    return KOVHandle<host::View>(view)->Create<host::Ditto>(*KOVHandle<host::View>(detailView), matrix);
}

KOVResult KOVPemDetailVisuToolbox::GoToDetail(KOVI2DDitto* ditto)
{
    // Each step passes null on, so a single test of the drawing covers a missing ditto, detail,
    // sheet or container, and nothing has been switched when it fails.
    const KOVIView_var detail = ditto ? ditto->GetDetailView() : nullptr;
    const KOVISheet_var sheet = detail ? detail->GetSheet() : nullptr;
    const KOVISpecObject_var inDrawing = sheet;
    const KOVIDrawing_var drawing = inDrawing ? inDrawing->GetContainer() : nullptr;
    if (!drawing)
        return E_FAIL;
    drawing->SetCurrentSheet(sheet);
    sheet->SetCurrentView(detail);
    return S_OK;
}
