#include "KOVDrwDittoManipulatorAgent.h"
#include "commands/EditAdapters.h"
#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/// A turn snaps to the nearest multiple of 45 degrees within this many degrees of it.
constexpr double snapStep = 45;
constexpr double snapReach = 5.625;

/// One correction into [0, 360).
double IntoTurn(double degrees)
{
    if (degrees < 0)
        return degrees + 360;
    if (degrees >= 360)
        return degrees - 360;
    return degrees;
}

double SnappedAngle(double degrees)
{
    const double nearest = snapStep * std::trunc(degrees / snapStep + 0.5);
    return nearest - snapReach < degrees && degrees < nearest + snapReach ? nearest : degrees;
}

} // namespace

/// Moves, scales and turns a ditto by the host's move machinery: it captures the ditto's placement when a move begins,
/// makes of each total transformation a new placement, and makes the ditto's handles.
class KOVDrwDittoEditMove2DExt : public KOVHuxEditMove2DAdapter
{
    KOV_DATA_EXTENSION(KOVDrwDittoEditMove2DExt, KOVHuxEditMove2DAdapter, "DrwDetail");

    void BeginMove(const KOVMathTransformation2D& total) override;
    void Move(const KOVMathTransformation2D& total) override;
    KOVCommand* CreateTranslateManipulator() override
    {
        return CreateManipulator(KOVDrwDittoManipulatorAgent::TranslateAndScale);
    }
    KOVCommand* CreateRotateManipulator() override { return CreateManipulator(KOVDrwDittoManipulatorAgent::Rotate); }

private:
    KOVResult CaptureDitto();
    KOVCommand* CreateManipulator(int mode);
    /// The placement that a translation or a scaling gives.
    KOVDittoMatrix Translated(const KOVMathTransformation2D& total) const;
    /// The placement that a rotation gives: it stands at the visible angle that the turn reaches, snapped.
    KOVDittoMatrix Turned(const KOVMathTransformation2D& total) const;
    void Write(const KOVDittoMatrix& matrix);

    /// The ditto's turn when the move began, in radians, seen as it is drawn.
    double _referenceAngle = 0;
    KOVDittoMatrix _captured{1, 0, 0, 1, 0, 0};
    std::unique_ptr<KOVDrwCoordConverter> _converter;
    /// The manipulator that the ditto's handles are, and its mode: of those made, the last that the host has not
    /// ended; without one, translate and scale. An agent made only to be asked about, and ended at once, thus leaves
    /// the handles in use as they were.
    KOVDrwDittoManipulatorAgent* Manipulator() const;
    int Mode() const;

    struct Made
    {
        // The host ends a manipulator when it likes; this extension may outlive it.
        KOVWeak<KOVDrwDittoManipulatorAgent> manipulator;
        int mode;
    };
    const Made* Live() const;

    std::vector<Made> _made;
};

KOV_BOA(KOVIEditMove2D, KOVDrwDittoEditMove2DExt);
KOV_TIE(KOVIEditMovePanel, KOVDrwDittoEditMove2DExt);

KOVResult KOVDrwDittoEditMove2DExt::CaptureDitto()
{
    _converter.reset();
    if (const KOVIDrwEltInView_var inView = GetImpl()) {
        if (const KOVIView_var view = inView->GetView())
            _converter = std::make_unique<KOVDrwCoordConverter>(view);
    }
    const KOVI2DDitto_var ditto = GetImpl();
    if (!ditto || Failed(ditto->GetPositionMatrix(_captured)))
        return E_FAIL;
    const KOVMathTransformation2D placement = KOVDittoTransformation(_captured);
    // A mirrored ditto is seen turned by the angle of its flipped x axis.
    const KOVMathVector2D xAxis = placement.IsMirror() ? -placement.xAxis : placement.xAxis;
    _referenceAngle = KOVMathVector2D{1, 0}.GetAngleTo(xAxis);
    return S_OK;
}

KOVCommand* KOVDrwDittoEditMove2DExt::CreateManipulator(int mode)
{
    if (Failed(CaptureDitto()))
        return nullptr;
    auto* manipulator = new KOVDrwDittoManipulatorAgent(GetImpl(), mode);
    std::erase_if(_made, [](const Made& made) { return !made.manipulator; });
    _made.push_back({manipulator, mode});
    return manipulator;
}

