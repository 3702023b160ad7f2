/*
 * Describes the drawing, and the state of the session around it, as JSON, and has DrawPicture draw
 * the active sheet. Report walks the sheets, their views and the elements in them, then adds the
 * running command, previews, pasted items, undo titles and messages; ReportDrawing walks the same
 * sheets but passes no selection. Objects are asked for optional interfaces by converting their
 * handles, and a null result leaves the matching keys out. Keys appear in the order in which they
 * are first set.
 */
#include "Report.h"

#include "Picture.h"
#include "drawing/Clipboard.h"
#include "drawing/ConstructionLines.h"
#include "drawing/DimensionSystem.h"
#include "drawing/ViewFraming.h"
#include "files/Documents.h"
#include "system/Log.h"
#include "visualisation/PathObject.h"

#include <nlohmann/json.hpp>

namespace replay {

namespace {

using Json = nlohmann::ordered_json;

/// Without the noise of the last bits, so that 100 reads as 100.
Json Tidy(double number)
{
    // Rounds to nine decimals, so 99.9999999999 becomes 100 and a tiny negative number becomes 0.
    constexpr double resolution = 1e9;
    constexpr double largestRounded = 1e6;
    // Written as a negation so that NaN, which fails the comparison, also returns here and never
    // reaches the cast to int. Below the limit a whole number fits an int.
    if (!(std::abs(number) < largestRounded))
        return number;
    number = std::round(number * resolution) / resolution;
    return number == std::trunc(number) ? Json(static_cast<int>(number)) : Json(number);
}

// Recurses through lists and named fields; values of type double pass through Tidy, and the
// remaining types go to Json as they are.
Json ToJson(const KOVDescribedValue& described)
{
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, KOVDescribedValue::List>) {
                Json items = Json::array();
                for (const KOVDescribedValue& item : value)
                    items.push_back(ToJson(item));
                return items;
            } else if constexpr (std::is_same_v<T, KOVDescribedValue::Fields>) {
                Json fields = Json::object();
                for (const auto& [name, field] : value)
                    fields[name] = ToJson(field);
                return fields;
            } else if constexpr (std::is_same_v<T, double>) {
                return Tidy(value);
            } else {
                return Json(value);
            }
        },
        described.value);
}

KOVUnicodeString NameOf(const KOVIAlias_var& object)
{
    return object ? object->GetAlias() : KOVUnicodeString();
}

/// A connector goes by the name of the element that holds what it stands for.
Json SourceNames(const KOVListValKOVBaseUnknown_var& sources)
{
    Json names = Json::array();
    for (const KOVBaseUnknown_var& source : sources) {
        names.push_back(NameOf(KOVSupportOwnerOf(source)));
    }
    return names;
}

// With a null selection the "selected" key is left out; otherwise it is written for each element,
// true or false.
Json ToJson(const ReportedElement& element, const KOVSO* selection)
{
    Json json;
    json["kind"] = element.description.kind;
    if (const KOVUnicodeString name = NameOf(element.object); !name.empty())
        json["name"] = name;
    // The fields stand beside "kind" and "name", not below a key of their own, so a field with
    // either name would overwrite it.
    for (const auto& [field, value] : element.description.fields)
        json[field] = ToJson(value);
    if (const KOVIVisProperties_var properties = element.object) {
        // Only properties set on the element itself are written; a missing key means that it has
        // no value of its own.
        const KOVVisPropertiesValues own = properties->GetOwnProperties();
        if (own.color)
            json["colour"] = {own.color->red, own.color->green, own.color->blue};
        if (own.lineType)
            json["lineType"] = static_cast<int>(*own.lineType);
        if (own.width)
            json["thickness"] = *own.width;
    }
    if (KOVIVisProperties_var(element.object) && !KOVDftVisPropertiesToolbox::GetShowMode(element.object))
        json["hidden"] = true;
    if (selection)
        json["selected"] = selection->Contains(element.object.Get());
    return json;
}

