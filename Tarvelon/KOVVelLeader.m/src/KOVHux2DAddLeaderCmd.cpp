/*
 * Adds leaders to a drawing annotation through a dialog of picks and clicks. A first pick, or the
 * constructor, settles the annotation in _reference; Action_CreateLeader then makes the leader and
 * keeps it in _createdLeader. Each later pick or free click ends in SelOrAddLoop, which attaches
 * that leader if an element was picked, updates the annotation and readies both agents for the
 * next input. The leader must therefore exist before the loop runs. Anchor and symbol come from a
 * given leader when there is one, and otherwise from the annotation's type, its defaults, its own
 * leaders or the current style.
 */
#include "KOVHux2DAddLeaderCmd.h"

#include "drawing/Defaults.h"
#include "drawing/Dittos.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Sketch.h"
#include "drawing/Table.h"
#include "drawing/Text.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

struct AnnotationKind
{
    std::string_view type;
    int anchor = KOVLeaderAnchor::Automatic;
    const char* styleFamily = nullptr;
};

// Looked up by exact type name, so related types can differ: DrwBalloon anchors radially while
// DftBalloon is automatic. DrwDetail names no style family and so never takes a symbol from a
// style.
constexpr AnnotationKind Kinds[] = {
    {"DrwDetail", KOVLeaderAnchor::Left},
    {"DrwText", KOVLeaderAnchor::Automatic, "Text"},
    {"DrwTable", KOVLeaderAnchor::Automatic, "Table"},
    {"DrwWelding", KOVLeaderAnchor::Automatic, "WeldingSymbol"},
    {"DrwBalloon", KOVLeaderAnchor::Radial, "Balloon"},
    {"DftBalloon", KOVLeaderAnchor::Automatic, "Balloon"},
    {"DrwDatumFeature", KOVLeaderAnchor::Radial, "DatumFeature"},
    {"DftDatumFeature", KOVLeaderAnchor::Automatic, "DatumFeature"},
    {"DrwDatumTarget", KOVLeaderAnchor::Radial, "DatumTarget"},
    {"DftDatumTarget", KOVLeaderAnchor::Automatic, "DatumTarget"},
    {"DrwGDT", KOVLeaderAnchor::Right, "Tolerance"},
    {"DftGDT", KOVLeaderAnchor::Right, "Tolerance"},
    {"DrwRough", KOVLeaderAnchor::Automatic, "RoughnessSymbol"},
    {"DftRough", KOVLeaderAnchor::Automatic, "RoughnessSymbol"},
};

AnnotationKind KindOf(std::string_view type)
{
    for (const AnnotationKind& kind : Kinds) {
        if (kind.type == type)
            return kind;
    }
    // An unlisted type gets the defaults of AnnotationKind: an automatic anchor and no style
    // family.
    return {};
}

template <class... Interfaces>
bool IsAnyOf(const KOVBaseUnknown_var& object)
{
    return (KOVQuery<Interfaces>(object.Get()) || ...);
}

// Balloons, coordinate dimensions, datum features and datum targets are ruled out by interface,
// roughness symbols by type name, since the text interface alone does not tell them from plain
// text.
bool IsPlainText(const KOVBaseUnknown_var& annotation)
{
    return IsAnyOf<KOVIDrwText>(annotation) && !annotation->Implements("DrwRough") &&
           !IsAnyOf<KOVIDftBalloon, KOVIDftCoordDimension, KOVIDftDatumFeature, KOVIDftDatumTarget>(annotation);
}

// Datum features are exempt even when they answer to the text interface. The setting is read only
// for the kinds concerned, and the restriction holds only when it is 1.
bool KeepsToAttachmentPoints(const KOVBaseUnknown_var& annotation)
{
    const bool concerned = (IsAnyOf<KOVIDrwText>(annotation) && !IsAnyOf<KOVIDftDatumFeature>(annotation)) ||
                           IsAnyOf<KOVIDftDatumTarget, KOVIDftTable>(annotation);
    return concerned && KOVReadSetting(KOVDraftingOptions, "DrwTextOnAttachmentPtsOnly", 1) == 1;
}

KOVIView_var ViewOf(const KOVIDrwEltInView_var& element)
{
    return element ? element->GetView() : nullptr;
}

} // namespace

KOVHux2DAddLeaderCmd::KOVHux2DAddLeaderCmd(const KOVString& name, KOVCommandMode mode)
    : KOVHuxAddLeaderCmd(name, nullptr, mode)
{}

