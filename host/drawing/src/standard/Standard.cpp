/*
 * Reads the drafting standard and its styles from the settings and applies styles to elements. The
 * drawing answers both as the standard and as the style manager, which is why one can be converted
 * to the other here. The toolbox functions go from an element to its standard, from there to a
 * style, and hand that style back to the element. Styles hold just a kind and a name and look
 * their parameters up at each request, so what can be lost with a drawing is the choice of current
 * styles.
 */
#include "drawing/Standard.h"

#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "system/Settings.h"

namespace host {

namespace {

constexpr const char* DefaultStyle = "Default";

std::optional<KOVUnicodeString> ReadDeclaration(const KOVString& key)
{
    const KOVSettingRepository* declarations = KOVSettingRepository::GetRepository(KOVDraftingStandard);
    // A declaration may be stored as text or as a number, so both are tried, text first. Numbers
    // come back as text, which leaves callers a single type to deal with.
    if (KOVUnicodeString text; declarations->ReadSetting(key, text))
        return text;
    constexpr int decimals = 9;
    if (double number = 0; declarations->ReadSetting(key, number))
        return KOVText::BuildTrimmed(number, decimals);
    return std::nullopt;
}

KOVString KeyOfStyle(const KOVUnicodeString& kind, const KOVUnicodeString& name)
{
    // Kind "Dimension" and name "Fine" give "Style.Dimension.Fine"; a parameter such as "LineType"
    // is then appended after another dot.
    return "Style." + kind + "." + name;
}

class Style final : public KOVIDftStyle
{
    KOV_HOST_CLASS(Style, KOVBaseUnknown);

    Style(KOVUnicodeString kind, KOVUnicodeString name) : _kind(std::move(kind)), _name(std::move(name)) {}

    KOVUnicodeString GetKind() const override { return _kind; }
    KOVUnicodeString GetName() const override { return _name; }
    std::optional<KOVUnicodeString> GetParameter(const KOVString& name) const override
    {
        const auto own = ReadDeclaration(KeyOfStyle(_kind, _name) + "." + name);
        // The fallback works for each parameter separately, so a style needs to declare only what
        // differs from the default style of its kind. A parameter declared as an empty text still
        // counts as the style's own.
        return own ? own : ReadDeclaration(KeyOfStyle(_kind, DefaultStyle) + "." + name);
    }

private:
    KOVUnicodeString _kind;
    KOVUnicodeString _name;
};

class Standard final : public Face<Drawing>, public KOVIDftStandard, public KOVIDftStyleManager
{
    KOV_FACE(Standard, "DrwDrawing");

    int GetNumber() const override { return KOVReadSetting(KOVDraftingStandard, "Number", 0); }
    std::optional<KOVUnicodeString> GetParameter(const KOVString& name) const override { return ReadDeclaration(name); }

    KOVIDftStyle_var FindStyle(const KOVUnicodeString& kind, const KOVUnicodeString& name) const override
    {
        // The default style exists for any kind without being declared. Another style must have a
        // declaration under its own key; declaring just its parameters doesn't make it known.
        return name == DefaultStyle || ReadDeclaration(KeyOfStyle(kind, name)) ? KOVMake<Style>(kind, name) : nullptr;
    }

    KOVIDftStyle_var GetCurrentStyle(const KOVUnicodeString& kind) const override
    {
        const auto current = _currentStyles.find(kind);
        // No check is needed here, because SetCurrentStyle() stores only names that FindStyle()
        // has accepted.
        return KOVMake<Style>(kind, current == _currentStyles.end() ? DefaultStyle : current->second);
    }

    KOVResult SetCurrentStyle(const KOVUnicodeString& kind, const KOVUnicodeString& name) override
    {
        if (!FindStyle(kind, name))
            return E_INVALIDARG;
        _currentStyles[kind] = name;
        return S_OK;
    }

private:
    // Maps a kind to the name of its current style. A kind that is missing uses the default style.
    std::map<KOVUnicodeString, KOVUnicodeString> _currentStyles;
};

class WithStandard final : public Face<Feature>, public KOVIDftElementWithStandard
{
    KOV_FACE(WithStandard, "Feature");

    // The container is asked for the standard interface, so the result is null when it doesn't
    // offer one.
    KOVIDftStandard_var GetStandard() const override { return Self().GetContainer(); }
};

class WithStyle final : public Face<Element>, public KOVIDftElementWithStyle
{
    KOV_FACE(WithStyle, "Element");

