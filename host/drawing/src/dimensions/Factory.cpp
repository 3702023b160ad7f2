/*
 * Creates dimensions, dimension systems and datum targets in a view, and decides whether a view
 * may take a dimension at all. The selections of a definition become a subject, which is narrowed
 * to the wanted type and orientation before a dimension is created on it; its cumulated flag and
 * line position are set afterwards. Both dimension calls do their work inside OrLastError and
 * report an impossible request by throwing. The view checks at the end stand apart from the
 * factory and tell the user why a view is refused.
 */
#include "annotations/DraftingFactory.h"
#include "dimensions/Dimension.h"
#include "dimensions/System.h"
#include "dimensions/Track.h"
#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/DimensionServices.h"
#include "model/Face.h"
#include "model/View.h"
#include "system/Settings.h"

namespace host::dimensions {
namespace {

// Creation and grouping share this test but react differently: a cumulated radius is created as a
// plain one, while a system around it is refused with an error.
bool CanJoinSystem(const KOVIDrwDimDimension_var& dimension)
{
    return dimension->GetDimType() == KOVDrwDimType::Distance || IsAngleDim(dimension);
}

/// The first selection's point, or else the side on which a line goes by itself.
Point SideOf(const KOVDimensionDefinition& definition, const Figure& shown)
{
    // The first selection that is not null decides, even if it carries no point; later ones are
    // not asked.
    for (const KOVAnnSelection* selection : definition.selections) {
        if (selection)
            return selection->GetSelectionPoint().value_or(
                NaturalSide(shown.measure, shown.subject.definition.supports));
    }
    return NaturalSide(shown.measure, shown.subject.definition.supports);
}

class Factory final : public Face<View>, public KOVIAnnFactory
{
    KOV_FACE(Factory, "View");

    KOVIDrwDimDimension_var CreateDimension(const KOVDimensionDefinition& definition) override
    {
        return OrLastError([&]() -> KOVIDrwDimDimension_var {
            Subject supports = Subject::Of(definition.selections, definition.associative);
            // The sector needs exactly two supports, and must be known before AsBest reads the
            // definition.
            if (supports.links.size() == 2)
                supports.definition.sector =
                    PickedSector(supports.definition.supports[0], supports.definition.supports[1]);

            KOVDimOrientation orientation = OrientationOf(definition.measuringMode, definition.direction);
            orientation.representation = definition.representation;
            const std::optional<Subject> subject = supports.AsBest(definition.type, orientation);
            if (!subject)
                throw KOVDrwError("Error_DimImpossible", "Dimension");

            const KOVHandle<Dimension> dimension = Self().Create<Dimension>(*subject);
            // The type is asked of the created dimension, since the definition's type may have
            // been resolved by AsBest.
            dimension->SetCumulated(definition.cumulated && CanJoinSystem(dimension));
            if (definition.position)
                dimension->PlaceLine(*definition.position);
            else if (definition.lineShift)
                dimension->PlaceLineOutside(*definition.lineShift, SideOf(definition, dimension->Shown()));
            return dimension;
        });
    }

    KOVIDrwDimSystem_var CreateDimensionSystem(const KOVIDrwDimDimension_var& first,
                                               const KOVDimSystemDefinition& definition) override
    {
        return OrLastError([&]() -> KOVIDrwDimSystem_var {
            Dimension* dimension = Dimension::From(first);
            // The father is compared only for a live dimension; one that hangs under anything but
            // this view cannot start a system.
            const bool free = first.IsAlive() && dimension->Father() == &Self();
            if (!free || !CanJoinSystem(first))
                throw KOVDrwError("Error_DimSysMember", "Dimension");
            return System::Around(*dimension, definition.type);
        });
    }

    KOVResult CreateDatumTarget(KOVMathPoint2D anchor, KOVMathPoint2D position, KOVIDftDatumTarget_var& target) override
    {
        target = host::CreateDatumTarget(Self(), anchor, position);
        return target ? S_OK : E_FAIL;
    }
};

KOV_ADD_FACE(KOVIAnnFactory, Factory);

} // namespace
} // namespace host::dimensions

KOVHuxDimensionToolbox::ViewCheck KOVHuxDimensionToolbox::CheckViewForDim(const KOVIView_var& view,
                                                                          const KOVString& repository)
{
    const auto refuse = [](const char* key) {
        KOVDrwError(key, "Dimension", DRWERRORBEHAVIOR::ShowAndReturn).Throw();
        return ViewCheck::Refused;
    };
    if (!view.IsAlive() || view->IsLocked())
        return refuse("Error_DimViewLocked");
    if (view->GetUpdateStatus() == KOVDrwUpdateStatus::UpToDate)
        return ViewCheck::Associative;
    // A setting of 0 refuses a view that is not up to date; the default of 1 allows a dimension
    // without associativity.
    return KOVReadSetting(repository, "DimForce2D", 1) == 0 ? refuse("Error_DimViewOutOfDate")
                                                            : ViewCheck::NonAssociative;
}

bool KOVHuxDimensionToolbox::NotifyIfViewIsNotUpToDate(const KOVIView_var& view)
{
    const bool upToDate = KOVPemWIVToolbox::GetViewUpdateStatus(view) == KOVDrwUpdateStatus::UpToDate;
    if (!upToDate)
        KOVDrwError("Error_DimViewOutOfDate", "Dimension", DRWERRORBEHAVIOR::ShowAndReturn).Throw();
    return upToDate;
}
