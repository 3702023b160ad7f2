/*
 * Opens the drawing editor to automation callers and names new sheets and views. The drawing,
 * sheet and view adapters declare no data of their own: each is laid over a model object, reaches
 * it through Self(), and returns GetImpl() where a caller asks for another interface of that same
 * object. A caller goes from the active document down to a sheet, a view and the view's
 * definition, where two directions are turned into the plane of the view. The naming functions at
 * the end replace the automatic name by one that is still free among the sheets of the drawing or
 * the views of the sheet.
 */
#include "drawing/Automation.h"

#include "drawing/Defaults.h"
#include "drawing/EditorToolbox.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "system/Catalog.h"

#include <set>

namespace host {

namespace {

/// The application frame is a face of the editor too.
class ApplicationAutomation final : public KOVRAApplication
{
    KOV_FACE(ApplicationAutomation, "KOVFrmEditor");

    KOVBaseUnknown_var GetActiveDocument() const override { return KOVDftEditorToolbox::GetActiveWorkingForm(); }
};

class DrawingAutomation final : public Face<Drawing>,
                                public KOVRADrawingDocument,
                                public KOVIDftDocumentServices,
                                public KOVRADrawingSheets
{
    KOV_FACE(DrawingAutomation, "DrwDrawing");

    KOVRADrawingSheets_var GetSheets() const override { return GetImpl(); }
    KOVBaseUnknown_var GetDrawing() const override { return GetImpl(); }
    KOVRADrawingSheet_var GetActiveSheet() const override { return Self().GetCurrentSheet(); }
    // The flag is all that tells the two kinds apart: false adds a plain sheet here, true a detail
    // sheet in AddDetail. NewName later reads it back through IsDetail().
    KOVRADrawingSheet_var Add(const KOVUnicodeString& name) override { return Self().AddSheet(name, false, {}); }
    KOVRADrawingSheet_var AddDetail(const KOVUnicodeString& name) override { return Self().AddSheet(name, true, {}); }
};

class SheetAutomation final : public Face<Sheet>, public KOVRADrawingSheet, public KOVRADrawingViews
{
    KOV_FACE(SheetAutomation, "Sheet");

    KOVRADrawingViews_var GetViews() const override { return GetImpl(); }
    double GetScale() const override { return Self().GetScale(); }
    KOVRADrawingView_var GetActiveView() const override { return Self().GetCurrentView(); }

    KOVRADrawingView_var Add(const KOVUnicodeString& name) override
    {
        const KOVRADrawingView_var view = Self().AddView(name, KOVDrwViewType::Untyped);
        // A new view takes the default scale of its container, or 1 when no default is found. It
        // is set through the view's interface, so it ends up on the make-up as any later SetScale
        // does.
        view->SetScale(KOVIDrwDefaultContainer_var(Self().GetContainer())->FindDefault("View", "Sheet").value_or(1));
        return view;
    }
};

// Splits its work between two objects: position and scale belong to the make-up, which is the
// father of the view, while type, plane and reference view belong to the view itself.
class ViewAutomation final : public Face<View>, public KOVRADrawingView, public KOVRADrawingViewDefinition
{
    KOV_FACE(ViewAutomation, "View");

    KOVRADrawingViewDefinition_var GetDefinition() const override { return GetImpl(); }
    KOVResult SetPosition(KOVMathPoint2D position) override { return MakeUp()->SetPosition(position); }
    // SetX and SetY each read the other coordinate back from the make-up, so that one axis changes
    // and the other stays.
    KOVResult SetX(double x) override { return SetPosition({x, MakeUp()->GetPosition().y}); }
    KOVResult SetY(double y) override { return SetPosition({MakeUp()->GetPosition().x, y}); }
    KOVResult SetScale(double scale) override { return MakeUp()->SetScale(scale); }
    void Activate() override { Self().GetSheet()->SetCurrentView(&Self()); }
    void Update() override { KOVRokVisuEventsToolbox::DispatchModify(MakeUp()); }
    void SetReferenceView(const KOVRADrawingView_var& reference) override { Self().SetReferenceView(reference); }

    // Moves the view along one axis only. Top and Bottom views take the x of the reference, every
    // other type takes its y. With a reference at (100, 200), a Top view at (130, 300) goes to
    // (100, 300), and a Right view at (250, 210) goes to (250, 200). Without a make-up for the
    // reference nothing moves.
    void AlignWithReferenceView() override
    {
        const KOVIDftViewMakeUp_var reference = KOVDftModelToolbox::FindMakeup(Self().GetReferenceView());
        if (!reference)
            return;
        KOVMathPoint2D position = MakeUp()->GetPosition();
        const KOVDrwViewType type = Self().GetViewType();
        if (type == KOVDrwViewType::Top || type == KOVDrwViewType::Bottom)
            position.x = reference->GetPosition().x;
        else
            position.y = reference->GetPosition().y;
        SetPosition(position);
    }

    KOVResult DefineFrontView(KOVMathVector first, KOVMathVector second) override
    {
        return Define(KOVDrwViewType::Front, first, second);
    }
    KOVResult DefineCornerView(KOVMathVector first, KOVMathVector second) override
    {
        return Define(KOVDrwViewType::Isometric, first, second);
    }

