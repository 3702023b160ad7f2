/*
 * Creates and edits balloons, and chooses their text. A new balloon takes its text from the
 * product behind the picked element if the settings and the product allow it, and otherwise from a
 * running number. CreateFeature makes the balloon and links it to a parameter if one was found.
 * The number is static, so commands share it: GetLabel shows it, and UpdateLabel moves it on from
 * the text the balloon ended up with.
 */
#include "KOV2DBaseBalloonCmd.h"

#include "KOVDrwTextDialogWindow.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Products.h"
#include "system/Check.h"

#include <cstdlib>

namespace {

/// The values of "DrwBalloonAssocMod".
enum class LinkedContent
{
    BOMNumber = 0,
    InstanceName = 1,
    PartNumber = 2
};

/// The value of "DrwBalloonAssoc" with which a balloon names its part.
constexpr int LinkedToProduct = 1;

// Climbs until the father is the root, the product without a father. For root > A > B > C it turns
// C into A. The root and its direct children are returned unchanged. The product must not be null.
KOVIProduct_var FirstLevelComponentOf(KOVIProduct_var product)
{
    while (product->GetFatherProduct() && product->GetFatherProduct()->GetFatherProduct())
        product = product->GetFatherProduct();
    return product;
}

/// The one after the integer with which the text starts; nothing when there is none, or no such int.
std::optional<int> NumberAfter(const KOVUnicodeString& text)
{
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    // The upper bound is excluded because one is added below, which would overflow an int. Text
    // too long for strtoll comes back as its extreme value and is refused here too. "12A" gives
    // 13, "A12" gives nothing.
    if (end == text.c_str() || number < std::numeric_limits<int>::min() || number >= std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number) + 1;
}

} // namespace

// Shared by the instances of this class, so that numbering goes on from one balloon command to the
// next.
int KOV2DBaseBalloonCmd::_icompt = 1;

KOV2DBaseBalloonCmd::KOV2DBaseBalloonCmd(const KOVString& name, KOVBaseUnknown* feature)
    : KOV2DBaseTextCmdExt(name, "KOV2DBaseBalloonCmd", feature)
{}

void KOV2DBaseBalloonCmd::GetStyleTypeList(KOVListValKOVUnicodeString& types)
{
    types.Append("Balloon");
}

// Fails rather than replace an existing panel. BuildGraph in the base class needs _panel for its
// agents and gives up the command when this fails.
KOVResult KOV2DBaseBalloonCmd::InitDialogWindow()
{
    if (!KOV_CHECK_OF_KIND(!_panel, "", "Dialog window already initialized"))
        return E_FAIL;
    KOVDlgWindow* mainWindow = KOVMainWindow();
    if (!mainWindow)
        return E_FAIL;

    const bool creates = _baseMode == Cmd2DBaseMode::Creation;
    _panel = new KOVDrwTextDialogWindow(mainWindow, creates ? "BalloonCreation" : "BalloonModification");
    _panel->SetFather(this);
    _panel->Build(creates ? KOV2DTextDialogWindow::BalloonCreation : KOV2DTextDialogWindow::BalloonModification);
    return S_OK;
}

KOVResult KOV2DBaseBalloonCmd::CreateFeature(const KOVMathPoint2D& point, const KOVUnicodeString& label)
{
    const KOVIDftAnnotationFactory_var factory = _pickView;
    if (!KOV_CHECK_HANDLE(factory))
        return E_UNEXPECTED;

    const auto [parameter, text] = FindPartLabel();
    // With a parameter, text is empty and the balloon gets its content from the link made below.
    // Plain text is used as it is, and the running number in label only serves when neither was
    // found.
    const KOVIDftBalloon_var balloon = factory->CreateBalloon(point, point, parameter || !text.empty() ? text : label);
    if (!KOV_CHECK_POINTER(balloon))
        return E_UNEXPECTED;
    if (parameter)
        balloon->LinkToParameter(parameter);
    _annotation = balloon;
    return KOV_CHECK_HANDLE(_annotation) ? S_OK : E_UNEXPECTED;
}

// Gives a parameter, a plain text or neither, but not both. Neither means that the caller's own
// label is used, as when nothing was picked or the association setting has another value.
KOV2DBaseBalloonCmd::PartLabel KOV2DBaseBalloonCmd::FindPartLabel()
{
    const KOVIDrawItem_var item = GetAnchorElement();
    const KOVIProduct_var product = item ? item->GetProduct() : nullptr;
    if (!product || KOVReadSetting(KOVDraftingOptions, "DrwBalloonAssoc", LinkedToProduct) != LinkedToProduct)
        return {};

    // A literal parameter is preferred because the balloon can be linked to it. The plain name is
    // kept only when there is no such parameter.
    const auto linkedOrPlain = [](const KOVILurParm_var& parameter, const KOVUnicodeString& text) {
        return PartLabel{parameter, parameter ? KOVUnicodeString() : text};
    };
    // An absent setting counts as 0, the number from the bill of materials. A value outside the
    // enumeration matches no case and gives an empty label.
    switch (LinkedContent(KOVReadSetting(KOVDraftingOptions, "DrwBalloonAssocMod", 0))) {
    case LinkedContent::BOMNumber: {
        PartLabel label;
        const KOVIAccessNumbering_var ownNumber = product;
        // The bill of materials comes first, and the product's own numbering is used when the bill
        // is missing or has no number for it.
        if (Failed(GetNumberingFromBOM(product, label.parameter)) && ownNumber)
            label.parameter = ownNumber->GetNumbering();
        return label;
    }
    case LinkedContent::InstanceName:
        return linkedOrPlain(KOVPrdParmServices::GetInstanceNameAsLiteral(product), product->GetInstanceName());
    case LinkedContent::PartNumber:
        return linkedOrPlain(KOVPrdParmServices::GetPartNumberAsLiteral(product), product->GetPartNumber());
    }
    return {};
}

