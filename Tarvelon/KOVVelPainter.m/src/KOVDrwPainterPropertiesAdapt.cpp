/*
 * Copies one family of properties at a time from a source element to a target: colour and lines,
 * text, dimension settings or leader symbols. The dimension settings are listed in tables, one or
 * more per interface, which KOVPaintGroup runs in order and skips when either side lacks that
 * interface. A plain get-and-set entry uses KOVPaintValue; a hand-written function takes its place
 * where part of the target's value has to survive or an unchanged value must not be written. The
 * public methods check both handles before they write, and answer E_UNEXPECTED when one is empty.
 */
#include "KOVDrwPainterPropertiesAdapt.h"

#include "KOVPainterTargets.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "drawing/Model.h"
#include "system/Check.h"

namespace {

/// The kinds of geometry whose colour and lines are painted, each on its own.
constexpr KOVVisGeomType paintedGeometry[] = {KOVVisGeomType::Global, KOVVisGeomType::Line, KOVVisGeomType::Point,
                                              KOVVisGeomType::Area};

// Both dimensions must satisfy the same test. A radius and a diameter are not of the same kind,
// and neither are two dimensions that none of the five tests recognises.
bool SameKind(const KOVIDrwDimDimension_var& first, const KOVIDrwDimDimension_var& second)
{
    for (bool (*kind)(const KOVIDrwDimDimension_var&) :
         {&IsDistanceLengthDim, &IsRadiusDim, &IsDiameterDim, &IsAngleDim, &IsChamferDim}) {
        if (kind(first) && kind(second))
            return true;
    }
    return false;
}

/// The label decides which pair is shown; the target keeps the pair that the source's kind does not show.
void PaintTolerance(const KOVIDrwDimValueComponent_var& from, const KOVIDrwDimValueComponent_var& to)
{
    const std::optional<KOVDimTolerance> source = from->GetTolerance();
    // A source without a tolerance takes away the target's; leaving early without this write would
    // keep the old one on show.
    if (!source) {
        to->SetTolerance(std::nullopt);
        return;
    }
    // Starts from the target's own tolerance, or from a default one when it has none, so that the
    // pair not copied below survives. With a numerical source of 0.2 and -0.1 and a target holding
    // the text "H7", the target ends with the source's label, 0.2 and -0.1, and still holds "H7".
    KOVDimTolerance tolerance = to->GetTolerance().value_or(KOVDimTolerance{});
    tolerance.label = source->label;
    if (KOVDrwPropertiesServices::GetToleranceTypeFromLabel(source->label) == KOVDimToleranceType::Alphanumerical) {
        tolerance.upperText = source->upperText;
        tolerance.lowerText = source->lowerText;
    } else {
        tolerance.upper = source->upper;
        tolerance.lower = source->lower;
    }
    to->SetTolerance(tolerance);
}

/// How the value stands to its line; where it was dragged along the line is the target's own.
void PaintLayout(const KOVIDrwDimValue_var& from, const KOVIDrwDimValue_var& to)
{
    // The whole layout is taken and the shift put back before writing: a source shift of 5 and a
    // target shift of 12 leave the target at 12, with the rest from the source.
    KOVDimValueLayout layout = from->GetLayout();
    layout.shift = to->GetLayout().shift;
    to->SetLayout(layout);
}

/// Only a change is written, as it has the dimension computed anew.
void PaintExtendToCenter(const KOVIDrwDimDimensionLine_var& from, const KOVIDrwDimDimensionLine_var& to)
{
    if (from->GetExtendToCenter() != to->GetExtendToCenter())
        to->SetExtendToCenter(from->GetExtendToCenter());
}

using Value = KOVIDrwDimValue;
using Component = KOVIDrwDimValueComponent;
using Line = KOVIDrwDimDimensionLine;
using Extension = KOVIDrwDimExtensionLine;
using Chamfer = KOVIDftDimChamfer;

constexpr KOVPaintCopy<Value> valueCopies[] = {
    KOVPaintValue<Value, &Value::GetDualValue, &Value::SetDualValue>,
    PaintLayout,
};

constexpr KOVPaintCopy<Component> componentCopies[] = {
    KOVPaintValue<Component, &Component::GetFormat, &Component::SetFormat>,
    KOVPaintValue<Component, &Component::GetTexts, &Component::SetTexts>,
    PaintTolerance,
};

// Kept apart from componentCopies because these texts pass only between dimensions of the same
// kind. From a radius to a diameter, the format, the other texts and the tolerance are copied, but
// not these.
constexpr KOVPaintCopy<Component> sameKindComponentCopies[] = {
    KOVPaintValue<Component, &Component::GetKindTexts, &Component::SetKindTexts>,
};

constexpr KOVPaintCopy<Line> lineCopies[] = {
    KOVPaintValue<Line, &Line::GetRepresentation, &Line::SetRepresentation>,
    KOVPaintValue<Line, &Line::GetSymbol, &Line::SetSymbol>,
    KOVPaintValue<Line, &Line::GetSymbolOrientation, &Line::SetSymbolOrientation>,
    KOVPaintValue<Line, &Line::GetSymbolCount, &Line::SetSymbolCount>,
    PaintExtendToCenter,
    KOVPaintValue<Line, &Line::FollowsGeometry, &Line::SetFollowsGeometry>,
};

constexpr KOVPaintCopy<Extension> extensionCopies[] = {
    KOVPaintValue<Extension, &Extension::GetOverruns, &Extension::SetOverruns>,
    KOVPaintValue<Extension, &Extension::GetBlankings, &Extension::SetBlankings>,
};

constexpr KOVPaintCopy<Chamfer> chamferCopies[] = {
    KOVPaintValue<Chamfer, &Chamfer::GetChamferRepresentation, &Chamfer::SetChamferRepresentation>,
    KOVPaintValue<Chamfer, &Chamfer::GetValueFormat, &Chamfer::SetValueFormat>,
};

/// One value component onto another: the same for each component of a value.
void PaintComponent(const KOVIDrwDimValueComponent_var& from, const KOVIDrwDimValueComponent_var& to, bool sameKind)
{
    // Either component may be empty, as KOVPaintGroup then copies nothing.
    KOVPaintGroup(from, to, componentCopies);
    if (sameKind)
        KOVPaintGroup(from, to, sameKindComponentCopies);
}

} // namespace

