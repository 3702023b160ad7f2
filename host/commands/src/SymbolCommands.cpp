/*
 * Creates or edits a symbol that has a text and a leader, with a panel for the text. In creation
 * the user picks the anchor and then the place, and the symbol already exists when the panel
 * opens; in modification the panel opens at once. Typed text goes straight into the symbol, and
 * the panel's buttons, its closing or a click in the drawing end the command. Derived classes
 * supply the factory call, and the tolerance command adds a box of characteristics that is kept in
 * step with the start of the text.
 */
#include "commands/SymbolCommands.h"

#include "dialog/Controls.h"
#include "dialog/Dialog.h"
#include "drawing/EditorToolbox.h"
#include "drawing/EngineeringSymbols.h"
#include "frame/Acquisition.h"
#include "system/Catalog.h"
#include "system/Strings.h"

namespace {

KOV2DPointIndication* NewClicks(AgentBehavior behavior = AgentBehavior::None)
{
    auto* indication = new KOV2DPointIndication;
    indication->SetMode(KOV2DPointIndication::Mode::Clicks);
    indication->SetBehavior(behavior);
    return indication;
}

} // namespace

KOV2DBaseSymbolCmd::KOV2DBaseSymbolCmd(const KOVString& name, const KOVString& catalog, const KOVString& styleKind,
                                       KOVISpecObject_var annotation)
    : KOV2DBaseCmd(name, annotation ? Cmd2DBaseMode::Modification : Cmd2DBaseMode::Creation), _catalog(catalog),
      _styleKind(styleKind)
{
    SetRepeatMode(false);
    // The base class has already taken the mode from the parameter, which is empty after this
    // move; the code below must therefore use _baseMode.
    _annotation = std::move(annotation);
    SetUndoTitle(KOVMsgCatalog::BuildMessage(
        catalog, catalog + (_baseMode == Cmd2DBaseMode::Modification ? ".Modif.UndoTitle" : ".Creation.UndoTitle")));
}

KOV2DBaseSymbolCmd::~KOV2DBaseSymbolCmd() = default;

void KOV2DBaseSymbolCmd::BuildGraph()
{
    using Self = KOV2DBaseSymbolCmd;
    // A symbol that has been deleted in the meantime leaves nothing to edit, so no panel and no
    // states are made.
    if (_baseMode == Cmd2DBaseMode::Modification && !_annotation.IsAlive())
        return;

    _panel = new KOVDlgDialog(KOVMainWindow(), _catalog + "Panel");
    _panel->SetFather(this);
    _panel->SetTitle(KOVMsgCatalog::BuildMessage(_catalog, _catalog + ".Panel.Title"));
    _editor = new KOVDlgEditor(_panel, "EnterField");
    _editor->SetVisibleTextWidth(20);
    // The weak reference covers input that arrives after the command is gone. The symbol is looked
    // up at each input, so the callback also serves one that PlaceSymbol creates later, and does
    // nothing before that.
    _editor->SetInputCallback([command = KOVWeak(this)](const KOVUnicodeString& text) {
        if (const KOVIDrwText_var symbol = command ? command->_annotation : nullptr)
            symbol->SetString(text);
    });
    AddControls(*_panel);
    _okAgent = new KOVDialogAgent("PanelOK");
    _okAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaOKNotification());
    _cancelAgent = new KOVDialogAgent("PanelCancel");
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaCANCELNotification());
    // Closing the window feeds the same agent as the cancel button, so the two have the same
    // effect.
    _cancelAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetWindCloseNotification());
    _keepIndication = NewClicks();

    KOVDialogState* waitText = nullptr;
    if (_baseMode == Cmd2DBaseMode::Modification) {
        waitText = GetInitialState("WaitTextState");
        // No transition leads into the initial state here, so the panel is opened by its enter
        // action; in creation the transition's action does it.
        waitText->SetEnterAction(Action(&Self::ShowPanel));
    } else {
        // Creation depends on the selection agent. Without it the command asks for its own
        // destruction before any state exists.
        if (Failed(InitSelectionAgent(SelectionStyle::HotPoints)) || !_selectionAgent) {
            RequestDelayedDestruction();
            return;
        }
        _selectionAgent->SetBehavior(AgentBehavior::SinglePath);
        _anchorIndication = NewClicks();
        // The set joins the element under the click with the position of the click, since the
        // anchor needs both.
        _anchorAgents = new KOVAgentSet("SelSet", AgentBehavior::AllMembers | AgentBehavior::Step);
        _anchorAgents->AddDialogAgent(_selectionAgent);
        _anchorAgents->AddDialogAgent(_anchorIndication);
        _placeIndication = NewClicks();

        KOVDialogState* waitAnchor = GetInitialState("WaitLeaderState");
        waitAnchor->AddDialogAgent(_anchorAgents);
        KOVDialogState* waitPoint = AddDialogState("WaitPointState");
        waitPoint->AddDialogAgent(_placeIndication);
        waitText = AddDialogState("WaitTextState");
        AddTransition(waitAnchor, waitPoint, Condition(&Self::PickAnchor));
        // Taking the placing back closes the panel again, and giving it back reopens it.
        AddTransition(waitPoint, waitText, IsOutputSet(_placeIndication) && Condition(&Self::PlaceSymbol),
                      Action(&Self::ShowPanel).AfterUndo(Action(&Self::HidePanel)).AfterRedo(Action(&Self::ShowPanel)));
    }
    waitText->AddDialogAgent(_keepIndication);
    waitText->AddDialogAgent(_okAgent);
    waitText->AddDialogAgent(_cancelAgent);
    AddTransition(waitText, EndOfCommand, Condition(&Self::Answered));
}

