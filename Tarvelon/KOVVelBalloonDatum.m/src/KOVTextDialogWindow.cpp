#include "KOVTextDialogWindow.h"

#include "KOVTextLineSegments.h"
#include "drawing/Defaults.h"
#include "drawing/EditorToolbox.h"
#include "drawing/EngineeringSymbols.h"
#include "frame/Engine.h"
#include "system/Catalog.h"
#include "system/Check.h"

#include <algorithm>

namespace {

constexpr const char* Catalog = "KOVTextDialogWindow";
constexpr int LabelLength = 2;
constexpr int LabelWidth = 3;
constexpr int TextWidth = 40;
constexpr int TextHeight = 7;
constexpr int SymbolsPerRow = 4;
/// What a modification event says of who made it: a panel.
constexpr int ByPanel = 1;
/// The parameter of the annotation standard that says which font the texts were last typed in.
const KOVAnnotationParameterRecord TypedFontRecord{"UGRPRG  ", 0, 4, 1, 4, 2, -1, 193};

std::vector<KOVUnicodeString> SplitLines(const KOVUnicodeString& text)
{
    std::vector<KOVUnicodeString> lines{{}};
    for (const char character : text) {
        if (character == '\n')
            lines.emplace_back();
        else if (character != '\r')
            lines.back() += character;
    }
    return lines;
}

/// Those that the panel shows: a text may go on past them.
std::vector<KOVUnicodeString> InternalLines(const KOVIDrwSimpleText_var& text, int shown = KOVDrwMaxTextLines)
{
    std::vector<KOVUnicodeString> lines;
    for (int k = 1; k <= std::min(text->GetSubTextCount(), shown); ++k)
        lines.push_back(text->GetSubText(k)->GetString(KOVIDrwSubText::Form::Internal));
    return lines;
}

void DispatchModify(const KOVBaseUnknown_var& object, const char* interfaceName)
{
    if (const KOVIModelEvents_var events = object)
        events->GetCallbackManager().DispatchCallbacks(KOVMake<KOVModify>(object, interfaceName, ByPanel).Get());
}

/// Makes the text have exactly that many lines, adding empty ones at its end or removing its last ones.
void ResizeTo(const KOVIDrwSimpleText_var& text, const KOVISpecObject_var& container, int count)
{
    for (int p = text->GetSubTextCount() + 1; p <= count; ++p)
        text->InsertSubText(p, p + 1, KOVTextFactory::CreateSubText(container));
    for (int p = text->GetSubTextCount(); p > count; --p)
        text->RemoveSubText(p);
}

} // namespace

KOVTextDialogWindow::KOVTextDialogWindow(KOVDialog* parent, const KOVString& name, int option)
    : KOV2DTextDialogWindow(parent, name, option != 0), _view(KOVDftEditorToolbox::GetActiveWorkingView()),
      _segments(std::make_unique<KOVTextLineSegments>())
{}

KOVTextDialogWindow::~KOVTextDialogWindow() = default;

void KOVTextDialogWindow::Build(PanelType type)
{
    using Self = KOVTextDialogWindow;
    KOVString prefix;
    switch (type) {
    case DatumFeatureCreation:
    case DatumFeatureModification:
        prefix = "DatumFeature";
        _editor = new KOVDrwMemEditor(this, "EnterField");
        _editor->SetMaxTextLength(LabelLength);
        _editor->SetVisibleTextWidth(LabelWidth);
        _editor->SetInputCallback([panel = KOVWeak(this)](const KOVUnicodeString& text) {
            if (panel)
                panel->OnDatumFeatureInput(text);
        });
        break;
    case SimpleTextModification: {
        prefix = "SimpleText";
        *_segments = KOVTextLineSegments();
        _editor = new KOVDrwMemEditor(this, "EnterField", KOVDlgEditor::Kind::MultiLine);
        _editor->SetVisibleTextWidth(TextWidth);
        _editor->SetVisibleTextHeight(TextHeight);
        _editor->SetInputCallback([panel = KOVWeak(this)](const KOVUnicodeString& text) {
            if (panel)
                panel->OnSimpleTextInput(text);
        });
        _symbolBox = new KOVDrwMemIconBox(this, "SymbolBox");
        _symbolBox->SetVisibleTextWidth(SymbolsPerRow);
        for (int k = 0; k < SymbolListSize; ++k) {
            auto* button = new KOVDlgPushButton(_symbolBox, SymbolList[k].text);
            button->SetIconName(SymbolList[k].iconName);
            button->SetShortHelp(SymbolList[k].text);
        }
        AddAnalyseNotificationCB(_symbolBox, _symbolBox->GetIconBoxSelectNotification(), &Self::AddSymbolInText);
        _symbolBox->SetSelect(0, true);
        _symbolBox->SetShortHelp(SymbolList[0].text);
        AddAnalyseNotificationCB(this, GetDiaOKNotification(), &Self::AcceptCB);
        AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::CancelCB);
        AddAnalyseNotificationCB(this, GetWindCloseNotification(), &Self::CancelCB);
        break;
    }
    default:
        KOV_FAIL_CHECK("Panel style not supported anymore");
        return;
    }
    prefix += type == DatumFeatureCreation ? "Creation." : "Modification.";
    SetTitle(KOVMsgCatalog::BuildMessage(Catalog, prefix + "Title"));
    SetLongHelp(KOVMsgCatalog::BuildMessage(Catalog, prefix + "Help"));
    _type = type;
}

