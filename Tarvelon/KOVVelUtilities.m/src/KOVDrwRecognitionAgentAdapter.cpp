/*
 * Works out what lies under the pointer and keeps it in members for the feedback to draw.
 * DecodeNotification drops the previous result, stores the new indication and lets the base class
 * decode. PrecheckPath then runs the recognitions that the flags ask for, and most of them also
 * set _position, without which no feedback is drawn. The view is found first because the
 * dimensioned type and the edge collection read it. Recognition on generated elements may wait for
 * the pointer to rest, so it ends with its own OnModify.
 */
#include "KOVDrwRecognitionAgentAdapter.h"

#include "KOVPointerFeedback.h"
#include "drawing/Dimension.h"
#include "drawing/DressUp.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/Recognition.h"
#include "drawing/Sketch.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Environment.h"

namespace {

/// How long the pointer must rest on a generated element, in milliseconds.
constexpr int RestBeforeRecognition = 80;

// Read once during static initialisation, so setting the variable later in the session changes
// nothing. When it is set, each recognition runs at once.
const bool recognitionIsDeferred = !KOVGetEnv("DRW_RECOGNITION_NO_OPTIMIZATION");

// Several dimension types share one catalog key: DistanceMin and DistanceOffset both give
// "DimDistance". A type without a key gives null, which DimTypeRecognition turns into an empty
// text.
const char* KeyOfKind(KOVDrwDimType type)
{
    using enum KOVDrwDimType;
    switch (type) {
    case Distance:
    case DistanceOffset:
    case DistanceMin:
        return "DimDistance";
    case Length:
    case CurvilinearLength:
    case CircularLength:
        return "DimLength";
    case Angle:
        return "DimAngle";
    case RadiusCenter:
    case RadiusTangent:
    case RadiusCylinder:
    case RadiusEdge:
        return "DimRadius";
    case DiameterCenter:
    case DiameterTangent:
    case DiameterCylinder:
    case DiameterEdge:
        return "DimDiameter";
    case Chamfer:
        return "DimChamfer";
    case Fillet:
        return "DrwDimFillet";
    default:
        return nullptr;
    }
}

/// An axis line or a center line belongs to the product of the geometry that it marks.
KOVIProduct_var ProductOf(const KOVBaseUnknown_var& element)
{
    if (const KOVIDrawShape_var shape = element)
        return shape->GetProduct();
    if (const KOVHandle<KOVIDrwDressUpLine> line = element) {
        // The first marked element that is a draw shape decides, even if its product is null;
        // later ones are not tried.
        for (const KOVISpecObject_var& marked : line->GetAssociatedElements()) {
            if (const KOVIDrawShape_var shape = marked)
                return shape->GetProduct();
        }
    }
    return {};
}

KOVIHlrView_var HlrViewOf(const KOVIDrwResult_var& view)
{
    return view ? view->GetResult() : nullptr;
}

} // namespace

KOVDrwRecognitionAgentAdapter::KOVDrwRecognitionAgentAdapter(const KOVString& id, Flags flags, AgentBehavior behavior)
    : KOVPathElementAgent(id, nullptr, behavior | KOVFeedbackBehavior), _flags(flags), _origin(Interactive)
{}

KOVBaseUnknown_var KOVDrwRecognitionAgentAdapter::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    // A recognition still waiting belongs to the previous pointer position and would overwrite the
    // new result if it fired later.
    _deferredRecognition.Stop();
    _geomType.clear();
    _origin.clear();
    // Must be set before the base class decodes, because PrecheckPath and the recognitions read
    // it. Without a sender it is null, and PrecheckPath then clears the position.
    _indication = sender ? sender->SendObject<KOV2DIndication>(notification) : nullptr;

    const KOVBaseUnknown_var result = KOVPathElementAgent::DecodeNotification(sender, notification);
    OnModify();
    return result;
}