KOVDrwPainterPropertiesAdapt::KOVDrwPainterPropertiesAdapt() = default;

KOVDrwPainterPropertiesAdapt::~KOVDrwPainterPropertiesAdapt() = default;

KOVResult KOVDrwPainterPropertiesAdapt::ApplyVisPropertiesFromTo(KOVIVisProperties_var& source,
                                                                 KOVIVisProperties_var& target)
{
    if (!KOV_CHECK_HANDLE(source) || !KOV_CHECK_HANDLE(target))
        return E_UNEXPECTED;
    bool written = false;
    for (const KOVVisGeomType geometry : paintedGeometry) {
        // A kind is painted only where both elements define it. If the source defines Line and
        // Area and the target Global and Line, just Line is written.
        if (!source->IsGeomTypeDefined(geometry) || !target->IsGeomTypeDefined(geometry))
            continue;
        const std::optional<KOVVisPropertiesValues> values =
            source->GetPropertiesAtt(KOVVisPropertyType::All, geometry);
        if (!values)
            continue;
        // Views are notified after a successful write and once per kind, so a target may be
        // notified up to four times.
        if (Succeeded(target->SetPropertiesAtt(*values, KOVVisPropertyType::All, geometry))) {
            written = true;
            KOVRokVisuEventsToolbox::DispatchModifyVisProperties(target);
        }
    }
    // S_FALSE tells that the handles were good but no kind could be written.
    return written ? S_OK : S_FALSE;
}

