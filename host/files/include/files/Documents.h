#pragma once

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
};
