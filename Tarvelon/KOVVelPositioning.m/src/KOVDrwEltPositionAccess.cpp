/*
 * Gives the positioning engine one way to read, write and put back the place of elements that the
 * host stores differently. Find asks each family in turn whether it answers for an element and
 * returns a shared accessor, through which the caller then makes its calls. The accessors hold no
 * state, so the element is passed to every call. Apart from Answers, their methods use the
 * element's interface mostly without a check, so an accessor must be used only with elements that
 * it answers for.
 */
#include "KOVDrwEltPositionAccess.h"

#include "drawing/Annotation.h"
#include "drawing/Automation.h"
#include "drawing/Dittos.h"
#include "drawing/TextProperties.h"
#include "drawing/Views.h"

namespace {

// Handles annotations, of which only texts have an anchor kind. The others go through the same
// calls with the anchor steps left out.
class AnnotationAccess final : public KOVDrwEltPositionAccess
{
public:
    bool Answers(const KOVBaseUnknown_var& element) const override { return KOVIDrwAnnotation_var(element) != nullptr; }
    // True makes the engine divide a given sheet length by the scale of the element's view before
    // it adds it to a place.
    bool InViewCoordinates() const override { return true; }

    KOVMathPoint2D Read(const KOVBaseUnknown_var& element) const override
    {
        return KOVIDrwAnnotation_var(element)->GetPosition();
    }

    int ReadAnchor(const KOVBaseUnknown_var& element) const override
    {
        const KOVIDrwTextProperties_var text = element;
        // NoAnchor is -1, so it can't be mistaken for a kind made of a tens part and a digit from
        // 1 to 9.
        return text ? static_cast<int>(text->GetAnchorPoint()) : NoAnchor;
    }

    void Position(const KOVBaseUnknown_var& element, KOVMathPoint2D place, std::optional<int> anchor) const override
    {
        // An empty anchor means that the positioning sets no side, and the text then keeps the
        // kind it has. The kind goes in before the place, so the place is the last of the two to
        // be written.
        if (const KOVIDrwTextProperties_var text = element; text && anchor)
            text->SetAnchorPoint(KOVDrwAnchorPoint(*anchor));
        KOVIDrwAnnotation_var(element)->SetPosition(place);
        if (const KOVIDrwProperties_var properties = element)
            properties->Refresh();
    }

    void Restore(const KOVBaseUnknown_var& element, KOVMathPoint2D place, int anchor) const override
    {
        // The place goes back for every annotation; what follows concerns texts alone, hence the
        // early return.
        KOVIDrwAnnotation_var(element)->SetPosition(place);
        const KOVIDrwTextProperties_var text = element;
        if (!text)
            return;
        // A kind that could not be read is no kind to give back.
        if (anchor != NoAnchor)
            text->SetAnchorPoint(KOVDrwAnchorPoint(anchor));
        text->Refresh();
    }
};

/// Its place is the translation of its position matrix.
class DittoAccess final : public KOVDrwEltPositionAccess
{
public:
    bool Answers(const KOVBaseUnknown_var& element) const override { return KOVI2DDitto_var(element) != nullptr; }
    bool InViewCoordinates() const override { return true; }

    KOVMathPoint2D Read(const KOVBaseUnknown_var& element) const override
    {
        const KOVDittoMatrix matrix = ReadMatrix(element);
        return {matrix[Tx], matrix[Ty]};
    }

    void Position(const KOVBaseUnknown_var& element, KOVMathPoint2D place, std::optional<int>) const override
    {
        Place(element, place);
    }

    void Restore(const KOVBaseUnknown_var& element, KOVMathPoint2D place, int) const override { Place(element, place); }

private:
    // Indices of the translation in the host's matrix.
    enum
    {
        Tx = 4,
        Ty = 5
    };

    /// All 0 when it can't be read.
    static KOVDittoMatrix ReadMatrix(const KOVBaseUnknown_var& element)
    {
        KOVDittoMatrix matrix{};
        KOVI2DDitto_var(element)->GetPositionMatrix(matrix);
        return matrix;
    }

