/*
 * Builds the five dimension commands of a drawing from adapters that leave the choice of their
 * agents open. InDrawing derives from an adapter and overrides its three creation functions, so
 * each command gets the drawing's selection engine, partial curve agent and recognition agent. The
 * macro at the end then makes a final class from each adapter and registers it with the drawing's
 * dimension mode.
 */
#include "KOVDrwRecognitionAgent.h"
#include "KOVDrwTypedDimCmdAdapters.h"
#include "KOVVelUtilities.m/src/KOVDrwDimPartialCurveAgent.h"
#include "KOVVelUtilities.m/src/KOVDrwQuickDimSelectionEngine.h"
#include "system/Dictionary.h"

namespace {

/// Completes an adapter with the agents and the texts of a drawing.
template <class Adapter>
class InDrawing : public Adapter
{
public:
    // The texts of all these commands come from the one resource name "KOVDrwQuickDimCmd",
    // whatever the class of the command.
    KOV_RESOURCES("KOVDrwQuickDimCmd", Adapter);

    using Adapter::Adapter;

protected:
    // These three overrides must match the adapter's virtual functions exactly. Since Adapter is a
    // template parameter, a mismatch shows up only when a command below instantiates the template.
    KOVQuickDimSelectionEngineExt* CreateSelectionEngine(KOVCommand* father, const KOVString& name,
                                                         KOVSelectionEngineMode mode) override
    {
        return new KOVDrwQuickDimSelectionEngine(father, name, mode);
    }

    KOVDimPartialCurveAgentExt* CreatePartialCurveAgent(const KOVString& name) override
    {
        return new KOVDrwDimPartialCurveAgent(name);
    }

    KOVDrwRecognitionAgentAdapter* CreateRecognitionAgent(KOVRecognitionFlags flags) override
    {
        return new KOVDrwRecognitionAgent("RecognitionAgent", flags);
    }
};

} // namespace

// Each use opens and closes its own unnamed namespace, so that the class stays local to this
// source while the registration stands outside it. The adapter's constructors pass through
// InDrawing into the command, which therefore needs none of its own.
#define KOV_DIMENSION_COMMAND(Class, Adapter)                                                                          \
    namespace {                                                                                                        \
    class Class final : public InDrawing<Adapter>                                                                      \
    {                                                                                                                  \
        KOV_CLASS(Class, KOVQuickDimCmdExtNew);                                                                        \
        using InDrawing::InDrawing;                                                                                    \
    };                                                                                                                 \
    }                                                                                                                  \
    KOV_COMMAND_WITH_MODE(Class, KOVDrwDimMode)

KOV_DIMENSION_COMMAND(KOVDrwQuickDimCmdNew, KOVDrwQuickDimCmdAdapter);
KOV_DIMENSION_COMMAND(KOVDrwLengthDistanceDimCmd, KOVDrwLengthDistanceDimCmdAdapter);
KOV_DIMENSION_COMMAND(KOVDrwRadiusDimCmd, KOVDrwRadiusDimCmdAdapter);
KOV_DIMENSION_COMMAND(KOVDrwDiameterDimCmd, KOVDrwDiameterDimCmdAdapter);
KOV_DIMENSION_COMMAND(KOVDrwAngleDimCmd, KOVDrwAngleDimCmdAdapter);
