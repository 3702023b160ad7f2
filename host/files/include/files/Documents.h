#pragma once

#include "dialog/FileBox.h"
#include "geometry/Math.h"
#include "system/Object.h"

KOV_HANDLE(KOVIDrwInsertFile);

/// A document of another format, whose content can be put into a drawing.
class KOVIDrwInsertFile : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwInsertFile);

    /// Into the working views of the drawing's current sheet, or else into its background. This host has no reader of
    /// DXF or DWG: it tells the user so, and answers E_NOTIMPL.
    virtual KOVResult InsertFile(const KOVBaseUnknown_var& drawing, const KOVUnicodeString& path, bool intoWorkingViews,
                                 KOVMathPoint2D position) = 0;
};

/// A document that is not being edited. It is disposed of with its last handle.
class KOVDocument : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVDocument, KOVBaseUnknown);

    /// Empty for a file that does not exist, and for any type but "dxf".
    static KOVHandle<KOVDocument> Create(const KOVString& type, const KOVUnicodeString& path);

    /// What windows and lists call it: its name, or the name of the file that it was opened from.
    const KOVUnicodeString& displayName() const { return _displayName; }

protected:
    explicit KOVDocument(KOVUnicodeString displayName) : _displayName(std::move(displayName)) {}

private:
    KOVUnicodeString _displayName;
};

/// A part of a product, as a document: this host reads none of its content.
class KOVPart : public KOVDocument
{
    KOV_HOST_CLASS(KOVPart, KOVDocument);

    explicit KOVPart(KOVUnicodeString displayName) : KOVDocument(std::move(displayName)) {}
};

/// A product, as a document: this host reads none of its content.
class KOVProduct : public KOVDocument
{
    KOV_HOST_CLASS(KOVProduct, KOVDocument);

    explicit KOVProduct(KOVUnicodeString displayName) : KOVDocument(std::move(displayName)) {}
};

class KOVDocumentServices
{
public:
    /// The document of a file that exists and whose name ends in ".KOVPart" or ".KOVProduct", as a part or a product
    /// named like the file; E_FAIL for any other. The file's content is not read.
    static KOVResult Open(const KOVIDocId_var& id, KOVHandle<KOVDocument>& document);
};

/// The folder and the file's name: "/a/b.KOVPart" is "/a" and "b.KOVPart", "b.KOVPart" has no folder.
void KOVSplitPath(const KOVUnicodeString& path, KOVUnicodeString& folder, KOVUnicodeString& name);
