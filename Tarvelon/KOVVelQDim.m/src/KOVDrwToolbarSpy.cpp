/*
 * Carries text, symbol, format and tolerance from one proposal to its successor, and keeps the
 * property toolbar in edit mode meanwhile. ReadProperties takes a snapshot before the old proposal
 * goes, ApplyProperties writes it to the new one, and UpdateToolbar registers the new one for
 * editing. The snapshot stays until the next read, and parts that a dimension lacks stay empty in
 * it and are skipped when it is applied.
 */
#include "KOVDrwToolbarSpy.h"

#include "KOVDrwQDimUIServices.h"
#include "drawing/PropertyToolbar.h"
#include "system/Settings.h"

namespace {

KOVIDrwDimValueComponent_var GetFaceComponent(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimValue_var value = dimension->GetValue();
    return value ? value->GetFaceComponent() : nullptr;
}

} // namespace

KOVDrwToolbarSpy::KOVDrwToolbarSpy(KOVBaseUnknown* editor) : _manager(editor)
{
    if (_manager)
        _manager->SetWorkMode(KOVDrwTbWorkMode::Edit);
}

// Leaves the toolbar in Create mode, not in the mode it had before the constructor. An owner that
// wants the earlier mode back must set it after the spy is gone.
KOVDrwToolbarSpy::~KOVDrwToolbarSpy()
{
    if (_manager)
        _manager->SetWorkMode(KOVDrwTbWorkMode::Create);
}

void KOVDrwToolbarSpy::ReadProperties(const KOVIDrwDimDimension_var& dimension)
{
    // Cleared before the test, so a dimension without text properties leaves no snapshot instead
    // of an outdated one.
    _properties.reset();
    const KOVIDrwTextProperties_var text = dimension;
    if (!text)
        return;

    _properties = Properties{.dimType = dimension->GetDimType(), .text = text->GetTextStyle()};
    if (const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine())
        _properties->symbol = line->GetSymbol();
    if (const KOVIDrwDimValueComponent_var component = GetFaceComponent(dimension)) {
        _properties->format = component->GetFormat();
        _properties->tolerance = component->GetTolerance();
    }
}

void KOVDrwToolbarSpy::ApplyProperties(const KOVIDrwDimDimension_var& dimension)
{
    if (!_properties || !dimension)
        return;
    // Each family has a style of its own, which must not be overwritten by another's.
    const KOVDrwDimType type = dimension->GetDimType();
    // At the default of 0 the properties pass between families; at 1 a dimension of another family
    // is left untouched, text included.
    if (KOVReadSetting(KOVDraftingOptions, "DrwStyleCreation", 0) == 1 &&
        !KOVDrwQDimUIServices::IsSameTypeFamily(type, _properties->dimType))
        return;

    if (const KOVIDrwTextProperties_var text = dimension)
        text->SetTextStyle(_properties->text);
    if (const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine(); line && _properties->symbol)
        line->SetSymbol(*_properties->symbol);

    if (const KOVIDrwDimValueComponent_var component = GetFaceComponent(dimension); component && _properties->format) {
        // Starts from the dimension's own format, so that whatever is not copied below keeps its
        // value.
        KOVDimFormat format = component->GetFormat();
        format.precision = _properties->format->precision;
        // A unit of length is no unit of angle.
        if ((type == KOVDrwDimType::Angle) == (_properties->dimType == KOVDrwDimType::Angle))
            format.label = _properties->format->label;
        component->SetFormat(format);
        if (_properties->tolerance)
            component->SetTolerance(_properties->tolerance);
    }
    if (const KOVIDrwProperties_var properties = dimension)
        properties->Refresh();
    // The toolbar shows what the dimension now has.
    if (_manager)
        _manager->Update();
}

void KOVDrwToolbarSpy::UpdateToolbar(const KOVIDrwDimDimension_var& dimension, Update update)
{
    if (!_manager)
        return;
    // Comes before the test for an empty dimension, so Replace with an empty handle simply clears
    // what the toolbar was editing.
    if (update == Update::Replace)
        _manager->Reset();
    if (!dimension)
        return;

    KOVDrwQDimUIServices::SetPropTBTypeList(_manager, dimension->GetDimType(), KOVDrwDimMode::Independent);
    if (_manager->IsActive())
        ApplyToolbar(*_manager, dimension);
    _manager->AddCurrentObject(dimension);
}

void KOVDrwToolbarSpy::ForgetDimension(const KOVIDrwDimDimension_var& dimension)
{
    if (_manager)
        _manager->RemoveCurrentObject(dimension);
}

void KOVDrwToolbarSpy::ApplyToolbar(KOVIDrwPropTBManager& toolbar, const KOVBaseUnknown_var& dimension)
{
    toolbar.ApplyVisProperties(dimension, KOVVisGeomType::Global, KOVVisPropertyType::All);
    toolbar.ApplyTextProperties(dimension);
    toolbar.ApplyDimProperties(dimension);
}
