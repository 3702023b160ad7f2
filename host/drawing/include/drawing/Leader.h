#pragma once

#include "drawing/Annotation.h"

KOV_HANDLE(KOVIDftArrow);
KOV_HANDLE(KOVIDftElementWithLeader);
KOV_HANDLE(KOVIDftLeader);
KOV_HANDLE(KOVIDrwEltWithLeader);
KOV_HANDLE(KOVIDrwLeader);

/// What a leader ends in.
enum class KOVDrwSymbolType : int
{
    /// None was chosen: it is drawn as an open arrow.
    Unspecified = -1,
    None = 0,
    OpenArrow = 1,
    FilledArrow = 2,
    Dot = 3,
    Circle = 4,
    Slash = 5,
    FilledTriangle = 6,
    /// Where a note meets a datum target: nothing is drawn.
    TargetJoint = 20
};

/// The symbol that a standard calls by one of the names above; nothing for any other name.
std::optional<KOVDrwSymbolType> GetSymbolTypeFromStandardEnum(std::string_view name);

/// Where a leader starts. On an annotation, 1 to 8 go clockwise round its frame from the middle of the left side. On
/// another leader, 1 is its end and any other its middle.
namespace KOVLeaderAnchor {
/// The side of the frame that faces the leader's end.
inline constexpr int Automatic = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 5;
/// Where the frame meets the line from its centre to the leader's end.
inline constexpr int Radial = 9;
} // namespace KOVLeaderAnchor

/// A line from an annotation to a point of its view.
class KOVIDrwLeader : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwLeader);

    virtual KOVMathPoint2D GetStartPoint() const = 0;
    virtual KOVMathPoint2D GetEndPoint() const = 0;
    /// An attached end goes to the nearest place of its element.
    virtual void SetEndPoint(KOVMathPoint2D point) = 0;

    virtual KOVDrwSymbolType GetSymbolType() const = 0;
    virtual void SetSymbolType(KOVDrwSymbolType symbol) = 0;

    /// Empty for a free end, and once the element is deleted.
    virtual KOVBaseUnknown_var GetAttachedElement() const = 0;
    /// Puts the end on an element of the view, which it follows from then on; an empty handle frees it.
    virtual KOVResult AttachTo(const KOVBaseUnknown_var& element,
                               KOVAssProjectingMode mode = KOVAssProjectingMode::Nearest) = 0;
};

/// The other face of a leader.
class KOVIDftLeader : public KOVIDrwLeader
{
    KOV_INTERFACE(KOVIDftLeader);

    virtual KOVIDrwAnnotation_var GetAnnotation() const = 0;
};

/// An element that can have leaders.
class KOVIDrwEltWithLeader : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwEltWithLeader);

    /// Branches of its leaders count too.
    virtual int GetNbLeader() const = 0;
    /// From 1, oldest first; empty for any other number.
    virtual KOVIDrwLeader_var GetLeader(int number) const = 0;
};

/// Something from which a leader can start: an element with leaders, or a leader, which then branches.
class KOVIDftElementWithLeader : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftElementWithLeader);

    virtual KOVMathPoint2D GetAnchorPosition(int anchor) const = 0;
    virtual KOVIDftLeader_var AddLeader(int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol) = 0;
};

/// An arrow of the dress-up, which is a leader without a text: a thin line from its tail to its head, which may stay
/// on an element.
class KOVIDftArrow : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftArrow);

    virtual KOVMathPoint2D GetTail() const = 0;
    /// An attached head goes to the nearest place of its element, and follows it.
    virtual KOVMathPoint2D GetHead() const = 0;
    /// Empty for a free head, and once the element is deleted.
    virtual KOVBaseUnknown_var GetAttachedElement() const = 0;
};
