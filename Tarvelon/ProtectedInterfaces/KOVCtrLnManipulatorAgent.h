#pragma once

#include "drawing/DressUp.h"
#include "drawing/Handles.h"
#include "drawing/Views.h"

#include <span>

/// What a drag of one end of a center line or an axis line does, as values.
namespace KOVCtrLnDrag {

/// The change of a center line's extension for a drag by `length` along its branch (outwards when positive), the
/// pointer being at `reach` from the centre and the branch `base` long. Shortening never takes a branch of `bases`
/// below zero length, nor the end past the centre.
KOV_EXPORT double CenterLineChange(double reach, double length, double base, std::span<const double> bases);
/// How far an axis line's end moves for a step `step` of the pointer, which is at `pointer` once moved, along `way`
/// (outwards); shortening ends on `stop`, and lengthening back from beyond it waits until the pointer passes it.
KOV_EXPORT KOVMathVector2D AxisLineStep(KOVMathPoint2D end, KOVMathPoint2D pointer, KOVMathPoint2D stop,
                                        KOVMathVector2D step, KOVMathVector2D way, bool shortening);

} // namespace KOVCtrLnDrag

/// The handles on the ends of a center line or an axis line: dragging one lengthens or shortens the line's extensions,
/// at all its ends or, with Control, at that end alone, and does the same to the other such lines selected with it.
class KOV_EXPORT KOVCtrLnManipulatorAgent : public KOV2DManipulatorAgent
{
    KOV_CLASS(KOVCtrLnManipulatorAgent, KOV2DManipulatorAgent);

    explicit KOVCtrLnManipulatorAgent(KOVBaseUnknown* element);
    ~KOVCtrLnManipulatorAgent() override;

    // The translate drag's operations of the base stay as they are, beside these of the same names.
    using KOV2DManipulatorAgent::BeginManipulateModel;
    using KOV2DManipulatorAgent::EndManipulateModel;
    using KOV2DManipulatorAgent::ManipulateModel;
    using KOV2DManipulatorAgent::MoveManipulators;

    /// Writes the extension change of the last MoveManipulators into the line.
    virtual void ManipulateModel(int index, const KOVMathTransformation2D& step);
    virtual void BeginManipulateModel(int index, const KOVMathTransformation2D& step);
    virtual void EndManipulateModel(int index, const KOVMathTransformation2D& step);
    /// Moves the handles for a step of the handle at that position, and computes the extension change.
    virtual void MoveManipulators(int index, const KOVMathTransformation2D& step);

    virtual void CtrLineBeginManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    /// Records the drag as one undo entry.
    virtual void CtrLineEndManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void CtrLineManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void CtrLinePreactivate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void CtrLineEndPreactivate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void CtrLineActivate(KOVCommand* handle, KOVNotification* notification, void* data);

    /// Null is ignored.
    virtual void AddCtrLnManipulator(KOVCommand* handle);
    /// The handle stays in the list.
    virtual void RemoveCtrLnManipulator(KOVCommand* handle);
    const std::vector<KOVWeak<KOVManipulator>>& GetCtrLineManipulatorList() const { return _handles; }

    /// 1 while all the ends of a line move together, 0 while only the dragged one does.
    static int _GlobalMove;
    /// 1.0 while the drag lengthens, -1.0 while it shortens.
    static double _DirFactor;
    /// Of the circle about the pivot on which the dragged end turns, on the sheet.
    static double _OrgRadius;

private:
    virtual void InitializeMPoint(int index);
    void InitializeAxlStopPoint(int index);

    void MoveCenterLineHandles(int index, double length, double scale);
    void MoveAxisLineHandles(int index, KOVMathVector2D step, double scale);
    /// From 1; 1 for a handle that is not in the list.
    int PositionOf(const KOVCommand* handle) const;
    KOVManipulator* HandleAt(int position) const;
    /// The end number on which the handle at that position stands.
    int EndOf(int position) const;
    bool IsCenterLine() const;

    std::vector<KOVWeak<KOVManipulator>> _handles;
    double _change = 0;
    double _reach = 0;
    KOVMathPoint2D _stop;
    KOVMathPoint2D _start;
    KOVMathPoint2D _current;
    std::unique_ptr<KOVDrwCoordConverter> _converter;
};