KOVPathElementAgent::Path KOVDrwRecognitionAgentAdapter::PrecheckPath(KOVPathElement* path)
{
    // The collecting methods only append, so without this reset the edges of the previous product
    // would stay in the lists.
    _product = nullptr;
    _edges.RemoveAll();
    _stabs.RemoveAll();
    _views.RemoveAll();
    _viewIndices.RemoveAll();
    if (!path || !_indication) {
        // With Reroute the feedback follows the pointer even where there is no path. The origin is
        // then Interactive rather than empty, since an empty origin makes the feedback blank when
        // the Origin flag is set.
        const bool followsPointer = _indication && HasAny(_flags, Flags::Reroute);
        SetPosition(followsPointer ? _indication.Get() : nullptr);
        _geomType.clear();
        _origin = followsPointer ? Interactive : "";
        return {};
    }

    // Comes before the recognitions because SetGeomTypeForQDim and RecogniseProduct use the
    // selected view.
    _selectedView = GetSelectionViewFromPath(path);
    if (HasAny(_flags, Flags::GeomType))
        RecogniseGeomType(*path);
    if (HasAny(_flags, Flags::DimensionedType))
        RecogniseDimensionedType(*path);
    if (HasAny(_flags, Flags::Origin)) {
        // One KOVIDrawItem anywhere in the path is enough for Generative. An interactive element
        // leaves the position alone here, so the origin by itself brings up no feedback for it.
        _origin = path->FindElement<KOVIDrawItem>() ? Generative : Interactive;
        if (_origin == Generative)
            SetPosition(_indication.Get());
    }
    RecogniseProduct(path->Leaf());
    if (HasAny(_flags, Flags::Background))
        BackgroundRecognition(path);
    if (HasAny(_flags, Flags::DimensionKind))
        DimTypeRecognition(path);
    if (HasAny(_flags, Flags::Background | Flags::DimensionKind))
        SetPosition(_indication.Get());
    return {};
}

void KOVDrwRecognitionAgentAdapter::OnListening(bool listening)
{
    KOVPathElementAgent::OnListening(listening);
    // The waiting callback holds a bare pointer to this agent and would call OnModify on an agent
    // that no longer listens.
    if (!listening)
        _deferredRecognition.Stop();
}

void KOVDrwRecognitionAgentAdapter::SetPosition(const KOV2DIndication* indication)
{
    _position = indication ? std::optional(indication->Get2DPoint()) : std::nullopt;
}

void KOVDrwRecognitionAgentAdapter::RecogniseGeomType(const KOVPathElement& path)
{
    // A point is looked for before a curve, so a path that holds both is named after the point.
    // With neither, type and position stay as they were.
    KOVBaseUnknown_var geometry = path.FindElement<PUXPoint2D>();
    if (!geometry)
        geometry = path.FindElement<PUXCurve2D>();
    if (!geometry)
        return;
    _geomType = KOVGeomTypeName(KOVAnn2DGeometry::Of(geometry));
    SetPosition(_indication.Get());
}

void KOVDrwRecognitionAgentAdapter::RecogniseDimensionedType(const KOVPathElement& path)
{
    const KOVIPrtPart_var part = path.FindElement<KOVIPrtPart>();
    // Element, product and indication are captured by value, because the recognition may run after
    // this method has returned and the path may be gone by then. The selected view is not
    // captured; it is read when the recognition runs.
    const auto recognise = [this, element = path.Leaf(), product = part ? part->GetProduct() : nullptr,
                            indication = _indication] { SetGeomTypeForQDim(element, product, indication.Get()); };

    if (recognitionIsDeferred && (path.Search<KOVIDrawItem>() || path.Search<KOVIBRepAccess>())) {
        // DecodeNotification has already called OnModify by the time this fires, so the callback
        // needs its own call to get the late result displayed.
        _deferredRecognition.Start(RestBeforeRecognition, [this, recognise] {
            recognise();
            OnModify();
        });
    } else {
        recognise();
    }
}

