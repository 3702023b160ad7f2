/*
 * Exercises the object model on small classes of its own, then the callbacks, checks, catalogs,
 * settings, clock and texts beside it. Counting is attached to the late type "AnyThing", and a
 * Thing reaches it because "SpecialThing" is derived from that type before the tests run. Derived
 * late types, the log, the settings and the clock are shared by the whole process, so tests that
 * depend on the log or the settings clear them first.
 */
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Clock.h"
#include "system/Dictionary.h"
#include "system/Error.h"
#include "system/List.h"
#include "system/Notification.h"
#include "system/Settings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ICounter : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(ICounter);
    virtual int Next() = 0;
};

class IReset : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(IReset);
    virtual void Reset() = 0;
};

class Thing : public virtual KOVBaseUnknown
{
    KOV_CLASS_OF_TYPE(Thing, KOVBaseUnknown, "SpecialThing");
};

class Counting : public ICounter, public IReset
{
    // Attached by late type, not by C++ inheritance: whatever is an "AnyThing" answers ICounter
    // and IReset through one Counting of its own, so both interfaces work on the same _count.
    KOV_DATA_EXTENSION(Counting, KOVBaseUnknown, "AnyThing");
    int Next() override { return ++_count; }
    void Reset() override { _count = 0; }

private:
    int _count = 0;
};

/// Notes whether it can be reset, as it is built and as it is destroyed.
class Watched : public virtual KOVBaseUnknown
{
public:
    // While this constructor runs, the object is still a plain Watched, even inside a Resettable,
    // so the query finds no IReset.
    explicit Watched(std::vector<bool>& seen) : _seen(seen) { Look(); }
    ~Watched() override { Look(); }

protected:
    void Look() { _seen.push_back(KOVQuery<IReset>(this) != nullptr); }

private:
    // Written to by the destructor too, so the vector must outlive the object.
    std::vector<bool>& _seen;
};

class Resettable final : public Watched, public IReset
{
public:
    // By now the IReset base is built and the object is a Resettable, so this second look finds
    // it.
    explicit Resettable(std::vector<bool>& seen) : Watched(seen) { Look(); }
    void Reset() override {}
};

/// Of the late type that it is given, as a class may choose its own.
class Chameleon : public virtual KOVBaseUnknown
{
public:
    explicit Chameleon(const char* lateType) : _lateType(lateType) {}
    const char* GetLateType() const override { return _lateType; }

private:
    const char* _lateType;
};

KOV_HOST_NOTIFICATION(Ring, KOVNotification);
KOV_HOST_NOTIFICATION(LoudRing, Ring);

// Done as an initializer, so that a Thing already counts as an "AnyThing" when the first test asks
// one for ICounter.
const bool derived = KOVDictionary::DeriveLateType("SpecialThing", "AnyThing");

} // namespace

KOV_TIE(ICounter, Counting);
KOV_BOA(IReset, Counting);

TEST(ObjectModel, AnExtensionOfABaseTypeIsOneStateThatLivesAsLongAsItsObject)
{
    KOVHandle<Thing> thing = KOVMake<Thing>();
    const KOVWeak<Thing> watch = thing.Get();
    KOVHandle<ICounter> counter = thing;

    EXPECT_EQ(counter->Next(), 1);
    // A second handle obtained from the object carries on at 2, so it reaches the same state and
    // not a fresh extension.
    EXPECT_EQ(KOVHandle<ICounter>(thing)->Next(), 2);
    KOVHandle<IReset>(counter)->Reset();
    EXPECT_EQ(counter->Next(), 1);
    EXPECT_TRUE(counter == thing);
    EXPECT_EQ(KOVHandle<Thing>(counter).Get(), thing.Get());
    EXPECT_TRUE(thing->Implements(ICounter::ClassName()) && thing->Implements("AnyThing"));
    EXPECT_FALSE(KOVHandle<ICounter>(KOVMake<Ring>()));

    // The counter still holds the extension, and that keeps the object itself alive until the last
    // handle goes.
    thing = nullptr;
    EXPECT_TRUE(watch);
    counter = nullptr;
    EXPECT_FALSE(watch);
}

