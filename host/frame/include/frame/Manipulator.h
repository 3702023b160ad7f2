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

/// Where a manipulator stands, on the sheet: its origin, and two directions, its front and its left.
struct KOVManipulatorAxis
{
    KOVMathPoint2D origin;
    KOVMathVector2D firstDirection{1, 0};
    KOVMathVector2D secondDirection{0, 1};
};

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

    /// The origin of its axis. Each step of a drag moves it before that step is sent.
    KOVMathPoint2D GetPosition() const { return _axis.origin; }
    void SetPosition(KOVMathPoint2D position) { _axis.origin = position; }
    const KOVManipulatorAxis& GetAxis() const { return _axis; }
    void SetAxis(const KOVManipulatorAxis& axis) { _axis = axis; }
    KOVMathDirection2D GetTranslationDirection() const { return _direction; }
    void SetTranslationDirection(KOVMathDirection2D direction) { _direction = direction; }
    void SetRotationPoint(KOVMathPoint2D centre) { _centre = centre; }
    ManipulationStyle GetManipulationStyle() const { return _style; }

    /// Follows a move of the pointer as far as the style allows, and answers that displacement, made by
    /// KOVMathTransformation2D::Translation or Rotation.
    KOVMathTransformation2D Follow(KOVMathPoint2D from, KOVMathPoint2D to);
    /// Whether a drag of it begins with a step of zero length at the press point, after KOVBeginManipulate.
    bool BeginsWithZeroStep() const { return _zeroStepFirst; }

    /// Of a notification that it sent: "KOVMouseEvent" gives a KOVMouseEvent* with the pointer's keys, valid until the
    /// next query; "KOVTransformation2DNotification" the KOVManipulate* itself.
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;

protected:
    void SetBeginsWithZeroStep(bool zeroStepFirst) { _zeroStepFirst = zeroStepFirst; }

private:
    ManipulationStyle _style;
    KOVManipulatorAxis _axis;
    KOVMathDirection2D _direction;
    KOVMathPoint2D _centre;
    bool _zeroStepFirst = false;
    KOVHandle<KOVNotification> _mouseEvent;
};
using KOV2DManipulator = KOVManipulator;
