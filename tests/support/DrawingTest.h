#pragma once

#include "Report.h"
#include "Script.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

/// An element as the report gives it. Asking for a field that it lacks, or as the wrong kind, throws.
struct Item
{
    const KOVDescribedValue& Field(const std::string& name) const;
    bool Has(const std::string& name) const;
    /// A field that has fields of its own, as an item of its own.
    Item Part(const std::string& name) const;
    bool Flag(const std::string& name) const;
    double Number(const std::string& name) const;
    std::string Text(const std::string& name) const;
    KOVMathPoint2D Point(const std::string& name) const;
    std::vector<KOVMathPoint2D> Points(const std::string& name) const;
    std::vector<std::vector<std::string>> Rows(const std::string& name) const;

    KOVBaseUnknown_var object;
    KOVDescription description;
    /// The name of its view.
    std::string view;
    bool selected;
};

/// The shapes of a kind that a bag holds, however deep, each in the coordinates of the bag that holds it.
template <class Primitive>
std::vector<KOVHandle<Primitive>> Primitives(const KOV2DBagRep& bag)
{
    std::vector<KOVHandle<Primitive>> primitives;
    for (const KOVHandle<KOVRep>& child : bag.GetChildren()) {
        if (const KOV2DBagRep* inner = child->AsBag())
            std::ranges::move(Primitives<Primitive>(*inner), std::back_inserter(primitives));
        else if (KOVHandle<Primitive> primitive = child)
            primitives.push_back(std::move(primitive));
    }
    return primitives;
}

/// What the element draws, of that kind.
template <class Primitive>
std::vector<KOVHandle<Primitive>> DrawnBy(const Item& item)
{
    return Primitives<Primitive>(*KOVI2DGeoVisu_var(item.object)->GiveRep()->AsBag());
}

/// Matches a point within the tolerance.
testing::Matcher<KOVMathPoint2D> IsAt(double x, double y, double tolerance = 1e-6);

void PrintTo(const KOVMathPoint2D& point, std::ostream* out);
void PrintTo(const Item& item, std::ostream* out);

/// A user at a new drawing. A failed check that the test has not taken, or a catalog key without a text, fails it.
class DrawingTest : public testing::Test
{
protected:
    /// Lines of the script language.
    void Play(std::string_view script) { replay::Play(*user, script, "test"); }
    /// What the lines are refused with; empty when they are all taken.
    std::string RefusalOf(std::string_view script);
    /// Starts again with a new drawing and default settings, for the next case of a table.
    void Restart();

    /// In every view of every sheet, oldest first; of any kind when none is named.
    std::vector<Item> All(const std::string& kind = {}) const;
    /// Throws unless there is exactly one.
    Item Only(const std::string& kind) const;
    /// The element that the script named so; throws when there is none.
    Item Named(const std::string& name) const;
    /// One field of all the elements of a kind.
    std::vector<double> Numbers(const std::string& kind, const std::string& field) const;
    std::vector<KOVMathPoint2D> Points(const std::string& kind, const std::string& field) const;
    std::vector<std::string> Texts(const std::string& kind, const std::string& field) const;

    bool IsRunning() const { return user->RunningCommand().has_value(); }
    std::string Prompt() const;
    std::vector<std::string> UndoTitles() const { return user->Editor().GetJournal().GetUndoTitles(); }
    /// The catalog keys of the messages shown so far.
    std::vector<std::string> MessageKeys() const;
    /// The checks that have failed so far, which no longer fail the test.
    std::vector<std::string> TakeFailedChecks();

    void TearDown() override;

    std::optional<replay::User> user{std::in_place};
};
