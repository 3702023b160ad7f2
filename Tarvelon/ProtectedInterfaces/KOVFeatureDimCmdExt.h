#pragma once

#include "KOVDimStyle.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

#include <memory>

class KOVDrwContextualMenuAgent;
class KOVDrwDimAgent;
class KOVDrwDlgTree;
class KOVDrwRecognitionAgent;
class KOVFeatureDimCmdPanel;
class KOVFeatureDimCmdPanelObjectAction;
class KOVHux3PtsAmbiguityAgent;
class KOVHuxLineUpEngine;
class KOVICmdSwitchAgent;
class KOVSktCheckAgent;
class KOVSO;
KOV_HANDLE(KOVIDrwDimDimension);
KOV_HANDLE(KOVIProduct);
KOV_HANDLE(KOVISpecObject);

/// The dialog that makes the dimensions which an analysis of the picked 3D features proposes: each checked line of the
/// feature panel is a dimension at once, and the last one made follows the pointer. A derived class says what can be
/// picked and how a pick becomes a feature.
class KOV_EXPORT KOVFeatureDimCmdExt : public KOVStateCommand
{
    KOV_CLASS(KOVFeatureDimCmdExt, KOVStateCommand);

    /// Which kinds of dimension the command proposes.
    enum DimensionKind
    {
        UnknownKind = 0,
        AllKinds = 1,
        LengthsAndDistances = 6,
        Angles = 7,
        Radii = 8,
        Diameters = 9,
        CurvilinearLengths = 10
    };

    /// Whether features are analysed one by one or in pairs, as "FeatDimMode" stores it. The command makes no system in
    /// any of them.
    enum SystemMode
    {
        NotChosen = 0,
        Multi = 2,
        Chained = 3,
        Cumulated = 4,
        Stacked = 5
    };

    explicit KOVFeatureDimCmdExt(const KOVString* modeName);
    ~KOVFeatureDimCmdExt() override;

    void BuildGraph() override;
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    /// Fills the contextual menu.
    void* SendCommandSpecificObject(const char* name, KOVNotification* notification) override;
    KOV_RESOURCES("KOVFeatureDimCmdExt", KOVStateCommand);

    /// One analysis, as a pick makes it: the tree takes the analyser, or it is deleted.
    KOVResult CreateStoreAnalyser(const KOVISpecObject_var& container, const KOVIProduct_var& product,
                                  KOVISpecObject* feature1, KOVMathPoint2D position1, const KOVUnicodeString& name1,
                                  KOVISpecObject* feature2, KOVMathPoint2D position2, const KOVUnicodeString& name2);

protected:
    /// The command owns it.
    virtual KOVPathElementAgent* CreateSelectionAgent() = 0;
    /// Prunes the agent's list, and answers whether it holds a new feature.
    virtual bool FilterSelection(KOVDialogAgent* agent, void* data) = 0;
    /// Appends the features of the list, with their products and positions; the point is on the sheet.
    virtual void StoreSelection(KOVSO* selection, KOVMathPoint2D point, bool tracked) = 0;
    virtual KOVString GetRepositoryName() = 0;

    /// Of the features stored so far, in pick order.
    std::vector<KOVISpecObject_var> _features;
    std::vector<KOVIProduct_var> _products;
    /// Two values, x and y in the selection view, for each feature.
    std::vector<double> _positions;
    /// That of the first picked element; it stays.
    KOVIView_var _selectionView;
    KOVOwned<KOVPathElementAgent> _selectionAgent;
    SystemMode _systemMode = NotChosen;

private:
    void InitializeCmd();
    void CreateModeSwitch();
    void RefreshSDOAgents();

    bool ReadIntSetting(const char* key, int& value);
    void SaveIntSetting(const char* key, const int& value);

    bool Action_ObjectActionPanel(void*);
    bool Action_DefineMessage(void*);
    bool Action_ChangeMode(void*);
    bool Action_ChangeCheck(void*);
    bool Action_HidePanel(void*);
    bool Action_IncrementNbSel(void*);
    bool Action_CreateDeleteDimension(void*);
    bool Action_LineUp(void*);
    bool Action_CreateDim(void*);

    bool Filter_MouseTracking(KOVDialogAgent* agent, void*);
    void Dimension_Move(KOVMathPoint2D point, KOVCommand* command, KOVNotification* notification, bool shiftHeld,
                        bool direct);
    void Context_ChangeCtx(const KOVString& item, bool checked);

    int GetConstraint() const;
    void AnalyseNewFeatures(std::size_t first);
    void GetProductName(const KOVIProduct_var& product, KOVUnicodeString& name) const;
    void HighlightProduct(const KOVIProduct_var& product);
    /// Makes the tree's dimension of that proposal the one that follows the pointer.
    void TakeAsCurrent(int analysis, int proposal);
    void ForgetCurrent();
    void ShowPanel(bool shown);

    KOVString _modeName;
    KOVIView_var _workingView;
    KOVIDrwDimDimension_var _currentDim;
    KOVWeak<KOVDrwDimAgent> _currentManipulator;
    /// On the sheet.
    KOVMathPoint2D _trackedPoint;
    KOVHandle<KOVDrwDlgTree> _tree;
    KOVOwned<KOVIndicationAgent> _indicationAgent;
    KOVOwned<KOVIndicationAgent> _endAgent;
    KOVOwned<KOVDrwRecognitionAgent> _recognitionAgent;
    KOVOwned<KOVAgentSet> _selectionAgentSet;
    KOVOwned<KOVAgentSet> _acquisitionAgentSet;
    KOVOwned<KOVHux3PtsAmbiguityAgent> _lineUpAgent;
    std::unique_ptr<KOVHuxLineUpEngine> _lineUpEngine;
    KOVOwned<KOVDialogAgent> _selectPanelAgent;
    KOVOwned<KOVDialogAgent> _hidePanelAgent;
    KOVOwned<KOVDialogAgent> _objectActionAgent;
    KOVDialogState* _creationState = nullptr;
    KOVOwned<KOVICmdSwitchAgent> _modeSwitch;
    KOVOwned<KOVSktCheckAgent> _checkAgent;
    int _multiItem = 0;
    int _chainItem = 0;
    KOVOwned<KOVDrwContextualMenuAgent> _menuAgent;
    KOVOwned<KOVFeatureDimCmdPanel> _panel;
    KOVOwned<KOVFeatureDimCmdPanelObjectAction> _objectActionPanel;
    KOVDimStyle _style = KOVDimStyle::None;
    DimensionKind _kind = UnknownKind;
    bool _tracked = false;
    bool _sketcherMode = false;
    bool _snap = false;
    bool _snapOnGrid = false;
    bool _snapValue = false;
};
