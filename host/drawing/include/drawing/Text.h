#pragma once

#include "drawing/Leader.h"
#include "drawing/TextProperties.h"
#include "drawing/Views.h"
#include "system/Notification.h"

KOV_HANDLE(KOVIDftAnnotationFactory);
KOV_HANDLE(KOVIDftArrow);
KOV_HANDLE(KOVIDftBalloon);
KOV_HANDLE(KOVIDftCoordDimension);
KOV_HANDLE(KOVIDftDatumFeature);
KOV_HANDLE(KOVIDftDatumTarget);
KOV_HANDLE(KOVIDftGDT);
KOV_HANDLE(KOVIDftRough);
KOV_HANDLE(KOVIDftRoughModel);
KOV_HANDLE(KOVIDftTextRangeEditor);
KOV_HANDLE(KOVIDftWelding);
KOV_HANDLE(KOVITawViewsOfComponent);
KOV_HANDLE(KOVIDftTable);
KOV_HANDLE(KOVIDrwAnnotationComponent);
KOV_HANDLE(KOVIDrwPrivateText);
KOV_HANDLE(KOVIDrwSubString);
KOV_HANDLE(KOVIDrwText);
KOV_HANDLE(KOVILurParm);
KOV_HANDLE(KOVIModelEvents);

/// A value that a text can show, and follow.
class KOVILurParm : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVILurParm);

    virtual KOVUnicodeString Show() const = 0;
};

/// The words of an annotation or of a table's cell; "\n" separates lines.
class KOVIDrwText : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwText);

    /// What the user reads and edits: a linked parameter stands in it as its value.
    virtual KOVUnicodeString GetString() const = 0;
    virtual void SetString(const KOVUnicodeString& text) = 0;

    /// The string as it is stored, with the place of a linked parameter marked. Writing it back restores the link.
    virtual KOVUnicodeString GetSavedString() const { return GetString(); }
    virtual void SetSavedString(const KOVUnicodeString& saved) { SetString(saved); }
};

struct KOVTextRange
{
    int first = 0;
    int last = 0;

    bool operator==(const KOVTextRange&) const = default;
};

/// Edits a text piece by piece, through its current range.
class KOVIDrwSubString : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwSubString);

    enum class Form
    {
        /// The first and the last character, from 1.
        Characters = 0,
        /// The boundaries between characters, from 0, as an editor has them.
        Positions = 1
    };

    /// The range is kept within the text. One of characters is widened so as not to cut a linked parameter's value.
    virtual void SetCurrentRange(KOVTextRange range, Form form) = 0;
    virtual KOVTextRange GetCurrentRange(Form form) const = 0;
    /// Leaves the range empty, after the new text. A parameter's value that the range cuts becomes plain text.
    virtual void ReplaceCurrentRange(const KOVUnicodeString& text) = 0;
    virtual void ResetCurrentRange() = 0;
};

class KOVIDrwPrivateText : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwPrivateText);

    /// Ends an edition: drops the empty lines that end the text.
    virtual void CleanUp() = 0;
};

/// An object that tells its editors of changes that others make.
class KOVIModelEvents : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIModelEvents);

    virtual KOVCallbackManager& GetCallbackManager() = 0;
};

/// What a text publishes through its KOVIModelEvents. Changes made through KOVIDrwSubString publish nothing.
class KOVDrwTextNotifUpdate : public KOVNotification
{
    KOV_HOST_CLASS(KOVDrwTextNotifUpdate, KOVNotification);

    enum class Origin
    {
        Other = 0,
        StringReplaced = 1,
        /// One character was put at the start of the current range.
        SymbolInserted = 2,
        RangeChanged = 3,
        PropertiesChanged = 4,
        LinkChanged = 100
    };

    explicit KOVDrwTextNotifUpdate(Origin origin) : _origin(origin) {}
    Origin GetNotifOrigin() const { return _origin; }

private:
    Origin _origin;
};

