/*
 * Gives dimensions and constraints a line object for each straight segment of a center line or
 * axis line. Pointing at the line picks the segment nearest to the point, and its object is
 * created on first use and handed out again while it lives. The object stores the segment's
 * position, not its geometry, and asks its father for the current segment at each request.
 */
#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "visualisation/PathObject.h"

namespace host {

namespace {

/// One line of a center line or an axis line, to which dimensions and constraints can refer.
class PathLine final : public Element, public KOVIPathObject, public PUXLine2D
{
    KOV_ELEMENT(PathLine, Element, "DrwPathLine");

    explicit PathLine(size_t index) : _index(index) {}

    const KOVMathCurve2D& GetCurve() const override
    {
        if (const KOVHandle<KOVIDrwDressUpLine> owner = Father()) {
            // If the segment is gone, as when a center line begins to pivot and has just one left,
            // the last line found stays.
            if (const std::vector<KOVMathSegment2D> segments = owner->GetSegments(); _index < segments.size())
                _line = segments[_index];
        }
        return _line;
    }

    std::vector<KOVBaseUnknown_var> GetPath() const override { return {Father(), GetImpl()}; }
    KOVDescription Describe() const override { return {}; }

protected:
    void OnCreated() override { DependOn(Father()); }

private:
    size_t _index;
    mutable KOVMathCurve2D _line;
};

class PathLines final : public Face<Element>, public KOVIPathObjectOwner
{
    KOV_FACE(PathLines, "DrwCenterLine");

    KOVIPathObject_var GetPathObjectAt(KOVMathPoint2D sheetPoint) override
    {
        const KOVHandle<KOVIDrwDressUpLine> owner = &Self();
        if (!owner.IsAlive())
            return {};
        const std::vector<KOVMathSegment2D> segments = owner->GetSegments();
        // Segments are in view coordinates, so the sheet point must be brought there before
        // distances are compared.
        const KOVMathPoint2D point = Self().GetView()->GetViewToSheetMatrix().Inverse() * sheetPoint;
        const auto nearest = std::ranges::min_element(
            segments, {}, [point](const KOVMathSegment2D& segment) { return segment.DistanceTo(point); });
        if (nearest == segments.end())
            return {};

        const auto index = static_cast<size_t>(nearest - segments.begin());
        KOVWeak<PathLine>& line = _lines[index];
        if (!line) {
            // Pointing at an element is no change to the drawing.
            const KOVUndoJournal::Suspension unrecorded(*Self().GetDrawing()->Journal());
            line = Self().Create<PathLine>(index).Get();
        }
        return line.Get();
    }

private:
    std::map<size_t, KOVWeak<PathLine>> _lines;
};

// The initialiser runs for its effect: it makes the same face available on axis lines too, beside
// the center lines named in the class.
const bool added = KOVDictionary::AddCreator(*PathLines::MetaObject(), KOVIPathObjectOwner::InterfaceId(),
                                             &KOVCreateExtension<KOVIPathObjectOwner, PathLines>, {"DrwAxisLine"});

} // namespace

} // namespace host
