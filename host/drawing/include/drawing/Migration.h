#pragma once

#include "drawing/Model.h"
#include "geometry/Math.h"

#include <vector>

KOV_HANDLE(KOVIDrwMigrate);

/// An annotation of an older kind, which offers the current kind's interface and can be remade as the current kind.
class KOVIDrwMigrate : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwMigrate);

    /// Makes, beside this one, the current kind that offers `to`, with the same texts, place and leaders. Fails, making
    /// nothing, for an interface that no current kind of it offers.
    virtual KOVResult Migrate(const KOVInterfaceId& to, KOVBaseUnknown_var& migrated) = 0;
};

/// The annotations of older kinds, which only drawings made long ago hold. A script declares them by kind, such as
/// "balloon"; each kind is entered once, beside its element.
class KOVDrwOlderAnnotations
{
public:
    /// Empty in a view that takes no annotation.
    using Maker = KOVISpecObject_var (*)(const KOVIView_var& view, KOVMathPoint2D position,
                                         const KOVUnicodeString& text);

    static bool AddKind(const KOVString& kind, Maker maker);
    /// In alphabetical order.
    static std::vector<KOVString> Kinds();
    /// Empty for a kind that was not entered, or in a view that takes no annotation.
    static KOVISpecObject_var Create(const KOVString& kind, const KOVIView_var& view, KOVMathPoint2D position,
                                     const KOVUnicodeString& text);
};
