#include "KOVDrwChamferDimRecognitionAgent.h"
#include "drawing/Views.h"
#include "system/Dictionary.h"
#include "visualisation/Image.h"
#include "visualisation/Representation.h"

/// Shows the chamfer that the recognition found: its lines, a mark at its middle and one at each bounding line.
class KOVDrwChamferDimRecognitionVisu : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVDrwChamferDimRecognitionVisu, KOVExtIVisu, "KOVDrwChamferDimRecognitionAgent");

    KOVHandle<KOVRep> BuildRep() override
    {
        const auto bag = KOVMake<KOV2DBagRep>();
        const auto* agent = KOVSysDynamicCast<KOVDrwChamferDimRecognitionAgent>(GetImpl());
        if (!agent)
            return bag;

        std::vector<KOVBaseUnknown_var> recognized;
        agent->GetRecognizedElements(recognized);
        // The lines stand out as those that a click would take; the marks keep their own look.
        KOV2DBagRep& lines = bag->Add<KOV2DBagRep>();
        lines.SetHighlightMode(true);
        for (const KOVBaseUnknown_var& element : recognized) {
            if (const KOVI2DGeoVisu_var visu = element)
                lines.AddChild(visu->GiveRep());
        }
        if (!recognized.empty()) {
            const KOVHandle<KOVRep> marks[] = {CreateMarkRep("S_DrwParent1", agent->GetMiddle()),
                                               CreateMarkRep("S_DrwParent2", agent->GetFirstTouchingPoint()),
                                               CreateMarkRep("S_DrwParent3", agent->GetSecondTouchingPoint())};
            // A missing icon leaves out all three, so that the marks never tell half the story.
            if (std::ranges::all_of(marks, [](const KOVHandle<KOVRep>& mark) { return bool(mark); })) {
                for (const KOVHandle<KOVRep>& mark : marks)
                    bag->AddChild(mark);
            }
        }
        UpdateViewMatrix(agent->GetRecognitionView());
        if (_toSheet)
            bag->SetMatrix(*_toSheet);
        return bag;
    }

    bool ModifyRep(const KOVNotification&) override { return false; }

private:
    /// The mark stands on its point, its corner there, so that each one reads on the line that it names: one that
    /// hung below the middle of the chamfer would sit on the bounding line under it.
    static KOVHandle<KOVRep> CreateMarkRep(std::string_view name, KOVMathPoint2D point)
    {
        const auto icon = KOVReadIcon(name);
        return icon ? KOVMake<KOV2DImagePixelRep>(point, icon) : nullptr;
    }

    void UpdateViewMatrix(const KOVIView_var& view)
    {
        if (!view) {
            _toSheet.reset();
        } else if (!_view || _view != view || !_toSheet) {
            _view = view;
            _toSheet = KOVDrwCoordConverter(view).GetViewToSheetMatrix();
        }
    }

    KOVIView_var _view;
    std::optional<KOVMathTransformation2D> _toSheet;
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwChamferDimRecognitionVisu);
