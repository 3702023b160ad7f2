/*
 * Builds axis lines in a drawing view, either from one picked element or from two references, each
 * a picked line, point or circle or an indicated point. State1 takes the first pick or click, and
 * State2 is entered when a second reference is needed. SelectObj fixes the view in _factory,
 * NotColinear checks the second input against it and stores the picked references, and
 * CreateAxisLine then builds the axis, so that order has to hold. _createdPoints records which
 * references are points made by the command, so that Cancel deletes those and leaves picked
 * geometry alone.
 */
#include "KOV2DBaseAxisLineCmd.h"

#include "KOVVelCenterLine.m/src/KOVDressUpServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "frame/Editor.h"
#include "frame/Pointer.h"

namespace {

constexpr AgentBehavior selectionBehavior =
    AgentBehavior::Hover | AgentBehavior::MultiPick | AgentBehavior::Prehighlight;
constexpr AgentBehavior referenceBehavior =
    AgentBehavior::SinglePath | AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat;

/// Held while a line is picked, it takes the line as a reference even when it could give an axis alone.
constexpr KOVModifiers referenceKey = KOVModifiers::Control;

// A null path gives a null view, so callers can make do with one test on the result.
KOVIView_var ViewOf(const KOVPathElement* path)
{
    return path ? path->FindElement<KOVIView>() : nullptr;
}

} // namespace

KOV2DBaseAxisLineCmd::KOV2DBaseAxisLineCmd() : KOVStateCommand("CreateAxisLines") {}

KOV2DBaseAxisLineCmd::~KOV2DBaseAxisLineCmd() = default;

// The first transition out of State1 makes an axis from a single line and ends. The other ones
// lead to State2, loop for a multiple selection, or end through _dummy. State2 ends on a picked or
// an indicated second reference.
void KOV2DBaseAxisLineCmd::BuildGraph()
{
    _elementAgent = CreatePathElementAgent("ElementA");
    _firstLine = CreatePathElementAgent("Line1");
    _secondLine = CreatePathElementAgent("Line2");
    _dummy = CreatePathElementAgent("Dummy");
    _firstIndication = new KOV2DPointIndication;
    _secondIndication = new KOV2DPointIndication;
    for (KOV2DPointIndication* indication : {_firstIndication.Get(), _secondIndication.Get()}) {
        indication->SetActivateMode();
        indication->SetRepeatMode(true);
    }

    _elementAgent->SetBehavior(selectionBehavior);
    _elementAgent->SetElementType(KOVIDrawItem::ClassName());
    AddCSOClient(_elementAgent);
    // Both reference agents accept lines, points and circles, so the two references may be of
    // different kinds.
    for (KOVPathElementAgent* line : {_firstLine.Get(), _secondLine.Get()}) {
        line->SetBehavior(referenceBehavior);
        line->SetElementType(PUXLine2D::ClassName());
        line->AddElementType(PUXPoint2D::ClassName());
        line->AddElementType(PUXCircle2D::ClassName());
    }

    KOVDialogState* first = GetInitialState("State1");
    KOVDialogState* second = AddDialogState("State2");
    if (!first || !second)
        return;
    first->AddDialogAgent(_firstLine);
    first->AddDialogAgent(_elementAgent);
    first->AddDialogAgent(_dummy);
    first->AddDialogAgent(_firstIndication);
    second->AddDialogAgent(_secondLine);
    second->AddDialogAgent(_secondIndication);

    using Self = KOV2DBaseAxisLineCmd;
    // IsNotAnEdge creates the axis itself, which is why this transition has no action. When it
    // answers false, the same pick can still serve as first reference through the later _firstLine
    // transition to State2.
    AddTransition(first, EndOfCommand, IsOutputSet(_firstLine) && Condition(&Self::IsNotAnEdge));
    // SelectObj has to run first: FirstRefForIndic creates its point in the view that SelectObj
    // puts into _factory.
    AddTransition(first, second, IsOutputSet(_firstIndication),
                  Action(&Self::SelectObj).Then(Action(&Self::FirstRefForIndic)));
    AddTransition(second, EndOfCommand, IsOutputSet(_secondIndication) && Condition(&Self::NotColinear),
                  Action(&Self::CreateAxisLine));
    AddTransition(first, second, IsOutputSet(_firstLine), Action(&Self::SelectObj));
    // Stays in State1 so that a selection that gave no axis can be replaced by another. After a
    // success CreateAxisLine accepts _dummy, whose transition ends the command.
    AddTransition(first, first, IsOutputSet(_elementAgent), Action(&Self::CreateAxisLine));
    AddTransition(first, EndOfCommand, IsOutputSet(_dummy));
    AddTransition(second, EndOfCommand, IsOutputSet(_secondLine) && Condition(&Self::NotColinear),
                  Action(&Self::CreateAxisLine));
}