TEST(ObjectModel, ExtensionsFollowTheLateTypeThatAnObjectHasAndTypesDerivedLater)
{
    EXPECT_FALSE(KOVHandle<ICounter>(KOVMake<Chameleon>("Plain")));
    EXPECT_TRUE(KOVHandle<ICounter>(KOVMake<Chameleon>("SpecialThing")));
    // Asked before the derivation, so that a remembered "no" has to give way once "LaterThing" is
    // derived. The way then takes two steps: "LaterThing" to "SpecialThing" to "AnyThing".
    EXPECT_FALSE(KOVHandle<ICounter>(KOVMake<Chameleon>("LaterThing")));
    ASSERT_TRUE(KOVDictionary::DeriveLateType("LaterThing", "SpecialThing"));
    EXPECT_TRUE(KOVHandle<ICounter>(KOVMake<Chameleon>("LaterThing")));
    EXPECT_FALSE(KOVHandle<ICounter>(KOVMake<Chameleon>("Plain")));
}

TEST(ObjectModel, AnObjectOffersWhatItsClassOffersWhileItIsBuiltAndDestroyed)
{
    // Twice each, as the answers for a class are remembered.
    for (int time = 0; time < 2; ++time) {
        std::vector<bool> seen;
        // The handle is dropped at the end of the statement, so the look from the destructor is in
        // the list as well. By then the Resettable part is gone, which makes the third answer
        // false again.
        KOVMake<Resettable>(seen);
        EXPECT_THAT(seen, ElementsAre(false, true, false));
        seen.clear();
        KOVMake<Watched>(seen);
        EXPECT_THAT(seen, ElementsAre(false, false));
    }
    std::vector<bool> seen;
    const KOVHandle<Resettable> resettable = KOVMake<Resettable>(seen);
    // Starts from the virtual base, from which static_cast cannot go down; both lookups must find
    // the right subobject at run time.
    const KOVBaseUnknown* root = resettable.Get();
    EXPECT_EQ(KOVQuery<IReset>(root), static_cast<IReset*>(resettable.Get()));
    EXPECT_EQ(KOVSysDynamicCast<Watched>(root), static_cast<Watched*>(resettable.Get()));
    EXPECT_EQ(KOVSysDynamicCast<ICounter>(root), nullptr);
}

TEST(ObjectModel, EmptyHandlesAndBadPositionsRaiseHostErrors)
{
    EXPECT_TRUE(KOVGuarded([] { KOVHandle<ICounter>()->Next(); }));
    // Positions count from 1, so for two elements both 0 and 3 lie outside.
    const KOVRawCollint list{7, 8};
    EXPECT_EQ(list[1], 7);
    EXPECT_THROW(list[0], KOVError);
    EXPECT_THROW(list[3], KOVError);
}

TEST(Callbacks, MatchSubclassesAndEndOnRemovalOrWithTheSubscriber)
{
    KOVCallbackManager publisher;
    Thing listener;
    KOVHandle<Thing> shortLived = KOVMake<Thing>();
    std::vector<int> calls;
    KOVCallback second = 0;
    publisher.AddCallback(&listener, "Ring", [&](auto*, auto*) {
        calls.push_back(1);
        // Captured by reference, as the number is known once the next subscription is made.
        // Removing it and releasing shortLived in the middle of a dispatch must silence both for
        // the rest of that same dispatch.
        publisher.RemoveCallback(second);
        shortLived = nullptr;
    });
    second = publisher.AddCallback(&listener, "Ring", [&](auto*, auto*) { calls.push_back(2); });
    publisher.AddCallback(shortLived.Get(), "Ring", [&](auto*, auto*) { calls.push_back(3); });
    publisher.AddCallback(&listener, "LoudRing", [&](auto*, auto*) { calls.push_back(4); });

    LoudRing loud;
    Ring plain;
    // The loud ring reaches "Ring" subscribers as a subclass, giving 1 and then 4, as 2 and 3 have
    // just ended. The plain one does not reach "LoudRing" and adds the last 1.
    publisher.DispatchCallbacks(&loud);
    publisher.DispatchCallbacks(&plain);
    EXPECT_THAT(calls, ElementsAre(1, 4, 1));
}