    // Derives the new plane from that of the reference, which must be a view. Right and Left keep
    // its second direction and take the normal, negated or not, as their first; Top and Bottom
    // keep its first direction and take the normal as their second. From a source with first
    // direction x, second z and normal -y, Right gets +y and z, and Top gets x and +y.
    KOVResult DefineProjectionView(const KOVRADrawingViewDefinition_var& reference,
                                   KOVProjectionDirection direction) override
    {
        const KOVIView_var source = reference;
        if (!source)
            return E_INVALIDARG;
        const KOVMathPlane plane = source->GetPlane();
        switch (direction) {
        case KOVProjectionDirection::Right:
            return Define(KOVDrwViewType::Right, -plane.Normal(), plane.secondDirection);
        case KOVProjectionDirection::Left:
            return Define(KOVDrwViewType::Left, plane.Normal(), plane.secondDirection);
        case KOVProjectionDirection::Top:
            return Define(KOVDrwViewType::Top, plane.firstDirection, -plane.Normal());
        case KOVProjectionDirection::Bottom:
            return Define(KOVDrwViewType::Bottom, plane.firstDirection, plane.Normal());
        }
        return E_INVALIDARG;
    }

private:
    KOVIDftViewMakeUp_var MakeUp() const { return Self().GetFather(); }

    // Parallel directions span no plane and are refused before the view is touched, so a failed
    // call leaves type and plane as they were. Otherwise the first direction is kept and the
    // second is squared up against it by the double cross product: (1, 0, 0) with (1, 1, 0) gives
    // (0, 1, 0) as second direction.
    KOVResult Define(KOVDrwViewType type, KOVMathVector first, KOVMathVector second)
    {
        if (first.IsParallel(second))
            return E_INVALIDARG;
        Self().SetViewType(type);
        Self().SetPlane({{}, first.Normalized(), first.Cross(second).Cross(first).Normalized()});
        return S_OK;
    }
};

// One line for each pair of interface and class, so DrawingAutomation, which serves three
// interfaces, is listed three times.
KOV_ADD_FACE(KOVRAApplication, ApplicationAutomation);
KOV_ADD_FACE(KOVRADrawingDocument, DrawingAutomation);
KOV_ADD_FACE(KOVIDftDocumentServices, DrawingAutomation);
KOV_ADD_FACE(KOVRADrawingSheets, DrawingAutomation);
KOV_ADD_FACE(KOVRADrawingSheet, SheetAutomation);
KOV_ADD_FACE(KOVRADrawingViews, SheetAutomation);
KOV_ADD_FACE(KOVRADrawingView, ViewAutomation);
KOV_ADD_FACE(KOVRADrawingViewDefinition, ViewAutomation);

KOVUnicodeString NameText(const KOVString& key, int number)
{
    return KOVMsgCatalog::BuildMessage("KOVSibNaming", key, {KOVText::BuildFromNum(number)});
}

template <class Objects>
std::set<KOVUnicodeString> NamesOf(const Objects& objects)
{
    std::set<KOVUnicodeString> names;
    for (const KOVIAlias_var object : objects)
        names.insert(object->GetAlias());
    return names;
}

// The count starts at the number of sheets and rises until neither kind of sheet uses it, so a
// sheet and a detail sheet never end up with the same number through this function. With three
// sheets, 3 is tried first; if a detail sheet already has it, a plain sheet gets 4.
KOVUnicodeString NewName(const Sheet& sheet)
{
    const std::vector<KOVISheet_var> sheets = sheet.GetDrawing()->GetSheets();
    const std::set<KOVUnicodeString> taken = NamesOf(sheets);
    int number = static_cast<int>(sheets.size());
    while (taken.contains(NameText("Sheet", number)) || taken.contains(NameText("DetailSheet", number)))
        ++number;
    return NameText(sheet.IsDetail() ? "DetailSheet" : "Sheet", number);
}

// The catalog may hold a name for the view type, under "View." and the number of the type;
// otherwise the general "View" text serves. The bare stem is given to the first such view of the
// sheet, and the next ones get the "Repeat" text with 2, 3 and so on.
KOVUnicodeString NewName(const View& view)
{
    const KOVString typeKey = "View." + KOVText::BuildFromNum(static_cast<int>(view.GetViewType()));
    const KOVUnicodeString stem = KOVMsgCatalog::FindMessage("KOVSibNaming", typeKey).value_or(NameText("View", 0));
    const std::set<KOVUnicodeString> taken = NamesOf(view.GetSheet()->GetViews());
    KOVUnicodeString name = stem;
    for (int number = 2; taken.contains(name); ++number)
        name = stem + NameText("Repeat", number);
    return name;
}

} // namespace

} // namespace host

std::optional<KOVUnicodeString> KOVSibNamingToolbox::RetrieveCorrectedName(const KOVPathElement& path,
                                                                           const KOVUnicodeString& name)
{
    // Only the automatic name is ever replaced: a name that somebody chose yields no correction,
    // even if another object has it too.
    if (name != KOVAutomaticName || !path.Leaf().IsAlive())
        return std::nullopt;
    // A leaf that is neither a view nor a sheet falls through both conversions and yields no name.
    if (const KOVHandle<host::View> view = path.Leaf())
        return host::NewName(*view);
    const KOVHandle<host::Sheet> sheet = path.Leaf();
    return sheet ? std::optional(host::NewName(*sheet)) : std::nullopt;
}

void KOVSibNamingToolbox::CorrectViewName(const KOVPathElement& path)
{
    const KOVIAlias_var view = path.Leaf();
    if (const auto name = view ? RetrieveCorrectedName(path, view->GetAlias()) : std::nullopt)
        view->SetAlias(*name);
}
