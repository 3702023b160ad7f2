#pragma once

#include "drawing/Dimension.h"
#include "drawing/DimensionValue.h"
#include "drawing/TextProperties.h"

KOV_HANDLE(KOVIDrwPropTBManager);

/// Lets the property toolbar edit a command's proposals for as long as it lives, and carries what the user has set on
/// one proposal over to the one that replaces it.
class KOVDrwToolbarSpy : public KOVEventSubscriber
{
    KOV_CLASS(KOVDrwToolbarSpy, KOVEventSubscriber);

    /// What becomes of the dimensions that the toolbar was editing.
    enum class Update
    {
        Replace,
        Add
    };

    explicit KOVDrwToolbarSpy(KOVBaseUnknown* editor);
    ~KOVDrwToolbarSpy() override;

    void ReadProperties(const KOVIDrwDimDimension_var& dimension);
    /// One read can be applied many times.
    void ApplyProperties(const KOVIDrwDimDimension_var& dimension);
    bool HasProperties() const { return _properties.has_value(); }

    /// Gives the dimension the toolbar's properties, and has the toolbar edit it.
    void UpdateToolbar(const KOVIDrwDimDimension_var& dimension, Update update);
    void ForgetDimension(const KOVIDrwDimDimension_var& dimension);
    /// Gives a new dimension of any kind what the user has chosen in the toolbar.
    static void ApplyToolbar(KOVIDrwPropTBManager& toolbar, const KOVBaseUnknown_var& dimension);

private:
    struct Properties
    {
        KOVDrwDimType dimType;
        KOVDrwTextStyle text;
        std::optional<KOVDimSymbol> symbol;
        std::optional<KOVDimFormat> format;
        std::optional<KOVDimTolerance> tolerance;
    };

    KOVIDrwPropTBManager_var _manager;
    std::optional<Properties> _properties;
};
