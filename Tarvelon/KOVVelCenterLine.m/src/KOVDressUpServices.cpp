/*
 * Gives the dress-up commands their shared steps: copying toolbar properties to new lines,
 * checking view locks, creating indicated points and handling the "Tap" or "Thread" bar. A
 * KOVThreadKindBar must be built before it yields a choice; TakeChoice relies on Read to tell a
 * missing choice from an unknown item.
 */
#include "KOVDressUpServices.h"

#include "KOVPathElementAgentForDrw.h"
#include "KOVVelUtilities.m/src/KOVVelMessages.h"
#include "dialog/MessageBoxes.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Standard.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"

namespace KOVDressUpServices {

namespace {

/// Standards up to this one have no styles for dress-up, which is then always a thin chain line.
constexpr int lastStandardWithoutStyles = 2;

} // namespace

KOVPathElementAgent* CreatePathElementAgent(const KOVString& name)
{
    return new KOVPathElementAgentForDrw(name, KOVPathElementAgentForDrw::DefaultMode, nullptr, AgentBehavior::None);
}

void OfferProperties(KOVFrmEditor* editor, const KOVString& elementKind)
{
    if (const KOVIDrwPropTBManager_var toolbar = editor)
        toolbar->SetElementKind(elementKind);
}

// Fails without touching the element when the toolbar is missing or inactive, or the element has
// no visual properties.
KOVResult SetTBProp(KOVFrmEditor* editor, const KOVBaseUnknown_var& element)
{
    const KOVIDrwPropTBManager_var toolbar = editor;
    const KOVIVisProperties_var properties = element;
    if (!toolbar || !properties || !toolbar->IsActive())
        return E_FAIL;

    KOVVisPropertiesValues values = toolbar->GetVisProperties(KOVVisPropertyType::All);
    const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(element);
    // A standard numbered 2 forces thin and chain over the toolbar's width and line type; number
    // 3, or no standard at all, leaves them as chosen. The other toolbar values are kept in either
    // case.
    if (standard && standard->GetNumber() <= lastStandardWithoutStyles) {
        values.SetWidth(KOVThickness::Thin);
        values.SetLineType(KOVLineType::Chain);
    }
    properties->SetPropertiesAtt(values, KOVVisPropertyType::All, KOVVisGeomType::Line);
    KOVRokVisuEventsToolbox::DispatchModifyVisProperties(properties);
    return S_OK;
}

void ShowWarning(const KOVString& key)
{
    if (KOVDlgNotify* box = KOVPemCreateProblemMsgBox("DressUpBox", KOVVelErrorText(key)))
        box->SetTitle(KOVVelErrorText("Warning"));
}

bool IsLocked(const KOVIView_var& view)
{
    return KOVPemWIVToolbox::GetLockStatus(view);
}

// The caller has to stop on E_FAIL, because the command's destruction is only requested here and
// it goes on running until then.
KOVResult EndIfLocked(KOVCommand& command, const KOVIView_var& view)
{
    if (!IsLocked(view))
        return S_OK;
    command.RequestDelayedDestruction();
    return E_FAIL;
}

KOVI2DPoint_var CreateIndicatedPoint(const KOVIView_var& view, const KOVPointAgent& indication)
{
    const KOVI2DWFFactory_var geometryFactory = view;
    if (!geometryFactory)
        return {};
    // The indication is in sheet coordinates, but the point is created in the view and the grid
    // snap works on view coordinates, so the conversion comes first.
    KOVMathPoint2D position = KOVDrwCoordConverter(view).SheetToView(indication.GetPointInSheet());
    if (KOVHuxSnapToolbox::MustSnapOnGrid(nullptr, nullptr, false) == S_OK)
        position = KOVHuxSnapToolbox::SnapOnGrid(position);
    return geometryFactory->CreatePoint(position);
}

} // namespace KOVDressUpServices

bool KOVThreadKindBar::Build(KOVStateCommand& command, KOVDftThreadTypeEnum kind)
{
    _bar = KOVSktAgentFactory::CreateSwitchAgent("SystemBar", "SystemBarRessource", AgentBehavior::Repeat);
    if (!_bar) {
        command.RequestDelayedDestruction();
        return false;
    }
    // The bar assigns the item numbers; they are kept because Read compares the current choice
    // with them.
    _tap = _bar->AddChoice("Tap");
    _thread = _bar->AddChoice("Thread");
    _bar->SetCurrentChoice(kind == KOVDftThreadTypeEnum::Tap ? _tap : _thread);
    return true;
}

std::optional<KOVDftThreadTypeEnum> KOVThreadKindBar::Read(bool& unknown) const
{
    unknown = false;
    const std::optional<int> current = _bar ? _bar->GetCurrentChoice() : std::nullopt;
    if (!current)
        return std::nullopt;
    if (*current == _tap)
        return KOVDftThreadTypeEnum::Tap;
    if (*current == _thread)
        return KOVDftThreadTypeEnum::Thread;
    // Set only here, which separates an unexpected item from the plain absence of a choice.
    unknown = true;
    return std::nullopt;
}

bool KOVThreadKindBar::TakeChoice(int remember, KOVDftThreadTypeEnum& kind, KOVDftThreadTypeEnum& remembered) const
{
    bool unknown = false;
    const std::optional<KOVDftThreadTypeEnum> chosen = Read(unknown);
    if (unknown)
        return false;
    if (!chosen)
        return true;
    kind = *chosen;
    // The bar exists at this point, since Read gives no kind without one. `remembered` stays
    // untouched in this case.
    if (remember == 0)
        _bar->InitializeAcquisition();
    else
        remembered = kind;
    return true;
}
