/*
 * Applies one similarity to a list of curves, points and annotations, editing them in place. Run()
 * first prepares an edit for each element and starts none of them unless all could be prepared, so
 * a refused list changes neither the elements nor the previous result.
 */
#include "drawing/Transformation.h"

#include "drawing/Annotation.h"
#include "sketch/Geometry.h"

namespace host {
namespace {

class Transformation final : public KOVITransfo2D
{
public:
    explicit Transformation(const KOVMathTransformation2D& matrix) : _matrix(matrix) {}

    KOVResult Run(const KOVListValKOVBaseUnknown_var& elements) override
    {
        // All is computed before anything moves, since an annotation may follow an element that comes before it.
        std::vector<std::function<void()>> edits;
        for (const KOVBaseUnknown_var& element : elements) {
            // An element that is no longer alive gets an empty edit, and so is refused like one of
            // an unsuitable type.
            edits.push_back(element.IsAlive() ? Prepare(element) : nullptr);
            if (!edits.back())
                return E_INVALIDARG;
        }
        for (const auto& edit : edits)
            edit();
        // The elements themselves were changed, so the result lists the same objects and no
        // copies.
        _result = elements;
        return S_OK;
    }

    KOVListValKOVBaseUnknown_var GetResult() const override { return _result; }

private:
    /// Empty when the element can't be transformed.
    std::function<void()> Prepare(const KOVBaseUnknown_var& element) const
    {
        if (const KOVI2DCurve_var curve = element) {
            // The image is computed here and captured by value; the edit merely stores it later,
            // whatever has moved in the meantime.
            if (const KOVMathCurve2D image = _matrix * curve->GetCurve(); IsDrawable(image))
                return [=] { curve->SetCurve(image); };
        } else if (const KOVI2DPoint_var point = element) {
            if (const KOVMathPoint2D image = _matrix * point->GetPoint(); image.IsFinite())
                return [=] { point->SetPoint(image); };
        } else if (const KOVIDrwAnnotation_var annotation = element) {
            if (const KOVMathPoint2D image = _matrix * annotation->GetPosition(); image.IsFinite())
                return [=] { annotation->SetPosition(image); };
        }
        return {};
    }

    KOVMathTransformation2D _matrix;
    KOVListValKOVBaseUnknown_var _result;
};

} // namespace
} // namespace host

KOVITransfo2D_var KOVNojCreateTransfo2D(const KOVMathTransformation2D& transformation)
{
    // Other matrices give null. Stretching x alone by 2 would turn a circle into an ellipse, a
    // change of shape that SetCurve() refuses.
    return transformation.IsSimilarity() ? KOVMake<host::Transformation>(transformation) : nullptr;
}