struct KOVDrwFrame
{
    KOVDrwFrameType kind = KOVDrwFrameType::None;
    /// Half its width, in millimetres of the sheet; for a fixed frame, the half width that it keeps for any text that
    /// fits in it.
    double size = 10;
};

class KOVIDrwAnnotationComponent : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwAnnotationComponent);

    /// Nothing for a text without a frame.
    virtual std::optional<KOVDrwFrame> GetFrame() const = 0;
};

/// A short text in a circle, which names the part that its leader points at. Its late type is "DftBalloon".
class KOVIDftBalloon : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftBalloon);

    /// Makes the parameter's value the whole text.
    virtual void LinkToParameter(const KOVILurParm_var& parameter) = 0;
    /// Empty once the value has been edited out of the text.
    virtual KOVILurParm_var GetLinkedParameter() const = 0;
};

/// A text that shows the coordinates of the end of its first leader. Its late type is "DftCoordDimension".
class KOVIDftCoordDimension : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftCoordDimension);

    virtual KOVMathPoint2D GetAnchor() const = 0;
    /// Whether it shows the three coordinates in the model instead of the two in the view.
    virtual bool Is3D() const = 0;
};

/// A framed label, such as "A", centred on its position, with one leader. Its late type is "DftDatumFeature".
class KOVIDftDatumFeature : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftDatumFeature);

    virtual KOVUnicodeString GetLabel() const = 0;
    virtual void SetLabel(const KOVUnicodeString& label) = 0;
};

/// The kinds of area in which a datum target touches the part.
enum class KOVDftContactArea : int
{
    LineOrPoint = 0,
    Circular = 1,
    Square = 2
};

/// A circle halved by a line, with the size of the contact area above and the target's name, such as "A1", below. Its
/// late type is "DftDatumTarget".
class KOVIDftDatumTarget : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftDatumTarget);

    virtual KOVUnicodeString GetUpperText() const = 0;
    virtual void SetUpperText(const KOVUnicodeString& text) = 0;
    virtual KOVUnicodeString GetLowerText() const = 0;
    virtual void SetLowerText(const KOVUnicodeString& text) = 0;
    /// The text that names the target: the lower one.
    virtual void SetText(const KOVUnicodeString& text) { SetLowerText(text); }
    virtual int GetContactAreaType() const = 0;
    /// Fails, changing nothing, for a type that it does not offer.
    virtual KOVResult SetContactAreaType(int type) = 0;
    /// In the order in which a panel shows them.
    virtual std::vector<int> GetContactAreaTypes() const = 0;
};

/// A geometric tolerance: a framed text with leaders. Its late type is "DftGDT".
class KOVIDftGDT : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftGDT);
};

/// A welding symbol: a text on a reference line, with leaders. Its late type is "DrwWelding".
class KOVIDftWelding : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftWelding);
};

/// The texts that a roughness symbol carries, by the place where it writes them.
enum class DftRoughnessText : int
{
    FirstRequirement = 1,
    SecondRequirement = 2,
    OtherRequirement = 3,
    ProductionMethod = 4,
    MachiningAllowance = 5,
    CutOff = 6,
    Max = 7,
    Min = 8
};

/// How one text of an annotation is rewritten: between BeginEdit and EndEdit, the whole is replaced, then pieces are
/// appended. A named symbol, such as "<LOWEROREQUAL>", is kept by its name and drawn as its character.
class KOVIDftTextRangeEditor : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftTextRangeEditor);

    virtual KOVResult BeginEdit() = 0;
    virtual KOVResult ReplaceAll(const KOVUnicodeString& text) = 0;
    /// Fails for a name that is not between angle brackets.
    virtual KOVResult AppendSymbol(const KOVUnicodeString& name) = 0;
    virtual KOVResult AppendText(const KOVUnicodeString& text) = 0;
    /// The annotation takes the new text here, as one change.
    virtual KOVResult EndEdit() = 0;
    /// With its named symbols by their names.
    virtual KOVUnicodeString GetText() const = 0;
};

