#include "commands/ConstraintPanel.h"

#include "dialog/Controls.h"
#include "drawing/AnnSelection.h"
#include "drawing/Constraint.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "frame/Editor.h"
#include "system/Catalog.h"

#include <algorithm>

namespace {

constexpr const char* Catalog = "KOVCom2DConstraintPanel";
constexpr std::size_t MostElements = 3;

struct Kind
{
    const char* name;
    KOVCstType type;
    /// The selections that it suits, each as ShapesOf writes it.
    std::vector<std::string_view> shapes;
};

const Kind Kinds[] = {
    {"Distance", KOVCstType::Distance, {"PP", "PL", "PC", "LL", "LC", "CC"}},
    {"Length", KOVCstType::Length, {"L"}},
    {"Angle", KOVCstType::Angle, {"LL"}},
    {"Radius", KOVCstType::Radius, {"C"}},
    {"MajorRadius", KOVCstType::MajorRadius, {"E"}},
    {"MinorRadius", KOVCstType::MinorRadius, {"E"}},
    {"CurvilinearDistance", KOVCstType::CurvilinearDistance, {"S"}},
    {"Equal", KOVCstType::Equal, {"LL", "CC"}},
    {"EquidistantPoint", KOVCstType::EquidistantPoint, {"PPP"}},
    {"Symmetry", KOVCstType::Symmetry, {"PPL", "LLL", "LCC"}},
    {"Midpoint", KOVCstType::Midpoint, {"PL"}},
    {"Fix", KOVCstType::Fix, {"P", "L", "C", "E", "S"}},
    {"Coincidence", KOVCstType::On, {"PP", "PL", "PC", "PE", "PS", "LL", "CC"}},
    {"Concentricity", KOVCstType::Concentricity, {"PC", "PE", "CC", "CE", "EE"}},
    {"Tangency", KOVCstType::Tangency, {"LC", "LE", "LS", "CC", "CE", "CS", "EE", "ES", "SS"}},
    {"Parallelism", KOVCstType::Parallelism, {"LL"}},
    {"Perpendicularity", KOVCstType::Perpendicularity, {"LL"}},
    {"Horizontal", KOVCstType::Horizontal, {"L"}},
    {"Vertical", KOVCstType::Vertical, {"L"}},
};

/// One letter for each element, in the order point, line, circle, ellipse, spline.
std::string ShapesOf(std::initializer_list<KOVBaseUnknown_var> elements)
{
    std::vector<KOVAnn2DType> types;
    for (const KOVBaseUnknown_var& element : elements) {
        if (element)
            types.push_back(KOVAnn2DGeometry::Of(element).GetGeometryType());
    }
    std::sort(types.begin(), types.end());

    std::string shapes;
    for (const KOVAnn2DType type : types)
        shapes += "?PLCES"[static_cast<int>(type)];
    return shapes;
}

KOVIView_var ViewOf(const KOVIDrwEltInView_var& element)
{
    return element ? element->GetView() : nullptr;
}

/// Empty unless all lie in one view that can be edited, and there is sketched geometry among them to constrain.
std::vector<KOVBaseUnknown_var> GetSelectedElements()
{
    std::vector<KOVBaseUnknown_var> elements;
    for (const KOVSO::Path& path : *KOVFrmEditor::GetCurrentEditor()->GetCSO())
        elements.push_back(path->Leaf());

    const auto isSketched = [](const KOVI2DWFGeometry_var& element) { return element.IsAlive(); };
    if (elements.size() > MostElements || std::ranges::none_of(elements, isSketched))
        return {};
    const KOVIView_var view = ViewOf(elements.front());
    const bool together = std::ranges::all_of(elements, [&](const auto& element) { return ViewOf(element) == view; });
    return together && KOVHuxViewEditability::IsEditable(view) == S_OK ? elements : std::vector<KOVBaseUnknown_var>();
}

} // namespace

KOVCom2DConstraintPanel::KOVCom2DConstraintPanel() : KOVDlgDialog(nullptr, Catalog)
{
    AddAnalyseNotificationCB(this, GetDiaOKNotification(),
                             [this](KOVCommand*, KOVNotification*) { CreateConstraints(); });
    for (const char* answer : {GetDiaOKNotification(), GetDiaCANCELNotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(this, answer, [this](KOVCommand*, KOVNotification*) { RequestDelayedDestruction(); });
}

const char* KOVCom2DConstraintPanel::GetResourceFilename(int level) const
{
    return level <= 0 ? Catalog : nullptr;
}

KOVStatusChangeRC KOVCom2DConstraintPanel::Activate(KOVCommand*, KOVNotification*)
{
    _elements = GetSelectedElements();
    std::vector<KOVBaseUnknown_var> slots = _elements;
    slots.resize(MostElements);

    if (AnalyseCst(slots[0], slots[1], slots[2])) {
        for (const KOVUnicodeString& kind : _proposedKinds) {
            _choices.push_back(new KOVDlgCheckButton(this, kind));
            _choices.back()->SetGridConstraints({.row = static_cast<int>(_choices.size()) - 1});
        }
    }
    SetOKSensitivity(!_choices.empty());
    SetVisibility(true);
    return KOVStatusChangeRC::Completed;
}

bool KOVCom2DConstraintPanel::AnalyseCst(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second,
                                         const KOVBaseUnknown_var& third)
{
    const std::string shapes = ShapesOf({first, second, third});
    _proposedKinds.RemoveAll();
    for (const Kind& kind : Kinds) {
        if (std::ranges::find(kind.shapes, shapes) != kind.shapes.end())
            _proposedKinds.Append(kind.name);
    }
    return !_proposedKinds.IsEmpty();
}

void KOVCom2DConstraintPanel::CreateConstraints()
{
    std::vector<KOVCstLeg> legs;
    for (const KOVBaseUnknown_var& element : _elements)
        legs.push_back({element, {}});

    for (const KOVDlgCheckButton* choice : _choices) {
        const auto kind = std::ranges::find(Kinds, choice->GetName(), &Kind::name);
        if (choice->IsChecked() && kind != std::end(Kinds))
            KOVI2DConstraintFactory_var(ViewOf(_elements.front()))->CreateConstraint(kind->type, legs);
    }
}
