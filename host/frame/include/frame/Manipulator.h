#pragma once

#include "frame/Pointer.h"

KOV_HOST_NOTIFICATION(KOVPreactivate, KOVPointerNotification);
KOV_HOST_NOTIFICATION(KOVEndPreactivate, KOVPointerNotification);
KOV_HOST_NOTIFICATION(KOVBeginManipulate, KOVPointerNotification);
KOV_HOST_NOTIFICATION(KOVEndManipulate, KOVPointerNotification);
KOV_HOST_NOTIFICATION(KOVEndActivate, KOVPointerNotification);

/// One step of a drag.
class KOVManipulate : public KOVPointerNotification
{
    KOV_HOST_CLASS(KOVManipulate, KOVPointerNotification);

    KOVManipulate(KOVPointerState pointer, const KOVMathTransformation2D& step)
        : KOVPointerNotification(std::move(pointer)), _step(step)
    {}

    /// What this step adds to the earlier ones, on the sheet.
    const KOVMathTransformation2D& GetTransformation() const { return _step; }

private:
    KOVMathTransformation2D _step;
};
using KOVTransformation2DNotification = KOVManipulate;

/// Makes the representations whose manipulator it is (KOVRep::SetManipulator) into a handle. It sends, in this order:
/// KOVPreactivate, KOVActivate, for a drag KOVBeginManipulate and KOVManipulate steps, then KOVEndManipulate,
/// KOVEndActivate and KOVEndPreactivate.
class KOVManipulator : public KOVCommand
{
    KOV_HOST_CLASS(KOVManipulator, KOVCommand);

    enum class ManipulationStyle
    {
        Fixed = 0,
        DirectionTranslation = 1,
        FreeTranslation = 2,
        Rotation = 3
    };

    KOVManipulator(KOVCommand* father, const KOVString& name,
                   ManipulationStyle style = ManipulationStyle::FreeTranslation);

    static const char* GetKOVActivate() { return KOVActivate::ClassName(); }
    static const char* GetKOVBeginManipulate() { return KOVBeginManipulate::ClassName(); }
    static const char* GetKOVEndManipulate() { return KOVEndManipulate::ClassName(); }

    /// The origin of its position axis, on the sheet. Each step of a drag moves it before that step is sent.
    KOVMathPoint2D GetPosition() const { return _position; }
    void SetPosition(KOVMathPoint2D position) { _position = position; }
    void SetTranslationDirection(KOVMathDirection2D direction) { _direction = direction; }
    void SetRotationPoint(KOVMathPoint2D centre) { _centre = centre; }

    /// Follows a move of the pointer as far as the style allows, and answers that displacement.
    KOVMathTransformation2D Follow(KOVMathPoint2D from, KOVMathPoint2D to);

private:
    ManipulationStyle _style;
    KOVMathPoint2D _position;
    KOVMathDirection2D _direction;
    KOVMathPoint2D _centre;
};
using KOV2DManipulator = KOVManipulator;