// Runs as the condition of a transition, so false keeps the command waiting for an anchor. A
// refused selection also clears the agents; otherwise the old click would still be set at the next
// evaluation.
bool KOV2DBaseSymbolCmd::PickAnchor(void*)
{
    if (!_anchorIndication->IsOutputSet())
        return false;
    ResetSelection();
    if (Failed(ProcessSelection())) {
        _anchorAgents->InitializeAcquisition();
        return false;
    }
    // Anchor and position are both kept in the coordinates of _pickView, because they go to the
    // same factory call.
    _anchor = KOVDrwCoordConverter(_pickView).SheetToView(_anchorIndication->GetPoint());
    return true;
}

// Also a condition, but one that creates the symbol: the panel opens only if this succeeds.
bool KOV2DBaseSymbolCmd::PlaceSymbol(void*)
{
    const KOVMathPoint2D position = KOVDrwCoordConverter(_pickView).SheetToView(_placeIndication->GetPoint());
    // The click has been read by now; clearing it keeps a failed attempt from being repeated with
    // the same point.
    _placeIndication->InitializeAcquisition();
    const KOVIDftAnnotationFactory_var factory = _pickView;
    _annotation = factory ? CreateSymbol(*factory, _anchor, position) : nullptr;
    const KOVIDrwEltWithLeader_var withLeader = _annotation;
    // This one test covers a view that is no annotation factory, a creation that gave nothing and
    // a symbol that cannot carry a leader.
    if (!withLeader)
        return false;
    // Leader numbers start at 1. Without an anchor element the leader is not attached to anything.
    if (const KOVBaseUnknown_var element = GetAnchorElement(); element && withLeader->GetLeader(1))
        withLeader->GetLeader(1)->AttachTo(element, _projectingMode);
    PutElemInCSO(_annotation);
    return true;
}

bool KOV2DBaseSymbolCmd::ShowPanel(void*)
{
    if (const KOVIDrwText_var text = _annotation)
        _editor->LoadText(text->GetString());
    // The text is taken from the editor and not from the symbol, so the controls match the field
    // even when the annotation has no text interface.
    ShowText(_editor->GetText());
    _panel->SetVisibility(true);
    AddManipAgent(_annotation);
    return true;
}

// The counterpart of ShowPanel for undo: it takes back both the panel and the manipulators.
bool KOV2DBaseSymbolCmd::HidePanel(void*)
{
    _panel->SetVisibility(false);
    RemoveManipAgent();
    return true;
}

bool KOV2DBaseSymbolCmd::Answered(void*)
{
    const bool answered = _okAgent->IsOutputSet() || _cancelAgent->IsOutputSet() || _keepIndication->IsOutputSet();
    // Read before the loop below clears the agents. OK and a click in the drawing leave this
    // false, so only the cancel agent marks the panel as cancelled.
    _panelCancelled = _cancelAgent->IsOutputSet();
    for (KOVDialogAgent* agent :
         {_okAgent.Get(), _cancelAgent.Get(), static_cast<KOVDialogAgent*>(_keepIndication.Get())})
        agent->InitializeAcquisition();
    return answered;
}

KOVStatusChangeRC KOV2DBaseSymbolCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    // The panel is missing when BuildGraph returned early.
    if (_panel)
        _panel->SetVisibility(false);
    return KOV2DBaseCmd::Cancel(from, notification);
}

void KOV2DBaseSymbolCmd::ProcessAssocMode(const KOVAssProjectingMode& mode)
{
    // Symbols distinguish two modes only: HotPoint stays, and any other, such as DimensionLine,
    // becomes Nearest.
    _projectingMode = mode == KOVAssProjectingMode::HotPoint ? mode : KOVAssProjectingMode::Nearest;
}

// A null path, or one that holds no tolerance, gives a null annotation and so puts the command in
// creation mode.
KOV2DBaseGDTCmd::KOV2DBaseGDTCmd(const KOVString& name, KOVPathElement* path)
    : KOV2DBaseSymbolCmd(name, "KOV2DBaseGDTCmd", "Tolerance", path ? path->FindElement<KOVIDftGDT>() : nullptr),
      _path(path)
{}

KOVISpecObject_var KOV2DBaseGDTCmd::CreateSymbol(KOVIDftAnnotationFactory& factory, KOVMathPoint2D anchor,
                                                 KOVMathPoint2D position)
{
    return factory.CreateGDT(anchor, position, {});
}

