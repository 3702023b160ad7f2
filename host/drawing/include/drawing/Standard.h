#pragma once

#include "system/Object.h"

#include <vector>

KOV_HANDLE(KOVIDftElementWithStandard);
KOV_HANDLE(KOVIDftElementWithStyle);
KOV_HANDLE(KOVIDftStandard);
KOV_HANDLE(KOVIDftStyle);
KOV_HANDLE(KOVIDftStyleManager);

/// The setting repository that declares the standard. A parameter is a key of its own name. The key "Style.KIND.NAME"
/// declares a style, and "Style.KIND.NAME.PARAMETER" gives its values. Every kind has the style "Default", which needs
/// no declaration and from which the others take what they leave out.
inline constexpr const char* KOVDraftingStandard = "DraftingStandard";

/// The rules by which a drawing is made.
class KOVIDftStandard : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftStandard);

    /// Its generation. Up to 2, a standard has no styles for dress-up.
    virtual int GetNumber() const = 0;
    /// As text; nothing for a parameter that it does not have.
    virtual std::optional<KOVUnicodeString> GetParameter(const KOVString& name) const = 0;
};

/// A face of every object of a drawing.
class KOVIDftElementWithStandard : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftElementWithStandard);

    virtual KOVIDftStandard_var GetStandard() const = 0;
};

/// A named set of values for one kind of element, such as "Point", "ConstructionCurve" or "Balloon".
class KOVIDftStyle : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftStyle);

    virtual KOVUnicodeString GetKind() const = 0;
    virtual KOVUnicodeString GetName() const = 0;
    virtual std::optional<KOVUnicodeString> GetParameter(const KOVString& name) const = 0;
};

/// A face of the drawing. Which styles are current is a matter of the interaction: undo leaves it alone.
class KOVIDftStyleManager : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftStyleManager);

    /// Empty when the standard has no such style.
    virtual KOVIDftStyle_var FindStyle(const KOVUnicodeString& kind, const KOVUnicodeString& name) const = 0;
    virtual KOVIDftStyle_var GetCurrentStyle(const KOVUnicodeString& kind) const = 0;
    virtual KOVResult SetCurrentStyle(const KOVUnicodeString& kind, const KOVUnicodeString& name) = 0;
};

/// A face of every element.
class KOVIDftElementWithStyle : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftElementWithStyle);

    /// Takes the style's "LineType", "Thickness" and "Symbol". Sketched geometry becomes construction geometry, or
    /// ceases to be, as the style's kind says.
    virtual void ApplyStyle(const KOVIDftStyle& style) = 0;
};

class KOVDftStandardToolbox
{
public:
    /// Empty for what is in no drawing.
    static KOVIDftStandard_var GetCurrentStandard(const KOVBaseUnknown_var& element);
    /// Applies the style of that name or, without a name, the current one.
    static KOVResult ApplyStyle(const KOVBaseUnknown_var& element, const KOVUnicodeString& kind,
                                const KOVUnicodeString& name = {});
};

class KOVAnnViewContAccessTool
{
public:
    /// The name of the standard of the element's drawing, its parameter "Name": "ISO" unless declared. Fails, leaving
    /// `name` empty, for what is in no drawing.
    static KOVResult GetDrwStandardName(const KOVBaseUnknown_var& element, KOVUnicodeString& name);
};

class KOVDrwInitFromStdServices
{
public:
    /// Empty while no drawing is open.
    static KOVIDftStyleManager_var GetStyleManagerFromCurrentView();
    /// The numbers in the standard's "Annotation.FontSizes", ascending.
    static std::vector<double> GetStdFontSizeList();
};
