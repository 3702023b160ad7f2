/*
 * Holds the settings shared by the dimension tables and applies changes of axes to the symbol at
 * once, so the view shows the axes that the table will use. The symbol carries the state: moves,
 * rotations and flips are each applied on top of what it already is. Choosing a listed axis system
 * disables the axis controls, and the sensitivity of the creation box then tells the rest of the
 * code that the own axes are out of use. Sorting and splitting have windows of their own, from
 * which the results are read on demand.
 */
#include "KOVDrwDimTableWndExt.h"

#include "KOVDrwTableSortWnd.h"
#include "dialog/Units.h"
#include "drawing/TableSplitDialog.h"
#include "system/Catalog.h"
#include "system/Check.h"

namespace {

// The spinners hold lengths in metres, while the callers work in millimetres: 0.025 in the field
// is 25 here.
double Millimetres(const KOVDlgSpinner& spinner)
{
    return KOVPemFrameToolbox::ConvertMKSToUnit(KOVUnit::Millimetre, spinner.GetValue());
}

void SetMillimetres(KOVDlgSpinner* spinner, double value, bool notify)
{
    if (spinner)
        spinner->SetValue(KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, value), notify);
}

} // namespace

KOVDrwDimTableWndExt::KOVDrwDimTableWndExt() : KOVFrmDialog(KOVMainWindow(), ClassName()) {}

KOVDrwDimTableWndExt::~KOVDrwDimTableWndExt()
{
    // Stores the title and the options for the next use, however the panel was closed. A control
    // that was never built is null and is skipped.
    for (const KOVDrwMemControl* control :
         std::initializer_list<KOVDrwMemControl*>{_tableTitleEditor, _invertCheck, _sortCheck, _splitCheck}) {
        if (control)
            control->StoreValue();
    }
}

void KOVDrwDimTableWndExt::SetAxisSystems(const std::vector<KOVUnicodeString>& otherNames)
{
    _axisSystemCombo->ClearLine();
    // The own axes must be the first line, as ownAxesLine is 0. The name at index i of otherNames
    // is therefore on line i + 1.
    _axisSystemCombo->SetLine(KOVMsgCatalog::BuildMessage("KOVDrwCoordDimTableCmd", "2DAXISSYSTEM"));
    for (const KOVUnicodeString& name : otherNames)
        _axisSystemCombo->SetLine(name);
    _axisSystemCombo->SetSelect(ownAxesLine);
}

void KOVDrwDimTableWndExt::HideZ()
{
    _zLabel->SetVisibility(false);
    _zSpinner->SetVisibility(false);
}

void KOVDrwDimTableWndExt::SetOriginX(double x, bool notify)
{
    SetMillimetres(_xSpinner, x, notify);
}

void KOVDrwDimTableWndExt::SetOriginY(double y, bool notify)
{
    SetMillimetres(_ySpinner, y, notify);
}

void KOVDrwDimTableWndExt::MoveAxisToOrigin()
{
    const KOVMathPoint2D origin{Millimetres(*_xSpinner), Millimetres(*_ySpinner)};
    // Moves by the difference only, so rotation and flips are kept, and a repeated call changes
    // nothing. With (30,10) in the fields and the symbol at (10,10), it moves by (20,0).
    _axisSymbol.Transform(KOVMathTransformation2D::Translation(origin - _axisSymbol.GetOrigin()));
}

std::vector<int> KOVDrwDimTableWndExt::GetSortKeys() const
{
    // No window means no keys, which leaves the rows in the order in which they were listed.
    return _sortWindow ? _sortWindow->GetSortKeys() : std::vector<int>();
}

KOVResult KOVDrwDimTableWndExt::GetSplitOptions(KOVAnnSplitOptions& options) const
{
    if (!KOV_CHECK_POINTER(_splitDialog.Get()) || !KOV_CHECK(Succeeded(_splitDialog->GetSplitOption(options))))
        return E_UNEXPECTED;
    if (options.duplicatesHeader)
        options.SetNumberOfHeaderRowsToRepeat(GetTableTitle().empty() ? 1 : 2);
    return S_OK;
}

void KOVDrwDimTableWndExt::ShowAxisSymbol()
{
    _axisSymbol.Show(!MustDeleteAxis());
}

void KOVDrwDimTableWndExt::OnAxisSystemSelect()
{
    const bool own = GetAxisSystemLine() == ownAxesLine;
    for (KOVDialog* control : std::initializer_list<KOVDialog*>{_angleSpinner, _flipHorizontalPush, _flipVerticalPush,
                                                                _xSpinner, _ySpinner, _axisCreationCheck})
        control->SetSensitivity(own);
    // The symbol of the table's own axes is deleted at the end while a listed axis system is chosen: it is hidden
    // meanwhile, where a thinner line would still show axes that the table won't use. This host has no lineic
    // property for the thinner line either.
    ShowAxisSymbol();
    OnAxisSystemChanged(own ? AxisChoice::Own : AxisChoice::Listed);
}

void KOVDrwDimTableWndExt::OnAngleModified()
{
    const double angle = _angleSpinner->GetValue();
    if (angle < GetDrwTolerance(KOVDrwTolerance::AngleInRadians))
        _angleSpinner->SetValue(0);
    if (_axisSymbol.IsEmpty())
        return;
    // The field holds the total angle but the symbol is already turned, so only the change is
    // applied: from 0.5 to 0.8 it turns by 0.3 radians about its own origin.
    _axisSymbol.Transform(KOVMathTransformation2D::Rotation(angle - _lastAngle, _axisSymbol.GetOrigin()));
    _lastAngle = angle;
}

void KOVDrwDimTableWndExt::OnFlipHorizontal()
{
    // Mirroring in the first axis leaves that axis and the origin in place and reverses the
    // second, so the second coordinate of each point changes sign. Without an axis line nothing
    // happens.
    if (const std::optional<KOVMathLine2D> mirror = _axisSymbol.GetFirstAxisLine())
        _axisSymbol.Transform(KOVMathTransformation2D::Reflection(*mirror));
}

void KOVDrwDimTableWndExt::OnFlipVertical()
{
    if (const std::optional<KOVMathLine2D> mirror = _axisSymbol.GetSecondAxisLine())
        _axisSymbol.Transform(KOVMathTransformation2D::Reflection(*mirror));
}

void KOVDrwDimTableWndExt::OnSortPush()
{
    if (!_sortWindow)
        return;
    // Sort keys are column numbers, and the columns on offer may have changed with the axis
    // system, so earlier keys are dropped each time the window opens.
    _sortWindow->EmptySortKeys();
    _sortWindow->FillCombos(GetColumnTitles());
    _sortWindow->SetVisibility(true);
}

void KOVDrwDimTableWndExt::OnSplitPush()
{
    _splitDialog->SetVisibility(true);
}

void KOVDrwDimTableWndExt::OnSplitDialogClosed(KOVCommand*, KOVNotification* notification, void*)
{
    if (!KOV_CHECK_POINTER(_splitDialog.Get()) || !KOV_CHECK_POINTER(notification))
        return;
    // Only OK applies the choices; any other way of closing just hides the dialog. It isn't
    // destroyed, because GetSplitOptions reads it when the table is made.
    if (notification->IsAKindOf(GetDiaOKNotification()))
        _splitDialog->Apply();
    _splitDialog->SetVisibility(false);
}