/// A surface-roughness symbol: a tick whose texts stand round it, with the lay of the surface below. Its late type is
/// "DftRough".
class KOVIDftRough : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftRough);

    /// Each text is an object of its own, which offers KOVIDftTextRangeEditor. Fails for a range of no
    /// DftRoughnessText.
    virtual KOVResult GetTextRange(DftRoughnessText range, KOVBaseUnknown_var& text) = 0;
    /// The lay: 0 none, then "=", perpendicular, "X", "M", "C", "R" and "P" up to 7. Fails for any other.
    virtual KOVResult SetLayMode(int mode) = 0;
    virtual int GetLayMode() const = 0;
    /// A circle at the corner, for a requirement on every surface round the outline.
    virtual KOVResult SetAllAround(bool allAround) = 0;
    virtual bool GetAllAround() const = 0;
    /// The line above the long leg, which carries the requirements.
    virtual KOVResult SetSpecificationLine(bool line) = 0;
    virtual bool GetSpecificationLine() const = 0;
    /// Mirrors it under the surface.
    virtual KOVResult SetInvert(bool inverted) = 0;
    virtual bool GetInvert() const = 0;
};

/// The kind of a roughness symbol: 0 basic, 1 machining required, 2 machining prohibited, 3 of an older drawing's own.
class KOVIDftRoughModel : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftRoughModel);

    /// This host knows one representation of a kind, 0.
    virtual KOVResult GetType(int representation, int& type) const = 0;
    /// Fails for any other representation, or a type beyond 0 to 3.
    virtual KOVResult SetType(int representation, int type) = 0;
};

/// A face of a view. Plain texts and coordinate dimensions are made by its KOVIDrwAnnotationFactory.
class KOVIDftAnnotationFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftAnnotationFactory);

    /// With one leader, which ends at `anchor`. Empty when the view takes no annotation.
    virtual KOVIDftBalloon_var CreateBalloon(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                             const KOVUnicodeString& text) = 0;
    /// A header row above the cells, which come row after row. Empty without a column, when a row is incomplete, or in
    /// a locked view.
    virtual KOVIDftTable_var CreateTable(KOVMathPoint2D position, const std::vector<KOVUnicodeString>& header,
                                         const std::vector<KOVUnicodeString>& cells) = 0;
    /// With one leader, which ends at `anchor`, and an empty label. Empty when the view takes no annotation.
    virtual KOVIDftDatumFeature_var CreateDatumFeature(KOVMathPoint2D anchor, KOVMathPoint2D position) = 0;
    /// Likewise, with its text centred on `position`.
    virtual KOVIDftGDT_var CreateGDT(KOVMathPoint2D anchor, KOVMathPoint2D position, const KOVUnicodeString& text) = 0;
    virtual KOVIDftWelding_var CreateWelding(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                             const KOVUnicodeString& text) = 0;
    /// Basic, with empty texts, its tick's point at `position`. Empty when the view takes no annotation.
    virtual KOVIDftRough_var CreateRoughness(KOVMathPoint2D position) = 0;
    /// From `tail` to `head`, which stays on the element when one is given. Empty when the view takes no annotation,
    /// or when the two ends meet.
    virtual KOVIDftArrow_var CreateArrow(KOVMathPoint2D tail, KOVMathPoint2D head,
                                         const KOVBaseUnknown_var& element) = 0;
};

/// A face of the drawing.
class KOVITawViewsOfComponent : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVITawViewsOfComponent);

    /// Of every sheet, in order.
    virtual std::vector<KOVIView_var> GetViews() const = 0;
};

class KOVHuxBaseTextToolbox
{
public:
    /// "A" and the least number from 1 that no datum target of those views, other than `target`, has as its lower text.
    static KOVResult GetNextTextForDatumTarget(const KOVITawViewsOfComponent_var& views,
                                               const KOVIDftDatumTarget_var& target, KOVUnicodeString& text);
};
