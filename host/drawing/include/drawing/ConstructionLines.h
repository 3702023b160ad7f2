#pragma once

#include "drawing/Model.h"

KOV_HANDLE(KOVIDrwConnector);
KOV_HANDLE(KOVIDrwConstructionLines);
KOV_HANDLE(KOVIPathObject);
KOV_HANDLE(KOVIView);

/// The thin lines that a view shows level with the geometry of other views, or of chosen elements, so that what is
/// drawn in it lines up with them. A face of every view but a background view. Every change is undoable.
class KOVIDrwConstructionLines : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwConstructionLines);

    /// Lines level with all the geometry of the view. Nothing for this view itself, or one that is a source already.
    virtual KOVResult AddLinesFromView(const KOVIView_var& view) = 0;
    /// Lines level with one element: a curve, a point or a connector. `last` ends a series of calls, and shows them.
    virtual KOVResult AddElementLines(const KOVBaseUnknown_var& element, bool last) = 0;
    virtual KOVResult RemoveElementLines(const KOVBaseUnknown_var& element, bool last) = 0;
    virtual KOVResult RemoveLinesFromView(const KOVIView_var& view) = 0;
    /// The views and elements from which its lines come, in the order in which they were added.
    virtual KOVListValKOVBaseUnknown_var GetSources() const = 0;
};

/// Stands in the model for geometry inside an element, such as one line of a center line, so that others can refer to
/// it. It lasts until it is deleted, and shows nothing.
class KOVIDrwConnector : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwConnector);

    /// Empty once what it stands for is gone.
    virtual KOVIPathObject_var GetPathObject() const = 0;
    /// Where the path object is seen.
    virtual KOVIView_var GetView() const = 0;
};

class KOVDrwConnectorFactory
{
public:
    /// In the container, a feature of the drawing, for the path object as it is seen in the view, or else in the view
    /// of its element. Empty when either is missing.
    static KOVIDrwConnector_var CreateDrwConnector(const KOVISpecObject_var& container,
                                                   const KOVIPathObject_var& pathObject, const KOVIView_var& view = {});
};
