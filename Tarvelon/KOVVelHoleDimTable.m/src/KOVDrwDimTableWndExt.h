#pragma once

#include "KOVDrwTableAxisSymbol.h"
#include "KOVDrwTableColumnsFrame.h"
#include "dialog/Memorising.h"
#include "drawing/Table.h"
#include "frame/Agent.h"

class KOVDrwTableSortWnd;
class KOVHuxTableSplitDlg;

/// The settings that all dimension tables share: axes, title and format. It moves the axis symbol as they change.
class KOVDrwDimTableWndExt : public KOVFrmDialog
{
    KOV_CLASS(KOVDrwDimTableWndExt, KOVFrmDialog);
    KOV_RESOURCES("KOVDrwDimTableWndExt", KOVFrmDialog);

    /// The line of the axis-system combo that stands for the table's own axes.
    static constexpr int ownAxesLine = 0;

    KOVDrwDimTableWndExt();
    ~KOVDrwDimTableWndExt() override;

    void Build();

    /// Offers the table's own axes, which are chosen to begin with, and after them these.
    void SetAxisSystems(const std::vector<KOVUnicodeString>& otherNames);
    int GetAxisSystemLine() const { return _axisSystemCombo->GetSelect(); }
    void HideZ();

    void SetAxisSymbol(KOVDrwTableAxisSymbol symbol) { _axisSymbol = std::move(symbol); }
    bool IsOriginEditable() const { return _axisCreationCheck->GetSensitivity(); }
    bool MustDeleteAxis() const { return !IsOriginEditable() || !_axisCreationCheck->IsChecked(); }
    /// In the view's coordinates.
    void SetOriginX(double x, bool notify);
    void SetOriginY(double y, bool notify);
    void MoveAxisToOrigin();

    KOVUnicodeString GetTableTitle() const { return _tableTitleEditor->GetText(); }
    const KOVDrwTableColumnsFrame& GetColumnsFrame() const { return *_columnsFrame; }
    bool IsInvertChecked() const { return _invertCheck && _invertCheck->IsChecked(); }
    /// Those last validated in the sort window, even if its box has been unchecked since.
    std::vector<int> GetSortKeys() const;
    bool IsSplitChecked() const { return _splitCheck->IsChecked(); }
    KOVResult GetSplitOptions(KOVAnnSplitOptions& options) const;
    KOVHuxTableSplitDlg* GetSplitDialog() const { return _splitDialog; }

protected:
    enum class AxisChoice
    {
        Own = -1,
        Listed = 1
    };

    virtual KOVDrwTableColumnsFrame* BuildColumnsFrame(KOVDialog* parent) = 0;
    /// Of the columns by which the table can be sorted.
    virtual std::vector<KOVUnicodeString> GetColumnTitles() const = 0;
    virtual void OnAxisSystemChanged(AxisChoice /*choice*/) {}

    KOVDrwTableColumnsFrame* _columnsFrame = nullptr;

private:
    using Handler = void (KOVDrwDimTableWndExt::*)();

    KOVDlgFrame* BuildAxisSystemFrame();
    KOVDlgFrame* BuildAxisFrame();
    KOVDlgFrame* BuildAngleFrame(KOVDialog* parent);
    KOVDlgFrame* BuildFlipFrame(KOVDialog* parent);
    KOVDlgFrame* BuildTitleFrame();
    KOVDlgFrame* BuildFormatFrame();
    KOVDrwMemCheckButton* BuildFormatOption(KOVDialog* parent, const KOVString& name, Handler onPush);
    void BuildSubWindows();
    void Listen(KOVCommand* control, const char* notification, Handler handler);

    void ShowAxisSymbol();
    void OnAxisSystemSelect();
    void OnAngleModified();
    void OnFlipHorizontal();
    void OnFlipVertical();
    void OnSortPush();
    void OnSplitPush();
    void OnSplitDialogClosed(KOVCommand*, KOVNotification* notification, void*);

    KOVDrwTableAxisSymbol _axisSymbol;
    double _lastAngle = 0;

    KOVDlgCombo* _axisSystemCombo = nullptr;
    KOVDlgSpinner* _xSpinner = nullptr;
    KOVDlgSpinner* _ySpinner = nullptr;
    KOVDlgSpinner* _zSpinner = nullptr;
    KOVDlgLabel* _zLabel = nullptr;
    KOVDlgSpinner* _angleSpinner = nullptr;
    KOVDlgPushButton* _flipHorizontalPush = nullptr;
    KOVDlgPushButton* _flipVerticalPush = nullptr;
    KOVDlgCheckButton* _axisCreationCheck = nullptr;
    KOVDrwMemEditor* _tableTitleEditor = nullptr;
    KOVDrwMemCheckButton* _invertCheck = nullptr;
    KOVDrwMemCheckButton* _sortCheck = nullptr;
    KOVDrwMemCheckButton* _splitCheck = nullptr;
    KOVOwned<KOVDrwTableSortWnd> _sortWindow;
    KOVOwned<KOVHuxTableSplitDlg> _splitDialog;
};
