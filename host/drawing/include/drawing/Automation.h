#pragma once

#include "geometry/Math.h"
#include "visualisation/PathElement.h"

KOV_HANDLE(KOVI2DDetail);
KOV_HANDLE(KOVIDftDocumentServices);
KOV_HANDLE(KOVRAApplication);
KOV_HANDLE(KOVRADrawingDocument);
KOV_HANDLE(KOVRADrawingSheet);
KOV_HANDLE(KOVRADrawingSheets);
KOV_HANDLE(KOVRADrawingView);
KOV_HANDLE(KOVRADrawingViewDefinition);
KOV_HANDLE(KOVRADrawingViews);

// The drawing as a macro sees it. These are faces of the application frame, the drawing, its sheets and its views.

/// A name that KOVSibNamingToolbox is to replace.
inline constexpr const char* KOVAutomaticName = "AutomaticNaming";

class KOVRAApplication : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRAApplication);

    virtual KOVBaseUnknown_var GetActiveDocument() const = 0;
};

class KOVRADrawingDocument : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingDocument);

    virtual KOVRADrawingSheets_var GetSheets() const = 0;
};

/// Leads from any document that holds a drawing to that drawing.
class KOVIDftDocumentServices : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftDocumentServices);

    virtual KOVBaseUnknown_var GetDrawing() const = 0;
};

class KOVRADrawingSheets : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingSheets);

    virtual KOVRADrawingSheet_var GetActiveSheet() const = 0;
    virtual KOVRADrawingSheet_var Add(const KOVUnicodeString& name) = 0;
    virtual KOVRADrawingSheet_var AddDetail(const KOVUnicodeString& name) = 0;
};

class KOVRADrawingSheet : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingSheet);

    virtual KOVRADrawingViews_var GetViews() const = 0;
    virtual double GetScale() const = 0;
};

class KOVRADrawingViews : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingViews);

    virtual KOVRADrawingView_var GetActiveView() const = 0;
    /// At the origin, and at the scale of the drawing's default for a "View" in a "Sheet", or else 1.
    virtual KOVRADrawingView_var Add(const KOVUnicodeString& name) = 0;
};

class KOVRADrawingView : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingView);

    virtual KOVRADrawingViewDefinition_var GetDefinition() const = 0;
    virtual KOVResult SetPosition(KOVMathPoint2D position) = 0;
    /// Each moves the view along one axis of the sheet. Both fail, changing nothing, for what is not finite.
    virtual KOVResult SetX(double x) = 0;
    virtual KOVResult SetY(double y) = 0;
    virtual KOVResult SetScale(double scale) = 0;
    virtual void Activate() = 0;
    /// Has the viewer show the view as it stands, as a macro asks after a series of changes; it changes nothing.
    virtual void Update() = 0;
    virtual void SetReferenceView(const KOVRADrawingView_var& reference) = 0;
    /// Brings a side view to the height of its reference view, and a top or bottom view in line with it.
    virtual void AlignWithReferenceView() = 0;
};

/// Which side of its reference view a projection shows.
enum class KOVProjectionDirection
{
    Right = 0,
    Left = 1,
    Top = 2,
    Bottom = 3
};

/// Gives a view its type and its plane. Directions that span no plane are refused.
class KOVRADrawingViewDefinition : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVRADrawingViewDefinition);

    virtual KOVResult DefineFrontView(KOVMathVector first, KOVMathVector second) = 0;
    /// The isometric view that stands diagonally off the others.
    virtual KOVResult DefineCornerView(KOVMathVector first, KOVMathVector second) = 0;
    virtual KOVResult DefineProjectionView(const KOVRADrawingViewDefinition_var& reference,
                                           KOVProjectionDirection direction) = 0;
};

/// A view of a detail sheet.
class KOVI2DDetail : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DDetail);
};

class KOVSibNamingToolbox
{
public:
    /// For the sheet or view at the end of the path: a name of its own in place of the automatic one ("Sheet.2",
    /// "Right view"). Nothing when the name given needs no correction.
    static std::optional<KOVUnicodeString> RetrieveCorrectedName(const KOVPathElement& path,
                                                                 const KOVUnicodeString& name);
    static void CorrectViewName(const KOVPathElement& path);
};
