#pragma once

#include "drawing/Handles.h"
#include "drawing/Pictures.h"
#include "drawing/Views.h"

#include <array>
#include <memory>

/// The handles of a selected picture: one that covers it and moves it, four corner handles that scale it and four side
/// handles that stretch it. During a drag a dashed frame shows where the picture will go; the picture changes once, at
/// the end, in one undo entry. A double click on the picture opens its panel. It follows every change of the picture.
class KOVDrwPictureManipAgent : public KOV2DManipulatorAgent, public KOVIYimPictureModelListener
{
    KOV_CLASS(KOVDrwPictureManipAgent, KOV2DManipulatorAgent);

    explicit KOVDrwPictureManipAgent(KOVBaseUnknown* picture);
    ~KOVDrwPictureManipAgent() override;

    KOVResult OnPictureMoved() override;
    KOVResult OnImageChanged() override;

private:
    /// The frame being dragged, in sheet coordinates.
    struct Frame
    {
        KOVMathPoint2D origin;
        KOVMathVector2D width;
        KOVMathVector2D height;
    };

    void CreateHandles();
    void RemoveHandles();
    void Place(bool dragging);
    bool BeginDrag();
    /// The dragged handle's origin, or nothing when the sender is no handle of a 2D manipulator.
    std::optional<KOVMathPoint2D> HandleOrigin(KOVCommand* sender) const;
    /// How far the dragged handle has gone since the drag began, in view coordinates; nothing at the first event of a
    /// drag, which begins it.
    std::optional<KOVMathVector2D> Displacement(KOVCommand* sender);
    /// Corners in the sheet's coordinates; nothing without a picture.
    std::optional<std::array<KOVMathPoint2D, 4>> SheetCorners() const;

    void MoveDrag(KOVCommand* sender, KOVNotification* notification, void*);
    void CornerDrag(KOVCommand* sender, KOVNotification* notification, void*);
    void SideDrag(KOVCommand* sender, KOVNotification* notification, void*);
    void EndOfManipulation(KOVCommand* sender, KOVNotification* notification, void*);
    void Edit(KOVCommand* sender, KOVNotification* notification, void*);
    /// Turns the new frame, in view coordinates, into the drag's transformation and shows it.
    void ShowFrame(KOVMathPoint2D origin, KOVMathVector2D width, KOVMathVector2D height);
    bool WriteDrag();

    // Weak, as the agent may outlive its handles when the editor closes.
    std::array<KOVWeak<KOVDrwHandle>, 4> _cornerHandles;
    std::array<KOVWeak<KOVDrwHandle>, 4> _sideHandles;
    KOVWeak<KOVDrwHandle> _boxHandle;
    KOVWeak<KOVDrwHandleMultiSelect> _moveHandle;
    KOVMathPoint2D _dragStart;
    Frame _box;
    std::unique_ptr<KOVDrwCoordConverter> _converter;
    KOVMathTransformation2D _dragTransformation;
    bool _waiting = true;
};
