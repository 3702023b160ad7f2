/*
 * Makes the dimensions for the elements that the command has accepted. Each of the three entry
 * methods, for a thread, two lines or a generated item, wraps its geometry in selections, fills a
 * definition and passes the factory call to Create. Create opens the view for editing, guards the
 * call and gives the result to the property toolbar. All of them work on the _view and _3DView
 * that the caller recorded just before, so they must not be called without that test.
 */
#include "KOVDrwDimThreadCmd.h"

#include "KOVVelQDim.m/src/KOVDrwQDimUIServices.h"
#include "KOVVelQDim.m/src/KOVDrwToolbarSpy.h"
#include "dialog/MessageBoxes.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/SketchEditor.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Error.h"
#include "system/Settings.h"
#include "visualisation/PathObject.h"

namespace {

using Type = KOVDrwDimType;

constexpr const char* FakeThreadDimKey = "FakeThreadDim";
/// The before text of a diameter from the two sides of a thread.
constexpr const char* MetricPrefix = "M";

double ReadLineShift()
{
    // The shift is 5.0 when the setting holds no value.
    return KOVReadSetting(KOVDraftingOptions, "DimLinePosValue", 5.0);
}

} // namespace

void KOVDrwDimThreadCmd::SetBeforeText(const KOVIDrwDimDimension_var& dimension, const KOVUnicodeString& before)
{
    if (const KOVIDrwDimValueComponent_var value = dimension) {
        // The texts are read, changed and written back as a whole, so the other texts of the
        // dimension survive. An empty argument clears the before text.
        KOVDimTexts texts = value->GetTexts();
        texts.before = before;
        value->SetTexts(texts);
    }
}

KOVResult KOVDrwDimThreadCmd::ApplyToolbarProperties(const KOVIDrwDimDimension_var& dimension)
{
    // S_FALSE still counts as success, so a dimension that couldn't be made doesn't set off the
    // check in Create.
    if (!dimension)
        return S_FALSE;
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    if (!KOV_CHECK_HANDLE(toolbar))
        return E_UNEXPECTED;
    KOVDrwQDimUIServices::SetPropTBTypeList(toolbar, dimension->GetDimType(), KOVDrwDimMode::Independent);
    toolbar->AddCurrentObject(dimension);
    // The dimension becomes a current object of the toolbar in either case, but takes over the
    // toolbar's properties only while the toolbar is active.
    if (toolbar->IsActive())
        KOVDrwToolbarSpy::ApplyToolbar(*toolbar, dimension);
    return S_OK;
}

bool KOVDrwDimThreadCmd::IsAssociative(std::initializer_list<const KOVAnnSelection*> selections) const
{
    // A view unusable in 3D or the mode Never rules out the link for all selections; otherwise a
    // single isolated generated element is enough to do so. Null selections are skipped, because a
    // thread passes null as its second one.
    const bool forced2D = !_3DView || _3DAssocMode == KOVDrwDim3DAssocMode::Never;
    return !forced2D && std::ranges::none_of(selections, [](const KOVAnnSelection* selection) {
        return selection && selection->GetDrawItem() && selection->GetType() == KOVAnnType::Isolated;
    });
}

KOVIDrwDimDimension_var KOVDrwDimThreadCmd::Create(const std::function<KOVIDrwDimDimension_var()>& creation)
{
    KOVIDrwDimDimension_var dimension;
    {
        // The block closes the sketch edition before the toolbar touches the dimension. If the
        // creation fails, the handle stays empty, so callers have to test the result.
        const KOVSketchEdition edition{KOVISketchEditor_var(_view)};
        // A dimension that can't be made is left out; the command goes on with the next element.
        KOVGuarded([&] { dimension = creation(); });
    }
    KOV_CHECK(Succeeded(ApplyToolbarProperties(dimension)));
    return dimension;
}

KOVIDrwDimDimension_var KOVDrwDimThreadCmd::CreateThreadDimension(const KOVAnnSelection* selection1,
                                                                  const KOVAnnSelection* selection2)
{
    const KOVIAnnFactory_var factory = _view;
    if (!selection1 || !KOV_CHECK_HANDLE(factory))
        return {};

    KOVDimensionDefinition definition{.measuringMode = _orientation,
                                      .associative = IsAssociative({selection1, selection2})};
    // The definition holds bare pointers to the caller's selections. That works because Create
    // runs the lambda before it returns, while they still exist.
    definition.selections = {selection1, selection2};
    definition.position = selection1->GetSelectionPoint();
    if (selection2) {
        definition.type = Type::DiameterCylinder;
    } else {
        // A single selection is a thread circle: along the element the dimension goes through the
        // centre, while horizontal or vertical lines make it tangent.
        definition.type =
            _orientation == KOVDrwDimMeasuringMode::OnElement ? Type::DiameterCenter : Type::DiameterTangent;
        const bool older = KOVDrwDimServices::CheckVariableActivation(OldThreadDimSwitch);
        if (definition.associative && !older && definition.type == Type::DiameterTangent) {
            // An associative tangent dimension is placed by the line shift and not by the click:
            // with a click at (40, 10) and no stored shift, position becomes empty and lineShift
            // 5.0. A DiameterCenter dimension keeps the click.
            definition.position.reset();
            definition.lineShift = ReadLineShift();
        }
    }
    return Create([&] { return factory->CreateDimension(definition); });
}

