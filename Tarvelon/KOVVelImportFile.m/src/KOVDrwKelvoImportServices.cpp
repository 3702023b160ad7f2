/*
 * Rebuilds the sheets and views of a KELVO file inside an existing drawing. ConvertKelvo2Drawing
 * leads the way: it finds the drafting data, parses it as XML, then adds a sheet for each child of
 * the root and fills a view for each child of a sheet, printing the view's geometry into it. The
 * import stops at the first sheet or view that fails, and nothing here removes what was made
 * before that. Refuse keeps the message for the user in _failure, while Failure reports a failed
 * check, so many error paths call both.
 */
#include "KOVDrwKelvoImportServices.h"

#include "KOVDrawingDevice.h"
#include "drawing/ViewName.h"
#include "files/Interchange.h"
#include "system/Catalog.h"
#include "system/Check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <source_location>

namespace {

constexpr KOVResult NoRootProduct = static_cast<KOVResult>(0x80000001);
constexpr std::string_view GeometryElement = "drwg:View2DGeometry";

// Names are compared exactly, with case and inner spaces, so "front" or "SECTIONCUT" finds
// nothing.
constexpr std::pair<std::string_view, KOVDrwViewType> ViewTypes[] = {
    {"MAIN", KOVDrwViewType::Main},           {"BACKGROUND", KOVDrwViewType::Background},
    {"FRONT", KOVDrwViewType::Front},         {"LEFT", KOVDrwViewType::Left},
    {"RIGHT", KOVDrwViewType::Right},         {"TOP", KOVDrwViewType::Top},
    {"BOTTOM", KOVDrwViewType::Bottom},       {"REAR", KOVDrwViewType::Rear},
    {"AUXILIARY", KOVDrwViewType::Auxiliary}, {"ISOMETRIC", KOVDrwViewType::Isometric},
    {"SECTION", KOVDrwViewType::Section},     {"SECTION CUT", KOVDrwViewType::SectionCut},
    {"DETAIL", KOVDrwViewType::Detail},       {"UNFOLDED", KOVDrwViewType::Unfolded}};

/// A failed check, reported at the line that makes it.
KOVResult Failure(const char* text, std::source_location where = std::source_location::current())
{
    // The default argument is evaluated at the call, so the location is that of the caller.
    KOVSysCheckFailure("", text, where.file_name(), static_cast<int>(where.line()));
    return E_FAIL;
}

/// Whether it holds nothing but white space.
bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// The longest number with which an attribute starts, after any white space, so that " 2", "2mm" and "2.0.1" are all
/// 2. Nothing when it is not finite.
std::optional<double> LeadingNumber(std::string_view text)
{
    // For a blank text the search gives npos; the minimum turns that into the full length, which
    // leaves nothing to parse and so gives no number.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
    // std::from_chars does not take a leading plus, so "+2" is cut to "2". "+-2" keeps its plus
    // and fails, instead of being read as -2.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which the second test turns away. A number too
    // large for a double comes back as an error.
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void PlaceView(const KOVIView_var& view, const KOVIDftViewMakeUp_var& makeUp, const KOVLightXmlElementItf& element)
{
    // An unreadable position or plane leaves the view's own value, and an unknown element is
    // reported without stopping the import. The geometry is passed over here because ImportNewView
    // draws it later.
    for (const KOVLightXmlElementItf& child : element.GetChildren()) {
        if (child.Name() == "drwg:Position") {
            if (const auto position = KOVKelvoLightTranslatorServices::TranslateKelvo2DPoint(child))
                makeUp->SetPosition(*position);
        } else if (child.Name() == "drwg:Plane") {
            if (const auto plane = KOVKelvoLightTranslatorServices::TranslateKelvoPlane(child))
                view->SetPlane(*plane);
        } else if (child.Name() != GeometryElement) {
            KOV_FAIL_CHECK("Unknown node element on view type");
        }
    }

    const double scale = LeadingNumber(element.Attribute("scale")).value_or(1);
    // A missing scale, or one below the least allowed, becomes 1; that includes 0 and negative
    // values, so "-2" gives 1.
    makeUp->SetScale(scale >= GetDrwTolerance(KOVDrwTolerance::LeastScale) ? scale : 1);
    makeUp->SetAngle(LeadingNumber(element.Attribute("angle")).value_or(0));
}

void JoinNameParameters(const KOVIDrwViewNameParameters_var& parameters)
{
    const KOVILurRelationExp_var formula = parameters ? parameters->GetRelation("Formula") : nullptr;
    const KOVIBovActivable_var activity = formula;
    // A view without the formula, or with one switched off, keeps its naming as it is.
    if (!activity || !activity->IsActive())
        return;
    activity->Deactivate();
    // a1, a2 and a3 stand for the three parameters in the order listed, so the name is prefix,
    // identifier and suffix with nothing between them. The relation is inactive while it is being
    // redefined.
    formula->Redefine(
        {parameters->GetParameter("Prefix"), parameters->GetParameter("Ident"), parameters->GetParameter("Suffix")},
        "a1+a2+a3");
    activity->Activate();
}

KOVIView_var CreateView(const KOVISheet_var& sheet, KOVDrwViewType type, const KOVLightXmlElementItf& element)
{
    const KOVIView_var view = sheet->AddView({}, type);
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    // The view cannot be placed without its make up, so the caller gets null and reports that
    // there is no view.
    if (!makeUp) {
        KOV_FAIL_CHECK("No view under make up");
        return {};
    }

    PlaceView(view, makeUp, element);
    JoinNameParameters(view);
    const std::string_view name = element.Attribute("name");
    // An empty name leaves the view with the one it was given by the sheet.
    if (const KOVIAlias_var alias = view; alias && !name.empty())
        alias->SetAlias(KOVUnicodeString(name));
    KOVRokVisuEventsToolbox::DispatchModify(makeUp);
    return view;
}

// Prints the XML node itself as an image, so the geometry becomes drafting objects of the view.
KOVResult DrawGeometry(const KOVIView_var& view, const KOVLightXmlElementItf& geometry)
{
    KOVPrintParameters parameters;
    parameters.SetImageFormatUse(true);
    parameters.SetSaveWithImageReferentialKept(true);
    parameters.SetWhitePixel(false);
    return KOVDrawingDevice(view).Print(KOVPrintXMLImage(geometry, "KELVO"), parameters) ? S_OK : E_FAIL;
}

} // namespace

KOVDrwKelvoImportServices::~KOVDrwKelvoImportServices() = default;

void KOVDrwKelvoImportServices::SetProgressTask(KOVIProgressTaskUI* task)
{
    // Null detaches the panel, and UpdateProgressTask then does nothing.
    _progressTask = task;
    if (task) {
        _progress = 0;
        _step = 100;
    }
}

KOVResult KOVDrwKelvoImportServices::ConvertKelvo2Drawing(KOVIDrawing_var& drawing, const KOVUnicodeString& path)
{
    if (!KOV_CHECK_HANDLE(drawing))
        return E_INVALIDARG;
    // The step stays 0 until ComputeNbStepsProgressTask has counted the views, so with no views an
    // update adds nothing.
    _step = 0;
    _progress = 0;
    if (path.empty()) {
        KOV_FAIL_CHECK("No file to import specified");
        return E_INVALIDARG;
    }

    // Cleared so that the message of an earlier import is not taken for one of this import.
    _failure.clear();
    KOVKelvoParser parser;
    std::string buffer;
    // The buffer is fetched only once the parser has started, since || stops at the first failure.
    // Both cases give the user the same reason; the check texts tell them apart.
    if (!KOV_CHECK_TEXT(Succeeded(parser.InitParsing(path)), "Failed to initialize the parser") ||
        !KOV_CHECK_TEXT(GetDraftingDataBuffer(parser, buffer) == S_OK, "Failed to get drafting data"))
        return Refuse("Unreadable");
    const std::unique_ptr<KOVLightXmlDocument> document = DecodeDraftingNode(buffer);
    if (!document) {
        // DecodeDraftingNode has already stored the reason, so only the check is reported.
        Failure("Impossible to retrieve Drawing specific node");
        return E_FAIL;
    }

    // The document is held until the import returns, because the elements worked on belong to it.
    const KOVResult result = ImportKelvoInDrawing(drawing, document->Root());
    // Also runs after a failed import. After a full one it makes up what rounding lost: 3 views
    // reach 33, 66 and 99, and this update brings 100.
    UpdateProgressTask();
    return result;
}

// Finds the first drawing representation under the root product and moves its data into the
// buffer. NoRootProduct sets a file without a root product apart from one without drawing data,
// which gives E_FAIL; in both cases the buffer is left empty.
KOVResult KOVDrwKelvoImportServices::GetDraftingDataBuffer(const KOVKelvoParser& parser, std::string& buffer)
{
    buffer.clear();
    const KOVKelvoNode* product = parser.GetProductStructureRootReference();
    if (!product) {
        KOV_FAIL_CHECK("Impossible to retrieve the root product node");
        return NoRootProduct;
    }

    for (const KOVKelvoNode* instance : parser.GetRepInstancesFromReference3D(*product)) {
        // An invalid instance is reported and skipped, and one of another name is skipped in
        // silence.
        if (!KOV_CHECK_OF_KIND(instance, "", "Invalid rep instance from rep instance list") ||
            instance->name != "DRAWING_RepInstance")
            continue;
        const KOVKelvoNode* reference = parser.GetReferenceRepFromInstanceRep(*instance);
        if (!KOV_CHECK_OF_KIND(reference, "", "Impossible to retrieve the rep reference from the rep instance") ||
            reference->name != "DRAWING_RepReference")
            continue;
        // A reference without data does not end the search; the loop goes on to the next instance.
        if (std::optional<std::string> data = parser.GetDrawingRepresentationBuffer(*reference);
            KOV_CHECK_POINTER(data)) {
            buffer = std::move(*data);
            return S_OK;
        }
    }
    return E_FAIL;
}

// Each way to null stores its own reason first, so a caller need not work out what was wrong.
std::unique_ptr<KOVLightXmlDocument> KOVDrwKelvoImportServices::DecodeDraftingNode(const std::string& buffer)
{
    if (IsBlank(buffer)) {
        Refuse("Empty");
        return nullptr;
    }
    int faultLine = 0;
    std::unique_ptr<KOVLightXmlDocument> document = KOVLightXmlParser::Parse(buffer, &faultLine);
    if (!document) {
        // Stays 0 when the parser gives no line, and the message then mentions none.
        if (faultLine > 0)
            Refuse("NotXmlAtLine", {KOVText::BuildFromNum(faultLine)});
        else
            Refuse("NotXml");
        return nullptr;
    }
    const std::string_view name = document->Root().Name();
    // The prefix is compared as plain text, so the root must be written with "drwg:" exactly.
    if (name != "drwg:Drawing") {
        Refuse("NotDrawing", {KOVUnicodeString(name)});
        return nullptr;
    }
    return document;
}

std::optional<KOVDrwViewType> KOVDrwKelvoImportServices::GetViewTypeFromStg(std::string_view text)
{
    for (const auto& [name, type] : ViewTypes) {
        if (name == text)
            return type;
    }
    return std::nullopt;
}

KOVResult KOVDrwKelvoImportServices::ImportKelvoInDrawing(const KOVIDrawing_var& drawing, Element root)
{
    // Remembered because adding sheets may change the current one; it is set back at the end, also
    // after a failure.
    const KOVISheet_var currentSheet = drawing->GetCurrentSheet();
    const std::vector<KOVISheet_var> sheets = drawing->GetSheets();
    // Reported only. The import goes on, and the new sheets are added with a null sheet to go
    // before.
    if (sheets.empty())
        KOV_FAIL_CHECK("Sheet after before not specified");

    // Each new sheet goes before the first detail sheet, and so after the one made before it.
    KOVISheet_var before;
    // With S1 and the detail sheet D1 present, new sheets A and B end up as S1, A, B, D1.
    for (const KOVISheet_var& sheet : sheets) {
        if (!before && KOV_CHECK_OF_KIND(sheet, "", "Invalid smart pointer") && sheet->IsDetail())
            before = sheet;
    }

    // Has to come before the first sheet is imported, as each view advances the progress by the
    // step worked out here.
    ComputeNbStepsProgressTask(root);
    KOVResult result = S_OK;
    const Element::Children sheetElements = root.GetChildren();
    if (sheetElements.empty()) {
        Failure("No sheet node under drawing type");
        result = Refuse("NoSheet");
    }
    for (auto sheet = sheetElements.begin(); sheet != sheetElements.end() && Succeeded(result); ++sheet)
        result = ImportNewSheet(drawing, *sheet, before);

    if (currentSheet && currentSheet != drawing->GetCurrentSheet())
        drawing->SetCurrentSheet(currentSheet);
    return result;
}

KOVResult KOVDrwKelvoImportServices::ImportNewSheet(const KOVIDrawing_var& drawing, const Element& element,
                                                    const KOVISheet_var& before)
{
    const KOVUnicodeString name(element.Attribute("name"));
    const KOVISheet_var sheet = drawing->AddSheet(name, false, before);
    if (!sheet)
        return Refuse("SheetRefused", {name});
    // Counts the views of this sheet from 1, for use in messages.
    int number = 0;
    for (const Element& view : element.GetChildren()) {
        // ImportNewView has stored a reason on each of its failing paths, so a second one here
        // would overwrite the more exact message.
        if (Failed(ImportNewView(sheet, view, ++number)))
            return E_FAIL;
        UpdateProgressTask();
    }
    return S_OK;
}

KOVResult KOVDrwKelvoImportServices::ImportNewView(const KOVISheet_var& sheet, const Element& element, int number)
{
    const KOVIAlias_var sheetName = sheet;
    const KOVUnicodeString where = KOVText::BuildFromNum(number);
    const KOVUnicodeString onSheet = sheetName ? sheetName->GetAlias() : KOVUnicodeString();

    const std::optional<KOVDrwViewType> type = GetViewTypeFromStg(element.Attribute("viewType"));
    if (!type) {
        Failure("Invalid view type");
        return Refuse("ViewType", {where, onSheet, KOVUnicodeString(element.Attribute("viewType"))});
    }

    // The main and background views are taken from the new sheet rather than added, so the name,
    // position, scale and angle of their elements are not applied. Any other type gets a new view.
    const KOVIView_var view = type == KOVDrwViewType::Main         ? sheet->GetMainView()
                              : type == KOVDrwViewType::Background ? sheet->GetBackgroundView()
                                                                   : CreateView(sheet, *type, element);
    // Covers both a sheet that lacks the view asked for and a CreateView that failed.
    if (!view) {
        Failure("No view to import SVG node");
        return Refuse("NoView", {where, onSheet});
    }
    const std::optional<Element> geometry = element.FirstChild(GeometryElement);
    if (!geometry) {
        Failure("No SVG node under DrawingViewType");
        return Refuse("NoGeometry", {where, onSheet});
    }
    return Succeeded(DrawGeometry(view, *geometry)) ? S_OK : Refuse("Geometry", {where, onSheet});
}

KOVResult KOVDrwKelvoImportServices::Refuse(std::string_view reason, std::vector<KOVUnicodeString> parameters)
{
    // The reason is the last part of a catalog key, so "NoSheet" looks up "Reason.NoSheet"; a new
    // reason needs an entry there. The result is E_FAIL in every case, which lets callers return
    // it directly.
    _failure = KOVMsgCatalog::BuildMessage("KOVDrwKelvoImportTask", "Reason." + KOVString(reason), parameters);
    return E_FAIL;
}

void KOVDrwKelvoImportServices::ComputeNbStepsProgressTask(const Element& root)
{
    std::size_t views = 0;
    // Every child of a sheet counts, just as ImportNewSheet treats every child as a view.
    for (const Element& sheet : root.GetChildren())
        views += sheet.GetChildren().size();
    // Shares what is left of the 100 among the views: 4 views give a step of 25. The test for 0
    // views guards the division.
    if (_progressTask && views > 0)
        _step = static_cast<double>((100 - _progress) / views);
}

void KOVDrwKelvoImportServices::UpdateProgressTask()
{
    if (!_progressTask)
        return;
    // Four views at 25 already reach 100, so the cap holds back the extra update at the end of the
    // import.
    _progress = std::min(100, static_cast<int>(_progress + _step));
    _progressTask->SetProgress(_progress);
}