KOVHux2DAddLeaderCmd::KOVHux2DAddLeaderCmd(const KOVString& name, KOVPathElement* path, KOVBaseUnknown* element,
                                           KOVIDrwLeader* leader, int anchorIndex, KOVCommandMode mode)
    : KOVHuxAddLeaderCmd(name, path, mode)
{
    _anchorIndex = anchorIndex;
    // If either is null, both _reference and _givenLeader stay unset, so a later Cancel leaves the
    // selection as it is.
    if (!KOV_CHECK_POINTER(element) || !KOV_CHECK_POINTER(leader)) {
        RequestDelayedDestruction();
        return;
    }
    _reference = element->GetImpl();
    _givenLeader = leader;
}

KOVStatusChangeRC KOVHux2DAddLeaderCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    // Only an annotation that was picked or given: the filter also holds one that the pointer merely passed over.
    if (_reference && (_givenLeader || _referenceFactoryPath)) {
        // Emptied first, so that the annotation ends up as the only selected object.
        KOVSktEditorToolbox::EmptySO();
        KOVSktEditorToolbox::PutElemInSO(_reference);
    }
    return KOVHuxAddLeaderCmd::Cancel(from, notification);
}

KOVHandle<KOVHuxLeaderSnapPreview> KOVHux2DAddLeaderCmd::CreateLeaderSnapPreview(KOVPathElement* path)
{
    return KOVMake<KOVDrwLeaderSnapPreview>(path);
}

bool KOVHux2DAddLeaderCmd::Filter_RefElem(KOVDialogAgent*, void*)
{
    // Cleared before any test, so a refused element does not leave the previous annotation behind.
    // Coordinate dimensions and arrows are refused.
    _reference = nullptr;
    if (!KOV_CHECK_POINTER(_referenceAgent))
        return false;
    const KOVBaseUnknown_var picked = _referenceAgent->GetElementValue();
    if (!KOV_CHECK_POINTER(picked) || IsAnyOf<KOVIDftCoordDimension, KOVIDftArrow>(picked))
        return false;
    _reference = picked;
    return true;
}

bool KOVHux2DAddLeaderCmd::Action_ValuateRefElem(void*)
{
    if (!KOV_CHECK_POINTER(_referenceAgent))
        return false;
    // Taken before the agent is set up for a new acquisition. Once set, the path also tells Cancel
    // that the annotation was really picked, and gives GetIndicationPoint its view.
    _referenceFactoryPath = _referenceAgent->GetAssociatedFactoryPath(0);
    _referenceAgent->InitializeAcquisition();

    if (!KOV_CHECK_POINTER(_associationAgent))
        return false;
    if (KeepsToAttachmentPoints(_reference)) {
        // Added to the behaviour already set, so the agent's other flags are kept.
        _associationAgent->SetHuxEngBehavior(_associationAgent->GetHuxEngBehavior() |
                                             KOVHuxEngBehavior::AttachmentPointsOnly);
        _associationAgent->SetAssocRefType(KOVAssocRefType::LeaderEnd);
    }
    return true;
}

bool KOVHux2DAddLeaderCmd::Filter_RefAutoAssocElem(KOVDialogAgent*, void*)
{
    return KOV_FAIL_CHECK("");
}

bool KOVHux2DAddLeaderCmd::Action_AutoAddAssoc(void*)
{
    return KOV_FAIL_CHECK("");
}

bool KOVHux2DAddLeaderCmd::EnterState_AssocElemSel(void*)
{
    if (!KOV_CHECK_POINTER(_indicationAgent))
        return false;
    _indicationAgent->SetIndicationAgentStyle(KOVHuxIndicationAgent::Style::ClicksAndMoves);
    return true;
}

bool KOVHux2DAddLeaderCmd::Action_CreateLeader(void*)
{
    KOVSktEditorToolbox::RemoveElemFromSO(_reference, KOVSOKind::Highlighted);

    // With a given leader the new one is added to that leader, not to the annotation. The feature
    // that is updated further down is then the given leader as well.
    const KOVBaseUnknown_var trunk = _givenLeader ? KOVBaseUnknown_var(_givenLeader) : _reference;
    const KOVISpecObject_var feature = trunk;
    const KOVIDftElementWithLeader_var element = trunk;
    if (!KOV_CHECK_POINTER(trunk) || !KOV_CHECK_HANDLE(feature) || !KOV_CHECK_POINTER(element))
        return false;

    const KOVUnicodeString type = GetObjectType();
    // A given leader passes on its own symbol and uses the anchor index from the constructor; the
    // type only matters without one. A DrwGDT annotation, for instance, is anchored at the right.
    const int anchor = _givenLeader ? _anchorIndex : GetAnchorPointValue(type);
    const KOVDrwSymbolType symbol = _givenLeader ? _givenLeader->GetSymbolType() : GetSymbolType(type);
    const KOVIDftLeader_var leader = element->AddLeader(anchor, element->GetAnchorPosition(anchor), symbol);
    if (!KOV_CHECK_POINTER(leader))
        return false;
    // Kept for SelOrAddLoop, which refuses to go on without it.
    _createdLeader = leader;

    // A ditto's leader gets the toolbar's properties instead of an update of the feature. The
    // result of SetTBProp is not looked at, so a missing toolbar does not undo the leader.
    if (IsAnyOf<KOVI2DDitto>(trunk))
        SetTBProp(leader);
    else
        feature->Update();
    KOVDftVisPropertiesToolbox::SetPickMode(_reference, true);
    return true;
}