KOVIDrwDimDimension_var KOVDrwDimThreadCmd::CreateLengthDim(const KOVAnnSelection* selection)
{
    const KOVIAnnFactory_var factory = _view;
    if (!selection || !KOV_CHECK_HANDLE(factory))
        return {};
    // The orientation bar has no say here: a length is measured along the line itself.
    const KOVDimensionDefinition definition{.type = Type::Length,
                                            .selections = {selection},
                                            .position = selection->GetSelectionPoint(),
                                            .measuringMode = KOVDrwDimMeasuringMode::OnElement,
                                            .associative = IsAssociative({selection})};
    return Create([&] { return factory->CreateDimension(definition); });
}

void KOVDrwDimThreadCmd::CreateDimOnThread(const KOVIDrwThread_var& thread, std::optional<KOVMathPoint2D> point)
{
    const KOVIPathObject_var circle = KOVDrwThreadServices::GetPathObject(thread, KOVDrwThreadServices::ThreadCircle);
    if (!KOV_CHECK_HANDLE(circle))
        return;
    const KOVAnn3D2DSelection selection(_view, circle, {}, point, KOVAnnInfo::Unspecified);
    const KOVIDrwDimDimension_var dimension = CreateThreadDimension(&selection, nullptr);
    if (!dimension)
        return;
    const KOVIDrwDimValueComponent_var value = dimension;
    const KOVIDrwDimValue_var shown = dimension;
    if (!KOV_CHECK_HANDLE(value) || !KOV_CHECK_HANDLE(shown))
        return;

    // Without a 3D specification the standard thread prefix is used. With one, the dimension's own
    // before text is the starting value, which the service may replace.
    KOVUnicodeString prefix = KOVDimTexts::ThreadPrefix;
    KOVUnicodeString description;
    bool showDescription = false;
    if (const KOVISpecObject_var specification = thread->Get3DSpecification()) {
        prefix = value->GetTexts().before;
        KOV_CHECK_TEXT(Succeeded(KOVDrwDimServices::GetThreadKeyOrDescriptionFrom3DSpec(specification, prefix,
                                                                                        description, showDescription)),
                       "Failed to GetThreadKeyOrDescriptionFrom3DSpec");
    }

    if (!description.empty() && showDescription) {
        // The description takes the place of the measured number, so the before text is emptied
        // first; otherwise it would still stand in front of the description. The user is told that
        // the value shown is not the measured one.
        SetBeforeText(dimension, {});
        shown->SetFakeValue(KOVDimFakeValue{.mode = KOVDimFakeValue::Mode::Alphanumerical, .main = description});
        KOVDlgNotify::Show(FakeThreadDimKey, KOVDlgNotify::Kind::Information,
                           KOVMsgCatalog::BuildMessage(GetResourceFilename(0), FakeThreadDimKey));
    } else if (!prefix.empty()) {
        // An empty prefix leaves the text that the dimension was created with.
        SetBeforeText(dimension, prefix);
    }
    if (const KOVIDrwProperties_var properties = dimension)
        properties->Refresh();
}

void KOVDrwDimThreadCmd::CreateDimsOnTwoLines(const KOVBaseUnknown_var& line1, const KOVBaseUnknown_var& line2,
                                              std::optional<KOVMathPoint2D> point)
{
    if (!line1 || !line2)
        return;
    const auto select = [&](const KOVBaseUnknown_var& line) {
        KOVAnn3D2DSelection selection(_view, line, {}, point, KOVAnnInfo::Unspecified);
        // Only generated lines get this preparation; sketched ones are used as they are.
        if (KOVIDrawItem_var(line))
            selection.FormatReliantData(KOVDrwDimMeasuringMode::OnElement);
        return selection;
    };
    const KOVAnn3D2DSelection selection1 = select(line1);
    const KOVAnn3D2DSelection selection2 = select(line2);
    const KOVIDrwDimDimension_var diameter = CreateThreadDimension(&selection1, &selection2);
    // The length is taken on the first line only, and is made even when the diameter failed.
    CreateLengthDim(&selection1);
    if (!diameter)
        return;
    // Two sides that lie 10 apart thus read M10.
    SetBeforeText(diameter, MetricPrefix);
    if (const KOVIDrwProperties_var properties = diameter)
        properties->Refresh();
}

void KOVDrwDimThreadCmd::CreateDimsOnDrawItem(const KOVIDrawItem_var& item, std::optional<KOVMathPoint2D> point)
{
    // No item here makes its own thread dimensions, so the older way makes none.
    if (KOVDrwDimServices::CheckVariableActivation(OldThreadDimSwitch))
        return;
    const KOVIAnnFactory_var factory = _view;
    if (!KOV_CHECK_HANDLE(factory) || !KOV_CHECK_TEXT(point.has_value(), "A generated thread is placed by a click"))
        return;

    // The click travels in the selection; the definition has no position and gives a line shift
    // instead.
    const KOVAnnSelection selection(_view, item, {}, point, KOVAnnInfo::Unspecified);
    KOVDimensionDefinition definition{.type = Type::DiameterCylinder,
                                      .selections = {&selection},
                                      .lineShift = ReadLineShift(),
                                      .measuringMode = KOVDrwDimMeasuringMode::OnElement,
                                      .associative = true};
    // Both dimensions come from one definition in which only the type changes. Create absorbs a
    // failure, so the length is still tried when the diameter can't be made.
    Create([&] { return factory->CreateDimension(definition); });
    definition.type = Type::Length;
    Create([&] { return factory->CreateDimension(definition); });
}
