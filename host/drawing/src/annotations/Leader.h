#pragma once

#include "annotations/Attachment.h"
#include "drawing/Leader.h"
#include "model/Element.h"

namespace host {

class Annotation;

/// A child of its annotation. It starts on the annotation's outline or, as a branch, on an older leader.
class Leader final : public Element, public KOVIDftLeader, public KOVIDftElementWithLeader
{
    KOV_ELEMENT(Leader, Element, "DftLeader");

    Leader(KOVHandle<Leader> trunk, int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol);

    const std::optional<Attachment>& GetAttachment() const { return _state->attachment; }
    /// Gives `to` leaders like those of `from`, in place of its own: the same branches, ends, symbols and attachments.
    static void CopyLeaders(const Annotation& from, Annotation& to);

    KOVMathPoint2D GetStartPoint() const override { return Points().front(); }
    KOVMathPoint2D GetEndPoint() const override;
    void SetEndPoint(KOVMathPoint2D point) override;
    KOVDrwSymbolType GetSymbolType() const override { return _state->symbol; }
    void SetSymbolType(KOVDrwSymbolType symbol) override { _state.Set(&State::symbol, symbol); }
    KOVBaseUnknown_var GetAttachedElement() const override;
    KOVResult AttachTo(const KOVBaseUnknown_var& element, KOVAssProjectingMode mode) override;
    KOVIDrwAnnotation_var GetAnnotation() const override { return Father(); }

    KOVMathPoint2D GetAnchorPosition(int anchor) const override;
    KOVIDftLeader_var AddLeader(int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol) override;
    KOVDescription Describe() const override { return {}; }

protected:
    void OnCreated() override;
    void OnDelete() override;
    void Draw(KOV2DBagRep& bag) const override;
    /// It looks like its annotation.
    KOVGraphicAttributeSet DefaultAttributes() const override { return {}; }

private:
    struct State
    {
        KOVMathPoint2D freeEnd;
        KOVDrwSymbolType symbol;
        std::optional<Attachment> attachment;
    };

    /// Null once the annotation is gone for good.
    Annotation* Owner() const;
    /// From the start to the end.
    std::vector<KOVMathPoint2D> Points() const;

    const KOVHandle<Leader> _trunk;
    const int _anchor;
    Journaled<State> _state;
};

} // namespace host
