#pragma once

#include "frame/Acquisition.h"
#include "frame/Engine.h"

/// The editor's sets of paths. All three are shown highlighted.
enum class KOVSOKind
{
    Prehighlighted = 1,
    Highlighted = 2,
    Current = 4
};

/// The interactive objects: what is shown above the drawing without being part of it, through its KOVI2DGeoVisu.
class KOVISO
{
public:
    explicit KOVISO(KOVViewer& viewer) : _viewer(viewer) {}

    /// Shows the object, or builds its representation anew when it is shown already.
    void AddElement(KOVBaseUnknown* object);
    void RemoveElement(const KOVBaseUnknown* object);
    bool IsMember(const KOVBaseUnknown* object) const { return object && _shown.contains(object->GetImpl()); }

private:
    struct Shown
    {
        KOVBaseUnknown_var object;
        KOVHandle<KOVRep> rep;
    };

    KOVViewer& _viewer;
    std::unordered_map<const KOVBaseUnknown*, Shown> _shown;
};

/// The palette: the agents whose options the user can reach, in order. It does not own them.
class KOVSDO
{
public:
    void AddElement(KOVDialogAgent* agent);
    void RemoveElement(const KOVDialogAgent* agent);
    std::vector<KOVDialogAgent*> GetElements() const;

private:
    std::vector<KOVWeak<KOVDialogAgent>> _agents;
};

/// What the editor's window dispatches once the commands have been ended for good.
KOV_HOST_NOTIFICATION(KOVEditorClosing, KOVNotification);

/// A window of the layout. The editor's own window shows the drawing through its viewer, and also publishes the events
/// that concern the whole editor; the others show documents of other kinds, whose content this host does not draw.
class KOVFrmWindow : public KOVCallbackManager
{
    KOV_HOST_CLASS(KOVFrmWindow, KOVCallbackManager);

    KOVFrmWindow();
    explicit KOVFrmWindow(KOVBaseUnknown_var document);

    /// Null for a window on another document.
    KOVViewer* GetViewer() const { return _viewer.Get(); }
    /// The document shown; empty for the editor's own window.
    const KOVBaseUnknown_var& GetDocument() const { return _document; }

private:
    KOVHandle<KOVViewer> _viewer;
    KOVBaseUnknown_var _document;
};

class KOVFrmLayout
{
public:
    /// Null while no editor is open.
    static KOVFrmLayout* GetCurrentLayout();

    KOVFrmWindow* GetCurrentWindow() { return &_window; }
    KOVCallbackManager* GetCallbackManager() { return &_window; }

    /// The editor's own window first, then the others in the order in which they were opened.
    std::vector<KOVFrmWindow*> GetWindows();
    int GetWindowCount() const { return 1 + static_cast<int>(_others.size()); }
    /// A new window on the document, which may be shown in others already.
    KOVFrmWindow& OpenWindow(KOVBaseUnknown_var document);

private:
    KOVFrmWindow _window;
    std::vector<KOVHandle<KOVFrmWindow>> _others;
};

/// Where a document is edited: its window, selection, history and commands. The newest editor is the current one.
class KOVFrmEditor : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVFrmEditor, KOVBaseUnknown);

    static KOVFrmEditor* GetCurrentEditor();

    /// Ends every command. Whoever opened the editor calls it before letting the editor go.
    virtual void Close();

    KOVFrmLayout& GetLayout() { return _layout; }
    KOVViewer& GetViewer() { return *_layout.GetCurrentWindow()->GetViewer(); }
    KOVPointer& GetPointer() { return _pointer; }
    KOVDiaNoEngine& GetEngine() { return _engine; }
    KOVUndoJournal& GetJournal() { return _journal; }

    KOVCSO* GetCSO() { return &_current; }
    KOVSO& GetSO(KOVSOKind kind);
    KOVISO* GetISO() { return &_interactive; }
    KOVSDO* GetSDO() { return &_palette; }

    /// Keeps the running command from being repeated.
    void UnsetRepeatedCommand();

    /// The active view; empty when there is none.
    virtual KOVHandle<KOVICoordinateSpace> GetActiveSpace() const { return {}; }

protected:
    KOVFrmEditor();
    ~KOVFrmEditor() override;

private:
    void UpdateHighlight(const KOVSOChanged& change);

    KOVFrmLayout _layout;
    KOVUndoJournal _journal;
    KOVSO _prehighlighted;
    KOVSO _highlighted;
    KOVSO _current;
    KOVISO _interactive{GetViewer()};
    KOVSDO _palette;
    KOVDiaNoEngine _engine{_journal};
    KOVPointer _pointer{*this};
};
