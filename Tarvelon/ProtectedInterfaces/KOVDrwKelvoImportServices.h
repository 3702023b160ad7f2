#pragma once

#include "drawing/Views.h"
#include "files/Tasks.h"

class KOVKelvoParser;
class KOVLightXmlDocument;
class KOVLightXmlElementItf;

/// Adds the sheets and views of an XML interchange file to a drawing.
class KOV_EXPORT KOVDrwKelvoImportServices
{
public:
    KOVDrwKelvoImportServices(const KOVDrwKelvoImportServices&) = delete;
    KOVDrwKelvoImportServices& operator=(const KOVDrwKelvoImportServices&) = delete;
    virtual ~KOVDrwKelvoImportServices();

    /// Stops at the first view that fails; the sheets and views made until then stay in the drawing.
    KOVResult ConvertKelvo2Drawing(KOVIDrawing_var& drawing, const KOVUnicodeString& path);
    /// The panel is borrowed. Null for no reports.
    void SetProgressTask(KOVIProgressTaskUI* task);
    /// Why the last import failed, as the user is told it; empty when it did not fail.
    const KOVUnicodeString& GetFailure() const { return _failure; }

private:
    friend class KOVDrwKelvoImportTask;
    using Element = KOVLightXmlElementItf;

    KOVDrwKelvoImportServices() = default;

    static KOVResult GetDraftingDataBuffer(const KOVKelvoParser& parser, std::string& buffer);
    /// The document, whose root is a drawing, of the bytes that must outlive it.
    std::unique_ptr<KOVLightXmlDocument> DecodeDraftingNode(const std::string& buffer);
    static std::optional<KOVDrwViewType> GetViewTypeFromStg(std::string_view text);

    KOVResult ImportKelvoInDrawing(const KOVIDrawing_var& drawing, Element root);
    KOVResult ImportNewSheet(const KOVIDrawing_var& drawing, const Element& element, const KOVISheet_var& before);
    /// `number` counts the views of the sheet from 1.
    KOVResult ImportNewView(const KOVISheet_var& sheet, const Element& element, int number);

    /// Keeps the reason of the catalog's key "Reason." + `reason`, and answers E_FAIL.
    KOVResult Refuse(std::string_view reason, std::vector<KOVUnicodeString> parameters = {});

    void ComputeNbStepsProgressTask(const Element& root);
    void UpdateProgressTask();

    KOVIProgressTaskUI* _progressTask = nullptr;
    /// In percent: what each view adds, and where the import stands.
    double _step = 0;
    int _progress = 0;
    KOVUnicodeString _failure;
};