int KOVHux2DAddLeaderCmd::GetAnchorPointValue(const KOVUnicodeString& type)
{
    return KindOf(type).anchor;
}

// The first source that has an answer wins: the default feature for the type, then the
// annotation's last leader, then the current style. Unspecified is left when none of them has a
// symbol.
KOVDrwSymbolType KOVHux2DAddLeaderCmd::GetSymbolType(const KOVUnicodeString& type) const
{
    if (const std::optional<KOVDrwSymbolType> symbol = GetDefaultFeatureLeaderSymbol(type))
        return *symbol;
    // Leaders count from 1, so the number of leaders is also the index of the last one.
    if (const KOVIDrwEltWithLeader_var own = _reference; own && own->GetNbLeader() > 0)
        return own->GetLeader(own->GetNbLeader())->GetSymbolType();
    return GetCurrentStyleLeaderSymbol(type).value_or(KOVDrwSymbolType::Unspecified);
}

// Goes from the annotation to its container, on to the default container, and from there to the
// first leader of the type's default feature. A link that is missing anywhere gives no symbol, and
// GetSymbolType moves on to its next source.
std::optional<KOVDrwSymbolType> KOVHux2DAddLeaderCmd::GetDefaultFeatureLeaderSymbol(const KOVUnicodeString& type) const
{
    const KOVISpecObject_var feature = _reference;
    const KOVIDrwAccessContainer_var container = feature ? feature->GetContainer() : nullptr;
    const KOVIDrwDefaultContainer_var defaults = container ? container->GetDefaultContainer() : nullptr;
    const KOVIDrwEltWithLeader_var pattern = defaults ? defaults->GetDefaultFeature(type) : nullptr;
    const KOVIDrwLeader_var leader = pattern ? pattern->GetLeader(1) : nullptr;
    return leader ? std::optional(leader->GetSymbolType()) : std::nullopt;
}

// Gives nothing for a type without a style family, for a missing style or parameter, or for a name
// that the standard's enumeration does not turn into a symbol.
std::optional<KOVDrwSymbolType> KOVHux2DAddLeaderCmd::GetCurrentStyleLeaderSymbol(const KOVUnicodeString& type)
{
    const char* family = KindOf(type).styleFamily;
    const KOVIDftStyle_var style = family ? KOVDrwAnnotationServices::GetCurrentStyle(family) : nullptr;
    const std::optional<KOVUnicodeString> name = style ? style->GetParameter("Leader.Symbol") : std::nullopt;
    return name ? GetSymbolTypeFromStandardEnum(*name) : std::nullopt;
}

bool KOVHux2DAddLeaderCmd::Filter_AssocElem(KOVDialogAgent*, void*)
{
    if (!KOV_CHECK_POINTER(_associationAgent && _reference))
        return false;
    const KOVPathElement* path = _associationAgent->GetPathElementFromIndex(0);
    if (!KOV_CHECK_POINTER(path))
        return false;
    if (_associationPath && *_associationPath == *path)
        return true;
    // Both are dropped before the tests below, so a refused pick cannot leave an older candidate
    // standing.
    _associationPath = nullptr;
    _candidate = nullptr;

    const KOVIView_var pickView = _associationAgent->GetViewFeatureSelection(0);
    const KOVIView_var ownView = ViewOf(_reference);
    // An element can be associated only from the annotation's own view; a pick in another view is
    // refused.
    if (!KOV_CHECK_POINTER(pickView) || !KOV_CHECK_HANDLE(ownView) || pickView != ownView)
        return false;

    const KOVBaseUnknown_var candidate = _associationAgent->GetSelectedFeature(0);
    // Refuses the annotation itself and anything it is already linked with.
    if (!KOV_CHECK_POINTER(candidate) || candidate == _reference || IsLinkedWithAssocElt(_reference, candidate))
        return false;
    _candidate = candidate;
    return true;
}