KOVStatusChangeRC KOV2DBaseAxisLineCmd::Activate(KOVCommand*, KOVNotification*)
{
    KOVDressUpServices::OfferProperties(GetEditor(), "AxisLine");
    return KOVStatusChangeRC::Completed;
}

// Removes the points that no axis has taken over. CreateAxisLine sets _createdPoints to None on
// success, so after that both tests fail and the points stay in the drawing. With Both, both bits
// are set and both points go.
KOVStatusChangeRC KOV2DBaseAxisLineCmd::Cancel(KOVCommand*, KOVNotification*)
{
    if ((_createdPoints & First) != 0 && _firstReference.IsAlive())
        KOVDftModelToolbox::DeleteSpec(_firstReference);
    if ((_createdPoints & Second) != 0 && _secondReference.IsAlive())
        KOVDftModelToolbox::DeleteSpec(_secondReference);
    if (KOVFrmEditor* editor = GetEditor())
        editor->GetCSO()->Empty();
    KOVDressUpServices::OfferProperties(GetEditor(), {});
    return KOVStatusChangeRC::Completed;
}

KOVPathElementAgent* KOV2DBaseAxisLineCmd::CreatePathElementAgent(const KOVString& name)
{
    return KOVDressUpServices::CreatePathElementAgent(name);
}

KOVResult KOV2DBaseAxisLineCmd::SetTBProp(KOVIDrwAxisLine_var& element)
{
    return KOVDressUpServices::SetTBProp(GetEditor(), element);
}

KOVResult KOV2DBaseAxisLineCmd::TestView(const KOVIView_var& view, KOVPathElement*)
{
    return KOVDressUpServices::EndIfLocked(*this, view);
}

// Tries to make an axis from the first pick alone and answers true only if one was created. The
// reference key, an item without the needed interface, a refused view or a failed creation all
// give false.
bool KOV2DBaseAxisLineCmd::IsNotAnEdge(void*)
{
    KOVPathElement* path = _firstLine->GetValue();
    const bool asReference = GetEditor() && HasAny(GetEditor()->GetPointer().GetModifiers(), referenceKey);
    const KOVIDrawItem_var item = path ? path->FindElement<KOVIDrawItem>() : nullptr;
    if (asReference || !item)
        return false;
    _drawItem = item;
    const KOVIView_var view = ViewOf(path);
    if (!view || Failed(TestView(view, path)))
        return false;
    // The view is asked for its factory interface here, which may give null, hence the test on the
    // next line.
    _factory = view;
    KOVIDrwAxisLine_var axis = _factory ? _factory->CreateAxisLine(item, {}) : nullptr;
    if (!axis)
        return false;
    SetTBProp(axis);
    return true;
}

// Sets _factory from the view of the picked line or, for a click, which has no path, from the
// active working view. A false result leaves _factory as it was.
bool KOV2DBaseAxisLineCmd::SelectObj(void*)
{
    if (_firstLine->IsOutputSet()) {
        KOVPathElement* path = _firstLine->GetValue();
        const KOVIView_var view = ViewOf(path);
        if (!view || Failed(TestView(view, path)))
            return false;
        _factory = view;
        return true;
    }
    if (!_firstIndication->IsOutputSet())
        return false;
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    if (!view || Failed(TestView(view, nullptr)))
        return false;
    _factory = view;
    return true;
}

KOVBaseUnknown_var KOV2DBaseAxisLineCmd::CreatePointAt(const KOV2DPointIndication& indication) const
{
    const KOVIView_var view = _factory;
    return view ? KOVBaseUnknown_var(KOVDressUpServices::CreateIndicatedPoint(view, indication)) : nullptr;
}

// Marks the first reference as created by the command before making it, then adds it to the
// current selection. Cancel empties that selection again.
bool KOV2DBaseAxisLineCmd::FirstRefForIndic(void*)
{
    if (!_firstIndication)
        return true;
    _createdPoints = First;
    _firstReference = CreatePointAt(*_firstIndication);
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor(); editor && _firstReference) {
        if (const KOVHandle<KOVPathElement> path = KOVSktEditorToolbox::BuildPathInEditor(_firstReference))
            editor->GetCSO()->AddElement(path);
    }
    return true;
}