Json ToJson(const KOVIView_var& view, const KOVSO* selection)
{
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(view);
    Json json;
    json["name"] = NameOf(view);
    json["type"] = static_cast<int>(view->GetViewType());
    json["x"] = Tidy(makeUp->GetPosition().x);
    json["y"] = Tidy(makeUp->GetPosition().y);
    json["scale"] = Tidy(makeUp->GetScale());
    json["angle"] = Tidy(KOVToDegrees(makeUp->GetAngle()));
    const KOVMathPlane plane = view->GetPlane();
    const auto triple = [](double x, double y, double z) { return Json::array({Tidy(x), Tidy(y), Tidy(z)}); };
    json["plane"] = {triple(plane.origin.x, plane.origin.y, plane.origin.z),
                     triple(plane.firstDirection.x, plane.firstDirection.y, plane.firstDirection.z),
                     triple(plane.secondDirection.x, plane.secondDirection.y, plane.secondDirection.z)};
    if (const KOVIDftFramingDefinition_var framing = view) {
        bool framed = false;
        int count = 0;
        KOVIDftFramingDefinition::Kind kind{};
        if (Succeeded(framing->GetDescription(framed, count, kind)) && framed) {
            // The points come as x and y in turn, so they need twice as many numbers as there are
            // points, and point i lies at 2i and 2i + 1: three points fill six numbers, the last
            // at 4 and 5.
            std::vector<double> coordinates(2 * static_cast<std::size_t>(count));
            framing->GetPoints(count, coordinates.data());
            Json& clip = json["clip"] = Json::array();
            for (int i = 0; i < count; ++i)
                clip.push_back({Tidy(coordinates[2 * i]), Tidy(coordinates[2 * i + 1])});
        }
    }
    if (const KOVIDrwConstructionLines_var lines = view) {
        if (const KOVListValKOVBaseUnknown_var sources = lines->GetSources(); !sources.IsEmpty())
            json["constructionLines"] = SourceNames(sources);
    }
    // An ordered_json object keeps its members in a vector, so adding a key may move the others
    // and leave this reference dangling. Further keys must be added before it is taken or after
    // its last use.
    Json& elements = json["elements"] = Json::array();
    for (const ReportedElement& element : ElementsOf(view))
        elements.push_back(ToJson(element, selection));
    return json;
}

Json Sheets(const KOVSO* selection)
{
    Json sheets = Json::array();
    const KOVISheet_var current = KOVDftEditorToolbox::GetActiveWorkingSheet();
    for (const KOVISheet_var& sheet : KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets()) {
        Json json;
        json["name"] = NameOf(sheet);
        json["detail"] = sheet->IsDetail();
        json["current"] = sheet == current;
        Json& views = json["views"] = Json::array();
        for (const KOVIView_var& view : sheet->GetViews()) {
            // The main and background views are skipped while they hold no elements; other views
            // are listed even when empty.
            const bool cameWithSheet = view == sheet->GetMainView() || view == sheet->GetBackgroundView();
            if (!cameWithSheet || !view->GetElements().empty())
                views.push_back(ToJson(view, selection));
        }
        sheets.push_back(std::move(json));
    }
    return sheets;
}

// Walks down the tree, multiplying matrices on the way, so a position nested in bags comes out on
// the sheet. With bags moved by (100, 50) and (10, 0), a label at (2, 3) is marked at (112, 53).
void AddMarks(const KOVRep& rep, const KOVMathTransformation2D& toSheet, std::vector<PreviewMark>& marks)
{
    // A hidden bag hides its children too, as the walk ends here.
    if (!rep.IsShown())
        return;
    if (const auto* icon = dynamic_cast<const KOV2DImagePixelRep*>(&rep)) {
        marks.push_back({toSheet * icon->GetPosition(), icon->GetImage() ? icon->GetImage()->name : "", ""});
    } else if (const auto* label = dynamic_cast<const KOV2DAnnotationTextGP*>(&rep)) {
        marks.push_back({toSheet * label->GetPosition(), "", label->GetText()});
    } else if (const auto* bag = dynamic_cast<const KOV2DBagRep*>(&rep)) {
        const KOVMathTransformation2D inner = toSheet * bag->GetMatrix();
        for (const KOVHandle<KOVRep>& child : bag->GetChildren())
            AddMarks(*child, inner, marks);
    }
}