TEST(Checks, AreLoggedInTheirFixedFormWithBoundedFields)
{
    KOVLog::Get() = {};
    // The text of 50 characters is cut to 40, and the path starts at the KOVVelSheet.m folder.
    KOVSysCheckFailure("ON POINTER ", std::string(50, 'x').c_str(), "/a/Tarvelon/KOVVelSheet.m/src/File.cpp", 54);
    EXPECT_THAT(KOVLog::Get().failedChecks, ElementsAre(">> ASSERTION FAILED ON POINTER : " + std::string(40, 'x') +
                                                        " [File: KOVVelSheet.m/src/File.cpp:  54].<<\n"));
}

TEST(Catalogs, GiveTextsAndLogWhatIsMissing)
{
    KOVLog::Get() = {};
    KOVLog::Get().Show(KOVMsgCatalog::BuildMessage("TarvelonErrorCatalog", "Warning"));
    EXPECT_EQ(KOVLog::Get().messages.at(0).key, "Warning");
    // Parameters go in by a single pass: the "/p2" that comes from the first one is not replaced
    // by "b", and "/p3", which has no parameter, stays. A lookup with a default text is not logged
    // as missing.
    EXPECT_EQ(KOVMsgCatalog::BuildMessage("None", "A", {"/p2", "b"}, "/p1 /p2 /p3"), "/p2 b /p3");
    EXPECT_EQ(KOVMsgCatalog::BuildMessage("None", "B"), "");
    EXPECT_THAT(KOVLog::Get().missingTexts, ElementsAre("None: B"));
}

TEST(Settings, AFailedReadLeavesTheDefault)
{
    KOVSettingRepository::ResetAll();
    KOVSettingRepository::GetRepository("R")->WriteSetting("text", KOVSettingRepository::ParseValue("1 mm"));
    KOVSaveSetting("R", "whole", KOVSettingRepository::ParseValue("2"));
    // "1 mm" cannot be read as an integer, so the caller's 7 stands, whereas a whole "2" does
    // convert to a double.
    EXPECT_EQ(KOVReadSetting("R", "text", 7), 7);
    EXPECT_EQ(KOVReadSetting("R", "whole", 0.5), 2.0);
    EXPECT_EQ(KOVReadSetting(KOVDraftingOptions, "CreateHalfDim", 7), 0);
}

TEST(Clock, FiresATimerOnceWhenItsLatestDelayHasPassed)
{
    int fired = 0;
    KOVTimer timer;
    timer.Start(80, [&] { fired += 10; });
    KOVClock::Advance(50);
    // Starting again replaces both the delay and the action: due at 50 + 80 = 130, so nothing
    // happens at 129, and the += 10 is dropped.
    timer.Start(80, [&] { ++fired; });
    KOVClock::Advance(79);
    EXPECT_EQ(fired, 0);
    // Far more than several delays of 80, yet the timer fires once.
    KOVClock::Advance(500);
    EXPECT_EQ(fired, 1);
}

TEST(Texts, CountCharactersAndRefuseWhatIsNoNumber)
{
    // Counts code points, not bytes: "€" is the fifth character, at position 4. The length of 9 is
    // cut to the two that remain.
    EXPECT_EQ(KOVText::SubString("Ø12 €𝄞", 4, 9), "€𝄞");
    // A sequence cut short, an overlong form, a surrogate and a lone continuation byte.
    for (const char* malformed : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\x80"})
        EXPECT_FALSE(KOVText::IsValid(malformed));
    for (const char* text : {"", "nan", "inf", "1e999", "1,5", "2mm", "+-1"})
        EXPECT_FALSE(KOVText::ConvertToNum(text)) << text;
    // Rounds to zero, which must not keep its minus sign; below, trimming must not eat the zeros
    // before the decimal point.
    EXPECT_EQ(KOVText::BuildTrimmed(-0.0004, 3), "0");
    EXPECT_EQ(KOVText::BuildTrimmed(100, 2), "100");
}