void KOVTextDialogWindow::SetText(KOVISpecObject* annotation)
{
    _annotation = annotation;
    if (!_annotation)
        return;
    if (const KOVIDrwEltInView_var inView = annotation; inView && inView->GetView())
        _view = inView->GetView();
    if (!_type || !_editor)
        return;

    if (*_type == DatumFeatureCreation || *_type == DatumFeatureModification) {
        const KOVIDftDatumFeature_var feature = annotation;
        if (KOV_CHECK_HANDLE(feature))
            _editor->SetLine(feature->GetLabel(), -1);
        return;
    }
    if (*_type != SimpleTextModification)
        return;
    const KOVIDrwSimpleText_var text = annotation;
    if (!KOV_CHECK_HANDLE(text))
        return;
    const KOVIAnnotationFactory_var factory = ContainerOf(text);
    if (!factory)
        return;

    _oldLines.clear();
    for (int k = 1; k <= text->GetSubTextCount(); ++k) {
        const KOVUnicodeString line = text->GetSubText(k)->GetString(KOVIDrwSubText::Form::Display);
        _oldLines.push_back(line);
        if (k <= KOVDrwMaxTextLines)
            _editor->SetLine(line, k - 1);
    }
    _restorable = true;
    *_segments = KOVTextLineSegments::Analyse(*factory, InternalLines(text));
}

KOVIContainer_var KOVTextDialogWindow::ContainerOf(const KOVIDrwSimpleText_var& text) const
{
    const KOVISpecObject_var spec = text;
    const KOVIDrwAccessContainer_var access = spec ? spec->GetContainer() : nullptr;
    const KOVIContainer_var container = access ? access->GetContainer() : nullptr;
    return KOVIAnnotationFactory_var(container) ? container : nullptr;
}

void KOVTextDialogWindow::OnDatumFeatureInput(const KOVUnicodeString& text)
{
    const KOVIDftDatumFeature_var feature = _annotation;
    if (!feature)
        return;
    if (!KOV_CHECK_HANDLE(_annotation))
        return;
    feature->SetLabel(text);
    KOVISpecObject_var(_annotation)->Update();
    DispatchModify(_annotation, KOVIDrwAnnotationComponent::ClassName());
}

void KOVTextDialogWindow::OnSimpleTextInput(const KOVUnicodeString& newText)
{
    const KOVIDrwSimpleText_var text = _annotation;
    const KOVIContainer_var container = text ? ContainerOf(text) : nullptr;
    if (!container)
        return;
    const KOVTextLineSegments earlier = *_segments;
    const std::vector<KOVUnicodeString> lines = SplitLines(newText);
    const int count = static_cast<int>(lines.size());
    if (count > KOVDrwMaxTextLines)
        return;

    bool restructured = count != earlier.LineCount();
    const KOVISpecObject_var drawing = KOVISpecObject_var(text)->GetContainer();
    if (restructured) {
        for (int p = earlier.LineCount() + 1; p <= count; ++p)
            text->InsertSubText(p, p + 1, KOVTextFactory::CreateSubText(drawing));
        for (int p = earlier.LineCount(); p > count; --p)
            text->RemoveSubText(p);
    }
    for (int i = 1; i <= count; ++i) {
        if (const KOVIDrwSubText_var line = text->GetSubText(i))
            line->SetString(lines[i - 1]);
    }

    const std::vector<KOVUnicodeString> internal = InternalLines(text, count);
    const KOVTextLineSegments now = KOVTextLineSegments::Analyse(*KOVIAnnotationFactory_var(container), internal);
    restructured = restructured || !now.HasSameStructure(earlier);
    if (restructured)
        KOVISpecObject_var(text)->Update();
    else
        UpdateOlderEdition(text, earlier, now, internal);
    *_segments = now;
}

