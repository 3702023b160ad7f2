/*
 * Holds a text's string, its current range and its frame, and tells listeners about changes.
 * SetString and CleanUp both end in SetSavedString, which edits the journaled content and
 * publishes only when the saved form really changes. Drawing and measuring start from a layout
 * made anew from the present string, style and placement.
 */
#include "annotations/Text.h"

#include "drawing/TextRep.h"
#include "model/AnnotationFactory.h"

namespace host {

using Origin = KOVDrwTextNotifUpdate::Origin;

Text::Text(KOVMathPoint2D position, const KOVUnicodeString& text, KOVDrwTextStyle style)
    : Annotation(position, std::move(style)), _content(*this, LinkedString(text))
{}

void Text::Refresh()
{
    Annotation::Refresh();
    Publish(Origin::PropertiesChanged);
}

void Text::SetString(const KOVUnicodeString& text)
{
    // The comparison is with the string as shown, so writing that back leaves a saved form that
    // differs from it untouched.
    if (text != GetString())
        SetSavedString(text);
}

void Text::SetSavedString(const KOVUnicodeString& saved)
{
    if (saved == _content->Saved())
        return;
    _content.Edit().SetSaved(saved);
    Publish(Origin::StringReplaced);
}

void Text::SetCurrentRange(KOVTextRange range, Form form)
{
    // The other form counts its first character from 1: {1, 3} becomes {0, 3} before it is
    // widened. The maximum keeps a first of 0 from turning into -1.
    _range =
        form == Form::Positions ? _content->Clamp(range) : _content->Widen({std::max(range.first, 1) - 1, range.last});
}

KOVTextRange Text::GetCurrentRange(Form form) const
{
    return {form == Form::Positions ? _range.first : _range.first + 1, _range.last};
}

void Text::ReplaceCurrentRange(const KOVUnicodeString& text)
{
    // Taken before the edit, while the old range still fits the content. Three characters put in
    // at position 2 leave the empty range {5, 5}, just behind them.
    const int end = _content->Clamp(_range).first + KOVText::GetLengthInChar(text);
    _content.Edit().Replace(_range, text);
    _range = {end, end};
}

void Text::CleanUp()
{
    const KOVUnicodeString& saved = _content->Saved();
    // With nothing but line feeds the search gives npos, and adding 1 wraps it to 0, so the result
    // is empty. "a\n\n" becomes "a".
    SetSavedString(saved.substr(0, saved.find_last_not_of('\n') + 1));
}

std::optional<KOVDrwFrame> Text::GetFrame() const
{
    if (GetFrameType() == KOVDrwFrameType::None)
        return std::nullopt;
    // A fixed frame is known by the size that it keeps, not by the room that a text too long for it takes.
    const double size = KOVIsFixedFrame(GetFrameType()) ? GetTextStyle().frameSize : GetOutline().box.Width() / 2;
    return KOVDrwFrame{GetFrameType(), size};
}

KOVDescription Text::DescribeAs(const char* kind) const
{
    return DescribePlace(KOVDescription{kind}.Add("text", GetString()))
        .Add("anchorPoint", static_cast<int>(GetTextStyle().anchor))
        .Add("fontSize", GetFontSize());
}

void Text::Publish(Origin origin)
{
    _events.DispatchCallbacks(KOVMake<KOVDrwTextNotifUpdate>(origin).Get());
}

void Text::DrawBody(KOV2DBagRep& bag) const
{
    const TextLayout layout = Layout();
    static_cast<KOVDrwCpxText2DBagRep&>(bag).SetTextBox(layout.GetTextBox());
    layout.Draw(bag);
}

KOVHandle<KOVRep> Text::RenewRep(const KOVHandle<KOVRep>& inUse)
{
    // DrawBody casts its bag to this type unchecked, so a text's first representation has to be
    // one.
    return Annotation::RenewRep(inUse ? inUse : KOVHandle<KOVRep>(KOVMake<KOVDrwCpxText2DBagRep>()));
}

KOVIDrwText_var AnnotationFactory::CreateText(KOVMathPoint2D position, const KOVUnicodeString& text)
{
    return position.IsFinite() && !Self().IsLocked() ? Self().Create<Text>(position, text) : nullptr;
}

} // namespace host