// Writes to the point only on success. A missing agent is E_UNEXPECTED, while a pick without an
// indication is E_FAIL.
KOVResult KOVHux2DAddLeaderCmd::GetSelectionPoint(KOVMathPoint2D& point)
{
    if (!KOV_CHECK_POINTER(_associationAgent))
        return E_UNEXPECTED;
    const std::optional<KOVMathPoint2D> picked = _associationAgent->GetIndicationInViewOfFeature(0);
    if (!picked)
        return E_FAIL;
    point = *picked;
    return S_OK;
}

KOVResult KOVHux2DAddLeaderCmd::GetIndicationPoint(KOVMathPoint2D& point)
{
    if (!KOV_CHECK_POINTER(_indicationAgent))
        return E_UNEXPECTED;
    // With a given leader nothing was picked, so there is no factory path.
    const KOVIView_var view =
        _referenceFactoryPath ? _referenceFactoryPath->FindElement<KOVIView>() : ViewOf(_reference);
    const KOVDrwCoordConverter active(KOVDftEditorToolbox::GetActiveWorkingView());
    // The click is in the coordinates of the active view, which need not be the annotation's. It
    // goes through the sheet's coordinates, which both views share, and from there into the
    // annotation's view.
    point = KOVDrwCoordConverter(view).SheetToView(active.ViewToSheet(_indicationAgent->GetValue()));
    return S_OK;
}

bool KOVHux2DAddLeaderCmd::Action_AddAssoc(void*)
{
    return SelOrAddLoop();
}

bool KOVHux2DAddLeaderCmd::Action_AddNoAssoc(void*)
{
    // Clearing the candidate does not by itself prevent an attachment: SelOrAddLoop asks the agent
    // for the element and does not read _candidate.
    _candidate = nullptr;
    return SelOrAddLoop();
}

bool KOVHux2DAddLeaderCmd::SelOrAddLoop()
{
    if (!KOV_CHECK_POINTER(_associationAgent && _indicationAgent))
        return true;
    if (!KOV_CHECK_POINTER(_reference))
        return false;

    // Hovering counts as well as a completed pick. With neither, the element is empty and the
    // leader is finished without being attached.
    const KOVBaseUnknown_var element = _associationAgent->IsOutputSet() || _associationAgent->HoldsHover()
                                           ? _associationAgent->GetSelectedFeature(0)
                                           : nullptr;
    if (element) {
        _associatedElements.Append(element);
        _projectingMode = _associationAgent->GetProjectModFromSel(0);
    }
    const KOVIDrwLeader_var leader = _createdLeader;
    if (!KOV_CHECK_HANDLE(leader))
        return false;
    if (element)
        Attach(*leader, element);

    FinishPositionAnnotationWithLeader();
    // Must follow Attach, which still reads the hot point of the current pick from the association
    // agent.
    _associationAgent->InitializeAcquisition();
    _indicationAgent->InitializeAcquisition();

    const KOVISpecObject_var feature = _reference;
    if (!KOV_CHECK_HANDLE(feature))
        return false;
    feature->Update();
    return true;
}

// Places the end of the leader first and attaches it afterwards. Without a hot point the end stays
// where it is and the symbol is not changed.
void KOVHux2DAddLeaderCmd::Attach(KOVIDrwLeader& leader, const KOVBaseUnknown_var& element)
{
    if (const KOVHandle<KOVHuxAssocInfosHotPoint> hotPoint = _associationAgent->GetAssociativityInfos(0)) {
        leader.SetEndPoint(hotPoint->GetHotPointInFactoryView());
        // Plain text that points at a datum target gets the target joint symbol, whatever
        // GetSymbolType had chosen.
        if (IsAnyOf<KOVIDftDatumTarget>(element) && IsPlainText(_reference))
            leader.SetSymbolType(KOVDrwSymbolType::TargetJoint);
    }
    // A datum feature is attached on every pass, in Nearest mode. Other annotations are attached
    // only while the leader has no element, so an existing attachment is not replaced.
    if (IsAnyOf<KOVIDftDatumFeature>(_reference))
        leader.AttachTo(element, KOVAssProjectingMode::Nearest);
    else if (!leader.GetAttachedElement())
        leader.AttachTo(element, _projectingMode);
}

KOVResult KOVHux2DAddLeaderCmd::SetTBProp(const KOVIDftLeader_var& leader) const
{
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!leader || !toolbar)
        return E_FAIL;
    // An inactive toolbar is no failure: nothing is applied and the result is still S_OK.
    if (toolbar->IsActive())
        toolbar->ApplyVisProperties(leader, KOVVisGeomType::Line, KOVVisPropertyType::All);
    return S_OK;
}
