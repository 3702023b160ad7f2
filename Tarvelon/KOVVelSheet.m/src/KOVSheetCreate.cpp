/*
 * Adds a sheet to the active drawing in two steps that share one mode. CreateSheet adds a plain or
 * a detail sheet and corrects its name. CompleteSheetCreation then takes that sheet and gives a
 * detail sheet its first view, while a plain sheet needs nothing more.
 */
#include "commands/SheetCreation.h"
#include "drawing/Automation.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Adds a sheet, or a detail sheet with its first view.
class KOVSheetCreate final : public KOVSheetCreateCmdAdapter
{
public:
    // A null mode falls back to a plain sheet.
    explicit KOVSheetCreate(const KOVSheetCreationMode* mode)
        : KOVSheetCreateCmdAdapter("KOVSheetCreate"),
          _mode(KOV_CHECK_POINTER(mode) ? *mode : KOVSheetCreationMode::Sheet)
    {}

protected:
    KOVSheetCreationMode GetSheetCreationMode() const override { return _mode; }
    KOVResult CreateSheet(KOVBaseUnknown_var* sheet) override;
    KOVResult CompleteSheetCreation(KOVBaseUnknown* sheet) override;

private:
    bool MakesDetail() const { return _mode == KOVSheetCreationMode::DetailSheet; }

    KOVSheetCreationMode _mode;
};

KOV_COMMAND_WITH_MODE(KOVSheetCreate, KOVSheetCreationMode);

KOVResult KOVSheetCreate::CreateSheet(KOVBaseUnknown_var* sheet)
{
    if (!KOV_CHECK_POINTER(sheet))
        return E_UNEXPECTED;
    *sheet = nullptr;
    // With no active form that offers sheets, the result stays null and the method ends in E_FAIL.
    if (const KOVRADrawingSheets_var sheets = KOVDftEditorToolbox::GetActiveWorkingForm())
        *sheet = MakesDetail() ? sheets->AddDetail(KOVAutomaticName) : sheets->Add(KOVAutomaticName);

    // Naming is optional: a sheet without an alias, or without a corrected name, is still returned
    // with S_OK.
    if (const KOVIAlias_var alias = *sheet; KOV_CHECK_HANDLE(alias)) {
        if (const auto name = KOVSibNamingToolbox::RetrieveCorrectedName(KOVPathElement(*sheet), alias->GetAlias()))
            alias->SetAlias(*name);
    }
    return *sheet ? S_OK : E_FAIL;
}

KOVResult KOVSheetCreate::CompleteSheetCreation(KOVBaseUnknown* sheet)
{
    constexpr KOVMathPoint2D firstDetailPosition{100, 100};

    if (!KOV_CHECK_POINTER(sheet))
        return E_UNEXPECTED;
    if (!MakesDetail())
        return S_OK;

    // The sheet itself is queried both as the collection of its views and as the source of the
    // scale.
    const KOVRADrawingViews_var views = sheet;
    const KOVRADrawingView_var view = views ? views->Add(KOVAutomaticName) : nullptr;
    const KOVRADrawingSheet_var automation = sheet;
    if (!view || !automation)
        return E_FAIL;
    view->SetPosition(firstDetailPosition);
    view->SetScale(automation->GetScale());
    view->Activate();
    return S_OK;
}
