/*
 * Reads everything it needs from the source callout first, then walks the targets with
 * KOVPaintTargets and writes to them one after the other. A target gets its colour and lines
 * through the base class, then the callout settings, then the lettering of its title and its text.
 * If the source lacks an interface or one of its texts, the method ends before the walk, with the
 * set and the targets untouched. The answer given for a leaf decides whether it stays in the set
 * that the caller inspects afterwards.
 */
#include "KOVDrwPainterPropertiesAdapt.h"
#include "KOVPainterTargets.h"
#include "drawing/Callout.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Paints a callout's colour, the way it is drawn and the lettering of its two texts onto other callouts.
class KOVEAnnCalloutPainterProperties : public KOVDrwPainterPropertiesAdapt
{
    KOV_CODE_EXTENSION(KOVEAnnCalloutPainterProperties, KOVDrwPainterPropertiesAdapt, "AnnCallout");

    KOVResult ApplyPropertiesTo(KOVSO* targets) override;
};

KOV_BOA(KOVIDrwPainterProperties, KOVEAnnCalloutPainterProperties);

namespace {

using Properties = KOVIAnnCalloutProperties;

/// Copies one setting, which the target is given only when the source could answer.
template <class T, KOVResult (Properties::*Get)(T&) const, KOVResult (Properties::*Set)(T)>
void PaintSetting(const KOVIAnnCalloutProperties_var& from, const KOVIAnnCalloutProperties_var& to, T preset)
{
    // The preset only initialises the output argument. If reading the frame thickness fails, the
    // target keeps its own thickness and is not given 0.
    T value = preset;
    // The setter's result is not looked at, so a setting that the target refuses does not hold up
    // those after it.
    if (Succeeded(((*from).*Get)(value)))
        ((*to).*Set)(value);
}

void PaintFillColour(const KOVIAnnCalloutProperties_var& from, const KOVIAnnCalloutProperties_var& to)
{
    // The three channels are read and written together, so the target never gets a mix of its own
    // colour and the source's.
    int red = 255;
    int green = 255;
    int blue = 255;
    if (Succeeded(from->GetFillColour(red, green, blue)))
        to->SetFillColour(red, green, blue);
}

/// The settings in the order in which they are painted.
void PaintSettings(const KOVIAnnCalloutProperties_var& from, const KOVIAnnCalloutProperties_var& to)
{
    PaintSetting<int, &Properties::GetFrameShape, &Properties::SetFrameShape>(from, to, 0);
    PaintFillColour(from, to);
    PaintSetting<int, &Properties::GetFrameLineType, &Properties::SetFrameLineType>(from, to, 0);
    PaintSetting<int, &Properties::GetFrameThickness, &Properties::SetFrameThickness>(from, to, 0);
    PaintSetting<bool, &Properties::GetDividerShown, &Properties::SetDividerShown>(from, to, true);
    PaintSetting<int, &Properties::GetDividerThickness, &Properties::SetDividerThickness>(from, to, 0);
    // T is spelled out because the accessor types depend on it; it also turns the literal 0 into a
    // double here. A T that differs from the accessors' type does not compile.
    PaintSetting<double, &Properties::GetSideMargin, &Properties::SetSideMargin>(from, to, 0);
    PaintSetting<double, &Properties::GetLineMargin, &Properties::SetLineMargin>(from, to, 0);
    PaintSetting<int, &Properties::GetTextAlignment, &Properties::SetTextAlignment>(from, to, 0);
    PaintSetting<int, &Properties::GetTailSide, &Properties::SetTailSide>(from, to, 0);
    PaintSetting<int, &Properties::GetTailEnd, &Properties::SetTailEnd>(from, to, 0);
    PaintSetting<double, &Properties::GetTailLength, &Properties::SetTailLength>(from, to, 0);
    PaintSetting<double, &Properties::GetTailWidth, &Properties::SetTailWidth>(from, to, 0);
    PaintSetting<double, &Properties::GetCornerRadius, &Properties::SetCornerRadius>(from, to, 0);
}

/// A callout's two texts as text properties; false, reported, when it can't give both.
bool TextsOf(const KOVIAnnCallout_var& callout, KOVIDrwTextProperties_var& first, KOVIDrwTextProperties_var& second)
{
    // The callout hands its texts out as plain base handles; the assignments below ask them for
    // their text properties and leave an empty handle where there are none.
    KOVBaseUnknown_var title;
    KOVBaseUnknown_var text;
    if (!KOV_CHECK(Succeeded(callout->GetTexts(title, text))))
        return false;
    first = title;
    second = text;
    // When this answers false, one of the outputs may already be filled, so callers use them only
    // after true.
    return KOV_CHECK_HANDLE(first) && KOV_CHECK_HANDLE(second);
}

} // namespace

KOVResult KOVEAnnCalloutPainterProperties::ApplyPropertiesTo(KOVSO* targets)
{
    if (!KOV_CHECK_POINTER(targets))
        return E_UNEXPECTED;
    const KOVIAnnCallout_var callout = GetImpl();
    const KOVIAnnCalloutProperties_var settings = GetImpl();
    // Not const, unlike the two above, because ApplyVisPropertiesFromTo takes its handles by
    // non-const reference.
    KOVIVisProperties_var visual = GetImpl();
    if (!KOV_CHECK_HANDLE(callout) || !KOV_CHECK_HANDLE(settings) || !KOV_CHECK_HANDLE(visual))
        return E_UNEXPECTED;
    KOVIDrwTextProperties_var title;
    KOVIDrwTextProperties_var text;
    if (!TextsOf(callout, title, text))
        return E_UNEXPECTED;

    KOVPaintTargets(*targets, [&](const KOVBaseUnknown_var& leaf) {
        const KOVIAnnCalloutProperties_var targetSettings = leaf;
        // The settings interface is what marks a leaf as a callout; anything else is refused and
        // leaves the set.
        if (!targetSettings)
            return false;
        const KOVIAnnCallout_var target = targetSettings;
        KOVIVisProperties_var targetVisual = leaf;
        // A callout that lacks one of these is reported and left unpainted, but it stays in the
        // set and so counts as painted.
        if (!KOV_CHECK_HANDLE(target) || !KOV_CHECK_HANDLE(targetVisual))
            return true;
        ApplyVisPropertiesFromTo(visual, targetVisual);
        PaintSettings(settings, targetSettings);
        KOVIDrwTextProperties_var targetTitle;
        KOVIDrwTextProperties_var targetText;
        // If the target can't give both texts, neither is painted, while the colour and settings
        // written above remain.
        if (TextsOf(target, targetTitle, targetText)) {
            ApplyTextPropertiesFromTo(title, targetTitle);
            ApplyTextPropertiesFromTo(text, targetText);
        }
        return true;
    });
    // Answered even when the walk has emptied the set; the command finds that out from the set's
    // size.
    return S_OK;
}