Json Preview(const User& user)
{
    Json marks = Json::array();
    for (const PreviewMark& mark : PreviewMarks(user)) {
        Json json;
        // Goes through KOVDescribedValue so that the point is written in the same form as one
        // among an element's fields.
        json["at"] = ToJson(KOVDescribedValue(mark.at));
        if (mark.icon.empty())
            json["text"] = mark.text;
        else
            json["icon"] = mark.icon;
        marks.push_back(std::move(json));
    }
    return marks;
}

/// What was pasted into the drawing or linked to it, oldest first.
Json Pasted()
{
    Json pasted = Json::array();
    const KOVICutAndPastable_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm();
    // Without a drawing the loop runs over an empty list, and Report leaves out the empty array
    // that results.
    for (const KOVPasteRecord& record : drawing ? drawing->GetPasted() : std::vector<KOVPasteRecord>()) {
        Json& entry = pasted.emplace_back(Json{{"format", record.format->GetName()}, {"link", record.link}});
        if (const KOVHandle<KOVDocument> document = record.reference)
            entry["reference"] = document->displayName();
    }
    return pasted;
}

std::string Dump(const Json& json)
{
    // Text outside ASCII is written as it is rather than escaped. Bytes that aren't valid UTF-8
    // become the replacement character, where the default handler would throw.
    return json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

std::vector<ReportedElement> ElementsOf(const KOVIView_var& view)
{
    std::vector<ReportedElement> elements;
    for (const KOVHandle<KOVIDescribed> element : view->GetElements()) {
        // Elements that give no description, or one without a kind, are left out.
        if (KOVDescription description = element ? element->Describe() : KOVDescription(); !description.kind.empty())
            elements.push_back({element, std::move(description)});
        // A system's dimensions follow it directly, and are added even when the system itself gave
        // no kind.
        if (const KOVIDrwDimSystem_var system = element) {
            for (const KOVHandle<KOVIDescribed> dimension : system->GetDimensions())
                elements.push_back({dimension, dimension->Describe()});
        }
    }
    return elements;
}

std::vector<PreviewMark> PreviewMarks(const User& user)
{
    std::vector<PreviewMark> marks;
    AddMarks(user.Editor().GetViewer().GetLayer(KOVViewer::Layer::Overlay), {}, marks);
    return marks;
}

std::string Report(const User& user)
{
    const std::optional<std::string> command = user.RunningCommand();
    Json json;
    json["sheets"] = Sheets(user.Editor().GetCSO());
    // Written as null when no command runs, whereas the keys for help, previews and pasted items
    // are left out when empty.
    json["command"] = command ? Json(*command) : Json();
    if (const KOVUnicodeString& tooltip = user.Editor().GetPointer().GetShortHelp(); !tooltip.empty())
        json["shortHelp"] = tooltip;
    if (Json marks = Preview(user); !marks.empty())
        json["preview"] = std::move(marks);
    if (Json pasted = Pasted(); !pasted.empty())
        json["pasted"] = std::move(pasted);
    json["undo"] = user.Editor().GetJournal().GetUndoTitles();
    // Filled before the next key is added, since that may move the members and invalidate the
    // reference.
    Json& messages = json["messages"] = Json::array();
    for (const KOVShownMessage& message : KOVLog::Get().messages)
        messages.push_back({{"catalog", message.catalog}, {"key", message.key}, {"text", message.text}});
    json["failedChecks"] = KOVLog::Get().failedChecks;
    return Dump(json);
}

std::string ReportDrawing()
{
    return Dump(Sheets(nullptr));
}

std::string Picture(const User& user)
{
    // DrawPicture needs the height to turn y downwards, so the size must be that of the sheet the
    // viewer shows.
    const KOVMathVector2D size = KOVDftEditorToolbox::GetActiveWorkingSheet()->GetSize();
    return DrawPicture(user.Editor().GetViewer(), size.x, size.y);
}

} // namespace replay
