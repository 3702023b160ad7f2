/*
 * Reads the script lines that create dimensions, dimension systems and proposals, or choose
 * dimension properties in the toolbar. Request parses the words after the type into picks, a
 * definition and a list of Finish functions; the definition feeds the creation, and the finishes
 * then run on the dimension in the order written. The words of a line are read before anything is
 * created, so a wrong one leaves the drawing as it was. A system applies the same finishes to its
 * first dimension and to those added later, while a proposal takes copies of what Request read and
 * creates no dimension here.
 */
#include "Script.h"

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"
#include "drawing/DimensionValue.h"
#include "drawing/EditorToolbox.h"
#include "drawing/FeatureAnalysis.h"
#include "drawing/PropertyToolbar.h"
#include "system/Error.h"

#include <algorithm>

namespace replay {

namespace {

using Dimension = KOVIDrwDimDimension_var;
/// What an option does to the dimension once it is made.
using Finish = std::function<void(const Dimension&)>;

KOVDrwDimType Type(Words& words)
{
    using enum KOVDrwDimType;
    return words.Choice<KOVDrwDimType>("dimension type", {{"distance", Distance},
                                                          {"offset", DistanceOffset},
                                                          {"minimum", DistanceMin},
                                                          {"length", Length},
                                                          {"curve-length", CurvilinearLength},
                                                          {"arc-length", CircularLength},
                                                          {"angle", Angle},
                                                          {"radius", RadiusCenter},
                                                          {"fillet", Fillet},
                                                          {"tangent-radius", RadiusTangent},
                                                          {"cylinder-radius", RadiusCylinder},
                                                          {"edge-radius", RadiusEdge},
                                                          {"diameter", DiameterCenter},
                                                          {"tangent-diameter", DiameterTangent},
                                                          {"cylinder-diameter", DiameterCylinder},
                                                          {"edge-diameter", DiameterEdge},
                                                          {"cone-diameter", DiameterCone}});
}

/// ELEMENT [X Y] [outline]
KOVAnnSelection Pick(User& user, Words& words)
{
    const KOVIDrwEltInView_var element = user.Find(words.Word("ELEMENT"));
    // This also catches a name that belongs to something other than an element of a view, since
    // the conversion to the handle then leaves it empty.
    if (!element.IsAlive())
        throw Refusal("that is no element of a view; expected a point or a curve");
    // A number right after the element starts its point. `L1 10 20 L2` picks L1 at (10, 20) and L2
    // without a point.
    const std::optional<KOVMathPoint2D> point = words.NextIsNumber() ? std::optional(words.Point()) : std::nullopt;
    return {element->GetView(), element, {}, point, words.Take("outline") ? KOVAnnInfo::OnCurve : KOVAnnInfo::Centre};
}

KOVDimSides Sides(Words& words)
{
    // Items in braces are evaluated from left to right, so the first number in the line becomes
    // the first side. A call in parentheses would not promise that order.
    return {words.Number("the first"), words.Number("the second")};
}

// `place` says which member of KOVDimTexts to replace. The word is read at once and captured by
// value, because the lambda runs only when the dimension exists.
Finish WithText(KOVUnicodeString KOVDimTexts::*place, Words& words)
{
    return [place, text = words.Word("TEXT")](const Dimension& dimension) {
        const KOVIDrwDimValueComponent_var value = dimension;
        // The current texts are fetched, one is replaced and the whole set is written back, so
        // `before A after B` keeps both A and B.
        KOVDimTexts texts = value->GetTexts();
        texts.*place = text;
        value->SetTexts(texts);
    };
}

/// Calls a setter of one of the dimension's faces.
template <class Face, class Result, class Parameter>
Finish With(Result (Face::*setter)(Parameter), std::type_identity_t<std::decay_t<Parameter>> value)
{
    // `Parameter` is deduced from the setter alone, as type_identity_t keeps `value` out of the
    // deduction; a value that merely converts is therefore accepted. The decayed type drops any
    // reference, so the lambda owns its copy until the dimension exists. Converting the handle to
    // `Face` reaches the interface that has the setter.
    return [setter, value](const Dimension& dimension) { (*KOVHandle<Face>(dimension).*setter)(value); };
}

KOVDimLineRepresentation Carrier(Words& words)
{
    using enum KOVDimLineRepresentation;
    return words.Choice<KOVDimLineRepresentation>(
        "carrier", {{"two-parts", TwoParts}, {"leader", LeaderOnePart}, {"leader-two-parts", LeaderTwoParts}});
}

KOVDimSymbol Symbol(Words& words)
{
    using enum KOVDimSymbol;
    return words.Choice<KOVDimSymbol>("symbol",
                                      {{"arrow", FilledArrow}, {"open", OpenArrow}, {"slash", Slash}, {"dot", Dot}});
}

// Carries the fit as text and leaves both deviations at 0; Deviations does the reverse.
KOVDimTolerance Fit(Words& words)
{
    return {KOVDimToleranceLabel::Alphanumerical, 0, 0, words.Word("FIT"), {}};
}

KOVDimTolerance Deviations(Words& words)
{
    // The braces keep the order of the line: `tolerance 0.2 -0.1` gives 0.2 as the upper deviation
    // and -0.1 as the lower.
    return {KOVDimToleranceLabel::Numerical, words.Number("UPPER"), words.Number("LOWER"), {}, {}};
}

// Ties a keyword to the reader of the words behind it. `read` runs during parsing and returns the
// change to make later, so bad words are refused before there is a dimension.
struct Option
{
    const char* keyword;
    Finish (*read)(Words& words);
};

using Line = KOVIDrwDimDimensionLine;
using Value = KOVIDrwDimValueComponent;

// A new option needs only a row here. Its keyword can then no longer name an element after the
// first, because Request looks for options before it looks for elements. The lambdas must capture
// nothing, or they would not convert to the plain function pointer in `read`.
const Option Options[] = {
    {"sector", [](Words& words) { return With(&KOVIDrwDimDimension::SetAngleSector, words.Integer("the sector")); }},
    {"half", [](Words&) { return With(&KOVIDrwDimDimension::SetHalfDimension, true); }},
    {"carrier", [](Words& words) { return With(&Line::SetRepresentation, Carrier(words)); }},
    {"symbol", [](Words& words) { return With(&Line::SetSymbol, Symbol(words)); }},
    {"one-symbol", [](Words&) { return With(&Line::SetSymbolCount, KOVDimSymbolCount::One); }},
    {"foreshortened",
     [](Words& words) {
         return With(&KOVIDrwDimDimensionLineLinear::SetForeshortening, KOVDimForeshortening{words.Point()});
     }},
    {"overruns", [](Words& words) { return With(&KOVIDrwDimExtensionLine::SetOverruns, Sides(words)); }},
    {"blankings", [](Words& words) { return With(&KOVIDrwDimExtensionLine::SetBlankings, Sides(words)); }},
    {"funnel", [](Words&) { return With(&KOVIDrwDimExtensionLineLinear::SetFunnel, FunnelData{}); }},
    {"before", [](Words& words) { return WithText(&KOVDimTexts::before, words); }},
    {"after", [](Words& words) { return WithText(&KOVDimTexts::after, words); }},
    {"fit", [](Words& words) { return With(&Value::SetTolerance, Fit(words)); }},
    {"tolerance", [](Words& words) { return With(&Value::SetTolerance, Deviations(words)); }},
    {"dual", [](Words&) { return With(&KOVIDrwDimValue::SetDualValue, KOVDimDualValue{}); }},
    {"value-at",
     [](Words& words) -> Finish {
         // The return type of the outer lambda is spelt out because the inner one has a type of
         // its own, while `read` has to point to a function that returns Finish.
         return [point = words.Point()](const Dimension& dimension) { dimension->Move(point, KOVDimMove::Value); };
     }},
};

/// The words that follow a type, up to the end of the line.
struct Request
{
    Request(User& user, Words& words)
    {
        // The first element is read without looking for options. `picks` is therefore never empty,
        // which Make and Factory rely on when they call front().
        picks.push_back(Pick(user, words));
        while (!words.AtEnd()) {
            if (!ReadOption(words))
                picks.push_back(Pick(user, words));
        }
    }

