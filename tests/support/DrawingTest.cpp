/*
 * Reads the drawing back as items that tests can compare, and checks after each test what the
 * library has logged. All walks through the sheets and views and copies the description of each
 * element; Only, Named, Numbers, Points and Texts pick from its result. The accessors of Item find
 * a field by name and convert it, and throw when it is absent or of another kind, so a misspelt
 * field shows up as an error and not as a default value.
 */
#include "support/DrawingTest.h"

#include "Refusal.h"

#include "frame/StateCommand.h"
#include "system/Log.h"

/// Failed library assertions abort; this gives them a stack trace.
extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime calls this by name before main, so it must not rely on anything set
    // up there.
    return "handle_abort=1";
}

namespace {

using List = KOVDescribedValue::List;

double AsNumber(const KOVDescribedValue& described)
{
    // A number may be held as an int or a double, and both are read as double; any other kind
    // throws.
    const int* integer = std::get_if<int>(&described.value);
    return integer ? *integer : std::get<double>(described.value);
}

std::string AsText(const KOVDescribedValue& described)
{
    return std::get<KOVUnicodeString>(described.value);
}

KOVMathPoint2D AsPoint(const KOVDescribedValue& described)
{
    const List& coordinates = std::get<List>(described.value);
    return {AsNumber(coordinates.at(0)), AsNumber(coordinates.at(1))};
}

template <class Items, class Convert>
auto Each(const Items& items, Convert convert)
{
    // decltype doesn't evaluate front(), so empty items are allowed and give an empty vector.
    std::vector<decltype(convert(items.front()))> converted;
    for (const auto& item : items)
        converted.push_back(convert(item));
    return converted;
}

MATCHER_P2(IsNear, wanted, tolerance, "is at " + testing::PrintToString(wanted))
{
    return arg.IsNear(wanted, tolerance);
}

} // namespace

// The reference points into this item and must not outlive it, which matters for a temporary such
// as the result of Only.
const KOVDescribedValue& Item::Field(const std::string& name) const
{
    for (const auto& field : description.fields) {
        if (field.first == name)
            return field.second;
    }
    throw std::out_of_range("a " + description.kind + " has no field " + name);
}

// Keeps the object, view and selection. The kind becomes a path, such as "dimension.value", so a
// later error names where the field was sought.
Item Item::Part(const std::string& name) const
{
    Item part = *this;
    part.description = {description.kind + "." + name, std::get<KOVDescribedValue::Fields>(Field(name).value)};
    return part;
}

bool Item::Has(const std::string& name) const
{
    return std::any_of(description.fields.begin(), description.fields.end(),
                       [&](const auto& field) { return field.first == name; });
}

bool Item::Flag(const std::string& name) const
{
    return std::get<bool>(Field(name).value);
}

double Item::Number(const std::string& name) const
{
    return AsNumber(Field(name));
}

std::string Item::Text(const std::string& name) const
{
    return AsText(Field(name));
}

KOVMathPoint2D Item::Point(const std::string& name) const
{
    return AsPoint(Field(name));
}

std::vector<KOVMathPoint2D> Item::Points(const std::string& name) const
{
    return Each(std::get<List>(Field(name).value), AsPoint);
}

std::vector<std::vector<std::string>> Item::Rows(const std::string& name) const
{
    return Each(std::get<List>(Field(name).value),
                [](const KOVDescribedValue& row) { return Each(std::get<List>(row.value), AsText); });
}

testing::Matcher<KOVMathPoint2D> IsAt(double x, double y, double tolerance)
{
    return IsNear(KOVMathPoint2D{x, y}, tolerance);
}

void PrintTo(const KOVMathPoint2D& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Item& item, std::ostream* out)
{
    *out << item.description.kind << " in " << item.view;
}

// TearDown runs its checks on the case just ended, before the next user exists.
void DrawingTest::Restart()
{
    TearDown();
    user.emplace();
}

// The items are copies of this moment, selection included, so ask again after playing further
// lines.
std::vector<Item> DrawingTest::All(const std::string& kind) const
{
    std::vector<Item> items;
    for (const KOVISheet_var& sheet : KOVDftEditorToolbox::GetActiveWorkingForm()->GetSheets()) {
        for (const KOVIView_var& view : sheet->GetViews()) {
            for (const auto& [object, description] : replay::ElementsOf(view)) {
                if (kind.empty() || description.kind == kind)
                    items.push_back({object, description, KOVIAlias_var(view)->GetAlias(),
                                     user->Editor().GetCSO()->Contains(object.Get())});
            }
        }
    }
    return items;
}

Item DrawingTest::Only(const std::string& kind) const
{
    const std::vector<Item> items = All(kind);
    if (items.size() != 1)
        throw std::length_error("expected one " + kind + ", found " + std::to_string(items.size()));
    return items.front();
}

Item DrawingTest::Named(const std::string& name) const
{
    const KOVBaseUnknown_var object = user->Find(name);
    for (const Item& item : All()) {
        // A null object must match no element, so that the function throws.
        if (object && item.object == object)
            return item;
    }
    throw std::out_of_range("no element " + name);
}

std::vector<double> DrawingTest::Numbers(const std::string& kind, const std::string& field) const
{
    return Each(All(kind), [&](const Item& item) { return item.Number(field); });
}

std::vector<KOVMathPoint2D> DrawingTest::Points(const std::string& kind, const std::string& field) const
{
    return Each(All(kind), [&](const Item& item) { return item.Point(field); });
}

std::vector<std::string> DrawingTest::Texts(const std::string& kind, const std::string& field) const
{
    return Each(All(kind), [&](const Item& item) { return item.Text(field); });
}

std::string DrawingTest::Prompt() const
{
    // The prompt is empty when the cast finds no state command.
    const auto* command = KOVSysDynamicCast<KOVStateCommand>(user->Editor().GetEngine().GetRunningCommand());
    return command ? command->GetPrompt() : std::string();
}

std::vector<std::string> DrawingTest::MessageKeys() const
{
    return Each(KOVLog::Get().messages, [](const KOVShownMessage& message) { return message.key; });
}

std::string DrawingTest::RefusalOf(std::string_view script)
{
    // Only a refusal is caught; any other exception goes on to the test.
    try {
        Play(script);
    } catch (const replay::Refusal& refusal) {
        return refusal.what();
    }
    return {};
}

std::vector<std::string> DrawingTest::TakeFailedChecks()
{
    // Returns the checks and empties the log in one step. Take them before Restart or the end of
    // the test, or TearDown fails because of them.
    return std::exchange(KOVLog::Get().failedChecks, {});
}

void DrawingTest::TearDown()
{
    // The user goes first, so that checks that fail while it is destroyed are counted too.
    user.reset();
    EXPECT_THAT(KOVLog::Get().failedChecks, testing::IsEmpty());
    EXPECT_THAT(KOVLog::Get().missingTexts, testing::IsEmpty());
}
