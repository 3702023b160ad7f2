#pragma once

#include "drawing/AnnotPosition.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

class KOVDrwContextualMenuAgent;
class KOVDrwRecognitionAgentAdapter;
class KOVICmdSwitchAgent;
class KOVSelectPathAgent;
class KOVSettingRepository;
enum class KOVRecognitionFlags : std::uint32_t;

KOV_HANDLE(KOVIDftCoordDimension);

/// The dialog that makes coordinate dimensions: a pick, or the selection at the start, gives one for each element, and
/// a single one is then placed by a click. A derived class says what can be picked and how a dimension is made.
class KOV_EXPORT KOVDimCoordCmdExt : public KOVStateCommand
{
    KOV_CLASS(KOVDimCoordCmdExt, KOVStateCommand);

    enum class CoordinateType
    {
        InView = 1,
        InModel = 2
    };

    explicit KOVDimCoordCmdExt(const KOVString* name);
    ~KOVDimCoordCmdExt() override;

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    /// Fills the contextual menu.
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;
    void BuildGraph() override;

protected:
    /// The command owns the three agents. The first and the third may be null.
    virtual KOVPathElementAgent* CreateMonoSelectionAgent() = 0;
    virtual KOVPathElementAgent* CreateSelectionAgent() = 0;
    virtual KOVDrwRecognitionAgentAdapter* CreateRecognitionAgent(KOVRecognitionFlags& flags);
    /// The filter of both selection agents. It may take elements out of the agent's list.
    virtual bool FilterSelection(KOVDialogAgent* agent, void* data) = 0;
    /// Makes a dimension for each element of the valued agent. Gives the last one, and the path of the first's view.
    virtual KOVResult GenerateCoordDim(KOVIDftCoordDimension_var& dimension,
                                       KOVHandle<KOVPathElement>& factoryPath) = 0;
    /// Of the titles of the 2D/3D switch.
    virtual KOVString GetCatalog() const = 0;
    /// Whether pointing at a product may load it for edition.
    virtual bool AuthorizeSwitchFromVisuToEditMode() const = 0;
    virtual KOVHandle<KOVHuxLeaderSnapPreview> CreateLeaderSnapPreview(KOVPathElement* path) = 0;
    /// A new path of the created dimension.
    virtual KOVHandle<KOVPathElement> GetPathOfAnnotWithView(const KOVHandle<KOVPathElement>& factoryPath) = 0;
    virtual KOVSettingRepository* GetRepository() = 0;
    virtual bool Authorize2D3DSwitch() = 0;

    /// Where the pointer was last seen.
    KOVMathPoint2D GetPosInSheet() const { return _trackedPosition; }
    /// The single-pick agent if it is valued, else the other if that is, else null.
    KOVPathElementAgent* GetValuedAgent() const;

    /// From the anchor to the text of a new dimension, along each axis of the view.
    double _offsetDistance = 5;
    KOVIDftCoordDimension_var _dimension;
    KOVOwned<KOVIndicationAgent> _indicationAgent;
    /// Of the created dimension's view.
    std::optional<KOVDrwCoordConverter> _viewConverter;
    CoordinateType _coordinateType = CoordinateType::InModel;
    /// Whether a second click places the text.
    bool _twoStep = false;

private:
    void InitializeCmd();
    bool CreateAgents();
    void CreateSwitch();
    void RefreshSDOAgents();

    template <class Value>
    void ReadSetting(const char* key, Value& value);
    CoordinateType ReadCoordDimType2D3D();
    void WriteCoordDimType2D3D(CoordinateType type);
    void ReadSketcherMode(int& mode);
    void ReadDimLinePosDist();

    bool ActionChangeType(void*);
    bool ActionCreateDim(void*);
    void ContextChangeSwitch(CoordinateType type);

    bool EnterAction_InitializePositionManager(void*);
    bool LeaveAction_RemoveLeaderPreview(void*);
    bool FilterMouseTracking(KOVDialogAgent* agent, void*);
    KOVResult PositionAnnotationWithLeader(KOVMathPoint2D point, KOVModifiers modifiers);

    KOVOwned<KOVPathElementAgent> _monoSelectionAgent;
    KOVOwned<KOVPathElementAgent> _selectionAgent;
    KOVOwned<KOVDrwRecognitionAgentAdapter> _recognitionAgent;
    KOVOwned<KOVSelectPathAgent> _workModeAgent;
    KOVOwned<KOVAgentSet> _selectionAgents;
    KOVOwned<KOVAgentSet> _agents;
    KOVOwned<KOVDrwContextualMenuAgent> _menuAgent;
    KOVOwned<KOVICmdSwitchAgent> _switch;

    std::size_t _selectedCount = 0;
    KOVHandle<KOVPathElement> _factoryPath;
    KOVMathPoint2D _trackedPosition;
    std::optional<KOVHuxAnnotPositionMng> _positionManager;
    KOVHuxLeaderSnapTracker _leaderSnap;
};