void KOVDrwRecognitionAgentAdapter::SetGeomTypeForQDim(const KOVBaseUnknown_var& element,
                                                       const KOVIProduct_var& product,
                                                       const KOV2DIndication* indication)
{
    if (!KOV_CHECK_HANDLE(element) || !KOV_CHECK_POINTER(indication))
        return;
    // The selection below is built from _position, so the position has to be set first. An Unknown
    // 2D type leaves _geomType unchanged.
    SetPosition(indication);
    const KOVAnn3D2DSelection selection(_selectedView, element, product, _position, KOVAnnInfo::Unspecified);
    if (selection.Compute2DType() != KOVAnn2DType::Unknown)
        _geomType = KOVGeomTypeName(selection.Get2DGeometry());
}

void KOVDrwRecognitionAgentAdapter::RecogniseProduct(const KOVBaseUnknown_var& element)
{
    _product = ProductOf(element);
    if (!_product)
        return;
    SetPosition(_indication.Get());
    if (_selectedView && HasAny(_flags, Flags::EdgesInView))
        CollectEdges(_selectedView);
    if (_selectedView && HasAny(_flags, Flags::EdgesInSheet))
        CollectEdgesInSheet();
}

// Appends the elements of _product in one view and answers how many were added, 0 if the view has
// no generated result. An approximate view fills _stabs, an exact one _edges.
int KOVDrwRecognitionAgentAdapter::CollectEdges(const KOVBaseUnknown_var& view)
{
    const KOVIHlrView_var generated = HlrViewOf(view);
    if (!generated)
        return 0;
    const auto appendAll = [](KOVListValKOVBaseUnknown_var& list, const auto& items) {
        for (const auto& item : items)
            list.Append(item);
        return static_cast<int>(items.size());
    };
    return generated->IsApproximate() ? appendAll(_stabs, generated->GetStabs(_product))
                                      : appendAll(_edges, generated->GetDrawItems(_product));
}

void KOVDrwRecognitionAgentAdapter::CollectEdgesInSheet()
{
    for (const KOVIView_var& view : _selectedView->GetSheet()->GetViews()) {
        _views.Append(view);
        // A view with fewer than two generated items adds no edges, yet it has already taken its
        // place in _views.
        if (const KOVIHlrView_var generated = HlrViewOf(view); generated && generated->GetItemCount() > 1) {
            // Adds one index for each element collected, counted from 1 because the view is
            // already appended. If the second view yields three elements, _viewIndices gains 2, 2,
            // 2.
            for (int added = CollectEdges(view); added > 0; --added)
                _viewIndices.Append(_views.Size());
        }
    }
}

KOVResult KOVDrwRecognitionAgentAdapter::DimTypeRecognition(KOVPathElement* path)
{
    if (!KOV_CHECK_POINTER(path))
        return E_UNEXPECTED;
    const KOVIDrwDimDimension_var dimension = path->Leaf();
    const char* key = dimension ? KeyOfKind(dimension->GetDimType()) : nullptr;
    _dimensionText = key ? KOVLabelIndent + KOVMsgCatalog::BuildMessage("KOVRerootDimCmd", key) : "";
    return S_OK;
}

// Joins both lists, exact edges first and then stabs, so that the caller need not know which kind
// of view they came from.
KOVListValKOVBaseUnknown_var KOVDrwRecognitionAgentAdapter::GetAllEdgesList() const
{
    KOVListValKOVBaseUnknown_var all = _edges;
    for (const KOVBaseUnknown_var& stab : _stabs)
        all.Append(stab);
    return all;
}

KOVUnicodeString KOVDrwRecognitionAgentAdapter::GetProductName() const
{
    const KOVINavigateObject_var listed = _product;
    // The first identifier serves as the name. Without a product, or with an empty list, the name
    // is empty and the feedback leaves out its label.
    const auto names = listed ? listed->GetIdentificators() : std::vector<KOVUnicodeString>();
    return names.empty() ? KOVUnicodeString() : names.front();
}

KOVIView_var KOVDrwRecognitionAgentAdapter::GetActiveView() const
{
    return KOVDftEditorToolbox::GetActiveWorkingView();
}
