#pragma once

#include "frame/Command.h"
#include "geometry/Math.h"
#include "system/Flags.h"
#include "visualisation/PathElement.h"
#include "visualisation/Viewer.h"

class KOVFrmEditor;
class KOVManipulator;

enum class KOVModifiers
{
    None = 0,
    Shift = 0x1,
    Control = 0x4
};
KOV_FLAGS(KOVModifiers);

/// Where the pointer is, and what lies under it.
struct KOVPointerState
{
    KOVMathPoint2D inSheet;
    KOVMathPoint2D inActiveView;
    KOVModifiers modifiers = KOVModifiers::None;
    KOVHandle<KOVViewer> viewer;
    /// All that is within reach, best first.
    std::vector<KOVPickPath> picks;
    /// The paths of the picks that are elements of the drawing.
    std::vector<KOVHandle<KOVPathElement>> paths;
    /// Whether there is such an element, not counting filled areas.
    bool onElement = false;
    KOVWeak<KOVManipulator> manipulator;
};

/// Something that the user did with the pointer.
class KOVPointerNotification : public KOVNotification
{
    KOV_HOST_CLASS(KOVPointerNotification, KOVNotification);

    explicit KOVPointerNotification(KOVPointerState pointer) : pointer(std::move(pointer)) {}

    const KOVPointerState pointer;
};

/// To the command: the pointer has moved.
KOV_HOST_NOTIFICATION(KOVMouseEvent, KOVPointerNotification);
/// To the command: a click. To a handle: a press.
KOV_HOST_NOTIFICATION(KOVActivate, KOVPointerNotification);
/// To the command: the second click of a double click.
KOV_HOST_NOTIFICATION(KOVEdit, KOVPointerNotification);
/// To the command: a drag begins off any handle. If it puts one under the pointer, that handle is dragged.
KOV_HOST_NOTIFICATION(KOVGrab, KOVPointerNotification);

/// To the command: a drag that no handle took. The pointer is as it was at the start.
class KOVDrag : public KOVPointerNotification
{
    KOV_HOST_CLASS(KOVDrag, KOVPointerNotification);

    KOVDrag(KOVPointerState start, KOVMathPoint2D end) : KOVPointerNotification(std::move(start)), end(end) {}

    /// The elements that touch the dragged rectangle.
    std::vector<KOVHandle<KOVPathElement>> Trap() const;

    const KOVMathPoint2D end;
};

/// Dispatched by the viewer when the pointer rests on something, for whoever has a tooltip to show.
class KOVRepShortHelp : public KOVPointerNotification
{
    KOV_HOST_CLASS(KOVRepShortHelp, KOVPointerNotification);

    using KOVPointerNotification::KOVPointerNotification;

    static const char* SHORTHELP_PREACTIVATED() { return ClassName(); }

    void ShowShortHelp(KOVUnicodeString text) { _text = std::move(text); }
    const KOVUnicodeString& GetText() const { return _text; }

private:
    KOVUnicodeString _text;
};

/// The place of the pointer, in the active view's coordinates.
class KOV2DIndication : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOV2DIndication, KOVBaseUnknown);

    explicit KOV2DIndication(KOVMathPoint2D point) : _point(point) {}
    KOVMathPoint2D Get2DPoint() const { return _point; }

private:
    KOVMathPoint2D _point;
};

/// Both answer S_OK while the key is held, and S_FALSE otherwise or without a notification.
class KOVHuxModifierToolbox
{
public:
    static KOVResult ControlPressed(KOVCommand* sender, KOVNotification* notification);
    static KOVResult ShiftPressed(KOVCommand* sender, KOVNotification* notification);
};

/// The user's mouse, and the sender of its notifications. Points are on the sheet; each gesture is one transaction.
/// Moves and clicks over a handle reach both the handle and the command.
class KOVPointer : public KOVCommand
{
    KOV_HOST_CLASS(KOVPointer, KOVCommand);

    explicit KOVPointer(KOVFrmEditor& editor);

    void Move(KOVMathPoint2D to, KOVModifiers modifiers = KOVModifiers::None);
    void Click(KOVMathPoint2D at, KOVModifiers modifiers = KOVModifiers::None);
    void DoubleClick(KOVMathPoint2D at, KOVModifiers modifiers = KOVModifiers::None);
    void Drag(KOVMathPoint2D from, KOVMathPoint2D to, KOVModifiers modifiers = KOVModifiers::None);
    /// One drag, which passes through each of the points and ends on the last.
    void DragThrough(KOVMathPoint2D from, const std::vector<KOVMathPoint2D>& way,
                     KOVModifiers modifiers = KOVModifiers::None);

    KOVMathPoint2D GetPosition() const { return _position; }
    KOVModifiers GetModifiers() const { return _modifiers; }
    /// The tooltip of the place where it last came to rest; empty when there is none.
    const KOVUnicodeString& GetShortHelp() const { return _shortHelp; }
    /// Picks anew at the pointer's position.
    KOVPointerState Probe() const;
    /// Inside a transaction: sends to the running or the default command, and settles what follows.
    void SendToCommand(const KOVHandle<KOVNotification>& notification);

private:
    void MoveTo(KOVMathPoint2D position, KOVModifiers modifiers);
    void Press();
    void Preactivate(const KOVPointerState& state);
    void DragHandle(const KOVPointerState& start, const std::vector<KOVMathPoint2D>& way);
    void ReleaseHandle(KOVPointerState state, const KOVWeak<KOVManipulator>& handle);

    KOVFrmEditor& _editor;
    KOVMathPoint2D _position;
    KOVModifiers _modifiers = KOVModifiers::None;
    KOVWeak<KOVManipulator> _preactivated;
    KOVUnicodeString _shortHelp;
};
