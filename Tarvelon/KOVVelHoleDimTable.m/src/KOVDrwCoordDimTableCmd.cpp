#include "KOVDrwCoordDimTableWnd.h"
#include "KOVDrwDimTableCmdExt.h"
#include "drawing/Generated.h"
#include "drawing/GenerativeView.h"
#include "drawing/Sketch.h"
#include "system/Catalog.h"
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
    std::vector<Row> Make3DRows() const;

    std::vector<KOVIMf3DAxisSystem_var> _axisSystems;
};

KOV_COMMAND(KOVDrwCoordDimTableCmd);

void KOVDrwCoordDimTableCmd::ReadSelection(const KOVSO* values)
{
    if (!values)
        return;
    bool holdsDrawItems = false;
    for (const KOVSO::Path& path : *values) {
        if (const PUXPoint2D_var point = path->Leaf()) {
            Enlist(point);
            holdsDrawItems = holdsDrawItems || KOVIDrawItem_var(point);
        }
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
    if (_panel->GetAxisSystemLine() > KOVDrwDimTableWndExt::ownAxesLine)
        FillHeaderAndCells(Make3DRows(), 3);
    else
        FillHeaderAndCells(Make2DRows(), 2);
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

std::vector<KOVDrwDimTableCmdExt::Row> KOVDrwCoordDimTableCmd::Make3DRows() const
{
    std::optional<BorrowedAxisSystem> axes;
    if (const int chosen = _panel->GetAxisSystemLine() - firstPartAxesLine; chosen >= 0 && GetPart())
        axes.emplace(GetPart(), _axisSystems.at(chosen));

    const KOVIDftGenView_var generative = _view;
    std::vector<Row> rows;
    for (const PUXPoint2D_var point : _elements) {
        // Sketched points have none.
        const std::optional<KOVMathPoint> inPart = generative->Get3DPoint(point);
        if (!inPart)
            continue;
        const KOVMathPoint absolute = generative->GetPlacementTransformation(point) * *inPart;
        const KOVMathPoint listed = axes ? axes->FromAbsolute(absolute) : absolute;
        rows.push_back({point, {RoundValue(listed.x), RoundValue(listed.y), RoundValue(listed.z)}, point->GetPoint()});
    }
    return rows;
}