// Accepts the second input if it lies in the view held by _factory and TestView passes. It also
// stores the picked references that CreateAxisLine reads, while a clicked second point is only
// created there.
bool KOV2DBaseAxisLineCmd::NotColinear(void*)
{
    if (_secondLine->IsOutputSet()) {
        KOVPathElement* path = _secondLine->GetValue();
        const KOVIView_var view = ViewOf(path);
        if (!path)
            return false;
        if (!view || !view->IsEqual(_factory.Get())) {
            KOVDressUpServices::ShowWarning("KOVVelAxisLineInvalidViews");
            // Forgets the pick from the other view, so that the user can choose again within
            // State2.
            _secondLine->InitializeAcquisition();
            return false;
        }
        if (Failed(TestView(view, path)))
            return false;
        _secondReference = _secondLine->GetElementValue();
    }
    // Only a picked first reference is read here. An indicated one was already stored by
    // FirstRefForIndic.
    if (_firstLine->IsOutputSet())
        _firstReference = _firstLine->GetElementValue();
    if (!_secondIndication->IsOutputSet())
        return true;

    // An indication carries no path to find a view in, so the current view of the current sheet is
    // compared with _factory instead.
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    if (!drawing)
        return false;
    const KOVISheet_var sheet = drawing->GetCurrentSheet();
    const KOVIView_var view = sheet ? sheet->GetCurrentView() : nullptr;
    if (!view || !view->IsEqual(_factory.Get())) {
        KOVDressUpServices::ShowWarning("KOVVelAxisLineInvalidViews");
        _secondIndication->InitializeAcquisition();
        return false;
    }
    return Succeeded(TestView(view, nullptr));
}

// Serves both ways of working: with _elementAgent set it makes one axis per selected element,
// otherwise one axis between the two references.
bool KOV2DBaseAxisLineCmd::CreateAxisLine(void*)
{
    if (_elementAgent->IsOutputSet()) {
        const KOVSO* selection = _elementAgent->GetListOfValues();
        if (!selection)
            return true;
        int counted = 0;
        int made = 0;
        for (const KOVSO::Path& path : *selection) {
            _drawItem = path->FindElement<KOVIDrawItem>();
            if (!_drawItem)
                return false;
            // counted is the number of elements tried and made the number of axes created. With
            // three elements and two axes, made is 2 and the command ends without a warning. With
            // one element and no axis, the singular message is shown.
            ++counted;
            const KOVIView_var view = ViewOf(path.Get());
            if (!view)
                return false;
            _factory = view;
            if (Failed(TestView(view, path.Get())))
                return false;
            KOVIDrwAxisLine_var axis = _factory ? _factory->CreateAxisLine(_drawItem, {}) : nullptr;
            if (axis)
                ++made;
            SetTBProp(axis);
        }
        // Clears the selection before the self-transition, so that the same elements don't trigger
        // it again.
        _elementAgent->InitializeAcquisition();
        if (made == 0)
            KOVDressUpServices::ShowWarning(counted == 1 ? "KOVVelAxisLineInvalidEdge" : "KOVVelAxisLineInvalidEdges");
        else
            _dummy->Accept();
        return true;
    }

    if (!_secondReference && _secondIndication->IsOutputSet() && KOVIView_var(_factory)) {
        _secondReference = CreatePointAt(*_secondIndication);
        // If the first point was also indicated, First becomes Both. If the first reference was
        // picked, only Second is recorded, and Cancel won't delete the picked element.
        _createdPoints = _createdPoints == First ? Both : Second;
    }
    KOVIDrwAxisLine_var axis = _factory ? _factory->CreateAxisLine(_firstReference, _secondReference) : nullptr;
    if (!axis) {
        // _createdPoints is left set here, so Cancel can still delete the points made for the axis
        // that failed.
        KOVDressUpServices::ShowWarning("KOVVelAxisLineCreationFailed");
        return true;
    }
    _createdPoints = None;
    SetTBProp(axis);
    // The axis exists but refers to no element, so the user is told that it won't follow the
    // geometry.
    if (axis->GetAssociatedElements().IsEmpty())
        KOVDressUpServices::ShowWarning("KOVVelAxlNonAssoc");
    return true;
}
