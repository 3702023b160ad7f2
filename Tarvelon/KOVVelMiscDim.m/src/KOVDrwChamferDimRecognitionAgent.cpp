/*
 * Finds the two lines that bound a chamfer while the pointer is over the chamfer line, and keeps
 * them for the preview and the command. PrecheckPath searches only after the element agent has
 * accepted a path, so that agent has to look first. Recognise then gathers the lines that touch,
 * sorts them by side and lets SetRecognition store a fitting pair with its points. As long as the
 * curve stays the same, FollowPointer only updates which bounding line comes first. PrecheckPath
 * returns an empty path in every case, so the search itself never yields a pick.
 */
#include "KOVDrwChamferDimRecognitionAgent.h"

#include "KOVChamferFaces.h"
#include "KOVDrwChamferDimCmd.h"
#include "KOVDrwChamferDimPickAgent.h"
#include "KOVDrwRecognitionAgentAdapter.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"

namespace {

using Kind = KOVChamferFaceKind;
using Side = KOVChamferSide;

double Tolerance()
{
    return 10 * GetDrwTolerance(KOVDrwTolerance::Length);
}

double AngleTolerance()
{
    return 100000 * GetDrwTolerance(KOVDrwTolerance::Angle);
}

/// Of a line's ends, the one on the chamfer line.
KOVMathPoint2D TouchingEnd(const KOVChamferElementLine& element, const KOVMathSegment2D& line)
{
    // The end is returned untested when the start is off the line, so the caller has to pass a
    // line known to touch. If both ends are on it, the start wins.
    return element.IsOnLine(line.start) ? line.start : line.end;
}

} // namespace

KOVDrwChamferDimRecognitionAgent::KOVDrwChamferDimRecognitionAgent(const KOVString& name)
    : KOVPathElementAgent(name, nullptr, AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Preview),
      _origin(KOVDrwRecognitionAgentAdapter::Interactive)
{}

KOVDrwChamferDimRecognitionAgent::~KOVDrwChamferDimRecognitionAgent() = default;

void KOVDrwChamferDimRecognitionAgent::GetRecognizedElements(std::vector<KOVBaseUnknown_var>& elements) const
{
    elements = _recognized;
}

void KOVDrwChamferDimRecognitionAgent::Forget()
{
    _recognized.clear();
    _curve = nullptr;
}

KOVBaseUnknown_var KOVDrwChamferDimRecognitionAgent::DecodeNotification(KOVCommand* sender,
                                                                        KOVNotification* notification)
{
    const KOVBaseUnknown_var decoded = KOVPathElementAgent::DecodeNotification(sender, notification);
    // A check made since the last notification keeps the result. The exchange also lowers the
    // flag, so the next notification needs a check of its own.
    if (!std::exchange(_pathChecked, false)) {
        Forget();
        OnModify();
    }
    return decoded;
}

void KOVDrwChamferDimRecognitionAgent::OnNothingToPrecheck()
{
    _recognized.clear();
    OnModify();
    // Without a curve to compare with, the next path over the same line goes through the whole
    // recognition again.
    _curve = nullptr;
}

KOVMathPoint2D KOVDrwChamferDimRecognitionAgent::PointerInView() const
{
    const auto* command = dynamic_cast<const KOVDrwChamferDimCmd*>(GetFather());
    const KOVMathPoint2D onSheet = command ? command->GetMousePoint() : KOVMathPoint2D();
    return KOVDrwCoordConverter(_view).SheetToView(onSheet);
}

KOVPathElementAgent::Path KOVDrwChamferDimRecognitionAgent::PrecheckPath(KOVPathElement* path)
{
    if (!path) {
        OnNothingToPrecheck();
        return {};
    }
    _pathChecked = true;

    auto* command = dynamic_cast<KOVDrwChamferDimCmd*>(GetFather());
    KOVDrwChamferDimPickAgent* element = command ? command->GetElementAgent() : nullptr;
    if (element && element->IsAccepted()) {
        // Taken back at once, so that one acceptance serves one look and cannot be applied to a
        // later path.
        element->ClearAccepted();
        if (const PUXCurve2D_var curve = path->FindElement<PUXCurve2D>()) {
            if (_curve && _curve->IsEqual(curve.Get())) {
                // Along the same line only the order of the bounding lines can change.
                FollowPointer();
                // Leaves before the OnModify below: FollowPointer has called it if the order
                // changed, and otherwise the preview can stay.
                return {};
            }
            Recognise(path, curve);
        }
    } else if (element) {
        // No acceptance stands for this path, so what was found around an earlier line no longer
        // applies.
        Forget();
    }
    OnModify();
    return {};
}

