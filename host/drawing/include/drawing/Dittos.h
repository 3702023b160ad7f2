#pragma once

#include "drawing/Views.h"
#include "visualisation/PathElement.h"
#include "visualisation/Representation.h"

#include <array>
#include <optional>
#include <unordered_map>

KOV_HANDLE(KOVI2DDitto);
KOV_HANDLE(KOVISktEventsHolder);

/// The placement of a ditto: a, b, c, d, tx, ty. The rows (a, b) and (c, d) are the images of the detail's axes
/// (rotation, scale and mirror), and (tx, ty) the place of the detail's origin, in the coordinates of the ditto's view.
using KOVDittoMatrix = std::array<double, 6>;

/// The transformation that a placement makes, from the detail view's coordinates to those of the ditto's view.
KOVMathTransformation2D KOVDittoTransformation(const KOVDittoMatrix& matrix);

/// A placed instance, in a view, of a view of a detail sheet. What it shows stands after it in a pick path.
class KOVI2DDitto : public virtual KOVIPlacedInstance
{
    KOV_INTERFACE(KOVI2DDitto);

    virtual KOVResult GetPositionMatrix(KOVDittoMatrix& matrix) const = 0;
    /// Undoably. Refuses, with E_INVALIDARG, a value that is not finite or a linear part that flattens the detail.
    virtual KOVResult SetPositionMatrix(const KOVDittoMatrix& matrix) = 0;
    /// The view of a detail sheet that it shows.
    virtual KOVIView_var GetDetailView() const = 0;
};

/// Gathers the writes of an object that come between its two calls, so that it changes once, at the second. The calls
/// nest.
class KOVISktEventsHolder : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISktEventsHolder);

    virtual void HoldEvents() = 0;
    virtual void ReleaseEvents() = 0;
};

/// How a ditto is drawn: a bag, under the ditto's placement, of its own copies of the representations of the elements
/// of its detail view, each of which stands for its element in pick paths. The copies of texts are its
/// sub-representations, found by their elements.
class KOVSibDittoRep : public KOV2DBagRep
{
    KOV_HOST_CLASS(KOVSibDittoRep, KOV2DBagRep);

    /// The copy that shows one of the detail's texts; null for another element.
    KOVRep* GetSubRep(const KOVBaseUnknown_var& element) const;
    /// The copy becomes a child, and the element's representation in the ditto.
    void AddSubRep(const KOVBaseUnknown_var& element, const KOVHandle<KOVRep>& copy);
    /// Lets go of all the copies.
    void EmptySubReps();

private:
    std::unordered_map<const KOVBaseUnknown*, KOVHandle<KOVRep>> _copies;
};

/// Why a ditto can't be made.
enum class KOVDittoRefusal
{
    /// There is no view to hold it.
    NoView,
    /// What it would show is no view of a detail sheet.
    NotADetail,
    /// The detail is the view itself, or shows it through its own dittos.
    ShowsItsView,
    /// A number of the placement is not finite, or not below GetDrwTolerance(Infinite) in size.
    PlacementOutOfRange,
    /// The placement flattens the detail.
    FlatPlacement
};

class KOVRokDittoServices
{
public:
    /// The elements of a ditto's detail view, which it shows, oldest first; E_INVALIDARG for what is not a ditto.
    static KOVResult GetTrueDittoChildrenList(const KOVBaseUnknown_var& ditto, KOVListValKOVBaseUnknown_var& children);
    /// A new ditto in a view, of a view of a detail sheet; empty when CheckDitto refuses it.
    static KOVI2DDitto_var CreateDitto(const KOVIView_var& view, const KOVIView_var& detailView,
                                       const KOVDittoMatrix& matrix);
    /// What CreateDitto would refuse, and why; nothing when it would make the ditto.
    static std::optional<KOVDittoRefusal> CheckDitto(const KOVIView_var& view, const KOVIView_var& detailView,
                                                     const KOVDittoMatrix& matrix);
};

class KOVPemDetailVisuToolbox
{
public:
    /// Makes the sheet of the ditto's detail current, with the detail view active; E_FAIL when there is none.
    static KOVResult GoToDetail(KOVI2DDitto* ditto);
};
