#pragma once

#include "drawing/AnnSelection.h"
#include "frame/Acquisition.h"

/// Picks the dimension on which others are to be lined up, by any of its parts and in any view.
class KOVHux3PtsAmbiguityAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOVHux3PtsAmbiguityAgent, KOVPathElementAgent);

    explicit KOVHux3PtsAmbiguityAgent(const KOVString& id);

    /// The view of the dimensions that will be lined up.
    void SetView(KOVIView_var view) { _workingView = std::move(view); }
    /// The middle of the picked dimension's line; nothing without a pick or a working view.
    std::optional<KOVMathPoint2D> GetAmbiguityPointOnWorkingView() const;

    /// An undetectable dimension is never picked.
    void AddUndetectableElement(const KOVBaseUnknown_var& element);
    void RemoveUndetectableElement(const KOVBaseUnknown_var& element) { _undetectable.RemoveValue(element); }
    void RemoveAllUndetectableElements() { _undetectable.RemoveAll(); }

    Path PrecheckPath(KOVPathElement* path) override;

private:
    KOVIView_var _workingView;
    KOVListValKOVBaseUnknown_var _undetectable;
};

/// Picks the line that gives a dimension its measuring direction. It is idle until it is made active.
class KOVHuxDimDirectionAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOVHuxDimDirectionAgent, KOVPathElementAgent);

    KOVHuxDimDirectionAgent();

    /// Takes lines of that view only; with an empty handle, of any.
    void SetView(KOVIView_var view) { _view = std::move(view); }
    /// That of the picked line; empty without one.
    KOVIView_var GetView() const;
    /// Nothing unless a line is picked that has a direction.
    std::optional<KOVAnn3D2DSelection> GetSelection() const;

    Path PrecheckPath(KOVPathElement* path) override;

private:
    KOVIView_var _view;
};