void KOVTextDialogWindow::UpdateOlderEdition(const KOVIDrwSimpleText_var& text, const KOVTextLineSegments& earlier,
                                             const KOVTextLineSegments& now, const std::vector<KOVUnicodeString>& lines)
{
    const KOVIAttributeAccess_var attributes = text;
    const KOVIQ9Text_var older = attributes ? attributes->GetAttributeValue("JeleQ9Elt") : nullptr;

    const KOVIContainer_var container = ContainerOf(text);
    const KOVIDrwMappingTable_var fonts = container;
    const KOVIAnnotationStandard_var standard = container;
    const KOVIDrwTextProperties_var properties = text;
    if (fonts && standard && properties) {
        const int font = fonts->Map(properties->GetTextStyle().fontName,
                                    KOVDrwAnnComponentServices::GetVersionNumber(text), 0, 1.0, 0.2, false);
        standard->SetParameter(TypedFontRecord, font, 0);
    }

    // A change within one segment concerns only the older edition.
    if (const auto changed = now.LastChangedSegment(earlier, lines)) {
        if (!older)
            return;
        older->SetSegment(changed->line, changed->segment, changed->text);
    } else if (older) {
        for (int i = 0; i < std::min(now.LineCount(), static_cast<int>(lines.size())); ++i) {
            if (earlier.Line(i).count == 1 && now.Line(i).lengths[0] == 1)
                older->SetSegment(i, 0, lines[i]);
        }
    }
    DispatchModify(text, KOVIDrwSimpleText::ClassName());
}

void KOVTextDialogWindow::SetOldText()
{
    if (!_annotation || !std::exchange(_restorable, false))
        return;
    const KOVIDrwSimpleText_var text = _annotation;
    if (!KOV_CHECK_HANDLE(text))
        return;
    const int count = static_cast<int>(_oldLines.size());
    ResizeTo(text, KOVISpecObject_var(text)->GetContainer(), count);
    for (int i = 1; i <= count; ++i)
        text->GetSubText(i)->SetString(_oldLines[i - 1]);
    KOVISpecObject_var(text)->Update();
    _oldLines.clear();
}

void KOVTextDialogWindow::AddSymbolInText(KOVCommand*, KOVNotification*, void*)
{
    if (!std::exchange(_symbolBoxArmed, true) || !_symbolBox || !_editor)
        return;
    const int k = _symbolBox->GetSelect();
    if (k < 0 || k >= SymbolListSize)
        return;
    const KOVUnicodeString& symbol = SymbolList[k].text;
    _symbolBox->SetShortHelp(symbol);

    std::u32string characters = KOVText::Decode(_editor->GetText());
    const int length = static_cast<int>(characters.size());
    const auto [start, end] = _editor->GetSelection();
    const int first = std::clamp(std::min(start, end), 0, length);
    const int last = std::clamp(std::max(start, end), 0, length);
    const std::u32string inserted = KOVText::Decode(symbol);
    characters.replace(first, last - first, inserted);
    _editor->SetText(KOVText::Encode(characters), false);
    const int caret = first + static_cast<int>(inserted.size());
    _editor->SetSelection(caret, caret);
}

void KOVTextDialogWindow::AcceptCB(KOVCommand*, KOVNotification* notification, void*)
{
    Close(notification);
}

void KOVTextDialogWindow::CancelCB(KOVCommand*, KOVNotification* notification, void*)
{
    SetOldText();
    // A text panel that runs by itself leaves nothing to undo once its lines are back.
    KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine();
    if (engine && engine->GetRunningCommand() == this)
        engine->RevertAtEnd();
    Close(notification);
}

void KOVTextDialogWindow::Close(KOVNotification* notification)
{
    SetVisibility(false);
    if (_type == SimpleTextModification)
        RequestDelayedDestruction();
    SendNotification(GetFather(), notification);
}

void KOVTextDialogWindow::GetParamWysiwyg(int& count, int* counts, int (*rows)[KOVDrwMaxLineSegments]) const
{
    _segments->CopyOut(count, counts, rows);
}

void KOVTextDialogWindow::SetParamWysiwyg(int count, const int* counts, const int (*rows)[KOVDrwMaxLineSegments])
{
    _segments->CopyIn(count, counts, rows);
}
