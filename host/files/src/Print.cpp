/*
 * Turns a vector drawing into print output, and what went wrong while reading it into catalogue
 * messages. An image runs its reader once, in its constructor, and keeps either the drawing or the
 * KOVFileError that the reader threw, so a bad file is reported only when the image is printed.
 * The device then reports losses, opens the job with Begin, plays the drawing between DrvBegin and
 * DrvEnd, and finishes with End.
 */
#include "files/Print.h"

#include "FileAccess.h"
#include "ImagePlayer.h"
#include "readers/Svg.h"
#include "system/Catalog.h"

namespace {

constexpr const char* Catalog = "KOVPrintImage";

// The switch has no default. Corrupt breaks out to the last return, which also answers for a value
// outside the enumerators, so the caller gets a usable key in any case.
const char* KeyOf(KOVFileFault fault)
{
    switch (fault) {
    case KOVFileFault::Unreadable:
        return "Unreadable";
    case KOVFileFault::Empty:
        return "Empty";
    case KOVFileFault::WrongFormat:
        return "WrongFormat";
    case KOVFileFault::Truncated:
        return "Truncated";
    case KOVFileFault::BadNumber:
        return "BadNumber";
    case KOVFileFault::TooComplex:
        return "TooComplex";
    case KOVFileFault::TooSmall:
        return "TooSmall";
    case KOVFileFault::NothingToDraw:
        return "NothingToDraw";
    case KOVFileFault::GhostscriptMissing:
        return "GhostscriptMissing";
    case KOVFileFault::TimedOut:
        return "TimedOut";
    case KOVFileFault::Corrupt:
        break;
    }
    return "Corrupt";
}

} // namespace

KOVUnicodeString KOVFileErrorMessage(const KOVUnicodeString& fileName, const KOVString& format,
                                     const KOVFileError& error)
{
    const KOVUnicodeString formatName =
        format.empty() ? KOVUnicodeString() : KOVMsgCatalog::BuildMessage(Catalog, "Format." + format, {}, format);
    // The space and brackets belong to the argument, so a message without a place shows no empty
    // pair: "element 4/12" becomes " (element 4/12)".
    const KOVUnicodeString where = error.where.empty() ? "" : " (" + error.where + ")";
    return KOVMsgCatalog::BuildMessage(Catalog, KeyOf(error.fault), {fileName, formatName, where});
}

// An empty set gives an empty string. The set keeps the names sorted and free of duplicates, so
// TILE and POLYMARKER are listed as "POLYMARKER, TILE".
KOVUnicodeString KOVSkippedMessage(const KOVUnicodeString& fileName, const std::set<std::string>& skipped)
{
    if (skipped.empty())
        return {};
    KOVUnicodeString names;
    for (const std::string& name : skipped)
        names += (names.empty() ? "" : ", ") + name;
    return KOVMsgCatalog::BuildMessage(Catalog, "Skipped", {fileName, names});
}

// A kept referential leaves the drawing where its own coordinates put it, without margins or
// scale. Otherwise the margins shift the origin, and _scale counts only when mapping to paper is
// on.
KOVMathTransformation2D KOVPrintParameters::GetPlacement() const
{
    if (_referentialKept)
        return {};
    return KOVMathTransformation2D::Placement(KOVMathPoint2D{} + _margins, 0, _mapToPaper ? _scale : 1);
}

KOVPrintImage::KOVPrintImage(KOVUnicodeString name, const std::function<KOVVectorImage()>& read)
    : _name(std::move(name))
{
    // Only KOVFileError is kept as content; any other exception leaves the constructor.
    try {
        _content = read();
    } catch (const KOVFileError& error) {
        _content = error;
    }
}

KOVPrintSize KOVPrintImage::GetSize() const
{
    const KOVVectorImage* content = GetContent();
    return content ? KOVPrintSize{static_cast<float>(content->width), static_cast<float>(content->height)}
                   : KOVPrintSize{};
}

void KOVPrintImage::ReportLosses() const
{
    const KOVVectorImage* content = GetContent();
    if (content && !content->skipped.empty())
        KOVLog::Get().Show(KOVSkippedMessage(_name, content->skipped));
}

// The reader runs inside the base constructor, before _format is initialised, so the lambda must
// use the parameters and not the member.
KOVPrintFileImage::KOVPrintFileImage(const KOVUnicodeString& path, const KOVString& format)
    : KOVPrintImage(host::FileNameOf(path), [&] { return KOVReadVectorImage(format, host::ReadWholeFile(path)); }),
      _format(format)
{}

// A stored error replaces the report on skipped parts, since a failed read has no drawing to list
// them from.
void KOVPrintFileImage::ReportLosses() const
{
    const auto* error = std::get_if<KOVFileError>(&_content);
    if (!error)
        return KOVPrintImage::ReportLosses();
    KOVLog::Get().Show(KOVFileErrorMessage(_name, _format, *error));
}

KOVPrintXMLImage::KOVPrintXMLImage(const KOVLightXmlElementItf& holder, const KOVString& sourceTag)
    : KOVPrintImage(KOVMsgCatalog::BuildMessage(Catalog, "Embedded", {sourceTag}),
                    [&] { return host::ReadSvgFragment(holder); })
{}

bool KOVPrintDevice::Print(const KOVPrintImage& image, const KOVPrintParameters& parameters)
{
    image.ReportLosses();
    // Begin is not tried without content, and End is not called when Begin refuses.
    if (!image.GetContent() || !Begin(parameters))
        return false;

    // Without a generator nothing is drawn, but End still runs to match the Begin that succeeded,
    // and the answer is false.
    KOVPrintGenerator* generator = GetGenerator();
    if (generator) {
        const KOVPrintSize paper = parameters.GetPaperSize(image.GetSize());
        generator->SetDrawingSize({paper.width, paper.height});
        generator->DrvBegin(parameters);
        host::ImagePlayer(*generator, parameters).Play(*image.GetContent());
        generator->DrvEnd();
    }
    End();
    return generator != nullptr;
}
