/*
 * Shows an embedded object as a named frame in a view and lets its place and size be read and set
 * as attributes. Insert checks the measures, creates the element in the view and names it; Draw
 * later builds outline, pick area and name from the same placement. The four attributes are
 * reached by their position in a list of names, which ties that list to the layout of Placement.
 * Changes go through the journaled placement.
 */
#include "drawing/Model.h"
#include "drawing/Pictures.h"
#include "drawing/Views.h"
#include "model/Element.h"
#include "model/View.h"
#include "visualisation/Representation.h"
#include "visualisation/Text.h"

#include <array>

namespace host {

namespace {

// Both lengths are meant on paper, so Draw passes them through OnPaper before using them in the
// view.
constexpr double NameHeight = 3.5;
constexpr double NameMargin = 2;

struct Placement
{
    // These four must stay doubles in the order of InsertedObject::Attributes, because the index
    // of a name there serves as the distance from x.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Stands for an object of another program: its frame, upright on the sheet from its corner (XPos, YPos) in its view,
/// and its name inside. No program runs in it.
class InsertedObject final : public Element, public KOVIOleInsertedObject, public KOVISpecAttrAccess
{
    KOV_ELEMENT(InsertedObject, Element, "DrwOleSite");

    static constexpr std::array<const char*, 4> Attributes{"XPos", "YPos", "Width", "Height"};

    explicit InsertedObject(Placement placement) : _placement(*this, placement) {}

    KOVMathBox2D GetFrame() const override
    {
        const Placement& at = *_placement;
        return KOVMathBox2D::Between({at.x, at.y}, {at.x + at.width, at.y + at.height});
    }

    std::optional<KOVISpecAttrKey> GetAttrKey(const KOVString& name) const override
    {
        return std::ranges::find(Attributes, name) != Attributes.end() ? std::optional(KOVISpecAttrKey{name})
                                                                       : std::nullopt;
    }
    std::optional<double> GetReal(const KOVISpecAttrKey& key) const override
    {
        // An unknown name has no field and reads as no value.
        const double* field = Field(key.name);
        return field ? std::optional(*field) : std::nullopt;
    }
    KOVResult SetReal(const KOVISpecAttrKey& key, double value) override
    {
        if (!Field(key.name) || !std::isfinite(value))
            return E_FAIL;
        // The same value again is no change, and leaves nothing to undo.
        if (*Field(key.name) == value)
            return S_OK;
        // For "Height" the offset is 3, which leads to the height of the copy. The journaled
        // placement is read-only until Edit is called, so the change is made in the copy and
        // written back whole.
        const auto offset = Field(key.name) - &_placement->x;
        Placement changed = *_placement;
        (&changed.x)[offset] = value;
        _placement.Edit() = changed;
        return S_OK;
    }
    std::optional<std::string> GetOctets(const KOVISpecAttrKey&) const override { return std::nullopt; }
    KOVResult SetOctets(const KOVISpecAttrKey&, const std::string&) override { return E_FAIL; }

    KOVDescription Describe() const override
    {
        return KOVDescription{"embeddedObject"}
            .Add("at", KOVMathPoint2D{_placement->x, _placement->y})
            .Add("size", std::vector<double>{_placement->width, _placement->height});
    }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        // The view's angle is looked up at each drawing, so the frame depends on the make-up as
        // well as on its own placement. Without a make-up the angle counts as 0.
        const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(GetView());
        const double angle = makeUp ? makeUp->GetAngle() : 0;
        const Placement& at = *_placement;
        // Upright on the sheet: turned back by the view's angle about its corner.
        const KOVMathTransformation2D upright = KOVMathTransformation2D::Rotation(-angle, {at.x, at.y});
        // In a view turned by 30 degrees these corners are turned by -30 about the first, and on
        // the sheet the two cancel out. The first corner is the centre of the turn and stays where
        // it is.
        const std::array<KOVMathPoint2D, 4> corners{upright * KOVMathPoint2D{at.x, at.y},
                                                    upright * KOVMathPoint2D{at.x + at.width, at.y},
                                                    upright * KOVMathPoint2D{at.x + at.width, at.y + at.height},
                                                    upright * KOVMathPoint2D{at.x, at.y + at.height}};
        // The remainder closes the outline: the fourth line runs from corner 3 back to corner 0.
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            bag.Add<KOV2DLineRep>(corners[corner], corners[(corner + 1) % corners.size()]);
        // The outline alone would leave the inside empty; the unseen polygon covers it, so that
        // the object can be picked there too.
        bag.Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring(corners.begin(), corners.end()),
                                 KOV2DPolygonRep::Fill::Invisible);
        // Measured from the corner before the turn. Where OnPaper leaves lengths unchanged, a
        // frame 30 high puts the name 2 to the right and 30 - 5.5 = 24.5 up, so its height of 3.5
        // ends 2 below the top edge.
        const KOVMathVector2D inward{OnPaper(NameMargin), at.height - OnPaper(NameMargin + NameHeight)};
        bag.Add<KOV2DTextRep>(KOVTextShape{.text = GetAlias(),
                                           .position = upright * (KOVMathPoint2D{at.x, at.y} + inward),
                                           .height = OnPaper(NameHeight),
                                           .angle = -angle});
    }

private:
    // Returns null for a name not in the list, which callers must test before reading through the
    // pointer.
    const double* Field(const KOVString& name) const
    {
        const auto found = std::ranges::find(Attributes, name);
        return found == Attributes.end() ? nullptr : &_placement->x + (found - Attributes.begin());
    }

    Journaled<Placement> _placement;
};

} // namespace

} // namespace host

bool KOVDrwInsertedObjects::IsPlaceable(KOVMathPoint2D corner, double width, double height)
{
    const double least = GetDrwTolerance(KOVDrwTolerance::Length);
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    // The least length is allowed, the bound is not. NaN fails both comparisons and needs no test
    // of its own.
    const auto isSide = [&](double side) { return side >= least && side < bound; };
    return corner.IsFinite() && corner.AsVector().Norm() < bound && isSide(width) && isSide(height);
}

KOVIOleInsertedObject_var KOVDrwInsertedObjects::Insert(const KOVIView_var& view, const KOVUnicodeString& name,
                                                        KOVMathPoint2D corner, double width, double height)
{
    // Only a host::View can create the element; for any other view, as for measures that are not
    // placeable, the result is empty and nothing has been created.
    auto* owner = view ? dynamic_cast<host::View*>(view->GetImpl()) : nullptr;
    if (!owner || !IsPlaceable(corner, width, height))
        return {};
    const KOVHandle<host::InsertedObject> object =
        owner->Create<host::InsertedObject>(host::Placement{corner.x, corner.y, width, height});
    // The alias is the text that Draw writes inside the frame.
    object->SetAlias(name);
    return object.Get();
}