void KOVDrwChamferDimRecognitionAgent::FollowPointer()
{
    const KOVMathPoint2D now = PointerInView();
    // _touchA and _touchB stay put when the bases swap, which gives both comparisons the same
    // reference. With A at (0, 0) and B at (10, 0), a move from (4, 0) to (6, 0) changes the
    // nearer one from A to B and swaps; a move from (1, 0) to (4, 0) does nothing.
    const bool wasNearerB = _pointer.DistanceTo(_touchB) < _pointer.DistanceTo(_touchA);
    const bool isNearerB = now.DistanceTo(_touchB) < now.DistanceTo(_touchA);
    _pointer = now;
    if (wasNearerB != isNearerB && !_recognized.empty()) {
        SwapBases();
        OnModify();
    }
}

void KOVDrwChamferDimRecognitionAgent::SwapBases()
{
    // Points and paths have to change places together, as the command reads them as matching
    // pairs. The middle and the recognized list do not depend on the order.
    std::swap(_firstTouch, _secondTouch);
    std::swap(_base1Point, _base2Point);
    std::swap(_base1Path, _base2Path);
}

void KOVDrwChamferDimRecognitionAgent::Recognise(KOVPathElement* path, const PUXCurve2D_var& curve)
{
    // Kept even if no chamfer is found, so that further moves along this line do not search again.
    // ChooseBasePair also reads the faces of the chamfer line from it.
    _curve = curve;
    _recognized.clear();
    _base1Path = nullptr;
    _base2Path = nullptr;

    const KOVMathCurve2D& shape = curve->GetCurve();
    _element = KOVChamferElementLine::Of({shape.StartPoint(), shape.EndPoint()}, Tolerance(),
                                         GetDrwTolerance(KOVDrwTolerance::Infinite));
    _origin = KOVIDrawItem_var(curve) ? KOVDrwRecognitionAgentAdapter::Generative
                                      : KOVDrwRecognitionAgentAdapter::Interactive;

    Candidates touching;
    if (!CollectCandidates(*path, touching))
        return;
    Candidates connected;
    // Drawn lines have already been tested against the two ends. Generated ones were only tested
    // against the line as a whole, so they are filtered here; the indices fit because segments
    // keeps the order of touching.
    if (_origin == KOVDrwRecognitionAgentAdapter::Interactive) {
        connected = std::move(touching);
    } else {
        std::vector<KOVMathSegment2D> segments;
        for (const Candidate& candidate : touching)
            segments.push_back(candidate.segment);
        for (const std::size_t index : KOVKeepConnectedCandidates(_element, segments))
            connected.push_back(touching[index]);
    }

    std::map<Side, Candidates> sides;
    for (const Candidate& candidate : connected)
        sides[KOVClassifyChamferCandidate(_element, candidate.segment, AngleTolerance())].push_back(candidate);
    // The left side has priority; the right is tried when the left lacks a line at one end or has
    // no fitting pair. A side without lines gets an empty list from operator[].
    const bool left = !sides[Side::EndLeft].empty() && !sides[Side::StartLeft].empty() &&
                      SetRecognition(sides[Side::Collinear], sides[Side::EndLeft], sides[Side::StartLeft]);
    if (!left && !sides[Side::StartRight].empty() && !sides[Side::EndRight].empty())
        SetRecognition(sides[Side::Collinear], sides[Side::StartRight], sides[Side::EndRight]);
}

const KOVDrwChamferDimRecognitionAgent::Candidates& KOVDrwChamferDimRecognitionAgent::GeneratedLines()
{
    // An empty list means not read yet, so a view without such lines is read at each call.
    // CollectCandidates empties it when the view changes.
    if (!_generatedLines.empty())
        return _generatedLines;
    const KOVIDrwResult_var result = _view;
    const KOVIHlrView_var generated = result ? result->GetResult() : nullptr;
    if (!generated)
        return _generatedLines;
    const std::vector<KOVIDrawItem_var> items = generated->GetDrawItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const PUXLine2D_var line = *item;
        if (line && (*item)->GetItemCode() != KOVIDrawItem::Code::Silhouette)
            _generatedLines.push_back({*item, line->GetSegment()});
    }
    return _generatedLines;
}

bool KOVDrwChamferDimRecognitionAgent::CollectCandidates(const KOVPathElement& path, Candidates& candidates)
{
    const KOVIView_var view = path.FindElement<KOVIView>();
    if (!view)
        return false;
    if (view != _view) {
        // Whatever was read of another view is of no use here.
        _view = view;
        _generatedLines.clear();
    }

    if (_origin == KOVDrwRecognitionAgentAdapter::Interactive) {
        // The index finds the lines at either end, however many the view holds.
        const double t = _element.tolerance;
        // A line that reaches the boxes of both ends comes up twice but is kept once, known by its
        // implementation pointer.
        std::set<const KOVBaseUnknown*> seen;
        for (const KOVMathPoint2D end : {_element.start, _element.end}) {
            // The box only narrows the search and TouchesEnds decides. For an end at (5, 3) and a
            // tolerance of 0.1 it runs from (4.9, 2.9) to (5.1, 3.1).
            for (const KOVISpecObject_var& object :
                 view->GetElementsIn({end - KOVMathVector2D{t, t}, end + KOVMathVector2D{t, t}})) {
                const KOVI2DLine_var line = object;
                if (line && !KOVIDrawItem_var(object) && seen.insert(line->GetImpl()).second &&
                    _element.TouchesEnds(line->GetSegment()))
                    candidates.push_back({line, line->GetSegment()});
            }
        }
    } else {
        for (const Candidate& line : GeneratedLines()) {
            if (_element.TouchesLine(line.segment))
                candidates.push_back(line);
        }
    }
    return !candidates.empty();
}

