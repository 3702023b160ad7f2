#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <memory>

#include <vector>

KOV_HANDLE(KOVIAnnCallout);
KOV_HANDLE(KOVIDftCoordDimension);
KOV_HANDLE(KOVIDrwAnnotationFactory);
KOV_HANDLE(KOVIDrwAreaFill);
KOV_HANDLE(KOVIDrwAxisLine);
KOV_HANDLE(KOVIDrwCenterLine);
KOV_HANDLE(KOVIDrwPattern);
KOV_HANDLE(KOVIDrwPicture);
KOV_HANDLE(KOVIDrwText);
KOV_HANDLE(KOVIDrwThread);

enum class KOVDftThreadTypeEnum : int;

/// A face of a view. What it creates belongs to that view at once; an empty handle means that nothing was created.
class KOVImage;

class KOVIDrwAnnotationFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAnnotationFactory);

    /// Inside a polygon of at least two points. It is isolated.
    virtual KOVIDrwAreaFill_var CreateAreaFill(std::vector<KOVMathPoint2D> contour,
                                               const KOVIDrwPattern_var& pattern) = 0;
    virtual KOVIDrwText_var CreateText(KOVMathPoint2D position, const KOVUnicodeString& text) = 0;
    /// The anchor goes to the nearest place of the element, unless it is one of its hot points, and follows it, as the
    /// text does. In 3D it shows the model coordinates of a vertex, and of any other place those in the view's plane.
    virtual KOVIDftCoordDimension_var CreateCoordDimension(KOVMathPoint2D anchor, const KOVBaseUnknown_var& element,
                                                           KOVMathPoint2D textPosition, bool in3D = false) = 0;

    /// On a circle, an ellipse or a point. It is turned along a reference line, or towards a reference point or centre.
    /// For an element of another view it is made at the same place on the sheet, and refers to nothing.
    /// Refused beyond the bounds of a drawing.
    virtual KOVIDrwCenterLine_var CreateCenterLine(const KOVBaseUnknown_var& element,
                                                   const KOVBaseUnknown_var& reference) = 0;
    /// A thread at a place, whose drawn circle has that radius. Refused for a radius that is not positive, and beyond
    /// the bounds of a drawing.
    virtual KOVIDrwThread_var CreateThread(KOVMathPoint2D centre, double radius) = 0;
    /// On a circle of the view, which it follows: a tap's drawn circle is larger than it, a thread's smaller. Its
    /// opening starts along a reference line, or towards a reference point or centre. `value` must be 0. Refused for
    /// anything but a circle of the view.
    virtual KOVIDrwThread_var CreateThread(const KOVBaseUnknown_var& circle, const KOVBaseUnknown_var& reference,
                                           int value, KOVDftThreadTypeEnum kind) = 0;
    /// Between two elements of the view: two lines give their symmetry axis over their common span, two circles the
    /// line of their centres across both, and others the line through their centres. Without a second element, on a
    /// generated straight outline whose feature has another, parallel one: midway between them. Refused otherwise.
    virtual KOVIDrwAxisLine_var CreateAxisLine(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second) = 0;

    /// A picture of a raster image, of its natural size in the view's units and centred at the position. Refused for
    /// another kind of image.
    virtual KOVIDrwPicture_var CreatePixelPicture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D position) = 0;
    /// The same for a vector image.
    virtual KOVIDrwPicture_var CreateVectorPicture(std::shared_ptr<const KOVImage> image, KOVMathPoint2D position) = 0;
    /// A callout centred at the position, with its title and its second text.
    virtual KOVIAnnCallout_var CreateCallout(KOVMathPoint2D position, const KOVUnicodeString& title,
                                             const KOVUnicodeString& text) = 0;
};
