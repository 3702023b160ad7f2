/*
 * Judges the three picks of the command and acts on them. The conditions check view and line and
 * put an accepted path in the selection; the actions then record where the line was hit, count the
 * pick and make or remove the dimension. The first pick must come first, since it sets the view
 * that the base picks are compared with and the working view in which points are expressed. The
 * remaining actions follow the mouse, drag the dimension and select it at the end.
 */
#include "KOVDrwChamferDimCmd.h"

#include "KOVChamferFaces.h"
#include "KOVDrwChamferDimPickAgent.h"
#include "KOVDrwChamferDimRecognitionAgent.h"
#include "KOVDrwDimAgent.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "frame/Editor.h"
#include "system/Settings.h"
#include "visualisation/PathElement.h"

namespace {

void AddToSelection(KOVPathElement* path)
{
    if (KOVFrmEditor* editor = KOVFrmEditor::GetCurrentEditor())
        editor->GetCSO()->AddElement(path);
}

PUXLine2D_var LineOf(const KOVPathElementAgent& agent)
{
    const KOVPathElement* path = agent.GetValue();
    return path ? path->FindElement<PUXLine2D>() : nullptr;
}

// A missing line equals nothing, not even another missing line.
bool IsSameLine(const PUXLine2D_var& line, const PUXLine2D_var& other)
{
    return line && other && line->IsEqual(other.Get());
}

} // namespace

// Nothing means refused. A returned value can still hold a null view, when the path has none, so
// callers must test that too.
std::optional<KOVIView_var> KOVDrwChamferDimCmd::UsableView(KOVPathElement* path) const
{
    const KOVIView_var view = path ? path->FindElement<KOVIView>() : nullptr;
    if (KOVPemWIVToolbox::GetLockStatus(view))
        return std::nullopt;
    // Only a view that must follow 3D checks its update, and tells the user when it is out of date.
    if (KOVHuxSettingsToolbox::ReadDim3DAssocMode() == KOVDrwDim3DAssocMode::Required &&
        !KOVHuxDimensionToolbox::NotifyIfViewIsNotUpToDate(view))
        return std::nullopt;
    return view;
}

bool KOVDrwChamferDimCmd::TakeFirstPick(bool generated)
{
    // Reset at each call, so a generated item from an earlier pick cannot make the creation ask
    // for three selections.
    _generatedElement = false;
    if (!_elemAgent->IsOutputSet())
        return true;
    KOVPathElement* path = _elemAgent->GetValue();
    const KOVIView_var view = path ? path->FindElement<KOVIView>() : nullptr;
    const bool isGenerated = view && path->FindElement<KOVIDrawItem>();
    if (generated)
        _generatedElement = isGenerated;
    // A generated item is left, unrefused, to the 3D condition that follows, so that its view is checked once.
    if (view && isGenerated && !generated)
        return false;
    // UsableView stands last because it may show the user a message, which a pick refused for
    // another reason should not cause.
    if (!view || isGenerated != generated || !UsableView(path)) {
        _elemAgent->InitializeAcquisition();
        return false;
    }
    // Stored only for an accepted pick; TakeBasePick measures the base lines against the first of
    // these.
    _firstPickView = view;
    _workingView = view;
    AddToSelection(path);
    return true;
}

bool KOVDrwChamferDimCmd::TakeBasePick(KOVDrwChamferDimPickAgent& agent,
                                       std::initializer_list<KOVPathElementAgent*> taken)
{
    if (!agent.IsOutputSet())
        return true;
    KOVPathElement* path = agent.GetValue();
    const std::optional<KOVIView_var> view = UsableView(path);
    // A path without a view is let through; one from another view is not.
    const bool sameView = view && (!*view || *view == _firstPickView);
    const PUXLine2D_var line = LineOf(agent);
    // The first base line need only differ from the chamfer; the second must be a line, and differ from both.
    const bool newLine = (line || taken.size() < 2) && std::ranges::none_of(taken, [&](KOVPathElementAgent* other) {
                             return IsSameLine(line, LineOf(*other));
                         });
    if (!sameView || !newLine) {
        agent.InitializeAcquisition();
        return false;
    }
    AddToSelection(path);
    return true;
}

bool KOVDrwChamferDimCmd::Condition_FirstElement2D(void*)
{
    return TakeFirstPick(false);
}

bool KOVDrwChamferDimCmd::Condition_FirstElement3D(void*)
{
    return TakeFirstPick(true);
}

bool KOVDrwChamferDimCmd::Condition_BaseElement1(void*)
{
    return TakeBasePick(*_baseElem1Agent, {_elemAgent});
}

bool KOVDrwChamferDimCmd::Condition_BaseElement2(void*)
{
    return TakeBasePick(*_baseElem2Agent, {_elemAgent, _baseElem1Agent});
}

