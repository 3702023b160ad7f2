/*
 * Declares the editor that creates and holds one drawing for its whole life.
 */
#pragma once

#include "frame/Editor.h"
#include "model/Drawing.h"

namespace host {

class DrawingEditor final : public KOVFrmEditor
{
    KOV_HOST_CLASS(DrawingEditor, KOVFrmEditor);

    DrawingEditor() = default;

    const KOVHandle<Drawing>& GetDrawing() const { return _drawing; }

    void Close() override;
    KOVHandle<KOVICoordinateSpace> GetActiveSpace() const override;

private:
    // Built with the editor itself, whose base part is already complete here.
    KOVHandle<Drawing> _drawing = KOVMake<Drawing>(*this);
};

} // namespace host