KOVResult KOVDrwPainterPropertiesAdapt::ApplyTextPropertiesFromTo(KOVIDrwTextProperties_var& source,
                                                                  KOVIDrwTextProperties_var& target)
{
    if (!KOV_CHECK_HANDLE(source) || !KOV_CHECK_HANDLE(target))
        return E_UNEXPECTED;
    // Stays empty unless the target is a dimension with a value and a face component; only then
    // are there kind texts to protect.
    KOVIDrwDimValueComponent_var component;
    if (const KOVIDrwDimDimension_var dimension = target) {
        if (const KOVIDrwDimValue_var value = dimension->GetValue())
            component = value->GetFaceComponent();
    }
    // Read before CopyFrom and written back after it, so that copying the lettering leaves the
    // target's kind texts as they were. Whether those are painted is decided in
    // ApplyDimPropertiesFromTo, by kind.
    const std::optional<KOVDimKindTexts> kindTexts =
        component ? std::optional(component->GetKindTexts()) : std::nullopt;
    const KOVResult copied = target->CopyFrom(source);
    if (kindTexts)
        component->SetKindTexts(*kindTexts);
    // Comes after the kind texts are back, so that the refresh works on the final state. It runs
    // even when CopyFrom failed, and the caller still gets that failure.
    target->Refresh();
    return copied;
}

KOVResult KOVDrwPainterPropertiesAdapt::ApplyDimPropertiesFromTo(KOVIDrwDimDimension_var& source,
                                                                 KOVIDrwDimDimension_var& target)
{
    if (!KOV_CHECK_HANDLE(source) || !KOV_CHECK_HANDLE(target))
        return E_UNEXPECTED;
    const bool sameKind = SameKind(source, target);
    const KOVIDrwDimValue_var from = source->GetValue();
    const KOVIDrwDimValue_var to = target->GetValue();
    KOVPaintGroup(from, to, valueCopies);
    // KOVPaintGroup copes with a missing value by itself, but the components are reached through
    // both values, so both are tested here.
    if (from && to)
        PaintComponent(from->GetFaceComponent(), to->GetFaceComponent(), sameKind);
    KOVPaintGroup(source->GetDimensionLine(), target->GetDimensionLine(), lineCopies);
    KOVPaintGroup(source->GetExtensionLine(), target->GetExtensionLine(), extensionCopies);
    // The conversion to the chamfer interface is made only once both are known to be chamfers;
    // other pairs skip this table.
    if (IsChamferDim(source) && IsChamferDim(target))
        KOVPaintGroup(KOVIDftDimChamfer_var(source), KOVIDftDimChamfer_var(target), chamferCopies);
    // One refresh after all the tables, rather than one per setting.
    if (const KOVIDrwProperties_var properties = target)
        properties->Refresh();
    return S_OK;
}

KOVResult KOVDrwPainterPropertiesAdapt::ApplyEltWithLeadPropertiesFromTo(KOVIDrwEltWithLeader_var& source,
                                                                         KOVIDrwEltWithLeader_var& target)
{
    if (!KOV_CHECK_HANDLE(source) || !KOV_CHECK_HANDLE(target))
        return E_UNEXPECTED;
    // Without a leader the source has no symbol to give, and the target keeps its own.
    if (source->GetNbLeader() == 0)
        return S_FALSE;
    // Leaders are numbered from 1. The first one's symbol speaks for the whole source: if its
    // leaders carry A and B, a target with three leaders gets A on all three.
    const KOVIDrwLeader_var first = source->GetLeader(1);
    if (!KOV_CHECK_HANDLE(first))
        return E_UNEXPECTED;
    const KOVDrwSymbolType symbol = first->GetSymbolType();
    for (int number = 1; number <= target->GetNbLeader(); ++number) {
        // An empty leader is reported and passed over, and the remaining ones are still painted.
        if (const KOVIDrwLeader_var leader = target->GetLeader(number); KOV_CHECK_HANDLE(leader))
            leader->SetSymbolType(symbol);
    }
    if (const KOVIDrwProperties_var properties = target)
        properties->Refresh();
    return S_OK;
}
