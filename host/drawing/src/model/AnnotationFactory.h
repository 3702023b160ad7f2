/*
 * Declares the face through which a view creates its annotations: texts, area fills, dimensions,
 * centre and axis lines, threads, pictures and callouts. Callers work with
 * KOVIDrwAnnotationFactory and get the interface of the new element back. The class adds no data
 * of its own, so whatever an operation needs comes from its arguments or from the view that it
 * belongs to.
 */
#pragma once

#include "drawing/AnnotationFactory.h"
#include "model/Face.h"
#include "model/View.h"

namespace host {

/// Each operation is defined beside the element that it makes.
class AnnotationFactory final : public Face<View>, public KOVIDrwAnnotationFactory
{
    KOV_FACE(AnnotationFactory, "View");

    KOVIDrwAreaFill_var CreateAreaFill(std::vector<KOVMathPoint2D> contour, const KOVIDrwPattern_var& pattern) override;
    KOVIDrwText_var CreateText(KOVMathPoint2D position, const KOVUnicodeString& text) override;
    KOVIDftCoordDimension_var CreateCoordDimension(KOVMathPoint2D anchor, const KOVBaseUnknown_var& element,
                                                   KOVMathPoint2D textPosition, bool in3D) override;
    KOVIDrwCenterLine_var CreateCenterLine(const KOVBaseUnknown_var& element,
                                           const KOVBaseUnknown_var& reference) override;
    // Takes the circle as plain numbers, whereas the overload below starts from an existing
    // element and a reference.
    KOVIDrwThread_var CreateThread(KOVMathPoint2D centre, double radius) override;
    KOVIDrwThread_var CreateThread(const KOVBaseUnknown_var& circle, const KOVBaseUnknown_var& reference, int value,
                                   KOVDftThreadTypeEnum kind) override;
    KOVIDrwAxisLine_var CreateAxisLine(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second) override;
    KOVIDrwPicture_var CreatePixelPicture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D position) override;
    KOVIDrwPicture_var CreateVectorPicture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D position) override;
    KOVIAnnCallout_var CreateCallout(KOVMathPoint2D position, const KOVUnicodeString& title,
                                     const KOVUnicodeString& text) override;
};

} // namespace host
