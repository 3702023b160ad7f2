#pragma once

#include "annotations/Annotation.h"
#include "drawing/Text.h"

#include <array>

namespace host {

/// A surface-roughness symbol. Its position is the point of its tick, which stands on the surface; its texts are kept
/// with their named symbols by name, and drawn with the standard's characters.
class Roughness final : public Annotation, public KOVIDftRough, public KOVIDftRoughModel
{
    KOV_ELEMENT(Roughness, Annotation, "DftRough");

    static constexpr int RangeCount = 8;
    static constexpr int LastLayMode = 7;
    static constexpr int LastType = 3;

    explicit Roughness(KOVMathPoint2D position);

    KOVResult GetTextRange(DftRoughnessText range, KOVBaseUnknown_var& text) override;
    KOVResult SetLayMode(int mode) override;
    int GetLayMode() const override { return _state->layMode; }
    KOVResult SetAllAround(bool allAround) override;
    bool GetAllAround() const override { return _state->allAround; }
    KOVResult SetSpecificationLine(bool line) override;
    bool GetSpecificationLine() const override { return _state->specificationLine; }
    KOVResult SetInvert(bool inverted) override;
    bool GetInvert() const override { return _state->inverted; }
    KOVResult GetType(int representation, int& type) const override;
    KOVResult SetType(int representation, int type) override;

    /// Of a range counted from 1; empty for any other.
    const KOVUnicodeString& GetText(DftRoughnessText range) const;
    void SetText(DftRoughnessText range, const KOVUnicodeString& text);

    Outline GetOutline() const override;
    KOVDescription Describe() const override;

protected:
    void DrawBody(KOV2DBagRep& bag) const override;

private:
    struct State
    {
        std::array<KOVUnicodeString, RangeCount> texts;
        int layMode = 0;
        int type = 0;
        bool allAround = false;
        bool specificationLine = true;
        bool inverted = false;
    };

    struct Shape;
    Shape Measure() const;

    Journaled<State> _state;
};

} // namespace host
