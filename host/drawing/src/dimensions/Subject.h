#pragma once

#include "dimensions/Measure.h"
#include "drawing/Dimension.h"
#include "drawing/Model.h"

class KOVAnnDirection;
class KOVAnnSelection;

namespace host::dimensions {

/// Ties a support to the element from which it was read.
struct Link
{
    KOVBaseUnknown_var element;
    bool follows = true;
    /// The support is the element's end that is nearest to the pick.
    bool endOnly = false;

    bool operator==(const Link&) const = default;
};

/// What a dimension measures: the elements, and their shapes when they were last looked at.
struct Subject
{
    Definition definition;
    /// One for each support.
    std::vector<Link> links;
    KOVDimOrientation orientation;

    /// Skips null selections, and raises a host error for one that has no shape.
    static Subject Of(const std::vector<const KOVAnnSelection*>& selections, bool associative = true);

    void Append(const Subject& source, size_t index);
    /// With the shapes that the elements have now. One that has been deleted keeps its last.
    Subject Current() const;
    /// What generated elements would be without the breaks of their view; nothing when that changes nothing.
    std::optional<Definition> Unbroken(const KOVIView_var& view) const;
    /// As another type; nothing when the supports can't be measured so.
    std::optional<Subject> As(KOVDrwDimType type, const KOVDimOrientation& wanted) const;
    /// The same, but in the nearest orientation that suits the supports.
    std::optional<Subject> AsBest(KOVDrwDimType type, KOVDimOrientation wanted) const;
    std::optional<Subject> Inverted() const;
    /// The distance between the ends of one line becomes a distance between two points.
    Subject WithTwoSupports() const;

    std::vector<KOVDrwDimRepresentationMode> PossibleRepresentations() const;

    bool operator==(const Subject&) const = default;
};

KOVDimOrientation OrientationOf(KOVDrwDimMeasuringMode mode, const KOVAnnDirection* direction);

} // namespace host::dimensions
