#pragma once

#include "frame/Handle.h"

#include <array>

enum class KOVDrwHandleType
{
    Invisible = -1,
    Square = 0,
    Diamond = 2,
    Triangle = 3,
    /// Tells that something has snapped into place.
    SnapMark = 4,
    /// Points both ways along its direction.
    Slider = 7,
    /// A rectangle, of a width along its direction and a height across it.
    Frame = 9,
    Disc = 10
};

/// The place on a handle's mark that stands at the handle's position.
enum class KOVDrwHandleAnchor
{
    MiddleLeft = 2,
    BottomLeft = 3,
    Center = 5,
    BottomCenter = 6
};

/// The mark of a drafting handle, in sheet coordinates. Children may be added to it.
class KOVDrwHandleRep : public KOV2DBagRep
{
    KOV_HOST_CLASS(KOVDrwHandleRep, KOV2DBagRep);

    static constexpr double DefaultSize = 2;

    /// `right` and `up` say what the anchor's words mean; the width and height are those of a Frame, whose anchor is
    /// a place of the rectangle.
    explicit KOVDrwHandleRep(KOVDrwHandleType type = KOVDrwHandleType::Invisible, double size = DefaultSize,
                             KOVMathPoint2D position = {}, KOVMathVector2D right = {1, 0},
                             KOVDrwHandleAnchor anchor = KOVDrwHandleAnchor::Center, KOVMathVector2D up = {0, 1},
                             double width = 0, double height = 0);

    KOVDrwHandleType GetType() const { return _type; }
    KOVMathPoint2D GetCenter() const { return _centre; }
    /// Includes the whole of its mark.
    KOVMathBox2D GetBoundingElement() const override;

private:
    KOVDrwHandleType _type;
    double _size;
    KOVMathPoint2D _centre;
};

/// The handle of drafting elements.
class KOVDrwHandle : public KOVVisuHandle
{
    KOV_HOST_CLASS(KOVDrwHandle, KOVVisuHandle);

    /// With an element, the handle covers it.
    KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVBaseUnknown* element = nullptr);
    /// A handle with a mark of its own at `position`, redrawn from its axis by UpdateMark. A drag of it begins with a
    /// step of zero length at the press point.
    KOVDrwHandle(KOVCommand* father, const KOVString& name, ManipulationStyle style, KOVDrwHandleType type,
                 KOVDrwHandleAnchor anchor, KOVMathPoint2D position = {}, KOVBaseUnknown* element = nullptr);

    /// Shows its mark anew at its position, its axis telling the anchor's right and up; nothing for a handle without
    /// a mark of its own.
    void UpdateMark();

    /// The way to the plane that it moves in, for a viewer that shows several; empty for the sheet.
    const KOVHandle<KOVPathElement>& GetPlanePath() const { return _planePath; }
    void SetPlanePath(KOVHandle<KOVPathElement> path) { _planePath = std::move(path); }

private:
    KOVHandle<KOVPathElement> _planePath;
    std::optional<std::pair<KOVDrwHandleType, KOVDrwHandleAnchor>> _mark;
};
/// No handle that covers an element keeps the user from selecting others.
using KOVDrwHandleMultiSelect = KOVDrwHandle;

/// Sent through the callbacks on a manipulator agent when a drag of its handles, which wrote into the model as it
/// went, has ended: while no command runs, what the drag changed becomes one undo entry.
KOV_HOST_NOTIFICATION(KOVEndDirectManipulation, KOVNotification);

/// Owns the handles of one element. Each shows, and can be grabbed, as soon as it has something to show.
class KOVManipulatorAgent : public KOVCommand
{
    KOV_HOST_CLASS(KOVManipulatorAgent, KOVCommand);

    using AgentList = std::vector<KOVWeak<KOVManipulatorAgent>>;

    explicit KOVManipulatorAgent(KOVBaseUnknown* element);

    KOVBaseUnknown* GetElement() const { return _element.Get(); }

    /// Takes over a new handle; null is ignored. With the flag 0, UpdateManipulators leaves its mark alone.
    void AddManipulator(KOVVisuHandle* handle, int flag = 1);
    /// The same; a drag of this handle runs the translate operations below, which move, through KOVIEditMove2D, the
    /// element of each listed agent that has such a handle, and is one undo entry.
    void AddTranslationHandle(KOVVisuHandle* handle);
    /// Whether it has a handle of AddTranslationHandle.
    bool HasTranslationManipulators() const { return _translates; }

