#pragma once

#include "drawing/Dittos.h"
#include "drawing/Handles.h"

#include <array>
#include <optional>
#include <vector>

class KOVViewer;

/// The handles of a selected ditto. In the translate-and-scale mode a small axis symbol at its origin and its own
/// drawing drag it, and four corner handles scale it about its origin; in the rotate mode the corners turn it about its
/// origin and the axis symbol only marks it. In both, each text of the ditto has a frame that a hover highlights and a
/// double click or the menu's "Edit" opens. Every drag goes through the ditto's KOVIEditMove2D.
class KOVDrwDittoManipulatorAgent : public KOV2DManipulatorAgent
{
    KOV_CLASS(KOVDrwDittoManipulatorAgent, KOV2DManipulatorAgent);

    enum Mode
    {
        TranslateAndScale = 1,
        Rotate = 2
    };

    KOVDrwDittoManipulatorAgent(KOVBaseUnknown* ditto, int mode);
    ~KOVDrwDittoManipulatorAgent() override;

    void TranslateBeginManipulate(KOVCommand* handle, KOVNotification* notification, void* data) override;
    void TranslateEndManipulate(KOVCommand* handle, KOVNotification* notification, void* data) override;
    void TranslateManipulate(KOVCommand* handle, KOVNotification* notification, void* data) override;

    /// Rebuilds every handle from the ditto's placement; the argument only decides whether the viewer draws.
    virtual KOVResult UpdateHandles(int redraw);

    /// Whether Shift was held at the last step of a translate drag: the ditto then keeps off the grid.
    bool GetSnapFlag() const { return _snapFlag; }

private:
    void CreateTranslateDittoHandle();
    KOVDrwHandle* CreateCornerHandle(int corner);
    KOVDrwHandle* CreateTextHandle(const KOVBaseUnknown_var& text);
    static bool IsDragAllowed();
    /// Whether the host's own translate drag serves, as the record being played back asks.
    static bool UsesHostTranslation();

    // Handle drawing.
    static KOVResult GetDittoTexts(const KOVBaseUnknown_var& ditto, std::vector<KOVBaseUnknown_var>& texts);
    static KOVSibDittoRep* GetDittoRep(const KOVBaseUnknown_var& element);
    static KOVResult GetDittoMatrix(const KOVBaseUnknown_var& element, KOVMathTransformation2D& matrix);
    static KOVResult GetViewToSheetMatrix(const KOVBaseUnknown_var& element, KOVMathTransformation2D& matrix);
    void BuildTranslateHandleRep(const KOVBaseUnknown_var& ditto, KOVDrwHandle* handle) const;
    void PlaceCornerHandles(const KOVBaseUnknown_var& ditto);
    KOVResult UpdateTextHandles(const KOVBaseUnknown_var& ditto) const;
    static void BuildTextHandleRep(const KOVBaseUnknown_var& ditto, const KOVBaseUnknown_var& text,
                                   KOVDrwHandle& handle, KOVColor colour);

    // Corner drags.
    void OnCornerBeginManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    void OnCornerManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    void OnCornerEndManipulate(KOVCommand* handle, KOVNotification* notification, void* data);
    /// The corner that a handle stands on, 1 to 4, from its name; 1 for another name.
    static int CornerOf(const KOVCommand& handle);

    // Text handles.
    void OnTextPreactivate(KOVCommand* handle, KOVNotification* notification, void* text);
    void OnTextEndPreactivate(KOVCommand* handle, KOVNotification* notification, void* text);
    void OnTextEdit(KOVCommand* handle, KOVNotification* notification, void* text);
    void OnTextContext(KOVCommand* handle, KOVNotification* notification, void* text);
    static void EditText(const KOVBaseUnknown_var& text);

    int _mode;
    /// On the sheet.
    KOVMathPoint2D _dragStart;
    KOVMathPoint2D _pointer;
    int _corner = 1;
    bool _firstMove = true;
    /// From the sheet to the ditto's view, the ditto's origin and the drag's start in that view, while a corner is
    /// dragged.
    std::optional<KOVMathTransformation2D> _sheetToView;
    KOVMathPoint2D _pivot;
    KOVMathPoint2D _startInView;
    std::vector<KOVBaseUnknown_var> _texts;
    std::vector<KOVWeak<KOVDrwHandle>> _textHandles;
    std::array<KOVWeak<KOVDrwHandle>, 4> _cornerHandles;
    /// Held only while the handles are rebuilt for a hover.
    KOVBaseUnknown_var _textUnderCursor;
    KOVWeak<KOVViewer> _viewer;
    KOVWeak<KOVDrwHandle> _translateHandle;
    /// The total of a translate drag, or the last scaling or rotation of a corner drag.
    KOVMathTransformation2D _current;
    bool _snapFlag = false;
};
