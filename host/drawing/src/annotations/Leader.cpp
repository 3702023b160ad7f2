#include "annotations/Leader.h"

#include "annotations/Annotation.h"
#include "annotations/LeaderSymbols.h"

#include "system/Dictionary.h"

#include <map>

namespace host {

namespace {

// What extends leaders in general extends the drawing's own.
const bool derived = KOVDictionary::DeriveLateType("DftLeader", "DrwLeader");

} // namespace

Leader::Leader(KOVHandle<Leader> trunk, int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol)
    : _trunk(std::move(trunk)), _anchor(anchor), _state(*this, {end, symbol})
{}

void Leader::OnCreated()
{
    DependOn(Father());
    DependOn(_trunk);
}

void Leader::OnDelete()
{
    for (const KOVHandle<Leader>& other : Owner()->Leaders()) {
        if (other->_trunk.Get() == this)
            other->Delete();
    }
}

Annotation* Leader::Owner() const
{
    return static_cast<Annotation*>(Father());
}

KOVMathPoint2D Leader::GetEndPoint() const
{
    return _state->attachment ? _state->attachment->Point() : _state->freeEnd;
}

void Leader::SetEndPoint(KOVMathPoint2D point)
{
    if (!point.IsFinite())
        return;
    std::optional<Attachment> attachment;
    if (const KOVBaseUnknown_var element = GetAttachedElement())
        attachment.emplace(element, point, _state->attachment->GetMode());
    _state.Edit() = {point, _state->symbol, attachment};
}

KOVBaseUnknown_var Leader::GetAttachedElement() const
{
    const KOVBaseUnknown_var element = _state->attachment ? _state->attachment->GetElement() : nullptr;
    return element.IsAlive() ? element : nullptr;
}

KOVResult Leader::AttachTo(const KOVBaseUnknown_var& element, KOVAssProjectingMode mode)
{
    if (IsNull() || (element && !Owner()->CanFollow(element)))
        return E_INVALIDARG;
    const KOVMathPoint2D end = GetEndPoint();
    std::optional<Attachment> attachment;
    if (element)
        attachment.emplace(element, end, mode);
    DependOn(element);
    _state.Edit() = {end, _state->symbol, attachment};
    return S_OK;
}

void Leader::CopyLeaders(const Annotation& from, Annotation& to)
{
    for (const KOVHandle<Leader>& leader : to.Leaders())
        KOVDftModelToolbox::DeleteSpec(leader);
    std::map<const Leader*, KOVHandle<Leader>> copies;
    for (const KOVHandle<Leader>& leader : from.Leaders()) {
        const KOVHandle<Leader> trunk = leader->_trunk ? copies[leader->_trunk.Get()] : nullptr;
        const KOVHandle<Leader> copy =
            to.Create<Leader>(trunk, leader->_anchor, leader->_state->freeEnd, leader->_state->symbol);
        copy->_state.Edit().attachment = leader->_state->attachment;
        copy->DependOn(leader->GetAttachedElement());
        copies[leader.Get()] = copy;
    }
}

KOVMathPoint2D Leader::GetAnchorPosition(int anchor) const
{
    constexpr int AtTheEnd = 1;
    const std::vector<KOVMathPoint2D> points = Points();
    return anchor == AtTheEnd ? points.back() : KOVMidpoint(points[points.size() - 2], points.back());
}

KOVIDftLeader_var Leader::AddLeader(int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol)
{
    return IsNull() || !end.IsFinite() ? nullptr : Owner()->Create<Leader>(this, anchor, end, symbol);
}

std::vector<KOVMathPoint2D> Leader::Points() const
{
    const KOVMathPoint2D end = GetEndPoint();
    std::vector<KOVMathPoint2D> points{end};
    if (_trunk)
        points = {_trunk->GetAnchorPosition(_anchor)};
    else if (Owner())
        points = Owner()->GetOutline().Departure(_anchor, end);
    points.push_back(end);
    return points;
}

void Leader::Draw(KOV2DBagRep& bag) const
{
    const std::vector<KOVMathPoint2D> points = Points();
    const KOVMathVector2D back = points[points.size() - 2] - points.back();
    if (back.IsZero())
        return;
    bag.Add<KOV2DCurveRep>(KOVMathPolyline2D{points});
    DrawLeaderSymbol(bag, _state->symbol, KOVMathTransformation2D::Placement(points.back(), back.Angle(), OnPaper(1)));
}

} // namespace host
