/*
 * Creates and edits datum targets. Unlike a command with a running counter, it asks the drawing
 * for the next free text when a label is needed. The panel depends on the drafting standard, so
 * InitDialogWindow has to find one before the panel can be built, and CreateFeature relies on that
 * panel to show the new target.
 */
#include "KOV2DBaseDatumTargetCmd.h"

#include "KOVDrwDatumTargetDlg.h"
#include "drawing/DimensionCreation.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

KOV2DBaseDatumTargetCmd::KOV2DBaseDatumTargetCmd(const KOVString& name, KOVBaseUnknown* feature)
    : KOV2DBaseTextCmdExt(name, "KOV2DBaseDatumTargetCmd", feature)
{}

void KOV2DBaseDatumTargetCmd::GetStyleTypeList(KOVListValKOVUnicodeString& types)
{
    types.Append("DatumTarget");
}

KOVResult KOV2DBaseDatumTargetCmd::InitDialogWindow()
{
    KOVDlgWindow* mainWindow = KOVMainWindow();
    if (!KOV_CHECK_POINTER(mainWindow))
        return E_UNEXPECTED;
    const bool creates = _baseMode == Cmd2DBaseMode::Creation;
    // In creation there is no annotation yet, so the active view supplies the standard. In
    // modification the edited target supplies its own.
    const KOVBaseUnknown_var decider =
        creates ? KOVBaseUnknown_var(KOVDftEditorToolbox::GetActiveWorkingView()) : KOVBaseUnknown_var(_annotation);
    if (!KOV_CHECK_HANDLE(decider))
        return E_UNEXPECTED;
    const KOVIDftElementWithStandard_var withStandard = decider;
    const KOVIDftStandard_var standard = withStandard ? withStandard->GetStandard() : nullptr;
    if (!KOV_CHECK_POINTER(standard))
        return E_UNEXPECTED;

    _panel = new KOVDrwDatumTargetDlg(mainWindow, creates ? "DatumTargetCreation" : "DatumTargetModification",
                                      standard.Get());
    if (!KOV_CHECK_POINTER(_panel))
        return E_UNEXPECTED;
    _panel->SetFather(this);
    _panel->Build(creates ? KOV2DTextDialogWindow::DatumTargetCreation
                          : KOV2DTextDialogWindow::DatumTargetModification);
    return S_OK;
}

// An empty text is returned when the drawing or the next label can't be had, and CreateFeature
// would then set that empty text on the target.
KOVUnicodeString KOV2DBaseDatumTargetCmd::GetLabel()
{
    const KOVITawViewsOfComponent_var views = KOVDftEditorToolbox::GetActiveWorkingForm();
    KOVUnicodeString label;
    if (!KOV_CHECK(views) || !KOV_CHECK(Succeeded(KOVHuxBaseTextToolbox::GetNextTextForDatumTarget(views, {}, label))))
        return {};
    return label;
}

// Needs both the picked view and the panel, and checks them before anything is created, so a
// missing panel leaves no target behind.
KOVResult KOV2DBaseDatumTargetCmd::CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label)
{
    if (!KOV_CHECK_HANDLE(_pickView) || !KOV_CHECK_POINTER(_panel))
        return E_UNEXPECTED;
    const KOVIAnnFactory_var factory = _pickView;
    if (!KOV_CHECK_HANDLE(factory))
        return E_UNEXPECTED;
    KOVIDftDatumTarget_var target;
    if (!KOV_CHECK(Succeeded(factory->CreateDatumTarget(point, point, target))))
        return E_UNEXPECTED;
    if (!KOV_CHECK_POINTER(target))
        return E_UNEXPECTED;
    target->SetText(label);
    _annotation = target;
    if (!KOV_CHECK_HANDLE(_annotation))
        return E_UNEXPECTED;
    // The panel is filled from the new target, so its text must be set first. InitForCreation
    // follows once the panel knows the target.
    _panel->SetText(_annotation.Get());
    _panel->InitForCreation(true);
    return S_OK;
}

// Only a hot point keeps its own mode. Any other pick, such as one on a dimension line, attaches
// to the nearest point.
void KOV2DBaseDatumTargetCmd::ProcessAssocMode(const KOVAssProjectingMode& mode)
{
    _projectingMode = mode == KOVAssProjectingMode::HotPoint ? mode : KOVAssProjectingMode::Nearest;
}

KOVResult KOV2DBaseDatumTargetCmd::ManageAssociativity(KOVISpecObject* annotation)
{
    // The rigid link is a preset that applies only if the annotation offers no default link mode
    // of its own.
    return LinkToAnchorElement(annotation, {.presetLinkMode = KOVAssLinkMode::Rigid});
}