    /// The axes of its element's frame on the sheet, along which scale handles scale.
    void Set2DAxis(const KOVManipulatorAxis& axis);
    /// Two opposite corners of its element's frame on the sheet, on whose four corners the scale handles stand.
    void Set2DBounds(KOVMathPoint2D first, KOVMathPoint2D opposite);
    /// Whether a panel may turn the element while it is dragged.
    void SetRotationWithPanelAvailability(bool available) { _rotationWithPanel = available; }
    bool GetRotationWithPanelAvailability() const { return _rotationWithPanel; }
    /// Takes over four handles, put on the corners of the bounds in their order from the first, along the first
    /// direction, then the second. A drag of one scales the element about the opposite corner, along each direction
    /// apart, through KOVIEditMove2D with the total transformation, and is one undo entry. Null entries are skipped.
    void Add2DScaleHandle(const std::array<KOVDrwHandle*, 4>& handles);
    /// Redraws the mark of each of its handles from its position.
    void UpdateManipulators();

    /// The translate drag, in the order in which a drag calls them. The dragged handle's agent keeps the total and
    /// hands it to each listed agent that translates.
    virtual void TranslateActivate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void TranslateBeginManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void TranslateManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    virtual void TranslateEndManipulate(KOVCommand* handle, KOVNotification* notification, void* data);

    /// The total of the drag so far, on the sheet.
    void SetCurrentMove(const KOVMathTransformation2D& total) { _currentMove = total; }
    const KOVMathTransformation2D& GetCurrentMove() const { return _currentMove; }
    /// What the handles do along a translate drag: those that cover their element do nothing, and the scale handles
    /// follow the current move.
    virtual void BeginMoveManipulators() {}
    virtual void MoveManipulators();
    virtual void EndMoveManipulators();
    /// Give the element's KOVIEditMove2D the current move. The part is 0 for the whole element.
    virtual void BeginManipulateModel(int part);
    virtual void ManipulateModel(int part);
    virtual void EndManipulateModel(int part);
    /// The handle goes at once, with the callbacks on it.
    void DeleteManipulator(KOVVisuHandle* handle);
    void DeleteAllManipulators();
    /// In the order in which they were added.
    std::vector<KOVVisuHandle*> GetManipulatorList() const;

    /// Tells the agent of those whose elements are selected with its own.
    void SetAgentList(std::shared_ptr<const AgentList> agents) { _agents = std::move(agents); }
    /// Those that are still alive; it always includes this one.
    std::vector<KOVManipulatorAgent*> GetAgentList();
    /// Whether that list holds any other.
    bool IsInGroup() const;

    /// A callback that keeps a gesture on a handle from meaning anything else.
    void DoNothingCB(KOVCommand*, KOVNotification*, void*) {}

    void RequestDelayedDestruction() override;

private:
    struct Registered
    {
        KOVOwned<KOVVisuHandle> handle;
        int flag;
    };

    /// The listed agents that translate.
    std::vector<KOVManipulatorAgent*> Translating();
    /// The four corners of the bounds, moved by a transformation.
    std::array<KOVMathPoint2D, 4> BoundCorners(const KOVMathTransformation2D& move = {}) const;
    void PlaceScaleHandles(const KOVMathTransformation2D& move = {});
    void ScaleBegin(std::size_t corner);
    void ScaleStep(std::size_t corner);
    void ScaleEnd();

    KOVBaseUnknown_var _element;
    std::vector<Registered> _handles;
    std::shared_ptr<const AgentList> _agents;
    bool _translates = false;
    /// Set while a translation handle of this agent is dragged.
    std::optional<KOVMathTransformation2D> _total;
    KOVMathTransformation2D _currentMove;
    KOVManipulatorAxis _axis;
    KOVMathPoint2D _boundsFirst;
    KOVMathPoint2D _boundsOpposite;
    std::array<KOVWeak<KOVDrwHandle>, 4> _scaleHandles;
    /// Where the dragged scale handle stood when its drag began.
    std::optional<KOVMathPoint2D> _scaleStart;
    bool _rotationWithPanel = true;
};
using KOV2DManipulatorAgent = KOVManipulatorAgent;
