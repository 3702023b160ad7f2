#pragma once

#include "dialog/Memorising.h"
#include "drawing/AreaFill.h"
#include "drawing/Sketch.h"
#include "frame/Agent.h"

#include <array>
#include <vector>

class KOVDlgContextualMenu;
class KOVDlgLabel;
class KOVDlgPushButton;
class KOVDlgPushItem;

/// The panel of a weld bead: its thickness, its angle and one of twelve types. It holds the two faces that the bead
/// joins and the model objects of the current bead, which every change of a value deletes and builds anew; the values
/// are remembered from one run to the next in the preferences "WeldGeoSettings".
class KOVWeldingGeoDlgWindow final : public KOVDrwMemDialog
{
public:
    KOV_RESOURCES("KOVWeldingGeoDlgWindow", KOVDrwMemDialog);

    /// The contours, in the order of the type buttons. Types 8 to 11 are built as 4 to 7.
    enum BeadType
    {
        FilletStraight = 0,
        FilletConvex = 1,
        FilletConcave = 2,
        Empty = 3,
        VStraight = 4,
        VConvex = 5,
        HalfVStraight = 6,
        HalfVConvex = 7,
        YStraight = 8,
        YConvex = 9,
        HalfYStraight = 10,
        HalfYConvex = 11
    };
    static constexpr int TypeCount = 12;

    /// Hidden; reads the remembered values.
    KOVWeldingGeoDlgWindow();
    /// Remembers the values. The bead stays in the model.
    ~KOVWeldingGeoDlgWindow() override;

    void Build() override;

    /// Takes the two faces and where they were picked, in the view's coordinates, and builds the first bead.
    void Init(const KOVI2DWireFactory_var& wireFactory, KOVGeoFactory* geoFactory, KOVMathPoint2D firstPick,
              KOVMathPoint2D secondPick, const KOVBaseUnknown_var& firstFace, const KOVBaseUnknown_var& secondFace);
    /// Builds the bead of the current values; the previous one must be deleted.
    void BuildBead();
    /// Removes the current bead's area fill, constraint and curves from the model.
    void DeleteBead();
    /// Tells the view's listeners that the view has changed.
    void NotifyViewModified();

private:
    struct Pieces;
    /// The panel keeps millimetres; a length spinner holds metres.
    static constexpr double MillimetresPerMetre = 1000.0;
    /// A face, the parameter of the faces' meeting on it, and where it was picked.
    struct FacePick
    {
        PUXCurve2D_var curve;
        double parameter = 0;
        KOVMathPoint2D pick;
    };

    void OnValueModified(KOVCommand* sender, KOVNotification*, void* spinner);
    void OnTypeSelected(KOVCommand*, KOVNotification*, void*);
    void OnMenuVisibility(KOVCommand*, KOVNotification*, void* spinner);
    void OnNewStep(KOVCommand*, KOVNotification*, void* spinner);
    void OnStepEditorClosed(KOVCommand*, KOVNotification*, void* spinner);
    void OnStepWindowClosed(KOVCommand*, KOVNotification*, void*);

    void ReadSettings();
    void WriteSettings();
    void SetAngleSensitivity();
    KOVDlgSpinner* MakeSpinner(const char* name, int row);

    bool BuildTwoLines(Pieces& pieces) const;
    bool BuildLineAndCircle(Pieces& pieces) const;
    bool BuildTwoCircles(Pieces& pieces) const;
    void PutIntoDrawing(Pieces& pieces);
    KOVCurve2D_var CreateSegment(KOVMathPoint2D from, KOVMathPoint2D to) const;
    KOVCurve2D_var CreateArc(double radius, KOVMathPoint2D centre, double startAngle, double endAngle) const;
    /// Where the line across the bisector, at the thickness from the faces' meeting, cuts each face.
    struct Crossing
    {
        KOVMathDirection2D firstTangent;
        KOVMathPoint2D onFirst;
        KOVMathPoint2D onSecond;
    };
    std::optional<Crossing> CrossFaces(const std::array<FacePick, 2>& faces, KOVMathPoint2D meeting) const;
    /// The line face and the circle face, or the first circle and the second.
    std::array<FacePick, 2> CircleFaces() const;

    KOVDrwMemFrame* _frame = nullptr;
    KOVDlgLabel* _thicknessLabel = nullptr;
    KOVDlgLabel* _angleLabel = nullptr;
    KOVDlgSpinner* _thicknessSpinner = nullptr;
    KOVDlgSpinner* _angleSpinner = nullptr;
    KOVDrwMemIconBox* _typeBox = nullptr;
    std::array<KOVDlgPushButton*, TypeCount> _typeButtons{};
    KOVDlgPushItem* _newStepItem = nullptr;
    KOVFrmDialog* _stepDialog = nullptr;
    KOVDlgEditor* _stepEditor = nullptr;

    KOVHandle<KOVGeoFactory> _geoFactory;
    KOVI2DWireFactory_var _wireFactory;
    KOVIDrwAreaFill_var _areaFill;
    std::vector<KOVBaseUnknown_var> _beadElements;
    KOVBaseUnknown_var _beadConstraint;
    KOVMathLine2D _line1;
    KOVMathLine2D _line2;
    KOVMathPoint2D _firstPick;
    KOVMathPoint2D _secondPick;
    double _thickness = 10.0;
    double _angle = KOVPi / 4;
    double _firstParameter = 0;
    double _secondParameter = 0;
    int _type = FilletStraight;
    double _thicknessMinimum = 0.0;
    double _thicknessMaximum = 10000.0;
    double _thicknessStep = 5.0;
    double _angleMinimum = 0.0;
    double _angleMaximum = 90.0;
    double _angleStep = 10.0;
    bool _withCircle = false;
    PUXCurve2D_var _firstCurve;
    PUXCurve2D_var _secondCurve;
    PUXLine2D_var _lineFace;
    PUXCircle2D_var _circleFace;
    PUXCircle2D_var _firstCircle;
    PUXCircle2D_var _secondCircle;
    bool _twoCircles = false;
    bool _lineFirst = false;
    KOVMathDirection2D _bisector;
    /// Init is over: before, a notification of a control builds nothing.
    bool _initialised = false;
};