    void ApplyStyle(const KOVIDftStyle& style) override
    {
        // Elements without these properties skip this step. A kind such as "ConstructionLine"
        // makes the geometry construction geometry, and any other kind turns it back into standard
        // geometry.
        if (const KOVI2DProperties_var geometry = &Self())
            geometry->SetKind(style.GetKind().starts_with("Construction") ? KOVI2DProperties::Kind::Construction
                                                                          : KOVI2DProperties::Kind::Standard);
        Self().SetPropertiesAtt({.lineType = Read<KOVLineType>(style, "LineType"),
                                 .width = Read<int>(style, "Thickness"),
                                 .symbol = Read<KOVSymbol>(style, "Symbol")},
                                KOVVisPropertyType::All, KOVVisGeomType::Global);
    }

private:
    template <class Index>
    static std::optional<Index> Read(const KOVIDftStyle& style, const char* parameter)
    {
        const std::optional<int> index = KOVText::ConvertToInt(style.GetParameter(parameter).value_or(""));
        // A parameter that is missing or isn't a whole number gives no value, so a real index of 0
        // stays distinct from an absent one.
        return index ? std::optional(static_cast<Index>(*index)) : std::nullopt;
    }
};

KOV_ADD_FACE(KOVIDftStandard, Standard);
KOV_ADD_FACE(KOVIDftStyleManager, Standard);
KOV_ADD_FACE(KOVIDftElementWithStandard, WithStandard);
KOV_ADD_FACE(KOVIDftElementWithStyle, WithStyle);

} // namespace

} // namespace host

KOVIDftStandard_var KOVDftStandardToolbox::GetCurrentStandard(const KOVBaseUnknown_var& element)
{
    const KOVIDftElementWithStandard_var link = element;
    return link ? link->GetStandard() : nullptr;
}

KOVResult KOVDftStandardToolbox::ApplyStyle(const KOVBaseUnknown_var& element, const KOVUnicodeString& kind,
                                            const KOVUnicodeString& name)
{
    const KOVIDftElementWithStyle_var target = element;
    const KOVIDftStyleManager_var styles = GetCurrentStandard(element);
    // The two failures differ: E_INVALIDARG means the element can't take a style or leads to no
    // style manager, E_FAIL that the requested style doesn't exist.
    if (!target || !styles)
        return E_INVALIDARG;
    // An empty name asks for the current style of the kind.
    const KOVIDftStyle_var style = name.empty() ? styles->GetCurrentStyle(kind) : styles->FindStyle(kind, name);
    if (!style)
        return E_FAIL;
    target->ApplyStyle(*style);
    return S_OK;
}

KOVResult KOVAnnViewContAccessTool::GetDrwStandardName(const KOVBaseUnknown_var& element, KOVUnicodeString& name)
{
    const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(element);
    // A standard that declares no name is reported as ISO. Without a standard the name is emptied
    // and the call fails.
    name = standard ? standard->GetParameter("Name").value_or("ISO") : KOVUnicodeString();
    return standard ? S_OK : E_FAIL;
}

KOVIDftStyleManager_var KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView()
{
    return KOVDftStandardToolbox::GetCurrentStandard(KOVDftEditorToolbox::GetActiveWorkingView());
}

std::vector<double> KOVDrwInitFromStdServices::GetStdFontSizeList()
{
    const KOVIDftStandard_var standard = GetStyleManagerFromCurrentView();
    const KOVUnicodeString list = standard ? standard->GetParameter("Annotation.FontSizes").value_or("") : "";
    std::vector<double> sizes;
    for (std::size_t start = 0; start < list.size();) {
        // The last number has no space after it, so the end is limited to the length of the list.
        // "3.5 2.5 x" is cut at 3, 7 and 9 and gives 2.5 and 3.5 after sorting.
        const std::size_t end = std::min(list.find(' ', start), list.size());
        // An empty optional compares as less than any number, so this one test drops both
        // unreadable entries and sizes that aren't positive, including the empty pieces between
        // double spaces.
        if (const std::optional<double> size = KOVText::ConvertToNum(list.substr(start, end - start)); size > 0.)
            sizes.push_back(*size);
        start = end + 1;
    }
    std::ranges::sort(sizes);
    return sizes;
}
