/*
 * Creates connectors, which stand for a path object or for a cell that a drawn item shows, and
 * leads from a connector back to that geometry. SupportOf is the centre of it: a connector reads
 * its curve from the support, and the global functions use it to get from an element to its
 * geometry and on to the owner. The two factory functions fill the two forms, and both derive the
 * view from the geometry when the caller gives none.
 */
#include "drawing/ConstructionLines.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "model/Element.h"
#include "visualisation/PathObject.h"

namespace host {

namespace {

/// Its path object, else the item that shows its cell.
KOVBaseUnknown_var SupportOf(const KOVIDrwConnector& connector)
{
    if (const KOVIPathObject_var pathObject = connector.GetPathObject())
        return pathObject;
    const KOVCell_var cell = connector.GetCell();
    return cell ? KOVBaseUnknown_var(cell->GetDrawItem()) : KOVBaseUnknown_var();
}

/// Stands for geometry inside an element, or for a cell of a part as a generated item shows it. Either form follows
/// what it stands for, and is empty once that is gone.
class Connector final : public Feature, public KOVIDrwConnector, public PUXCurve2D
{
    KOV_ELEMENT(Connector, Feature, "DrwConnector");

    Connector(const KOVIPathObject_var& pathObject, const KOVIView_var& view)
        : _pathObject(pathObject.Get()), _view(view.Get())
    {}

    Connector(const KOVCell_var& cell, const KOVIView_var& view, const KOVBaseUnknown_var& feature,
              const KOVIProduct_var& body)
        : _cell(cell), _view(view.Get()), _feature(feature), _body(body)
    {}

    KOVIPathObject_var GetPathObject() const override
    {
        // A path object may still be there and yet answer IsNull, so both are tested. SupportOf
        // then turns to the cell, which this form lacks, and ends up empty.
        return _pathObject && !_pathObject->IsNull() ? _pathObject.Get() : KOVIPathObject_var();
    }
    KOVCell_var GetCell() const override
    {
        // The cell counts only while an item that is not null shows it, so the item is asked for
        // on every call and not kept.
        const KOVIDrawItem_var item = _cell ? _cell->GetDrawItem() : KOVIDrawItem_var();
        return item && !item->IsNull() ? _cell : KOVCell_var();
    }
    KOVBaseUnknown_var GetFeatureOfOrigin() const override { return _feature; }
    KOVIProduct_var GetBody() const override { return _body; }
    KOVIView_var GetView() const override { return _view ? _view.Get() : KOVIView_var(); }

    const KOVMathCurve2D& GetCurve() const override
    {
        // Refreshes the stored curve whenever the support has one. Once the support is gone the
        // last curve read is returned, or a default one if none was. The result refers to the
        // member, so a later call can change what an earlier caller still holds.
        if (const PUXCurve2D_var curve = SupportOf(*this))
            _curve = curve->GetCurve();
        return _curve;
    }

    KOVHandle<KOVRep> BuildRep() override { return {}; }

protected:
    void OnCreated() override
    {
        // The cell form depends on the drawn item, not on the cell. The item can be used here
        // because the factory refuses a cell without one.
        if (_cell)
            DependOn(_cell->GetDrawItem());
        else
            DependOn(GetPathObject());
    }

private:
    KOVWeak<KOVIPathObject> _pathObject;
    KOVCell_var _cell;
    KOVWeak<KOVIView> _view;
    KOVBaseUnknown_var _feature;
    KOVIProduct_var _body;
    // Mutable because GetCurve is const but returns a reference, which needs an object that
    // outlives the call.
    mutable KOVMathCurve2D _curve;
};

Feature* HomeOf(const KOVISpecObject_var& container)
{
    // Null for a dead container or one that is not a Feature; both factories then return an empty
    // connector.
    return container.IsAlive() ? dynamic_cast<Feature*>(container->GetImpl()) : nullptr;
}

KOVIView_var ViewOf(const KOVBaseUnknown_var& element)
{
    // The assignment asks for the interface, so an element that does not lie in a view gives an
    // empty result.
    const KOVIDrwEltInView_var inView = element;
    return inView ? inView->GetView() : KOVIView_var();
}

} // namespace

} // namespace host

KOVBaseUnknown_var KOVSupportOf(const KOVBaseUnknown_var& element)
{
    const KOVIDrwConnector_var connector = element;
    // An element that is no connector is its own support, so callers can pass anything without
    // asking first. A connector whose geometry is gone gives an empty result.
    return connector ? host::SupportOf(*connector) : element;
}

KOVBaseUnknown_var KOVSupportOwnerOf(const KOVBaseUnknown_var& element)
{
    const KOVBaseUnknown_var support = KOVSupportOf(element);
    if (const KOVIPathObject_var geometry = support) {
        // The path starts at the owner. With an empty path the geometry itself is returned, as is
        // a support that is not a path object.
        const std::vector<KOVBaseUnknown_var> path = geometry->GetPath();
        return path.empty() ? support : path.front();
    }
    return support;
}

KOVIDrwConnector_var KOVDrwConnectorFactory::CreateDrwConnector(const KOVISpecObject_var& container,
                                                                const KOVIPathObject_var& pathObject,
                                                                const KOVIView_var& view)
{
    host::Feature* const home = host::HomeOf(container);
    if (!home || !pathObject.IsAlive())
        return {};
    // A view from the caller wins. Otherwise the path's first element supplies it, and if that has
    // none the connector is still made, with an empty view.
    KOVIView_var seenIn = view;
    if (!seenIn) {
        const std::vector<KOVBaseUnknown_var> path = pathObject->GetPath();
        seenIn = host::ViewOf(path.empty() ? KOVBaseUnknown_var() : path.front());
    }
    return home->Create<host::Connector>(pathObject, seenIn);
}

KOVIDrwConnector_var KOVDrwConnectorFactory::CreateDrwConnector(
    const KOVISpecObject_var& container, const KOVBaseUnknown_var& feature, const KOVCell_var& cell,
    const KOVIProduct_var& body, const KOVBaseUnknown_var& /*secondFeature*/, const KOVIView_var& view,
    const KOVBaseUnknown_var& /*associativity*/, int /*occurrence*/, const KOVBaseUnknown_var& /*basicTool*/,
    const std::vector<int>* /*cellPath*/, int /*firstSide*/, int /*secondSide*/, bool /*reversed*/, bool /*limited*/,
    bool /*isolated*/)
{
    host::Feature* const home = host::HomeOf(container);
    const KOVIDrawItem_var item = cell.IsAlive() ? cell->GetDrawItem() : KOVIDrawItem_var();
    // A cell that no item shows is refused, because the connector depends on that item and reads
    // its curve from it.
    if (!home || !item)
        return {};
    const KOVIView_var seenIn = view ? view : host::ViewOf(item);
    return home->Create<host::Connector>(cell, seenIn, feature, body);
}
