#include "KOVDrwCoordDimTableWnd.h"
#include "KOVDrwDimTableCmdExt.h"
#include "drawing/Generated.h"
#include "drawing/GenerativeView.h"
#include "drawing/Sketch.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

constexpr const char* catalog = "KOVDrwCoordDimTableCmd";

/// In the axis-system combo, after the table's own axes and the absolute ones.
constexpr int firstPartAxesLine = 2;

/// Makes one of a part's axis systems current, then gives the part back the one that it had, or none.
class BorrowedAxisSystem
{
public:
    BorrowedAxisSystem(KOVIMf3DAxisSystemManager_var part, const KOVIMf3DAxisSystem_var& axes)
        : _part(std::move(part)), _former(_part->GetCurrentAxisSystem())
    {
        _part->SetCurrentAxisSystem(axes);
    }
    BorrowedAxisSystem(const BorrowedAxisSystem&) = delete;
    ~BorrowedAxisSystem() { _part->SetCurrentAxisSystem(_former); }

    KOVMathPoint FromAbsolute(KOVMathPoint point) const { return _part->ConvertFromAbsolute(point); }

private:
    KOVIMf3DAxisSystemManager_var _part;
    KOVIMf3DAxisSystem_var _former;
};

} // namespace

/// Lists the coordinates of points: in the table's own axes or, for generated points, in those of the 3D model.
class KOVDrwCoordDimTableCmd : public KOVDrwDimTableCmdExt
{
public:
    KOV_RESOURCES(catalog, KOVDrwDimTableCmdExt);

protected:
    KOVListValKOVString GetElementTypes() const override { return {PUXPoint2D::ClassName()}; }
    KOVDrwDimTableWndExt* CreatePanel() override { return new KOVDrwCoordDimTableWnd; }
    void ReadSelection(const KOVSO* values) override;
    bool FillTable() override;

private:
    KOVIMf3DAxisSystemManager_var GetPart() const;
    std::vector<Row> Make2DRows() const;
    /// Nothing when a point comes from something of the model that is no vertex.
    std::optional<std::vector<Row>> Make3DRows() const;

    std::vector<KOVIMf3DAxisSystem_var> _axisSystems;
};

KOV_COMMAND(KOVDrwCoordDimTableCmd);

void KOVDrwCoordDimTableCmd::ReadSelection(const KOVSO* values)
{
    if (!values)
        return;
    bool holdsDrawItems = false;
    for (const KOVSO::Path& path : *values) {
        // Only the points that are listed say whether the model's axes are offered.
        if (const PUXPoint2D_var point = path->Leaf(); point && Enlist(point))
            holdsDrawItems = holdsDrawItems || KOVIDrawItem_var(point);
    }

    std::vector<KOVUnicodeString> names;
    if (const KOVIMf3DAxisSystemManager_var part = holdsDrawItems ? GetPart() : nullptr) {
        names.push_back(KOVMsgCatalog::BuildMessage(catalog, "3DABSOLUTEAXISNAME"));
        _axisSystems = part->GetAxisSystems();
        for (const KOVIAlias_var axes : _axisSystems)
            names.push_back(axes ? axes->GetAlias() : KOVUnicodeString());
    }
    _panel->SetAxisSystems(names);
}

bool KOVDrwCoordDimTableCmd::FillTable()
{
    const bool in3D = _panel->GetAxisSystemLine() > KOVDrwDimTableWndExt::ownAxesLine;
    std::optional<std::vector<Row>> rows = in3D ? Make3DRows() : Make2DRows();
    if (!rows)
        return false;
    FillHeaderAndCells(std::move(*rows), in3D ? 3 : 2);
    return true;
}

KOVIMf3DAxisSystemManager_var KOVDrwCoordDimTableCmd::GetPart() const
{
    const KOVIDftGenView_var generative = _view;
    return generative ? generative->GetAxisSystemManager() : nullptr;
}

std::vector<KOVDrwDimTableCmdExt::Row> KOVDrwCoordDimTableCmd::Make2DRows() const
{
    std::vector<Row> rows;
    for (const PUXPoint2D_var point : _elements) {
        const KOVMathPoint2D inTable = ComputeCoordinates(point->GetPoint());
        rows.push_back({point, {RoundValue(inTable.x), RoundValue(inTable.y)}, point->GetPoint()});
    }
    return rows;
}

std::optional<std::vector<KOVDrwDimTableCmdExt::Row>> KOVDrwCoordDimTableCmd::Make3DRows() const
{
    std::optional<BorrowedAxisSystem> axes;
    if (const int chosen = _panel->GetAxisSystemLine() - firstPartAxesLine;
        chosen >= 0 && chosen < std::ssize(_axisSystems) && GetPart())
        axes.emplace(GetPart(), _axisSystems.at(chosen));

    const KOVIDftGenView_var generative = _view;
    std::vector<Row> rows;
    for (const PUXPoint2D_var point : _elements) {
        const KOVIDrawItem_var item = point;
        const std::optional<KOVMathPoint> inPart = item ? generative->Get3DPoint(item) : std::nullopt;
        // A point that is sketched, or has nothing behind it in the model, has no row.
        if (!inPart && !(item && item->GetFeature()))
            continue;
        if (!KOV_CHECK_POINTER(inPart))
            return std::nullopt;
        const KOVMathPoint absolute = generative->GetPlacementTransformation(item) * *inPart;
        const KOVMathPoint listed = axes ? axes->FromAbsolute(absolute) : absolute;
        rows.push_back({point, {RoundValue(listed.x), RoundValue(listed.y), RoundValue(listed.z)}, point->GetPoint()});
    }
    return rows;
}