    static void Place(const KOVBaseUnknown_var& element, KOVMathPoint2D place)
    {
        // The matrix is read first so that its other entries, which are not part of the place, are
        // written back as they were.
        KOVDittoMatrix matrix = ReadMatrix(element);
        matrix[Tx] = place.x;
        matrix[Ty] = place.y;
        KOVI2DDitto_var(element)->SetPositionMatrix(matrix);
    }
};

/// A view, through the make-up that places it: its place is that of the view's origin on the sheet.
class MakeUpAccess final : public KOVDrwEltPositionAccess
{
public:
    bool Answers(const KOVBaseUnknown_var& element) const override { return KOVIDftViewMakeUp_var(element) != nullptr; }
    bool InViewCoordinates() const override { return false; }

    KOVMathPoint2D Read(const KOVBaseUnknown_var& element) const override
    {
        const KOVIDftViewMakeUp_var makeUp = element;
        // The make-up's own position is not the place reported: the view's origin, brought to
        // sheet size by the scale, is added. With a position of (100, 50), an origin of (10, 20)
        // and a scale of 0.5, the place is (105, 60).
        return makeUp->GetPosition() + ScaledOrigin(makeUp);
    }

    void Position(const KOVBaseUnknown_var& element, KOVMathPoint2D place, std::optional<int>) const override
    {
        Place(element, place, true);
    }

    void Restore(const KOVBaseUnknown_var& element, KOVMathPoint2D place, int) const override
    {
        Place(element, place, false);
    }

private:
    static KOVMathVector2D ScaledOrigin(const KOVIDftViewMakeUp_var& makeUp)
    {
        const KOVIDftViewPositioning_var view = makeUp->GetView();
        // Without a view there is no origin to add, and the place is the make-up's position
        // itself.
        return view ? view->GetOriginPoint().AsVector() * makeUp->GetScale() : KOVMathVector2D();
    }

    static void Place(const KOVBaseUnknown_var& element, KOVMathPoint2D place, bool redraw)
    {
        const KOVIDftViewMakeUp_var makeUp = element;
        // Inverse of Read, and the two must stay so: a place of (105, 60) with a scaled origin of
        // (5, 10) writes (100, 50).
        const KOVMathPoint2D position = place - ScaledOrigin(makeUp);
        if (const KOVRADrawingView_var view = makeUp->GetView()) {
            KOVDftGenerativeModelToolbox::SetDrwAlgoPosOnMakeUp(makeUp, 1);
            view->SetX(position.x);
            view->SetY(position.y);
            // Position asks for this update and Restore does without it; the event below is sent
            // in both cases.
            if (redraw)
                view->Update();
        }
        KOVRokVisuEventsToolbox::DispatchModifyPositionMatrix(makeUp, KOVRokVisuEventsToolbox::PositionChange::Any);
    }
};

/// A view that stands on its sheet without a make-up of the host's kind.
class ViewPositioningAccess final : public KOVDrwEltPositionAccess
{
public:
    bool Answers(const KOVBaseUnknown_var& element) const override
    {
        return KOVIDftViewPositioning_var(element) != nullptr;
    }
    bool InViewCoordinates() const override { return false; }

    KOVMathPoint2D Read(const KOVBaseUnknown_var& element) const override
    {
        return KOVIDftViewPositioning_var(element)->GetPositionPoint();
    }

    void Position(const KOVBaseUnknown_var& element, KOVMathPoint2D place, std::optional<int>) const override
    {
        KOVIDftViewPositioning_var(element)->SetPositionPoint(place);
    }

    void Restore(const KOVBaseUnknown_var& element, KOVMathPoint2D place, int) const override
    {
        // Putting a view back is the same write as placing it, as it has no anchor kind.
        Position(element, place, std::nullopt);
    }
};

} // namespace

const KOVDrwEltPositionAccess* KOVDrwEltPositionAccess::Find(const KOVBaseUnknown_var& element)
{
    // One instance of each family serves the whole program. Callers keep the pointer as long as
    // they like and never delete it.
    static const AnnotationAccess annotation;
    static const DittoAccess ditto;
    static const MakeUpAccess makeUp;
    static const ViewPositioningAccess viewPositioning;
    // A ditto is a kind of view to the host, but it is placed as a ditto.
    static const KOVDrwEltPositionAccess* const families[] = {&annotation, &ditto, &makeUp, &viewPositioning};

    // A null element belongs to no family, and the engine leaves such elements out of its set.
    if (!element)
        return nullptr;
    for (const KOVDrwEltPositionAccess* family : families) {
        if (family->Answers(element))
            return family;
    }
    return nullptr;
}