bool KOVDrwChamferDimRecognitionAgent::ChooseBasePair(const Candidates& list1, const Candidates& list2,
                                                      Candidate& base1, Candidate& base2) const
{
    if (list1.empty() || list2.empty())
        return false;
    const auto take = [&](std::pair<std::size_t, std::size_t> pair) {
        base1 = list1[pair.first];
        base2 = list2[pair.second];
        return true;
    };
    // With no faces to compare, the first line of each list is taken; the test for empty lists
    // above makes index 0 valid.
    if (_origin == KOVDrwRecognitionAgentAdapter::Interactive || !KOVChamferUsesFaces(_view))
        return take({0, 0});
    if (!_curve)
        return false;

    const KOVIDrawItem_var element = _curve;
    const auto has = [this](const Candidate& candidate, Kind kind) {
        return KOVHasFaceKind(_view, candidate.element, kind);
    };
    const auto hasOnly = [this](const Candidate& candidate, Kind kind) {
        return KOVHasOnlyFaceKind(_view, candidate.element, kind);
    };
    std::function<bool(std::size_t, std::size_t)> acceptable;
    // Only is needed here: a line that has a plane besides its cone goes to the next case. A
    // Cylinder only line with a Plane line fits, whichever list holds which, while two lines with
    // nothing but planes do not.
    if (KOVHasOnlyFaceKind(_view, element, Kind::Cone)) {
        acceptable = [&](std::size_t i, std::size_t j) {
            const Candidate& a = list1[i];
            const Candidate& b = list2[j];
            return (hasOnly(a, Kind::Cylinder) && has(b, Kind::Plane)) ||
                   (hasOnly(b, Kind::Cylinder) && has(a, Kind::Plane)) ||
                   (hasOnly(a, Kind::Cone) && has(b, Kind::Plane)) || (hasOnly(b, Kind::Cone) && has(a, Kind::Plane)) ||
                   (has(a, Kind::Cylinder) && has(b, Kind::Cylinder));
        };
    } else if (KOVHasFaceKind(_view, element, Kind::Plane)) {
        acceptable = [&](std::size_t i, std::size_t j) {
            return has(list1[i], Kind::Plane) && has(list2[j], Kind::Plane);
        };
    } else {
        return false;
    }
    const auto pair = KOVChooseChamferPair(list1.size(), list2.size(), acceptable);
    return pair && take(*pair);
}

bool KOVDrwChamferDimRecognitionAgent::SetRecognition(const Candidates& collinear, const Candidates& list1,
                                                      const Candidates& list2)
{
    Candidate base1;
    Candidate base2;
    // Nothing is stored before this test, so a left side that fails leaves no trace when Recognise
    // goes on to the right.
    if (!ChooseBasePair(list1, list2, base1, base2) || !base1.element || !base2.element)
        return false;

    _recognized = {base1.element, base2.element};
    _base1Path = KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>{_view, base1.element});
    _base2Path = KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>{_view, base2.element});

    _touchA = TouchingEnd(_element, base1.segment);
    _touchB = TouchingEnd(_element, base2.segment);
    _middle = KOVMidpoint(_touchA, _touchB);
    _firstTouch = _touchA;
    _secondTouch = _touchB;
    _base1Point = KOVMidpoint(base1.segment.start, base1.segment.end);
    _base2Point = KOVMidpoint(base2.segment.start, base2.segment.end);

    _pointer = PointerInView();
    // At equal distances A stays first, the same rule as in FollowPointer, which compares its next
    // position with the pointer stored here.
    if (_pointer.DistanceTo(_touchA) > _pointer.DistanceTo(_touchB))
        SwapBases();

    for (const Candidate& piece : collinear) {
        const double t = _element.tolerance;
        // Both ends have to lie between the touching points. With these at (0, 0) and (10, 10), a
        // piece from (8, 8) to (12, 12) runs past the bounding line and is left out.
        if (KOVIsInChamferBox(piece.segment.start, _touchA, _touchB, t) &&
            KOVIsInChamferBox(piece.segment.end, _touchA, _touchB, t))
            _recognized.push_back(piece.element);
    }
    return true;
}
