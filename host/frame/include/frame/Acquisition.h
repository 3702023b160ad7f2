#pragma once

#include "frame/Agent.h"
#include "frame/Pointer.h"
#include "frame/Selection.h"
#include "system/List.h"

class KOVAcquisitionAgent;

/// Whether an agent may take its candidate, which it shows as its value meanwhile. The agent that it is given to owns
/// it; a filter without state of its own is a function (KOVAcquisitionAgent::SetFilter).
class KOVAcquisitionFilter
{
public:
    KOVAcquisitionFilter() = default;
    KOVAcquisitionFilter(const KOVAcquisitionFilter&) = delete;
    KOVAcquisitionFilter& operator=(const KOVAcquisitionFilter&) = delete;
    virtual ~KOVAcquisitionFilter() = default;

    virtual bool CheckCandidate() = 0;
    /// The agent that owns it; null before it is given to one.
    KOVAcquisitionAgent* GetCommand() const { return _agent; }

private:
    friend class KOVAcquisitionAgent;
    KOVAcquisitionAgent* _agent = nullptr;
};

/// Something with coordinates of its own on the sheet: a view.
class KOVICoordinateSpace : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVICoordinateSpace);
    virtual KOVMathTransformation2D GetViewToSheetMatrix() const = 0;
};

/// An agent that the pointer values.
class KOVAcquisitionAgent : public KOVDialogAgent
{
    KOV_HOST_CLASS(KOVAcquisitionAgent, KOVDialogAgent);

    using KOVDialogAgent::KOVDialogAgent;

    void SetFilter(std::function<bool(KOVDialogAgent* agent)> filter);
    /// The agent owns the filter from then on; null removes the one that it has.
    void SetFilter(std::unique_ptr<KOVAcquisitionFilter> filter);
    KOVAcquisitionFilter* GetFilter() const { return _filter.get(); }

    /// Answers the candidate that a click, or a move if the agent hovers, brings; an empty handle for none. The agent
    /// is valued when there is one and the filter passes it.
    virtual KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) = 0;
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;
    void Accept(KOVCommand* from = nullptr, KOVNotification* notification = nullptr) override;
    void InitializeAcquisition() override;
    /// Whether a move over a candidate, with AcceptOnHover, has made it the last modified agent; it then holds that
    /// candidate as its value, though its output is not set.
    bool HoldsHover() const { return _hovered; }

protected:
    enum class Reaction
    {
        None,
        /// Decodes and filters, but is not valued.
        Look,
        /// Keeps the candidate and counts as the last modified agent, without setting the output.
        Mark,
        Take
    };

    virtual Reaction ReactionTo(const KOVPointerNotification& notification) const;
    /// Called after each look, with whether a click would have been taken.
    virtual void OnLook(bool /*wouldTake*/) {}
    bool PassesFilter() { return !_filter || _filter->CheckCandidate(); }

private:
    void MarkModified();

    std::unique_ptr<KOVAcquisitionFilter> _filter;
    int _valuations = 0;
    bool _hovered = false;
};

/// Picks elements. Of all that lies under the pointer its candidate is the best that is of one of its types, and its
/// path ends at the object of that type.
class KOVPathElementAgent : public KOVAcquisitionAgent
{
    KOV_HOST_CLASS(KOVPathElementAgent, KOVAcquisitionAgent);

    using Path = KOVHandle<KOVPathElement>;

    /// A type is the ClassName() of an interface or class; with none, any element will do. One that takes any
    /// element, with no type or KOVBaseUnknown, takes a placed instance rather than what it shows.
    explicit KOVPathElementAgent(const KOVString& id, const char* elementType = nullptr,
                                 AgentBehavior behavior = AgentBehavior::None);

    void SetElementType(const KOVString& type);
    void AddElementType(const KOVString& type);
    void SetOrderedTypeList(const KOVListValKOVString& types) { _types = types; }

    /// The path picked, or the first of several; null when there is none.
    KOVPathElement* GetValue() const { return _values.empty() ? nullptr : _values.front().Get(); }
    /// That path's leaf.
    KOVBaseUnknown* GetElementValue() const;
    /// Null unless the agent takes a list and has one.
    KOVSO* GetListOfValues() const;
    /// One path or several, whatever the behaviour.
    const std::vector<Path>& GetValues() const { return _values; }
    /// Changes what it holds without valuing it.
    void SetValues(std::vector<Path> paths);