// The hit is on the sheet and is converted to the working view, so that view must be set before
// this is called. Without one the point stays in sheet coordinates.
std::optional<KOVMathPoint2D> KOVDrwChamferDimCmd::GetPickPoint(const KOVPathElementAgent& agent) const
{
    const KOVPathElement* path = agent.GetValue();
    const KOVHandle<KOVGraphicElementIntersection> hit =
        path ? path->FindElement<KOVGraphicElementIntersection>() : nullptr;
    if (!hit)
        return std::nullopt;
    return _workingView ? KOVDrwCoordConverter(_workingView).SheetToView(hit->point) : hit->point;
}

bool KOVDrwChamferDimCmd::Action_SelectElement(void*)
{
    if (const KOVPathElement* path = _elemAgent->GetValue()) {
        if (const KOVIView_var view = path->FindElement<KOVIView>())
            _workingView = view;
    }
    _pickPoints[0] = GetPickPoint(*_elemAgent);
    ++_selectionCount;
    // Hands the recognised lines to the base agents as if they had been picked; a line that was
    // not recognised empties its agent and its point.
    if (_detection && _recognitionAgent) {
        const auto give = [](KOVPathElementAgent& agent, KOVPathElement* path) {
            agent.SetValues(path ? std::vector<KOVPathElementAgent::Path>{path}
                                 : std::vector<KOVPathElementAgent::Path>{});
        };
        give(*_baseElem1Agent, _recognitionAgent->GetBaseElement1Path());
        _pickPoints[1] = _recognitionAgent->GetBaseElement1Path()
                             ? std::optional(_recognitionAgent->GetBaseElement1Point())
                             : std::nullopt;
        give(*_baseElem2Agent, _recognitionAgent->GetBaseElement2Path());
        _pickPoints[2] = _recognitionAgent->GetBaseElement2Path()
                             ? std::optional(_recognitionAgent->GetBaseElement2Point())
                             : std::nullopt;
        // The count is still 1 here, so a failed creation returns quietly instead of throwing, and
        // the user can go on to pick the base lines.
        if (_recognitionAgent->GetBaseElement1Path() && _recognitionAgent->GetBaseElement2Path())
            CreateChamferDimension();
        // Only after the creation, which reads the agents' values; a line picked by hand can then
        // replace a recognised one.
        _baseElem1Agent->InitializeAcquisition();
        _baseElem2Agent->InitializeAcquisition();
    }
    return true;
}

bool KOVDrwChamferDimCmd::Action_SelectBaseElement1(void*)
{
    _pickPoints[1] = GetPickPoint(*_baseElem1Agent);
    ++_selectionCount;
    // Drops the second line that recognition may have supplied, so that the dimension rests on the
    // user's own two picks.
    if (_detection)
        _baseElem2Agent->SetValues({});
    if (!_generatedElement)
        return CreateChamferDimension();

    // A generated chamfer is dimensioned on its faces, which all three picks give.
    _proposals[1] = _currentDim;
    // Comes after the dimension is kept for undo and before the handle is cleared, since the
    // toolbar needs the handle to let go of it.
    SetCurrentAside();
    KOVDftModelToolbox::DeleteSpec(_currentDim);
    _currentDim = nullptr;
    return true;
}

bool KOVDrwChamferDimCmd::Action_SelectBaseElement2(void*)
{
    _pickPoints[2] = GetPickPoint(*_baseElem2Agent);
    // Now 3, which makes CreateChamferDimension keep the two-pick dimension for undo in slot 2.
    ++_selectionCount;
    return CreateChamferDimension();
}

// Keeps the sheet position up to date for the agents that read GetMousePoint, and listens for the
// next move.
bool KOVDrwChamferDimCmd::Action_TrackMouse(void*)
{
    _mousePoint = _state1Tracking->GetPoint();
    _state1Tracking->InitializeAcquisition();
    return true;
}

bool KOVDrwChamferDimCmd::Action_DragDimension(void* data)
{
    auto* indication = static_cast<KOV2DPointIndication*>(data);
    const bool shift = HasAny(indication->GetModifier(), KOVModifiers::Shift);
    const bool control = HasAny(indication->GetModifier(), KOVModifiers::Control);
    // Control reverses follow mode: with it on, the dimension moves unless Control is held; with
    // it off, only while Control is held.
    if (_followMode != control) {
        _mousePoint = indication->GetPoint();
        if (_currentDim && _currentDimAgent) {
            // Shift reverses both snaps at once. With the grid off and the value on, holding it
            // snaps to the grid and not to the value.
            const KOVDimDragOptions options{.snapOnGrid = _gridSnap != shift, .snapOnValue = _valueSnap != shift};
            _currentDimAgent->DragLdc(KOVDrwDimPartToMove::DimensionLine, _mousePoint, options);
        }
    }
    // Needed even when nothing moved, or later moves would not arrive.
    indication->InitializeAcquisition();
    return true;
}

// Leaves the new dimension as the sole selected element; without one the selection is not touched.
bool KOVDrwChamferDimCmd::Action_EndCommand(void*)
{
    if (_currentDim) {
        KOVSktEditorToolbox::EmptySO();
        KOVSktEditorToolbox::PutElemInSO(_currentDim);
    }
    return true;
}
