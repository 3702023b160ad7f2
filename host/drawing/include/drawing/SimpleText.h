#pragma once

#include "drawing/Text.h"

#include <array>

KOV_HANDLE(KOVIAnnotationFactory);
KOV_HANDLE(KOVIAnnotationStandard);
KOV_HANDLE(KOVIAttributeAccess);
KOV_HANDLE(KOVIQ9Text);
KOV_HANDLE(KOVIContainer);
KOV_HANDLE(KOVIDrwMappingTable);
KOV_HANDLE(KOVIDrwSimpleText);
KOV_HANDLE(KOVIDrwSubText);

/// The most lines, and segments in a line, that a text's line-by-line edition follows.
inline constexpr int KOVDrwMaxTextLines = 255;
inline constexpr int KOVDrwMaxLineSegments = 255;

/// One line of a simple text, or a line made for one and not yet inserted.
class KOVIDrwSubText : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwSubText);

    enum class Form
    {
        /// As it is stored.
        Internal = 0,
        /// As the user reads and edits it. Both forms are the same here.
        Display = 1
    };

    virtual KOVUnicodeString GetString(Form form) const = 0;
    /// A line feed in it is dropped.
    virtual void SetString(const KOVUnicodeString& text) = 0;
};

/// A plain text seen as its lines, which count from 1. Its late type is "DrwSimpleText", or a kind of it.
class KOVIDrwSimpleText : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwSimpleText);

    virtual int GetSubTextCount() const = 0;
    /// Empty out of range. It stands for that line for as long as the lines before it stay.
    virtual KOVIDrwSubText_var GetSubText(int number) const = 0;
    /// Puts the sub-text's string between lines `before` and `after`, which must follow each other: (n + 1, n + 2)
    /// appends to n lines. Fails, changing nothing, for other positions.
    virtual KOVResult InsertSubText(int before, int after, const KOVIDrwSubText_var& subText) = 0;
    /// The last line of a text stays: removing it empties it.
    virtual KOVResult RemoveSubText(int number) = 0;
};

/// Makes sub-texts in a container, before they are inserted in a text.
class KOVTextFactory
{
public:
    static KOVIDrwSubText_var CreateSubText(const KOVISpecObject_var& container, const KOVUnicodeString& text = {});
};

/// The segments of one line, in characters of its internal form.
struct KOVDrwLineSegments
{
    int count = 0;
    std::array<int, KOVDrwMaxLineSegments> lengths{};
};

/// A face of the annotation container: how lines are cut into the segments that are written alike.
class KOVIAnnotationFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnotationFactory);

    /// A line without markup is one segment. `variable` tells how many segments hold a variable: none here.
    virtual KOVResult AnalyseSegments(const KOVUnicodeString& line, KOVDrwLineSegments& segments, int& variable) = 0;
};

/// A face of the annotation container: the numbers under which the fonts of its texts are known.
class KOVIDrwMappingTable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwMappingTable);

    /// The same number for the same font, edition and size; a new one, from 1, for each other.
    virtual int Map(const KOVUnicodeString& font, int version, int style, double ratio, double spacing, bool bold) = 0;
};

/// How a parameter of the annotation standard is stored.
struct KOVAnnotationParameterRecord
{
    /// Eight characters, blank padded.
    KOVString name;
    int group = 0;
    int size = 0;
    int count = 0;
    int alignment = 0;
    int type = 0;
    int index = 0;
    int code = 0;
};

/// A face of the annotation container: the standard's parameters that its texts have set.
class KOVIAnnotationStandard : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnotationStandard);

    virtual KOVResult SetParameter(const KOVAnnotationParameterRecord& record, int value, int occurrence) = 0;
    /// Nothing for a parameter that was never set.
    virtual std::optional<int> GetParameter(const KOVString& name) const = 0;
};

/// What a drawing's KOVIDrwAccessContainer gives: the store of its annotations, which offers KOVIAnnotationFactory,
/// KOVIDrwMappingTable and KOVIAnnotationStandard.
class KOVIContainer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIContainer);
};

/// Published by an element's KOVIModelEvents when someone else than the element has changed it.
class KOVModify : public KOVNotification
{
    KOV_HOST_CLASS(KOVModify, KOVNotification);

    KOVModify(KOVBaseUnknown_var object, KOVString interfaceName, int origin)
        : object(std::move(object)), interfaceName(std::move(interfaceName)), origin(origin)
    {}

    const KOVBaseUnknown_var object;
    /// The interface through which it was changed.
    const KOVString interfaceName;
    const int origin;
};

namespace KOVDrwAnnComponentServices {

/// The edition of the annotation's model: 1 for all that is made now; 0 for what is no annotation.
int GetVersionNumber(const KOVBaseUnknown_var& annotation);

} // namespace KOVDrwAnnComponentServices

/// A specification's attributes by name, such as the older-edition element "JeleQ9Elt" of a text.
class KOVIAttributeAccess : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAttributeAccess);

    /// Empty for an attribute that it does not have.
    virtual KOVBaseUnknown_var GetAttributeValue(const KOVString& name) const = 0;
};

/// The older edition of a text, cut into lines and segments that count from 0.
class KOVIQ9Text : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIQ9Text);

    virtual KOVResult SetSegment(int line, int segment, const KOVUnicodeString& text) = 0;
};
