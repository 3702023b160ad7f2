#pragma once

#include "drawing/AnnSelection.h"
#include "frame/Acquisition.h"
#include "system/Clock.h"

KOV_HANDLE(KOVISpecObject);

/// What a recognition agent finds out about the element under the pointer, and shows beside it.
enum class KOVRecognitionFlags : std::uint32_t
{
    None = 0,
    GeomType = 0x2,
    /// The type as which the element would be dimensioned.
    DimensionedType = 0x4,
    Origin = 0x8,
    ProductName = 0x10,
    EdgesInView = 0x20,
    EdgesInSheet = 0x40,
    /// The preview takes the position as a place on the sheet, except for the re-routing counters.
    NoViewMatrix = 0x80,
    Background = 0x100,
    DimensionKind = 0x200,
    /// Shows the re-routing counters, also over empty space.
    Reroute = 0x400
};
KOV_FLAGS(KOVRecognitionFlags);

/// Tells the user what lies under the pointer. It is never valued. A generated element, which is costly to classify,
/// gets its dimensioned type only once the pointer has rested on it.
class KOV_EXPORT KOVDrwRecognitionAgentAdapter : public KOVPathElementAgent
{
public:
    using Flags = KOVRecognitionFlags;

    static constexpr const char* Generative = "Generative";
    static constexpr const char* Interactive = "Interactive";

    enum class Background
    {
        None = 0,
        In2D = 1,
        In3D = 2
    };

    /// What the re-routing preview shows: which parent is being asked for, of how many.
    struct RerouteData
    {
        /// The count that stands for "one or two".
        static constexpr int OneOrTwo = 4;

        int step = 0;
        int count = 0;
    };

    KOVDrwRecognitionAgentAdapter(const KOVString& id, Flags flags, AgentBehavior behavior);

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;
    /// Recognises the path, and refuses it.
    Path PrecheckPath(KOVPathElement* path) override;

    virtual KOVResult BackgroundRecognition(KOVPathElement* path) = 0;
    virtual KOVIView_var GetSelectionViewFromPath(KOVPathElement* path) = 0;
    /// What the owning product shows, in exact views and in approximate ones.
    virtual KOVListValKOVBaseUnknown_var GetEdgeList() const { return _edges; }
    virtual KOVListValKOVBaseUnknown_var GetHRVStabList() const { return _stabs; }
    virtual KOVListValKOVBaseUnknown_var GetAllEdgesList() const;
    virtual KOVIView_var GetSelectedView() const { return _selectedView; }
    virtual KOVList<KOVISpecObject_var> GetListOfViews() const { return _views; }
    /// With EdgesInSheet: for each edge or stab, in the order found, the position of its view in the list of views.
    virtual KOVRawCollint GetViewIndiceList() const { return _viewIndices; }

    void SetRerouteData(int step, int count) { _reroute = {step, count}; }
    void SetGeomTypeForQDim(const KOVBaseUnknown_var& element, const KOVIProduct_var& product,
                            const KOV2DIndication* indication);

    Flags GetAgentSyle() const { return _flags; }
    /// Empty, "Point2D", "Line2D", "Circle2D", "ArcCircle2D", "Ellipse2D", "ArcEllipse2D" or "Curve2D".
    KOVString GetGeomType() const { return _geomType; }
    /// Empty, "Generative" or "Interactive".
    KOVString GetGeomOrigin() const { return _origin; }
    /// Where the pointer was when something was recognised, in the active view.
    std::optional<KOVMathPoint2D> GetPosition() const { return _position; }
    KOVIProduct_var GetProduct() const { return _product; }
    KOVUnicodeString GetProductName() const;
    KOVIView_var GetActiveView() const;
    Background GetBackground() const { return _background; }
    const KOVUnicodeString& GetDimensionText() const { return _dimensionText; }
    RerouteData GetRerouteData() const { return _reroute; }

protected:
    void OnNothingToPrecheck() override { PrecheckPath(nullptr); }
    void OnListening(bool listening) override;

    Background _background = Background::None;

private:
    void SetPosition(const KOV2DIndication* indication);
    void RecogniseGeomType(const KOVPathElement& path);
    void RecogniseDimensionedType(const KOVPathElement& path);
    void RecogniseProduct(const KOVBaseUnknown_var& element);
    /// Answers how many it has added.
    int CollectEdges(const KOVBaseUnknown_var& view);
    void CollectEdgesInSheet();
    KOVResult DimTypeRecognition(KOVPathElement* path);

    Flags _flags;
    KOVHandle<KOV2DIndication> _indication;
    std::optional<KOVMathPoint2D> _position;
    KOVString _geomType;
    KOVString _origin;
    KOVUnicodeString _dimensionText;
    KOVIProduct_var _product;
    KOVIView_var _selectedView;
    KOVListValKOVBaseUnknown_var _edges;
    KOVListValKOVBaseUnknown_var _stabs;
    KOVList<KOVISpecObject_var> _views;
    KOVRawCollint _viewIndices;
    RerouteData _reroute;
    KOVTimer _deferredRecognition;
};
