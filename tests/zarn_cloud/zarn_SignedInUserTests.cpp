/*
 * Follows the process-wide SignedInUser holder from its first use through deletion to a reset, and
 * checks that UserRecord swaps and compares as a whole. Since the holder is shared state, the
 * order of the calls matters: after deleteInstance it stays gone, and writes are dropped, until
 * resetToStartState allows a new one.
 */
#include <zarn_cloud/zarn_cloud.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Puts the same suffix into all eight fields, so a record mixed from two users can be recognised.
zarn::UserRecord makeUser (const juce::String& suffix)
{
    return { "id" + suffix, "name" + suffix, "last" + suffix, "mail" + suffix,
             "image" + suffix, "thumb" + suffix, "local" + suffix, "token" + suffix };
}
} // namespace

TEST (UserRecord, SwapExchangesEveryField)
{
    auto a = makeUser ("A");
    auto b = makeUser ("B");
    a.swapWith (b);

    EXPECT_EQ (a, makeUser ("B"));
    EXPECT_EQ (b, makeUser ("A"));
    EXPECT_EQ (zarn::UserRecord(), zarn::UserRecord ({ "", "", "", "", "", "", "", "" }));
}

// The holder can be made only once per process, so its whole life is one test.
TEST (SignedInUser, LifecycleFromFirstUseToDeletion)
{
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());

    auto* instance = zarn::SignedInUser::getInstance();
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (zarn::SignedInUser::getInstance(), instance);

    auto first = makeUser ("1");
    zarn::SignedInUser::setUser (std::move (first));
    EXPECT_EQ (zarn::SignedInUser::getUser(), makeUser ("1"));

    // Readers on other threads only ever see whole records.
    std::atomic<bool> torn { false }, done { false };
    std::thread reader ([&] {
        while (! done)
        {
            const auto user = zarn::SignedInUser::getUser();
            // Rebuilds the expected record from the id: "id3" gives "3", so the other fields must
            // end in 3 as well. A token ending in 4 would mean a torn read.
            const auto suffix = user.id.fromFirstOccurrenceOf ("id", false, false);

            if (user != makeUser (suffix))
                torn = true;
        }
    });

    // The suffix differs between neighbouring writes, so a mixture of two would show.
    for (int i = 0; i < 2000; ++i)
        zarn::SignedInUser::setUser (makeUser (juce::String (i % 7)));

    done = true;
    // Joining before torn is read makes sure the reader has finished its last comparison.
    reader.join();
    EXPECT_FALSE (torn.load());

    zarn::SignedInUser::setUser ({});
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());

    zarn::SignedInUser::deleteInstance();
    // Asking for the instance after deletion gives null instead of making a new one.
    EXPECT_EQ (zarn::SignedInUser::getInstance(), nullptr);
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());

    zarn::SignedInUser::setUser (makeUser ("late"));
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());
    EXPECT_EQ (zarn::SignedInUser::getInstance(), nullptr);

    zarn::SignedInUser::deleteInstance();

    // A process that runs another session (a test program) can start over with an empty holder.
    zarn::SignedInUser::resetToStartState();
    ASSERT_NE (zarn::SignedInUser::getInstance(), nullptr);
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());
    zarn::SignedInUser::setUser (makeUser ("again"));
    EXPECT_EQ (zarn::SignedInUser::getUser(), makeUser ("again"));

    // Resetting also discards a user who is still set, which leaves nothing behind for later
    // tests.
    zarn::SignedInUser::resetToStartState();
    EXPECT_EQ (zarn::SignedInUser::getUser(), zarn::UserRecord());
}
