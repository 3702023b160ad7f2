/*
 * Creates and edits datum features, whose labels come from a running index. GetLabel turns the
 * shared index into a label, CreateFeature puts that label on the new feature, and UpdateLabel
 * reads the final label back to set the next index. The mode of a pick is narrowed before it is
 * used to attach the leader or the position to a dimension.
 */
#include "KOV2DBaseDatumFeatureCmd.h"

#include "KOVTextDialogWindow.h"
#include "drawing/LabelIndex.h"
#include "system/Check.h"

namespace {

/// A datum feature's leader and position take the parts of a dimension in fewer ways than a pick gives them.
KOVAssProjectingMode AnchoringMode(KOVAssProjectingMode mode)
{
    using enum KOVAssProjectingMode;
    switch (mode) {
    case ExtensionLine:
    case Overrun:
        return ExtensionLine;
    case DimensionSymbol:
        return DimensionLine;
    default:
        return mode;
    }
}

} // namespace

// An index, not a label: ComputeLabelFromIndex and ComputeIndexFromLabel convert between the two.
// It is static, so the sequence goes on across commands.
int KOV2DBaseDatumFeatureCmd::_icompt = 0;

KOV2DBaseDatumFeatureCmd::KOV2DBaseDatumFeatureCmd(const KOVString& name, KOVBaseUnknown* feature)
    : KOV2DBaseTextCmdExt(name, "KOV2DBaseDatumFeatureCmd", feature)
{}

void KOV2DBaseDatumFeatureCmd::GetStyleTypeList(KOVListValKOVUnicodeString& types)
{
    types.Append("DatumFeature");
}

// Refuses to build a second panel. The panel's title and layout both follow from whether the
// command creates or modifies.
KOVResult KOV2DBaseDatumFeatureCmd::InitDialogWindow()
{
    if (!KOV_CHECK_OF_KIND(!_panel, "", "Dialog window already initialized"))
        return E_FAIL;
    KOVDlgWindow* mainWindow = KOVMainWindow();
    if (!mainWindow)
        return E_FAIL;

    const bool creates = _baseMode == Cmd2DBaseMode::Creation;
    _panel = new KOVTextDialogWindow(mainWindow, creates ? "DatumFeatureCreation" : "ModifyText", 0);
    _panel->SetFather(this);
    _panel->Build(creates ? KOV2DTextDialogWindow::DatumFeatureCreation
                          : KOV2DTextDialogWindow::DatumFeatureModification);
    return _panel ? S_OK : E_FAIL;
}

KOVUnicodeString KOV2DBaseDatumFeatureCmd::GetLabel()
{
    return ComputeLabelFromIndex(_icompt);
}

KOVResult KOV2DBaseDatumFeatureCmd::CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label)
{
    const KOVIDftAnnotationFactory_var factory = _pickView;
    if (!KOV_CHECK_HANDLE(factory))
        return E_UNEXPECTED;
    const KOVIDftDatumFeature_var feature = factory->CreateDatumFeature(point, point);
    if (!KOV_CHECK_POINTER(feature))
        return E_UNEXPECTED;
    // The factory call takes no label, so it is set before the feature is stored in _annotation
    // for the base class to use.
    feature->SetLabel(label);
    _annotation = feature;
    return S_OK;
}

// Continues from what the user finally entered: a label with index 4 makes the next index 5. A
// label that has no index gives -1, and the counter then stays put.
KOVResult KOV2DBaseDatumFeatureCmd::UpdateLabel()
{
    const KOVIDftDatumFeature_var feature = _annotation;
    const int index = feature ? ComputeIndexFromLabel(feature->GetLabel()) : -1;
    if (index == -1)
        return E_FAIL;
    _icompt = index + 1;
    return S_OK;
}

void KOV2DBaseDatumFeatureCmd::ProcessAssocMode(const KOVAssProjectingMode& mode)
{
    _projectingMode = AnchoringMode(mode);
}

// Used while the feature is being created. It replaces the base class's version, which hands on
// _projectingMode unchanged.
KOVResult KOV2DBaseDatumFeatureCmd::ManageLeaderAssociativity(KOVBaseUnknown_var& anchor, KOVIDrwLeader_var& leader)
{
    if (!KOV_CHECK_HANDLE(leader))
        return E_UNEXPECTED;
    // A datum feature stands on its element, not on one of its hot points.
    const KOVAssProjectingMode mode =
        _projectingMode == KOVAssProjectingMode::HotPoint ? KOVAssProjectingMode::Nearest : _projectingMode;
    leader->AttachTo(anchor, mode);
    return S_OK;
}

KOVResult KOV2DBaseDatumFeatureCmd::ManageAssociativity(KOVISpecObject* annotation)
{
    // Mapping again does no harm: a mode already narrowed by ProcessAssocMode maps to itself.
    const KOVAssProjectingMode mode = AnchoringMode(_projectingMode);
    // With centredOnDimension, a feature that sits on a dimension is anchored by its middle
    // centre.
    return LinkToAnchorElement(annotation, {.positionMode = mode, .leaderMode = mode, .centredOnDimension = true});
}
