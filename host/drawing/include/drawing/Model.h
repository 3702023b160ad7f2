#pragma once

#include "system/List.h"
#include "visualisation/GeoVisu.h"

KOV_HANDLE(KOVIAlias);
KOV_HANDLE(KOVIDftViewMakeUp);
KOV_HANDLE(KOVIDrwEltInView);
KOV_HANDLE(KOVIDrwMarkupable);
KOV_HANDLE(KOVIDrwProperties);
KOV_HANDLE(KOVIOwner);
KOV_HANDLE(KOVISpecObject);
KOV_HANDLE(KOVIView);

using KOVListValKOVISpecObject_var = KOVList<KOVISpecObject_var>;

/// Every object of a drawing: the drawing, its sheets, their views' make-ups, the views, and their elements.
class KOVISpecObject : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISpecObject);

    /// Empty for the drawing.
    virtual KOVISpecObject_var GetFather() const = 0;
    /// The drawing that it belongs to, which also holds the drawing's factories.
    virtual KOVISpecObject_var GetContainer() const = 0;
    /// Has it, and what depends on it, computed and drawn anew. Every edit does so by itself.
    virtual void Update() = 0;
};

/// The name by which the user knows an object.
class KOVIAlias : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAlias);

    virtual KOVUnicodeString GetAlias() const = 0;
    virtual void SetAlias(const KOVUnicodeString& alias) = 0;
};

class KOVIDrwEltInView : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwEltInView);

    virtual KOVIView_var GetView() const = 0;
};

/// The properties of an element, as a whole.
class KOVIDrwProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwProperties);

    /// Shows the element with its properties as they are now.
    virtual void Refresh() = 0;
};

/// An element to which an annotation or a leader can be attached.
class KOVIDrwMarkupable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwMarkupable);
};

/// The application that has the care of an element.
class KOVIOwner : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIOwner);

    virtual KOVUnicodeString GetOwner() const = 0;
    virtual void SetOwner(const KOVUnicodeString& owner) = 0;
};

class KOVDftModelToolbox
{
public:
    /// Undo brings the same object back. An empty handle, or an object that is deleted already, is left alone. A piece
    /// of a geometric container (KOVGeoFactory) leaves it, for good.
    static KOVResult DeleteSpec(const KOVBaseUnknown_var& object);
    static KOVIDftViewMakeUp_var FindMakeup(const KOVIView_var& view);
};

class KOVDftVisPropertiesToolbox
{
public:
    /// Being pickable is a matter of the interaction: it is not stored with the drawing, and undo leaves it alone.
    static KOVResult SetPickMode(const KOVBaseUnknown_var& element, bool pickable);
    static KOVResult SetShowMode(const KOVBaseUnknown_var& element, bool shown);
    static bool GetShowMode(const KOVBaseUnknown_var& element);
};

/// Each has the viewer show the object as it is now, be it of the drawing or one of the editor's interactive objects.
class KOVRokVisuEventsToolbox
{
public:
    static void DispatchModify(const KOVBaseUnknown_var& object);
    static void DispatchCreate(const KOVBaseUnknown_var& object) { DispatchModify(object); }
    static void DispatchModifyVisProperties(const KOVBaseUnknown_var& object) { DispatchModify(object); }

    /// What a change of an element's placement was.
    enum class PositionChange
    {
        Translation = 2,
        Any = 3
    };
    /// The element's placement has changed; the make-up, when given, is that of its view.
    static KOVResult DispatchModifyPositionMatrix(const KOVBaseUnknown_var& object, PositionChange kind,
                                                  const KOVBaseUnknown_var& makeUp = {});
};

enum class KOVDrwTolerance
{
    /// Larger than anything in a drawing.
    Infinite = 0,
    Length = 1,
    AngleInRadians = 3,
    Angle = 4,
    LeastScale = 6
};

constexpr double GetDrwTolerance(KOVDrwTolerance kind)
{
    switch (kind) {
    case KOVDrwTolerance::Infinite:
        return 1e6;
    case KOVDrwTolerance::Length:
        return 1e-3;
    case KOVDrwTolerance::LeastScale:
        return 1e-6;
    default:
        return 1e-7;
    }
}

class KOVDrawingTolerances
{
public:
    /// How many times larger than usual the things are that the user draws: "ScaleFactor" of "DraftingOptions", or 1.
    static double GetSessionScaleFactor();
};