// Finds the product's number in the drawing's bill of materials for the root product of its
// document. E_FAIL means that there is no bill or no number, E_UNEXPECTED that something required
// was missing. FindPartLabel falls back in both cases.
KOVResult KOV2DBaseBalloonCmd::GetNumberingFromBOM(KOVIProduct_var product, KOVILurParm_var& parameter)
{
    const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    const KOVILinkableObject_var linkable = product;
    if (!KOV_CHECK_HANDLE(product) || !KOV_CHECK_POINTER(drawing) || !KOV_CHECK_HANDLE(linkable) ||
        !KOV_CHECK_POINTER(linkable->GetDocument()))
        return E_UNEXPECTED;
    const KOVIProduct_var root = PrdGiveDocRootProduct(linkable->GetDocument());
    if (!KOV_CHECK_HANDLE(root))
        return E_UNEXPECTED;

    const KOVIAnnBOMs_var bills = drawing;
    const KOVIAnnBOM_var bill = bills ? bills->GetBOM(root) : nullptr;
    if (!bill)
        return E_FAIL;

    // A bill that isn't recursive is asked for the first-level component that contains the
    // product, so a part deep in an assembly gets the number of that component.
    const KOVIProduct_var listed =
        bill->GetMode() == KOVIAnnBOM::Mode::Recursive ? product : FirstLevelComponentOf(product);
    // The bill is asked by reference product, so instances of the same reference share one number.
    const KOVIProduct_var reference = listed->GetReferenceProduct();
    if (!KOV_CHECK_HANDLE(reference))
        return E_UNEXPECTED;
    parameter = bill->GetNumbering(reference);
    return parameter ? S_OK : E_FAIL;
}

KOVUnicodeString KOV2DBaseBalloonCmd::GetLabel()
{
    return KOVText::BuildFromNum(_icompt);
}

// Called by the base class's Cancel for a balloon that was kept. If the user changed "7" to "20",
// the next balloon starts at 21. Text without a leading number fails and leaves the counter alone.
KOVResult KOV2DBaseBalloonCmd::UpdateLabel()
{
    const KOVIDrwText_var text = _annotation;
    const std::optional<int> next = text ? NumberAfter(text->GetString()) : std::nullopt;
    if (!next)
        return E_FAIL;
    _icompt = *next;
    return S_OK;
}

// Reduces the mode of a pick to those used for balloons. An unlisted mode fails the check and
// leaves _projectingMode as it was.
void KOV2DBaseBalloonCmd::ProcessAssocMode(const KOVAssProjectingMode& mode)
{
    using enum KOVAssProjectingMode;
    switch (mode) {
    case Nearest:
    case Point:
        _projectingMode = Nearest;
        break;
    case HotPoint:
    case DimensionValue:
        _projectingMode = mode;
        break;
    case DimensionLine:
    case ExtensionLine:
    case DimensionSymbol:
    case DimensionLeader:
        _projectingMode = DimensionLine;
        break;
    case Overrun:
        _projectingMode = ExtensionLine;
        break;
    default:
        KOV_FAIL_CHECK("Not yet supported");
    }
}

// Applies the toolbar's properties through the base class first, so that the balloon defaults
// below have the last word. A fixed circle is kept, and other frames become a circle.
KOVResult KOV2DBaseBalloonCmd::SetTBProp()
{
    if (!GetEditor() || !_annotation)
        return S_OK;
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!toolbar)
        return E_FAIL;
    KOV2DBaseTextCmdExt::SetTBProp();

    // Without a style to say otherwise, a balloon is a circle that is placed by its frame.
    if (const KOVIDrwTextProperties_var properties = _annotation; properties && !toolbar->GetStyleName()) {
        properties->SetAnchorPoint(KOVAnchorOnFrame(properties->GetAnchorPoint()));
        if (properties->GetFrameType() != KOVDrwFrameType::FixedCircle)
            properties->SetFrameType(KOVDrwFrameType::Circle);
        properties->Refresh();
    }
    return S_OK;
}

KOVResult KOV2DBaseBalloonCmd::ManageAssociativity(KOVISpecObject* annotation)
{
    return LinkToAnchorElement(annotation, {.positionMode = _projectingMode, .leaderMode = _projectingMode});
}
