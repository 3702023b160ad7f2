#pragma once

#include "annotations/Annotation.h"
#include "annotations/LinkedString.h"
#include "annotations/TextLayout.h"
#include "drawing/SimpleText.h"

namespace host {

/// An annotation whose body is a text, with or without a frame.
class Text : public Annotation,
             public KOVIDrwText,
             public KOVIDrwSubString,
             public KOVIDrwPrivateText,
             public KOVIDrwAnnotationComponent,
             public KOVIModelEvents,
             public KOVIDrwSimpleText,
             public KOVIAttributeAccess
{
    KOV_ELEMENT(Text, Annotation, "DrwText");

    Text(KOVMathPoint2D position, const KOVUnicodeString& text, KOVDrwTextStyle style = {});

    Outline GetOutline() const override { return Layout().GetOutline(); }
    KOVDescription Describe() const override { return DescribeAs("text"); }
    void Refresh() override;

    KOVUnicodeString GetString() const override { return _content->Shown(); }
    void SetString(const KOVUnicodeString& text) override;
    KOVUnicodeString GetSavedString() const override { return _content->Saved(); }
    void SetSavedString(const KOVUnicodeString& saved) override;

    void SetCurrentRange(KOVTextRange range, Form form) override;
    KOVTextRange GetCurrentRange(Form form) const override;
    void ReplaceCurrentRange(const KOVUnicodeString& text) override;
    void ResetCurrentRange() override { _range = {}; }

    void CleanUp() override;
    std::optional<KOVDrwFrame> GetFrame() const override;
    KOVCallbackManager& GetCallbackManager() override { return _events; }
    void Publish(KOVDrwTextNotifUpdate::Origin origin);

    int GetSubTextCount() const override;
    KOVIDrwSubText_var GetSubText(int number) const override;
    KOVResult InsertSubText(int before, int after, const KOVIDrwSubText_var& subText) override;
    KOVResult RemoveSubText(int number) override;
    /// The line, counted from 1, becomes that text.
    void SetLine(int number, const KOVUnicodeString& line);
    /// No text here carries an older edition of itself.
    KOVBaseUnknown_var GetAttributeValue(const KOVString& /*name*/) const override { return {}; }

protected:
    KOVDescription DescribeAs(const char* kind) const;

    void DrawBody(KOV2DBagRep& bag) const override;
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;

    /// Its text set in its style at its place.
    virtual TextLayout Layout() const { return {GetString(), GetTextStyle(), Placement()}; }

    Journaled<LinkedString> _content;

private:
    /// In positions. It belongs to the edition, so undo leaves it alone.
    KOVTextRange _range;
    KOVCallbackManager _events;
};

} // namespace host
