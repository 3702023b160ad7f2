#pragma once

#include "drawing/Model.h"

KOV_HANDLE(KOVCell);
KOV_HANDLE(KOVIDrwConnector);
KOV_HANDLE(KOVIProduct);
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

/// Stands in the model for geometry inside an element, such as one line of a center line, or for a cell of a part as a
/// generated item shows it, so that others can refer to it. It lasts until it is deleted, and shows nothing. It offers
/// PUXCurve2D, the curve of what it stands for.
class KOVIDrwConnector : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwConnector);

    /// Of a connector made from a path object; empty once that is gone, and for one made from a cell.
    virtual KOVIPathObject_var GetPathObject() const = 0;
    /// Of a connector made from a cell; empty once its item is gone, and for one made from a path object.
    virtual KOVCell_var GetCell() const = 0;
    /// What a connector made from a cell was given; empty otherwise.
    virtual KOVBaseUnknown_var GetFeatureOfOrigin() const = 0;
    virtual KOVIProduct_var GetBody() const = 0;
    /// Where what it stands for is seen.
    virtual KOVIView_var GetView() const = 0;
};

/// What an element stands for where a constraint holds it: for a connector its path object, else the generated item
/// that shows its cell (empty once that is gone); any other element itself.
KOVBaseUnknown_var KOVSupportOf(const KOVBaseUnknown_var& element);
/// The element by which the user knows that support: the dress-up line that holds a path object, else the support.
KOVBaseUnknown_var KOVSupportOwnerOf(const KOVBaseUnknown_var& element);

class KOVDrwConnectorFactory
{
public:
    /// In the container, a feature of the drawing, for the path object as it is seen in the view, or else in the view
    /// of its element. Empty when either is missing.
    static KOVIDrwConnector_var CreateDrwConnector(const KOVISpecObject_var& container,
                                                   const KOVIPathObject_var& pathObject, const KOVIView_var& view = {});
    /// In the container, for a cell of a part as the view shows it, or else as the view of the cell's item does: it
    /// follows that item. `feature` is the feature of origin and `body` the product of the body. Empty without a
    /// container or a cell that an item shows. The further arguments pin a cell down where a part holds several that
    /// look alike; this host tells cells apart without them, and takes them as given.
    static KOVIDrwConnector_var CreateDrwConnector(const KOVISpecObject_var& container,
                                                   const KOVBaseUnknown_var& feature, const KOVCell_var& cell,
                                                   const KOVIProduct_var& body, const KOVBaseUnknown_var& secondFeature,
                                                   const KOVIView_var& view, const KOVBaseUnknown_var& associativity,
                                                   int occurrence, const KOVBaseUnknown_var& basicTool,
                                                   const std::vector<int>* cellPath, int firstSide, int secondSide,
                                                   bool reversed, bool limited, bool isolated);
};
