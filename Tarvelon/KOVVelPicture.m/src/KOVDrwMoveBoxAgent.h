#pragma once

#include "drawing/Views.h"
#include "frame/Agent.h"

#include <array>
#include <memory>
#include <optional>

/// Follows the pointer with a box of a given size, which its preview shows centred on the pointer. It is never valued
/// by a click.
class KOVDrwMoveBoxAgent final : public KOVDialogAgent
{
    KOV_CLASS_OF_TYPE(KOVDrwMoveBoxAgent, KOVDialogAgent, "0");

    using Pair = std::array<double, 2>;

    explicit KOVDrwMoveBoxAgent(const KOVString& name, AgentBehavior behavior = AgentBehavior::None);

    KOVNotifPropagationMode AnalyseNotification(KOVCommand* sender, KOVNotification* notification) override;

    /// Nothing for an empty handle.
    void SetView(const KOVIView_var& view);
    /// In sheet units.
    void SetSize(double width, double height);
    /// Each leaves the buffer as it was when there is nothing to give.
    void GetSize(double* size) const;
    void GetPosition(double* position) const;
    void SetSnapOnGrid(bool snap) { _snapOnGrid = snap; }

private:
    std::optional<Pair> _sheetPosition;
    std::optional<Pair> _viewPosition;
    std::optional<Pair> _size;
    bool _snapOnGrid = false;
    std::unique_ptr<KOVDrwCoordConverter> _converter;
};
