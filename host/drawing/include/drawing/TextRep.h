#pragma once

#include "visualisation/Representation.h"

/// How an annotation with a text is shown: the text, its frame and its leaders.
class KOVDrwCpxText2DBagRep : public KOV2DBagRep
{
    KOV_HOST_CLASS(KOVDrwCpxText2DBagRep, KOV2DBagRep);

    /// The letters alone, from the last baseline to the top of the capitals: in millimetres of the sheet, along and
    /// across the text.
    const KOVMathBox2D& GetTextBox() const { return _textBox; }
    void SetTextBox(const KOVMathBox2D& box) { _textBox = box; }

private:
    KOVMathBox2D _textBox;
};
