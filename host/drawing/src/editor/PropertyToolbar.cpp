/*
 * Remembers the properties chosen in the toolbar and writes them to elements. Each Choose method
 * for graphic, text or dimension properties stores the choice and then passes the objects being
 * edited to the matching Apply method; the Apply methods can also be called directly, for an
 * element just created for instance. Whether a choice reaches existing objects depends on the work
 * mode, since ObjectsBeingEdited() is empty outside Edit. Text has a second state, the style read
 * back from the objects, which hides the chosen one while it exists.
 */
#include "drawing/PropertyToolbar.h"

#include "drawing/Defaults.h"
#include "drawing/Dimension.h"
#include "drawing/DimensionValue.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Standard.h"
#include "drawing/TextProperties.h"
#include "model/Face.h"

namespace host {

namespace {

class PropertyToolbar final : public KOVIDrwPropTBManager
{
    KOV_FACE(PropertyToolbar, "DrawingEditor");

    KOVListValKOVString GetElementKinds() const override { return _kinds; }
    void SetElementKinds(const KOVListValKOVString& kinds) override { _kinds = kinds; }
    KOVDrwTbWorkMode GetWorkMode() const override { return _mode; }
    bool IsActive() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    double GetPrecision() const override { return _precision; }
    void SetPrecision(double precision) override
    {
        _precision = precision;
        // Precision is written together with the dimension choice, so choosing that same choice
        // again brings the new value to the objects being edited.
        ChooseDimProperties(_chosenDim);
    }

    void SetWorkMode(KOVDrwTbWorkMode mode) override
    {
        _mode = mode;
        // Any mode but Edit forgets the objects, so a later return to Edit starts with none until
        // they are added again.
        if (mode != KOVDrwTbWorkMode::Edit)
            Reset();
    }

    KOVVisPropertiesValues GetVisProperties(KOVVisPropertyType type) const override
    {
        return _visProperties.Only(type);
    }

    void ChooseVisProperties(const KOVVisPropertiesValues& values) override
    {
        // Merged and not replaced, so earlier choices stay in the set, and the whole set is
        // written to each object, not just the values that changed.
        _visProperties.Merge(values);
        for (const KOVBaseUnknown_var& element : ObjectsBeingEdited())
            ApplyVisProperties(element, KOVVisGeomType::Global, KOVVisPropertyType::All);
    }

    KOVResult ApplyVisProperties(const KOVBaseUnknown_var& element, KOVVisGeomType geometry,
                                 KOVVisPropertyType type) override
    {
        const KOVIVisProperties_var properties = element;
        return properties ? properties->SetPropertiesAtt(_visProperties, type, geometry) : E_INVALIDARG;
    }

    std::optional<KOVDrwPatternKind> GetPatternKind() const override { return _patternKind; }

    void ChoosePattern(std::optional<KOVDrwPatternKind> kind, const KOVDrwPatternProperties& properties) override
    {
        _patternKind = kind;
        _patternProperties = properties;
    }

    KOVResult ApplyPatternProperties(const KOVIDrwPattern_var& pattern) override
    {
        return pattern ? pattern->SetProperties(_patternProperties) : E_INVALIDARG;
    }

    // The style read from the edited objects comes first; the chosen one shows only when nothing
    // was read.
    KOVDrwTextChoice GetTextProperties() const override { return _readText.value_or(_chosenText); }

    void ChooseTextProperties(const KOVDrwTextChoice& choice) override
    {
        _chosenText = choice;
        for (const KOVBaseUnknown_var& element : ObjectsBeingEdited())
            ApplyTextProperties(element);
        // Reads the style back after the change; without this GetTextProperties() would go on
        // showing the style from before.
        Update();
    }

    KOVResult ApplyTextProperties(const KOVBaseUnknown_var& element) override
    {
        const KOVIDrwTextProperties_var properties = element;
        if (!properties)
            return E_INVALIDARG;
        // Starts from the element's own style and overrides only what was chosen: with nothing but
        // a font size chosen, a bold text stays bold and keeps its font.
        KOVDrwTextStyle style = properties->GetTextStyle();
        style.fontName = _chosenText.fontName.value_or(style.fontName);
        style.fontSize = _chosenText.fontSize.value_or(style.fontSize);
        style.bold = _chosenText.bold.value_or(style.bold);
        style.italic = _chosenText.italic.value_or(style.italic);
        properties->SetTextStyle(style);
        properties->Refresh();
        return S_OK;
    }

