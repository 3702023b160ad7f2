#pragma once

#include "KOVDrwEltPositionAccess.h"

#include <array>
#include <vector>

/// What a positioning does along one axis; the rank i of an element among n counts from 1 in the ascending order of
/// the captured coordinates.
enum class KOVDrwPositioningMode : int
{
    Unchanged = 0,
    /// Its current coordinate plus the given value less the value given last.
    Move = 2,
    AlignOnMinimum = 3,
    AlignOnMaximum = 4,
    /// Half-way between the smallest and the largest.
    Centre = 5,
    /// Smallest + (i - 1) x the given value.
    SpaceFromMinimum = 6,
    /// Evenly from the smallest to the largest.
    Distribute = 7,
    /// Largest - (n - i) x the given value.
    SpaceFromMaximum = 8
};

/// Lines up a set of annotations and dittos of one view, or of views of a sheet, along X and Y: aligned, spaced,
/// distributed or moved. It captures their places when it is given them, computes every positioning from that capture,
/// and can put them all back.
class KOVDrwEltPositioningEngine
{
public:
    KOVDrwEltPositioningEngine() = default;
    KOVDrwEltPositioningEngine(const KOVDrwEltPositioningEngine&) = delete;
    KOVDrwEltPositioningEngine& operator=(const KOVDrwEltPositioningEngine&) = delete;
    /// Lets the elements go where they are.
    ~KOVDrwEltPositioningEngine() = default;

    /// Puts the present set back, then captures the new one, in selection order. Elements of no family are left out.
    void SetElements(const std::vector<KOVBaseUnknown_var>& elements);
    /// The values are model lengths, read only by the modes that take one (Move and both spacings); lengths on the
    /// sheet, which an element in a view's coordinates divides by its view's scale.
    void Apply(KOVDrwPositioningMode modeX, KOVDrwPositioningMode modeY, double valueX, double valueY);
    /// Every element at its captured place, and every text with its captured anchor kind.
    void Restore();
    /// Whether every element stands at its captured place, with its captured anchor kind.
    bool IsAtCapture() const;

    int GetElementCount() const { return static_cast<int>(_elements.size()); }

private:
    struct Element
    {
        KOVBaseUnknown_var object;
        const KOVDrwEltPositionAccess* access;
    };

    /// The captured coordinates of all elements along one axis.
    struct Axis
    {
        /// Ascending.
        std::vector<double> sorted;
        /// By the element's place in selection order, its index in `sorted`.
        std::vector<int> rankOf;
        /// From which the current operation counts.
        double reference = 0;
        /// The value last given to a move; it outlives the sets.
        double lastMove = 0;

        double Smallest() const { return sorted.front(); }
        double Largest() const { return sorted.back(); }
        double CapturedOf(size_t place) const { return sorted[rankOf[place]]; }
    };

    enum
    {
        X,
        Y
    };

    void CaptureElements();
    void SortCoordinates(const std::vector<KOVMathPoint2D>& places);
    void SetReferences(KOVDrwPositioningMode modeX, KOVDrwPositioningMode modeY);
    static double ComputeStep(Axis& axis, KOVDrwPositioningMode mode, double value);
    double Target(const Axis& axis, KOVDrwPositioningMode mode, size_t place, double current, double step) const;
    static double GetElementScale(const KOVBaseUnknown_var& element);
    int UpdateAnchorPoint(size_t place, KOVDrwPositioningMode modeX, KOVDrwPositioningMode modeY);
    static int DefaultAnchorPoint(KOVDrwPositioningMode modeX, KOVDrwPositioningMode modeY);
    /// The kind that a distribution gives every element, taken from the first (along X) or last (along Y) selected.
    int DistributionAnchor(size_t place, int fallback);

    std::vector<Element> _elements;
    std::array<Axis, 2> _axes;
    /// Captured, by place.
    std::vector<int> _anchors;
    /// What the positionings have given each element since the capture.
    std::vector<int> _workingAnchors;
};