    // Returns false with no word taken when the next one starts no option, so that the caller can
    // read it as an element.
    bool ReadOption(Words& words)
    {
        using Mode = KOVDrwDimMeasuringMode;
        using Representation = KOVDrwDimRepresentationMode;
        if (words.Take("at")) {
            definition.position = words.Point();
        } else if (words.Take("measure")) {
            definition.measuringMode =
                words.Choice<Mode>("direction", {{"horizontal", Mode::Horizontal}, {"vertical", Mode::Vertical}});
        } else if (words.Take("follow")) {
            definition.representation = words.Choice<Representation>(
                "way to follow", {{"parallel", Representation::Parallel}, {"offset", Representation::Offset}});
        } else {
            // The predicate has a side effect: Take uses up the word when it matches. As find_if
            // stops at the first match, one keyword at most is taken, and `read` starts at the
            // word behind it.
            const Option* option =
                std::ranges::find_if(Options, [&](const Option& each) { return words.Take(each.keyword); });
            if (option == std::end(Options))
                return false;
            finishes.push_back(option->read(words));
        }
        return true;
    }

    /// On the first `count` picks.
    Dimension Make(KOVDrwDimType type, size_t count)
    {
        definition.type = type;
        // Make can run twice on one Request, as in DeclareSystem, so the selections of an earlier
        // attempt have to go.
        definition.selections.clear();
        for (const KOVAnnSelection& pick : picks) {
            // Picks beyond `count` are checked too, so a system whose third element lies in
            // another view is refused before its first dimension is made.
            if (pick.GetView() != picks.front().GetView())
                throw Refusal("the elements are in different views; expected those of one");
            // The definition gets pointers into `picks`, not copies. `picks` must not grow or be
            // replaced between here and the creation.
            if (definition.selections.size() < count)
                definition.selections.push_back(&pick);
        }
        return Factory()->CreateDimension(definition);
    }

