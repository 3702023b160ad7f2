#include "commands/EditAdapters.h"
#include "drawing/Annotation.h"
#include "drawing/Handles.h"
#include "drawing/Views.h"
#include "system/Dictionary.h"

namespace host {

namespace {

/// Lets any annotation be dragged by what it draws.
class AnnotationMove final : public KOVHuxEditMove2DAdapter
{
    KOV_META_CLASS(AnnotationMove, KOVHuxEditMove2DAdapter, DataExtension, "Annotation", "Host");

    KOVCommand* CreateTranslateManipulator() override
    {
        auto* agent = new KOVManipulatorAgent(GetImpl());
        agent->AddTranslationHandle(
            new KOVDrwHandle(agent, "Body", KOVManipulator::ManipulationStyle::FreeTranslation, GetImpl()));
        return agent;
    }
    KOVCommand* CreateRotateManipulator() override { return nullptr; }

    void BeginMove(const KOVMathTransformation2D&) override { _start = KOVIDrwAnnotation_var(this)->GetPosition(); }
    void Move(const KOVMathTransformation2D& total) override
    {
        // Its view may have been locked since it was selected.
        if (!PreCheck())
            return;
        const KOVDrwCoordConverter view(KOVIDrwEltInView_var(this)->GetView());
        KOVIDrwAnnotation_var(this)->SetPosition(view.SheetToView(total * view.ViewToSheet(_start)));
    }
    // Once more, since an annotation that this one follows may have moved after it.
    void EndMove(const KOVMathTransformation2D& total) override { Move(total); }

private:
    KOVMathPoint2D _start;
};

const bool added = KOVDictionary::AddCreator(*AnnotationMove::MetaObject(), KOVIEditMove2D::InterfaceId(),
                                             &KOVCreateExtension<KOVIEditMove2D, AnnotationMove>, {});

} // namespace

} // namespace host
