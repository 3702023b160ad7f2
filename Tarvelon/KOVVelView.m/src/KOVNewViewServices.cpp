/*
 * Finds the views of the active sheet and adds a new view to them. AddView creates the view, lets
 * the caller's function define it, places it, and then scales it and makes it interactive. A view
 * that can't be defined or placed is deleted again, so callers need test just the returned handle.
 */
#include "KOVNewViewServices.h"

#include "dialog/Dialog.h"
#include "drawing/Defaults.h"
#include "drawing/Views.h"

namespace KOVNewViewServices {

namespace {

KOVRADrawingSheets_var ActiveSheets()
{
    // The document may answer as an automation drawing or through its drafting services; the
    // second is tried when the first cast gives nothing.
    const KOVRAApplication_var application = KOVApplicationFrame::GetFrame();
    const KOVBaseUnknown_var document = application ? application->GetActiveDocument() : nullptr;
    if (const KOVRADrawingDocument_var drawing = document)
        return drawing->GetSheets();
    const KOVIDftDocumentServices_var services = document;
    return services ? services->GetDrawing() : nullptr;
}

/// A default that the user has stored for new views wins over the sheet's scale.
void ApplySheetScale(KOVRADrawingView& view)
{
    const KOVRADrawingSheets_var sheets = ActiveSheets();
    const KOVISpecObject_var feature = sheets;
    const KOVIDrwAccessContainer_var container = feature ? feature->GetContainer() : nullptr;
    const KOVIDrwDefaultContainer_var defaults = container ? container->GetDefaultContainer() : nullptr;
    // If a link of the chain to the defaults is missing, the view keeps the scale it was created
    // with.
    if (defaults && !defaults->FindDefault("View", "Sheet"))
        view.SetScale(sheets->GetActiveSheet()->GetScale());
}

} // namespace

KOVRADrawingViews_var ActiveViews()
{
    const KOVRADrawingSheets_var sheets = ActiveSheets();
    const KOVRADrawingSheet_var sheet = sheets ? sheets->GetActiveSheet() : nullptr;
    return sheet ? sheet->GetViews() : nullptr;
}

KOVRADrawingView_var AddView(KOVRADrawingViews& views, KOVMathPoint2D position,
                             const std::function<KOVResult(KOVRADrawingViewDefinition&)>& define)
{
    const KOVRADrawingView_var view = views.Add(KOVAutomaticName);
    const KOVRADrawingViewDefinition_var definition = view ? view->GetDefinition() : nullptr;
    // The order matters: the position is set after the definition has succeeded, and a failure of
    // either drops the view.
    if (!definition || Failed(define(*definition)) || Failed(view->SetPosition(position))) {
        KOVDftModelToolbox::DeleteSpec(view);
        return {};
    }
    ApplySheetScale(*view);
    // KOVViewCreate offers a projection just for interactive views, so without this a view added
    // here could not serve as the next reference.
    if (const KOVIView_var model = view)
        model->SetInteractive(true);
    return view;
}

} // namespace KOVNewViewServices