    /// Values the agent with those of the paths that it would take if they were clicked; answers whether there were
    /// any.
    bool AcceptPaths(const std::vector<Path>& paths);

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;
    /// Admits, replaces or refuses (with an empty handle) a path of one of the agent's types.
    virtual Path PrecheckPath(KOVPathElement* path);
    void InitializeAcquisition() override;
    void Accept(KOVCommand* from = nullptr, KOVNotification* notification = nullptr) override;

protected:
    /// Called in place of PrecheckPath when nothing of the agent's types is under the pointer.
    virtual void OnNothingToPrecheck() {}
    /// Where the pointer was, on the sheet, in the notification decoded last.
    KOVMathPoint2D GetMousePoint() const { return _mousePoint; }

    void OnListening(bool listening) override;
    void OnLook(bool wouldTake) override;
    std::function<void()> SaveValuation() override;

private:
    Path MatchType(const Path& path) const;
    void ClearPrehighlight();
    void ClearHighlight();

    KOVListValKOVString _types;
    std::vector<Path> _values;
    mutable KOVHandle<KOVSO> _list;
    Path _prehighlighted;
    KOVMathPoint2D _mousePoint;
    std::vector<Path> _highlighted;
};

/// Picks an element for a command that puts something else on it, and tells the user at once when the element under
/// the pointer won't do.
class KOVIndicatePathElement : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOVIndicatePathElement, KOVPathElementAgent);

    enum class Mode
    {
        /// The pointer shows nothing special.
        Select = 1,
        /// Until the pointer moves again, it shows that the candidate is refused.
        Refused = 2
    };

    using KOVPathElementAgent::KOVPathElementAgent;

    void SetMode(Mode mode);
    Mode GetMode() const { return _mode; }

    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;

private:
    Mode _mode = Mode::Select;
};

/// Takes a place on the sheet, whatever lies there. Its point and modifier outlast InitializeAcquisition.
class KOVPointAgent : public KOVAcquisitionAgent
{
    KOV_HOST_CLASS(KOVPointAgent, KOVAcquisitionAgent);

    using KOVAcquisitionAgent::KOVAcquisitionAgent;

    KOVModifiers GetModifier() const { return _modifiers; }
    KOVMathPoint2D GetPointInSheet() const { return _inSheet; }
    /// Whether an element of the drawing lay under the pointer, so that another agent may have picked it.
    bool IsOnElement() const { return _onElement; }

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;

protected:
    KOVMathPoint2D GetPointInActiveView() const { return _inActiveView; }

private:
    KOVMathPoint2D _inSheet;
    KOVMathPoint2D _inActiveView;
    KOVModifiers _modifiers = KOVModifiers::None;
    bool _onElement = false;
};

/// Takes a click, in the active view's coordinates. With Hover, its filter follows every move.
class KOVIndicationAgent : public KOVPointAgent
{
    KOV_HOST_CLASS(KOVIndicationAgent, KOVPointAgent);

    using KOVPointAgent::KOVPointAgent;

    KOVMathPoint2D GetValue() const { return GetPointInActiveView(); }
};

/// Takes clicks (unless told otherwise), moves or both, in the sheet's coordinates or in those of the view given.
class KOV2DPointIndication : public KOVPointAgent
{
    KOV_HOST_CLASS(KOV2DPointIndication, KOVPointAgent);

    enum class Mode
    {
        Clicks,
        Moves,
        ClicksAndMoves = 15
    };

    explicit KOV2DPointIndication(KOVHandle<KOVICoordinateSpace> view = {});

    void SetMode(Mode mode) { _mode = mode; }
    void SetActivateMode() { SetMode(Mode::Clicks); }
    void SetMoveMode() { SetMode(Mode::Moves); }

    KOVMathPoint2D GetPoint() const;
    double GetX() const { return GetPoint().x; }
    double GetY() const { return GetPoint().y; }
    /// Whether a click valued it, not a move.
    bool Activate() const { return WasValuedBy(KOVActivate::ClassName()); }
    using KOVPointAgent::Activate;

protected:
    Reaction ReactionTo(const KOVPointerNotification& notification) const override;

private:
    KOVHandle<KOVICoordinateSpace> _view;
    Mode _mode = Mode::Clicks;
};

/// Waits for what one panel sends, such as its OK: it is valued by the notifications of the classes given to
/// AcceptOnEvent, from that panel alone.
class KOVPanelAcquisition : public KOVDialogAgent
{
    KOV_HOST_CLASS(KOVPanelAcquisition, KOVDialogAgent);

    KOVPanelAcquisition(const KOVString& id, KOVCommand* panel) : KOVDialogAgent(id), _panel(panel) {}

    /// Notifications of that class that the panel sends value the agent; nothing once the panel has gone.
    void AcceptOnEvent(const KOVString& className)
    {
        if (_panel)
            AcceptOnNotify(_panel.Get(), className);
    }

private:
    KOVWeak<KOVCommand> _panel;
};
