/*
 * Works in two passes over the same set. The first gives the source system's own settings to
 * systems of the same type, the second hands the set to the painter of the source's base
 * dimension. Because the second pass has to reach the other targets as well, the first one refuses
 * none of them; only targets that KOVPaintTargets finds not editable drop out there.
 */
#include "KOVDrwPainterPropertiesAdapt.h"
#include "KOVPainterTargets.h"
#include "drawing/DimensionSystem.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Paints a dimension system's settings onto systems of its type, then what its base dimension paints onto every
/// target.
class KOVEDrwDimSystemPainterProperties : public KOVDrwPainterPropertiesAdapt
{
    KOV_CODE_EXTENSION(KOVEDrwDimSystemPainterProperties, KOVDrwPainterPropertiesAdapt, "DrwDimSystem");

    KOVResult ApplyPropertiesTo(KOVSO* targets) override;

private:
    static KOVResult CopyCumulatedSystem(const KOVIDrwCumulatedDimSystem_var& from,
                                         const KOVIDrwCumulatedDimSystem_var& to);
    static KOVResult CopyStackedSystem(const KOVIDrwStackedDimSystem_var& from, const KOVIDrwStackedDimSystem_var& to);
};

KOV_BOA(KOVIDrwPainterProperties, KOVEDrwDimSystemPainterProperties);

namespace {

using Stacked = KOVIDrwStackedDimSystem;

constexpr KOVPaintCopy<Stacked> stackedCopies[] = {
    KOVPaintValue<Stacked, &Stacked::KeepsSpacing, &Stacked::SetKeepsSpacing>,
};

} // namespace

KOVResult KOVEDrwDimSystemPainterProperties::ApplyPropertiesTo(KOVSO* targets)
{
    if (!KOV_CHECK_POINTER(targets))
        return E_UNEXPECTED;
    const KOVIDrwDimSystem_var source = GetImpl();
    if (!KOV_CHECK_HANDLE(source))
        return E_UNEXPECTED;
    const KOVDimSystemType type = source->GetSystemType();

    // A chain has no settings of its own to give.
    if (type != KOVDimSystemType::Chained) {
        KOVPaintTargets(*targets, [&](const KOVBaseUnknown_var& leaf) {
            const KOVIDrwDimSystem_var target = leaf;
            // Answers true for what it can't use, as false would take the target away from the
            // second pass. With a stacked source, a stacked system and a lone dimension, the
            // system gets the spacing setting and both go on to the base dimension.
            if (!target || target->GetSystemType() != type)
                return true;
            KOVResult copied = S_OK;
            if (type == KOVDimSystemType::Cumulated)
                copied = CopyCumulatedSystem(KOVIDrwCumulatedDimSystem_var(source), leaf);
            else if (type == KOVDimSystemType::Stacked)
                copied = CopyStackedSystem(KOVIDrwStackedDimSystem_var(source), leaf);
            // A failed copy is reported but does not stop the walk or remove the target.
            KOV_CHECK_TEXT(Succeeded(copied), "The system's settings could not be copied");
            return true;
        });
    }

    const KOVIDrwDimLineUp_var lineUp = source;
    // A source that is no line-up, or has no base dimension with a painter, ends in E_UNEXPECTED
    // below, after the first pass has already written its settings.
    const KOVIDrwPainterProperties_var base = lineUp ? KOVBaseUnknown_var(lineUp->GetBaseDimension()) : nullptr;
    if (!KOV_CHECK_HANDLE(base))
        return E_UNEXPECTED;
    // The base dimension's painter may take further targets out of the set, and the caller sees
    // the result of both passes.
    if (!KOV_CHECK(Succeeded(base->ApplyPropertiesTo(targets))))
        return E_UNEXPECTED;
    return S_OK;
}

KOVResult KOVEDrwDimSystemPainterProperties::CopyCumulatedSystem(const KOVIDrwCumulatedDimSystem_var& from,
                                                                 const KOVIDrwCumulatedDimSystem_var& to)
{
    // A cumulated system of this host keeps no settings apart from its dimensions'.
    return from && to ? S_OK : E_UNEXPECTED;
}

KOVResult KOVEDrwDimSystemPainterProperties::CopyStackedSystem(const KOVIDrwStackedDimSystem_var& from,
                                                               const KOVIDrwStackedDimSystem_var& to)
{
    // KOVPaintGroup would pass over an empty handle in silence; testing here turns it into a
    // failure that the caller reports.
    if (!from || !to)
        return E_UNEXPECTED;
    KOVPaintGroup(from, to, stackedCopies);
    return S_OK;
}