void KOV2DBaseGDTCmd::AddControls(KOVDlgDialog& panel)
{
    constexpr const char* Catalog = "KOV2DBaseGDTCmd";
    // In creation there is no symbol yet, so the standard is looked up from the active view
    // instead.
    const KOVBaseUnknown_var inDrawing =
        _annotation ? KOVBaseUnknown_var(_annotation) : KOVBaseUnknown_var(KOVDftEditorToolbox::GetActiveWorkingView());
    const KOVIDftStandard_var standard = KOVDftStandardToolbox::GetCurrentStandard(inDrawing);
    _characteristics.clear();
    for (const KOVUnicodeString& name : ToleranceCharacteristicNames) {
        KOVUnicodeString character;
        // One name without a character gives up the whole box. _characteristicBox is then not set,
        // and ShowText skips its work.
        if (Failed(KOVDrwEngineeringSymbolToolbox::GetUCFromSymbolName(standard, name, character)))
            return;
        // The characters are stored in the order of the names that fill the box, because an index
        // selected in the box is used directly as an index into this list.
        _characteristics.push_back(character);
    }
    auto* box = new KOVDrwEngineeringSymbolsIconBox(&panel, "CharacteristicBox");
    box->UpdateWithSymbolList(standard, ToleranceCharacteristicNames, 0);
    box->SetTitle(KOVMsgCatalog::BuildMessage(Catalog, "CharacteristicBox.Title"));
    box->SetShortHelp(KOVMsgCatalog::BuildMessage(Catalog, "CharacteristicBox.ShortHelp"));
    for (KOVDialog* button : box->GetChildren()) {
        // The first and last characters of the button's name are cut off to form the key: a name
        // of ten characters contributes the middle eight.
        const KOVString key = "CharacteristicBox." + button->GetName().substr(1, button->GetName().size() - 2);
        button->SetTitle(KOVMsgCatalog::BuildMessage(Catalog, key + ".Title"));
        button->SetShortHelp(KOVMsgCatalog::BuildMessage(Catalog, key + ".ShortHelp"));
    }
    _characteristicBox = box;
    AddAnalyseNotificationCB(box, box->GetIconBoxSelectNotification(),
                             [this](KOVCommand*, KOVNotification*) { ChooseCharacteristic(); });
}

namespace {

/// The text's first compartment, up to the first "|" or the end of the first row.
std::size_t FirstCompartmentEnd(const KOVUnicodeString& text)
{
    // A search that finds nothing returns the largest size, which min turns into the length of the
    // text: "A|B" gives 1 and "AB" gives 2.
    return std::min(text.find_first_of("|\n"), text.size());
}

} // namespace

void KOV2DBaseGDTCmd::ShowText(const KOVUnicodeString& text)
{
    if (!_characteristicBox)
        return;
    // Blanks around the characteristic are ignored. A first compartment that holds no known
    // characteristic clears the selection with -1.
    const auto found = std::ranges::find(_characteristics, KOVText::Trimmed(text.substr(0, FirstCompartmentEnd(text))));
    _characteristicBox->SetSelect(found == _characteristics.end() ? -1
                                                                  : static_cast<int>(found - _characteristics.begin()));
}

void KOV2DBaseGDTCmd::ChooseCharacteristic()
{
    const int chosen = _characteristicBox->GetSelect();
    // A box with nothing selected reports an index outside the list, and the text then stays as it
    // is.
    if (chosen < 0 || chosen >= std::ssize(_characteristics))
        return;
    // The characteristic takes the place of one that stood first, or of an empty first compartment; otherwise it
    // comes before the tolerance.
    KOVDlgEditor& field = GetTextField();
    const KOVUnicodeString& text = field.GetText();
    const std::size_t end = FirstCompartmentEnd(text);
    const KOVUnicodeString first = KOVText::Trimmed(text.substr(0, end));
    const bool replaced = first.empty() || std::ranges::find(_characteristics, first) != _characteristics.end();
    // With X and Y as characteristics and Y chosen, "X|0.1" becomes "Y|0.1", while "0.1|A" becomes
    // "Y|0.1|A". An empty field becomes "Y" alone, without a separator.
    const KOVUnicodeString chosenText = _characteristics[chosen] + (replaced ? text.substr(end) : "|" + text);
    field.SetText(chosenText, true);
    // Counted in characters, which can differ from the size of the string. The empty selection at
    // that position puts the cursor at the end, ready for the tolerance.
    const int length = KOVText::GetLengthInChar(chosenText);
    field.SetSelection(length, length);
}

// A null symbol starts a creation, any other a modification. No controls are added here beyond
// those of the base class.
KOV2DBaseWeldingCmd::KOV2DBaseWeldingCmd(const KOVString& name, KOVIDftWelding* symbol)
    : KOV2DBaseSymbolCmd(name, "KOV2DBaseWeldingCmd", "WeldingSymbol", KOVISpecObject_var(symbol))
{}

KOVISpecObject_var KOV2DBaseWeldingCmd::CreateSymbol(KOVIDftAnnotationFactory& factory, KOVMathPoint2D anchor,
                                                     KOVMathPoint2D position)
{
    return factory.CreateWelding(anchor, position, {});
}
