#pragma once

#include "KOVChamferRecognition.h"
#include "drawing/Generated.h"
#include "frame/Acquisition.h"

KOV_HANDLE(PUXCurve2D);

/// Looks, around the line that the chamfer command's element agent would take, for the two lines that bound a
/// chamfer: lines that meet its two ends and turn to the same side, with fitting faces on generated geometry. It is
/// never valued; its preview shows what it found, and the command takes the two lines when the line is clicked.
class KOVDrwChamferDimRecognitionAgent : public KOVPathElementAgent
{
    KOV_CLASS(KOVDrwChamferDimRecognitionAgent, KOVPathElementAgent);

    explicit KOVDrwChamferDimRecognitionAgent(const KOVString& name);
    ~KOVDrwChamferDimRecognitionAgent() override;

    /// Empties the recognition when no path was checked since the last notification.
    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    /// Recognises the chamfer around the path's line, and refuses the path.
    Path PrecheckPath(KOVPathElement* path) override;

    /// The two bounding lines, then the pieces of the chamfer line between them.
    virtual void GetRecognizedElements(std::vector<KOVBaseUnknown_var>& elements) const;
    virtual KOVIView_var GetRecognitionView() const { return _view; }

    /// Null when none. The first is the bounding line nearer to the pointer.
    KOVPathElement* GetBaseElement1Path() const { return _base1Path.Get(); }
    KOVPathElement* GetBaseElement2Path() const { return _base2Path.Get(); }
    /// The middles of the bounding lines, in the view.
    KOVMathPoint2D GetBaseElement1Point() const { return _base1Point; }
    KOVMathPoint2D GetBaseElement2Point() const { return _base2Point; }
    /// Where the bounding lines touch the chamfer line, the nearer to the pointer first, and their middle.
    KOVMathPoint2D GetFirstTouchingPoint() const { return _firstTouch; }
    KOVMathPoint2D GetSecondTouchingPoint() const { return _secondTouch; }
    KOVMathPoint2D GetMiddle() const { return _middle; }

protected:
    void OnNothingToPrecheck() override;

private:
    /// A line that may bound the chamfer, with its shape.
    struct Candidate
    {
        KOVBaseUnknown_var element;
        KOVMathSegment2D segment;
    };
    using Candidates = std::vector<Candidate>;

    void Forget();
    /// The pointer as the command last saw it, in the recognition view.
    KOVMathPoint2D PointerInView() const;
    void FollowPointer();
    void Recognise(KOVPathElement* path, const PUXCurve2D_var& curve);
    bool CollectCandidates(const KOVPathElement& path, Candidates& candidates);
    /// The generated lines of the view, which the index can't search along a whole line.
    const Candidates& GeneratedLines();
    bool ChooseBasePair(const Candidates& list1, const Candidates& list2, Candidate& base1, Candidate& base2) const;
    bool SetRecognition(const Candidates& collinear, const Candidates& list1, const Candidates& list2);
    void SwapBases();

    std::vector<KOVBaseUnknown_var> _recognized;
    Candidates _generatedLines;
    KOVMathPoint2D _touchA;
    KOVMathPoint2D _touchB;
    KOVMathPoint2D _pointer;
    KOVMathPoint2D _middle;
    KOVMathPoint2D _firstTouch;
    KOVMathPoint2D _secondTouch;
    KOVMathPoint2D _base1Point;
    KOVMathPoint2D _base2Point;
    KOVChamferElementLine _element;
    KOVString _origin;
    KOVIView_var _view;
    PUXCurve2D_var _curve;
    KOVHandle<KOVPathElement> _base1Path;
    KOVHandle<KOVPathElement> _base2Path;
    bool _pathChecked = false;
};