    // Each object with text properties overwrites what the one before it left, so with several the
    // last one is shown. With none, the chosen style shows again.
    void Update() override
    {
        _readText.reset();
        for (const KOVIDrwTextProperties_var properties : ObjectsBeingEdited()) {
            if (!properties)
                continue;
            const KOVDrwTextStyle style = properties->GetTextStyle();
            _readText = {style.fontName, style.fontSize, style.bold, style.italic};
        }
    }

    KOVDrwDimChoice GetDimProperties() const override { return _chosenDim; }

    void ChooseDimProperties(const KOVDrwDimChoice& choice) override
    {
        _chosenDim = choice;
        for (const KOVBaseUnknown_var& element : ObjectsBeingEdited())
            ApplyDimProperties(element);
    }

    // An unset choice leaves the dimension's own value in place. The format is read, changed and
    // written back as a whole, so that its other members survive.
    KOVResult ApplyDimProperties(const KOVBaseUnknown_var& element) override
    {
        const KOVIDrwDimDimension_var dimension = element;
        if (!dimension)
            return E_INVALIDARG;
        if (_chosenDim.symbol)
            dimension->GetDimensionLine()->SetSymbol(*_chosenDim.symbol);

        const KOVIDrwDimValueComponent_var value = dimension->GetValue()->GetFaceComponent();
        KOVDimFormat format = value->GetFormat();
        format.label = _chosenDim.formatLabel.value_or(format.label);
        // Zero, the initial value, means that no precision was chosen, and the dimension keeps its
        // own.
        if (_precision > 0)
            format.precision = _precision;
        value->SetFormat(format);
        if (_chosenDim.tolerance)
            value->SetTolerance(_chosenDim.tolerance);
        return S_OK;
    }

    std::optional<KOVUnicodeString> GetStyleName() const override
    {
        // These lists count from 1, so [1] is the first kind, and it may be read only when the
        // list is not empty. The style called "Default" is reported as no style name.
        const KOVIDftStyle_var style =
            _kinds.IsEmpty() ? nullptr : KOVDrwAnnotationServices::GetCurrentStyle(_kinds[1]);
        return style && style->GetName() != "Default" ? std::optional(style->GetName()) : std::nullopt;
    }

    std::optional<KOVUnicodeString> GetStandardName() const override
    {
        KOVUnicodeString name;
        return Succeeded(
                   KOVAnnViewContAccessTool::GetDrwStandardName(KOVDftEditorToolbox::GetActiveWorkingForm(), name))
                   ? std::optional(name)
                   : std::nullopt;
    }

    void AddCurrentObject(const KOVBaseUnknown_var& element) override
    {
        // An element already in the list is not added twice, otherwise each choice would be
        // applied to it twice.
        if (element && !_currentObjects.Locate(element))
            _currentObjects.Append(element);
    }
    void RemoveCurrentObject(const KOVBaseUnknown_var& element) override { _currentObjects.RemoveValue(element); }
    void Reset() override
    {
        _currentObjects.RemoveAll();
        _readText.reset();
    }

private:
    // Builds a separate list, so applying a property may change the current objects without
    // disturbing the loop that runs over them. Elements that died since they were added are passed
    // over but stay in the current objects.
    KOVListValKOVBaseUnknown_var ObjectsBeingEdited() const
    {
        KOVListValKOVBaseUnknown_var objects;
        for (const KOVBaseUnknown_var& element : _currentObjects) {
            if (_mode == KOVDrwTbWorkMode::Edit && element.IsAlive())
                objects.Append(element);
        }
        return objects;
    }

    KOVListValKOVString _kinds;
    KOVDrwTbWorkMode _mode = KOVDrwTbWorkMode::Create;
    bool _active = true;
    double _precision = 0;
    KOVVisPropertiesValues _visProperties;
    std::optional<KOVDrwPatternKind> _patternKind = KOVDrwPatternKind::Hatching;
    KOVDrwPatternProperties _patternProperties;
    KOVDrwDimChoice _chosenDim;
    KOVDrwTextChoice _chosenText;
    // Empty until Update() finds an object with text properties; Reset() empties it again.
    std::optional<KOVDrwTextChoice> _readText;
    KOVListValKOVBaseUnknown_var _currentObjects;
};

KOV_ADD_FACE(KOVIDrwPropTBManager, PropertyToolbar);

} // namespace

} // namespace host