const KOVDrwDittoEditMove2DExt::Made* KOVDrwDittoEditMove2DExt::Live() const
{
    const auto live = std::find_if(_made.rbegin(), _made.rend(), [](const Made& made) {
        return made.manipulator && !made.manipulator->IsDestructionRequested();
    });
    return live == _made.rend() ? nullptr : &*live;
}

KOVDrwDittoManipulatorAgent* KOVDrwDittoEditMove2DExt::Manipulator() const
{
    const Made* live = Live();
    return live ? live->manipulator.Get() : nullptr;
}

int KOVDrwDittoEditMove2DExt::Mode() const
{
    // Without handles the ditto is moved and scaled, as by a panel.
    const Made* live = Live();
    return live ? live->mode : KOVDrwDittoManipulatorAgent::TranslateAndScale;
}

void KOVDrwDittoEditMove2DExt::BeginMove(const KOVMathTransformation2D& total)
{
    CaptureDitto();
    Move(total);
}

void KOVDrwDittoEditMove2DExt::Move(const KOVMathTransformation2D& total)
{
    if (!KOVI2DDitto_var(GetImpl()))
        return;
    Write(Mode() == KOVDrwDittoManipulatorAgent::Rotate ? Turned(total) : Translated(total));
    if (KOVDrwDittoManipulatorAgent* manipulator = Manipulator())
        manipulator->UpdateHandles(0);
}

KOVDittoMatrix KOVDrwDittoEditMove2DExt::Translated(const KOVMathTransformation2D& total) const
{
    KOVDittoMatrix matrix = _captured;
    if (double ratio = 1.0; total.IsScaling(ratio)) {
        // The ditto grows about its own origin, whatever the centre of the scaling, and never to nothing.
        ratio = std::max(ratio, GetDrwTolerance(KOVDrwTolerance::LeastScale));
        for (int i = 0; i < 4; ++i)
            matrix[i] *= ratio;
        return matrix;
    }
    KOVMathPoint2D origin{_captured[4], _captured[5]};
    origin = _converter ? _converter->ViewToSheet(origin) : origin;
    origin = total * origin;
    origin = _converter ? _converter->SheetToView(origin) : origin;
    const KOVDrwDittoManipulatorAgent* manipulator = Manipulator();
    const bool shift = manipulator && manipulator->GetSnapFlag();
    if (KOVHuxSnapToolbox::MustSnapOnGridDraftSettings(nullptr, nullptr, shift) == S_OK)
        origin = KOVHuxSnapToolbox::SnapOnGrid(origin);
    matrix[4] = origin.x;
    matrix[5] = origin.y;
    return matrix;
}

KOVDittoMatrix KOVDrwDittoEditMove2DExt::Turned(const KOVMathTransformation2D& total) const
{
    KOVDittoMatrix matrix = _captured;
    double alpha = 0;
    KOVMathPoint2D centre;
    if (!total.IsRotation(alpha, centre))
        return matrix;
    // The visible angle that the pointer reaches is snapped; a mirrored ditto turns its own axes the other way to
    // get there.
    const double degrees = IntoTurn(SnappedAngle(IntoTurn(KOVToDegrees(alpha + _referenceAngle))));
    double theta = KOVToRadians(degrees) - _referenceAngle;
    if (KOVDittoTransformation(_captured).IsMirror())
        theta = -theta;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const auto [a, b, cc, d, tx, ty] = _captured;
    matrix = {c * a + s * cc, c * b + s * d, c * cc - s * a, c * d - s * b, tx, ty};
    return matrix;
}

void KOVDrwDittoEditMove2DExt::Write(const KOVDittoMatrix& matrix)
{
    const KOVISktEventsHolder_var holder = GetImpl();
    const KOVI2DDitto_var ditto = GetImpl();
    if (!holder || !ditto)
        return;
    holder->HoldEvents();
    ditto->SetPositionMatrix(matrix);
    holder->ReleaseEvents();
    KOVRokVisuEventsToolbox::DispatchModifyPositionMatrix(ditto, KOVRokVisuEventsToolbox::PositionChange::Any);
}
