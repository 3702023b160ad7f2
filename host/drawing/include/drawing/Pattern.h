#pragma once

#include "drawing/Model.h"
#include "drawing/Standard.h"
#include "geometry/Math.h"
#include "system/Object.h"
#include "visualisation/GraphicAttributes.h"

KOV_HANDLE(KOVIDrwColoringPattern);
KOV_HANDLE(KOVIDrwFactory);
KOV_HANDLE(KOVIDrwPattern);

enum class KOVDrwPatternKind
{
    Hatching = 1,
    Dotting = 2,
    Coloring = 3,
    /// Courses of bricks.
    Motif = 4
};

/// A colouring has no use for the angle and the pitch.
struct KOVDrwPatternProperties
{
    KOVColor color;
    /// From the view's x axis, in radians.
    double angle = KOVPi / 4;
    /// Between lines, dots or courses, in millimetres on paper.
    double pitch = 3;
};

/// What an area fill is covered with. It belongs to the drawing, and is deleted with the last fill that uses it.
class KOVIDrwPattern : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwPattern);

    virtual KOVDrwPatternKind GetKind() const = 0;
    virtual const KOVDrwPatternProperties& GetProperties() const = 0;
    /// Fails unless the angle is finite and the pitch a length.
    virtual KOVResult SetProperties(const KOVDrwPatternProperties& properties) = 0;
};

class KOVIDrwHatchingPattern : public KOVIDrwPattern
{
    KOV_INTERFACE(KOVIDrwHatchingPattern);
};

class KOVIDrwDottingPattern : public KOVIDrwPattern
{
    KOV_INTERFACE(KOVIDrwDottingPattern);
};

class KOVIDrwColoringPattern : public KOVIDrwPattern
{
    KOV_INTERFACE(KOVIDrwColoringPattern);

    void SetColor(KOVColor color) { SetProperties({.color = color}); }
};

class KOVIDrwMotifPattern : public KOVIDrwPattern
{
    KOV_INTERFACE(KOVIDrwMotifPattern);
};

/// A face of the drawing.
class KOVIDrwFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwFactory);

    /// It offers the interface of its kind. Empty for an unknown kind.
    virtual KOVIDrwPattern_var CreatePattern(KOVDrwPatternKind kind) = 0;
};

/// A new object of the container made as the original is, offering the interface of that name; empty when the
/// container can't make one so. Patterns are the objects that a container copies; names and associations are no part of
/// them, and are ignored.
KOVBaseUnknown* InstanciateForCopy(const KOVISpecObject_var& original, const KOVString& name,
                                   const KOVIDrwFactory_var& container, const KOVString& interfaceName,
                                   const void* associations = nullptr);
