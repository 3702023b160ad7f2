#pragma once

#include "files/PrintGenerator.h"
#include "files/VectorImage.h"

#include <functional>

class KOVLightXmlElementItf;

/// In millimetres.
struct KOVPrintSize
{
    float width = 0;
    float height = 0;
};

/// The paper.
class KOVPrintForm
{
public:
    void SetSize(KOVPrintSize size) { _size = size; }
    KOVPrintSize GetSize() const { return _size; }

private:
    KOVPrintSize _size{210, 297};
};

/// How an image is put on the paper.
class KOVPrintParameters
{
public:
    /// Whether the scale applies; otherwise the image keeps its size.
    void SetMapToPaper(bool mapped) { _mapToPaper = mapped; }
    void SetScale(double scale) { _scale = scale; }
    /// The margins at the left and at the bottom, in millimetres, which is where the image starts.
    void SetMargins(KOVMathVector2D margins) { _margins = margins; }
    /// Whether the image's coordinates are printed as they are, whatever the scale and the margins.
    void SetSaveWithImageReferentialKept(bool kept) { _referentialKept = kept; }
    /// Whether the paper takes the image's size instead of the form's.
    void SetImageFormatUse(bool used) { _imageFormatUsed = used; }
    /// Whether a white background under the whole image is printed, or left to the paper.
    void SetWhitePixel(bool printed) { _whitePrinted = printed; }
    KOVPrintForm& GetCurrentForm() { return _form; }

    KOVMathTransformation2D GetPlacement() const;
    KOVPrintSize GetPaperSize(KOVPrintSize imageSize) const { return _imageFormatUsed ? imageSize : _form.GetSize(); }
    bool GetWhitePixel() const { return _whitePrinted; }

private:
    KOVPrintForm _form;
    double _scale = 1;
    KOVMathVector2D _margins{10, 10};
    bool _mapToPaper = false;
    bool _referentialKept = false;
    bool _imageFormatUsed = false;
    bool _whitePrinted = true;
};

/// Something to print. It is read whole when it is made, so a bad one is refused before anything is printed.
class KOVPrintImage
{
public:
    virtual ~KOVPrintImage() = default;

    /// Zero for an image that could not be read.
    KOVPrintSize GetSize() const;
    /// Null for an image that could not be read.
    const KOVVectorImage* GetContent() const { return std::get_if<KOVVectorImage>(&_content); }
    /// Tells the user, in one message, what could not be read, if anything.
    virtual void ReportLosses() const;

protected:
    /// `name` is how messages call the image.
    KOVPrintImage(KOVUnicodeString name, const std::function<KOVVectorImage()>& read);

    KOVUnicodeString _name;
    std::variant<KOVFileError, KOVVectorImage> _content;
};

/// A vector file, of the format "CGM", "PS", "HPGL2" or "SVG".
class KOVPrintFileImage : public KOVPrintImage
{
public:
    KOVPrintFileImage(const KOVUnicodeString& path, const KOVString& format);

    void ReportLosses() const override;

private:
    KOVString _format;
};

/// The SVG elements under an element of another document, in that document's coordinates: millimetres, y up.
/// Whoever reads that document reports a failure.
class KOVPrintXMLImage : public KOVPrintImage
{
public:
    KOVPrintXMLImage(const KOVLightXmlElementItf& holder, const KOVString& sourceTag);
};

/// Where images are printed. A device installs its generator when a print begins.
class KOVPrintDevice
{
public:
    KOVPrintDevice() = default;
    KOVPrintDevice(const KOVPrintDevice&) = delete;
    KOVPrintDevice& operator=(const KOVPrintDevice&) = delete;
    virtual ~KOVPrintDevice() = default;

    /// Whether the device is ready to print.
    virtual bool Begin(const KOVPrintParameters& parameters) = 0;
    virtual KOVPrintGenerator* GetGenerator() const { return _generator.Get(); }
    virtual void End() = 0;
    /// False, with nothing printed, when the image could not be read or the device can't begin.
    virtual bool Print(const KOVPrintImage& image, const KOVPrintParameters& parameters);

protected:
    virtual void SetGenerator(KOVHandle<KOVPrintGenerator> generator) { _generator = std::move(generator); }

private:
    KOVHandle<KOVPrintGenerator> _generator;
};
