#pragma once

#include "annotations/Annotation.h"
#include "drawing/Text.h"

namespace host {

/// A circle halved by a line, with a text in each half.
class DatumTarget final : public Annotation, public KOVIDftDatumTarget
{
    KOV_ELEMENT(DatumTarget, Annotation, "DftDatumTarget");

    DatumTarget(KOVMathPoint2D position, KOVDftContactArea contact);

    KOVUnicodeString GetUpperText() const override { return _state->upper; }
    void SetUpperText(const KOVUnicodeString& text) override;
    KOVUnicodeString GetLowerText() const override { return _state->lower; }
    void SetLowerText(const KOVUnicodeString& text) override;
    int GetContactAreaType() const override { return static_cast<int>(_state->contact); }
    KOVResult SetContactAreaType(int type) override;
    std::vector<int> GetContactAreaTypes() const override;

    Outline GetOutline() const override;
    KOVDescription Describe() const override;

protected:
    void DrawBody(KOV2DBagRep& bag) const override;

private:
    struct State
    {
        KOVUnicodeString upper;
        KOVUnicodeString lower;
        KOVDftContactArea contact;
    };

    /// With the symbol of its contact area before the size.
    KOVUnicodeString ShownUpperText() const;

    Journaled<State> _state;
};

} // namespace host
