/*
 * Pins down how dw::Event calls its handlers and what happens when the handler list changes,
 * between raises or in the middle of one. Handlers push short labels into a local list, so one
 * comparison checks both which of them ran and in what order. They hold those locals by reference,
 * so an event must not be raised once the locals are gone. The later tests cover
 * dw::ScopedSubscription, whose end removes its handler, including the cases where the event is
 * moved or dies first.
 */
#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

TEST(EventTest, RaiseCallsSubscribersInOrderWithTheArguments) {
    dw::Event<const std::string&, int> event;
    Calls calls;
    event.subscribe([&](const std::string& what, int n) { calls.push_back("a:" + what + std::to_string(n)); });
    event.subscribe([&](const std::string& what, int n) { calls.push_back("b:" + what + std::to_string(n)); });
    event.subscribe([&](const std::string& what, int n) { calls.push_back("c:" + what + std::to_string(n)); });

    event.raise("wood", 2);
    EXPECT_EQ(calls, (Calls{"a:wood2", "b:wood2", "c:wood2"}));
}

TEST(EventTest, RaisingWithoutSubscribersDoesNothing) {
    dw::Event<int> event;
    EXPECT_TRUE(event.empty());
    event.raise(1);
    EXPECT_TRUE(event.empty());
}

// Both handlers move their parameter away. If raise passed its own argument on by move, the first
// handler would take the text and the second would record a moved-from string instead of "Stone".
TEST(EventTest, ByValueArgumentsAreNotMovedAwayFromLaterHandlers) {
    dw::Event<std::string> event;
    Calls calls;
    event.subscribe([&](std::string s) { calls.push_back(std::move(s)); });
    event.subscribe([&](std::string s) { calls.push_back(std::move(s)); });
    event.raise("Stone");
    EXPECT_EQ(calls, (Calls{"Stone", "Stone"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyThatHandler) {
    dw::Event<> event;
    Calls calls;
    event.subscribe([&] { calls.push_back("a"); });
    // Only the handler to be removed needs its token kept; dropping the token of a plain subscribe
    // leaves that handler in place.
    const dw::Subscription b = event.subscribe([&] { calls.push_back("b"); });
    event.subscribe([&] { calls.push_back("c"); });

    EXPECT_TRUE(event.unsubscribe(b));
    // A token works once: the second try finds nothing and returns false, and a default-made token
    // matches no handler either.
    EXPECT_FALSE(event.unsubscribe(b));
    EXPECT_FALSE(event.unsubscribe(dw::Subscription{}));
    event.raise();
    EXPECT_EQ(calls, (Calls{"a", "c"}));
}

// What a handler does to the list while the event is being raised.
TEST(EventTest, ChangesDuringARaise) {
    // The name picks the branch inside the handlers by string comparison, so a row whose name
    // matches no branch changes nothing. The rows share two rules: a handler removed before its
    // turn is skipped, and one added during a raise is first called by the next raise.
    struct Case {
        const char* name;
        Calls firstRaise;
        Calls secondRaise;
    };
    const Case cases[] = {
        {"a removes b", {"a", "c"}, {"a", "c"}},
        {"b removes itself", {"a", "b", "c"}, {"a", "c"}},
        {"c removes a", {"a", "b", "c"}, {"b", "c"}},
        {"a adds d", {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"a adds d then removes it", {"a", "b", "c"}, {"a", "b", "c"}},
        {"b clears", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        const std::string what = c.name;
        dw::Event<> event;
        Calls calls;
        // Declared ahead of the lambdas, which capture them by reference. They are read only when
        // the event is raised, and by then all three have been assigned.
        dw::Subscription a, b, cc;
        bool done = false;  // each change happens once, in the first raise
        a = event.subscribe([&] {
            calls.push_back("a");
            if (done) return;
            if (what == "a removes b") event.unsubscribe(b);
            if (what == "a adds d") event.subscribe([&] { calls.push_back("d"); });
            // The inner subscribe returns the token that the outer call uses up at once, so d is
            // gone before any raise could reach it.
            if (what == "a adds d then removes it") event.unsubscribe(event.subscribe([&] { calls.push_back("d"); }));
        });
        b = event.subscribe([&] {
            calls.push_back("b");
            if (done) return;
            if (what == "b removes itself") event.unsubscribe(b);
            // c has not had its turn when the list is cleared, so the first raise ends after a and
            // b and the second calls nothing.
            if (what == "b clears") event.clear();
        });
        cc = event.subscribe([&] {
            calls.push_back("c");
            if (done) return;
            if (what == "c removes a") event.unsubscribe(a);
        });

        event.raise();
        done = true;
        EXPECT_EQ(calls, c.firstRaise) << what;
        calls.clear();
        event.raise();
        EXPECT_EQ(calls, c.secondRaise) << what;
    }
}

TEST(EventTest, HandlerAddingManySubscribersKeepsRunningSafely) {
    dw::Event<> event;
    struct Shared {
        dw::Event<>& event;
        Calls calls;
        bool added = false;
    } shared{event, {}};
    // One captured reference keeps the closure small enough to live inside the handler object
    // itself, so a list that moved its handlers while this one ran would pull it from under us.
    event.subscribe([&shared] {
        if (!shared.added) {
            shared.added = true;
            // Twenty additions while this handler is still running give a growing list good reason
            // to reallocate under it.
            for (int i = 0; i < 20; ++i) {
                shared.event.subscribe([&shared, i] { shared.calls.push_back(std::to_string(i)); });
            }
        }
        // Runs after the additions and goes through the captured reference again, so it depends on
        // the closure still being where it was.
        shared.calls.push_back("first");
    });
    event.raise();
    EXPECT_EQ(shared.calls, Calls{"first"});

    shared.calls.clear();
    event.raise();
    // The first handler plus the twenty it added; the flag keeps the second raise from adding
    // twenty more.
    ASSERT_EQ(shared.calls.size(), 21u);
    EXPECT_EQ(shared.calls.front(), "first");
    EXPECT_EQ(shared.calls[1], "0");
    EXPECT_EQ(shared.calls.back(), "19");
}

TEST(EventTest, NestedRaiseRunsEveryHandlerAgain) {
    dw::Event<int> event;
    Calls calls;
    event.subscribe([&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // Only depth 0 raises again, which ends the recursion. The inner raise runs to its end
        // before the outer one goes on: a0, then a1 and b1, then b0.
        if (depth == 0) event.raise(1);
    });
    event.subscribe([&](int depth) { calls.push_back("b" + std::to_string(depth)); });
    event.raise(0);
    EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "b0"}));
}

TEST(EventTest, HandlerDestroyingTheEventEndsTheRaise) {
    auto event = std::make_unique<dw::Event<>>();
    Calls calls;
    // The handler keeps its captured state while it runs, even though the event dies under it.
    auto marker = std::make_shared<std::string>("a");
    // marker is captured by copy, so the closure owns a share of the string, while event and calls
    // are references. Both marker and calls are used after the reset, so the closure has to
    // outlive the event that held it.
    event->subscribe([&, marker] {
        event.reset();
        calls.push_back(*marker);
    });
    event->subscribe([&] { calls.push_back("b"); });
    // The second handler is still waiting when the event dies, so raise has to stop there without
    // going back to the list.
    event->raise();
    EXPECT_EQ(calls, Calls{"a"});
}

TEST(EventTest, ScopedSubscriptionUnsubscribesWhenItEnds) {
    dw::Event<> event;
    int calls = 0;
    {
        // The subscription ends at the closing brace, between the two raises, which is why the
        // count stops at 1.
        dw::ScopedSubscription scoped = event.subscribeScoped([&] { ++calls; });
        EXPECT_TRUE(scoped.active());
        event.raise();
    }
    event.raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ScopedSubscriptionMovesResetsAndReleases) {
    dw::Event<> event;
    Calls calls;
    dw::ScopedSubscription kept;
    {
        dw::ScopedSubscription moved = event.subscribeScoped([&] { calls.push_back("moved"); });
        // The move hands the subscription to kept, so the end of moved at the brace below does not
        // unsubscribe anything.
        kept = std::move(moved);
    }
    dw::ScopedSubscription released = event.subscribeScoped([&] { calls.push_back("released"); });
    // release gives up the token without unsubscribing: the handler is still called in both raises
    // below.
    released.release();
    event.raise();
    EXPECT_EQ(calls, (Calls{"moved", "released"}));

    calls.clear();
    kept.reset();
    EXPECT_FALSE(kept.active());
    event.raise();
    EXPECT_EQ(calls, Calls{"released"});
}

TEST(EventTest, ScopedSubscriptionOutlivingItsEventIsHarmless) {
    dw::ScopedSubscription scoped;
    {
        dw::Event<> event;
        scoped = event.subscribeScoped([] {});
    }
    // active() stays true after the event has died, so it tells that the token has not been reset,
    // not that its event still exists.
    ASSERT_TRUE(scoped.active());
    scoped.reset();  // the event is gone; this must not touch its freed list
    EXPECT_FALSE(scoped.active());
}

TEST(EventTest, ScopedSubscriptionEndedDuringARaiseIsNotCalledLaterInIt) {
    dw::Event<> event;
    Calls calls;
    // The optional lets the first handler end the second subscription at a chosen moment. It must
    // be declared before the lambda that captures it, and is filled afterwards.
    std::optional<dw::ScopedSubscription> second;
    event.subscribe([&] {
        calls.push_back("first");
        second.reset();
    });
    second.emplace(event.subscribeScoped([&] { calls.push_back("second"); }));
    event.raise();
    EXPECT_EQ(calls, Calls{"first"});
}

TEST(EventTest, MovedEventKeepsItsSubscriptions) {
    dw::Event<> original;
    Calls calls;
    dw::ScopedSubscription scoped = original.subscribeScoped([&] { calls.push_back("scoped"); });
    original.subscribe([&] { calls.push_back("plain"); });

    // scoped was made from original, yet its reset further down removes the handler from moved, so
    // a token must follow the handler list and not the address of the event.
    dw::Event<> moved(std::move(original));
    // The moved-from event has no handlers left, so this adds nothing; the one pair of labels
    // comes from the next raise.
    original.raise();
    moved.raise();
    EXPECT_EQ(calls, (Calls{"scoped", "plain"}));

    calls.clear();
    scoped.reset();
    moved.raise();
    EXPECT_EQ(calls, Calls{"plain"});
}

} // namespace