    // The view of the first pick doubles as the factory. One view is enough because Make refuses
    // picks from several.
    KOVIAnnFactory_var Factory() const { return picks.front().GetView(); }

    void Complete(const Dimension& dimension) const
    {
        if (!dimension) {
            // The reason comes from the last error recorded, so Complete should follow the
            // creation directly, before another call can replace it. There may be no error, and
            // then only the expectation is shown.
            const std::unique_ptr<KOVError> error = KOVError::KOVGetLastError();
            throw Refusal((error ? error->GetNLSMessage() + " " : "") + "Expected elements that suit the type.");
        }
        for (const Finish& finish : finishes)
            finish(dimension);
    }

    std::vector<KOVAnnSelection> picks;
    KOVDimensionDefinition definition;
    std::vector<Finish> finishes;
};

void DeclareDimension(User& user, Words& words)
{
    const std::string name = words.Word("NAME");
    const KOVDrwDimType type = Type(words);
    // Built outside Declare, so that a refusal while parsing comes before any change.
    Request request(user, words);
    user.Declare([&] {
        const Dimension dimension = request.Make(type, request.picks.size());
        request.Complete(dimension);
        user.Name(name, dimension);
    });
}

void DeclareSystem(User& user, Words& words)
{
    using enum KOVDimSystemType;
    const std::string name = words.Word("NAME");
    const auto type = words.Choice<KOVDimSystemType>(
        "kind of system", {{"chained", Chained}, {"stacked", Stacked}, {"cumulated", Cumulated}});
    Request request(user, words);
    user.Declare([&] {
        // Only the first two elements count here. A distance is tried first, and an angle only
        // when no distance came of it; the failure of the distance is not reported, only that of
        // the angle.
        Dimension first = request.Make(KOVDrwDimType::Distance, 2);
        if (!first)
            first = request.Make(KOVDrwDimType::Angle, 2);
        // This refuses an empty `first`, so it has to stand before the system is created from it.
        request.Complete(first);
        user.Name(name + ".1", first);

        const KOVIDrwDimSystemMdl_var system = request.Factory()->CreateDimensionSystem(first, {type});
        user.Name(name, system);
        // The first two picks went into `first`, so the loop starts at index 2. With
        // `dimension-system S chained A B C D`, S.1 measures A and B, S is the system, and C and D
        // are added as S.2 and S.3. With two elements the loop does nothing.
        for (size_t i = 2; i < request.picks.size(); ++i) {
            const Dimension added = system->AddDimension(request.picks[i]);
            request.Complete(added);
            user.Name(name + "." + std::to_string(i), added);
        }
    });
}

/// PRODUCT FEATURE [and PRODUCT FEATURE] [name TEXT], then the words of a dimension.
void DeclareProposal(User& user, Words& words)
{
    KOVDrwGeneration::ProposalDeclaration proposal;
    proposal.product = words.Word("PRODUCT");
    proposal.feature = words.Word("FEATURE");
    // The optional parts are looked for once each and in this order. `name` before `and` would
    // leave `and` to be read as the dimension type and refused.
    if (words.Take("and")) {
        proposal.otherProduct = words.Word("PRODUCT");
        proposal.otherFeature = words.Word("FEATURE");
    }
    if (words.Take("name"))
        proposal.name = words.Word("TEXT");
    proposal.type = Type(words);
    Request request(user, words);
    // Make, which has the same check, is not called for a proposal.
    for (const KOVAnnSelection& pick : request.picks) {
        if (pick.GetView() != request.picks.front().GetView())
            throw Refusal("the elements are in different views; expected those of one");
    }
    proposal.picks = request.picks;
    proposal.position = request.definition.position;
    proposal.measuringMode = request.definition.measuringMode;
    proposal.representation = request.definition.representation;
    // The finishes are captured by value because `request` ends with this function, while the
    // proposal is handed on.
    proposal.finish = [finishes = request.finishes](const Dimension& dimension) {
        for (const Finish& finish : finishes)
            finish(dimension);
    };
    if (!KOVDrwGeneration::DeclareProposal(KOVDftEditorToolbox::GetActiveWorkingForm(), std::move(proposal)))
        throw Refusal("that names no product and feature; expected a product's name and a feature's");
}

/// What is not named is left to the standard again.
void ChooseInToolbar(User& user, Words& words)
{
    KOVDrwDimChoice choice;
    if (words.Take("symbol"))
        choice.symbol = Symbol(words);
    if (words.Take("unit"))
        choice.formatLabel = words.Choice<KOVUnicodeString>("unit", {{"inch", KOVDimFormatLabel::Inch},
                                                                     {"radian", KOVDimFormatLabel::Radian},
                                                                     {"grade", KOVDimFormatLabel::Grade}});
    // Without the keyword, 0 is what SetPrecision receives.
    const double precision = words.Take("precision") ? words.Positive("P") : 0;
    // Both keywords fill the same tolerance, so a line may have one of them. In `fit H7 tolerance
    // 0.1 0` the second is left over and End refuses the line.
    if (words.Take("fit"))
        choice.tolerance = Fit(words);
    else if (words.Take("tolerance"))
        choice.tolerance = Deviations(words);
    // Has to come before the transaction, so that a line with words left over changes nothing in
    // the toolbar.
    words.End();

    KOVTransaction::Run([&] {
        const KOVIDrwPropTBManager_var toolbar = &user.Editor();
        toolbar->ChooseDimProperties(choice);
        toolbar->SetPrecision(precision);
    });
}

const bool added = AddVerbs({
    {"dimension-toolbar [symbol S] [unit U] [precision P] [fit FIT | tolerance UPPER LOWER]", ChooseInToolbar},
    {"dimension NAME TYPE ELEMENT [X Y] [outline] ... [at X Y] [OPTION ...]", DeclareDimension},
    {"dimension-system NAME chained|stacked|cumulated ELEMENT [X Y] ... [at X Y] [OPTION ...]", DeclareSystem},
    {"proposal PRODUCT FEATURE [and PRODUCT FEATURE] [name TEXT] TYPE ELEMENT [X Y] ... [OPTION ...]", DeclareProposal},
});

} // namespace

} // namespace replay
