/*
 * Checks how an event treats its handlers: removing a particular one, changing the list while it
 * is being raised, and copying. A raise works through the handlers present at its start, minus
 * those removed before their turn. A copy has its own list, but references captured inside a
 * handler still lead to the original.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace {

struct Counter {
  int calls = 0;
  void Hit(int) { ++calls; }
};

TEST(Event, RaisingWithoutListenersDoesNothing) {
  engine::Event<int> ev;
  EXPECT_NO_THROW(ev.Raise(1));
  EXPECT_TRUE(ev.Empty());
}

TEST(Event, AParticularHandlerCanBeUnsubscribed) {
  engine::Event<int> ev;
  Counter a, b;
  ev.Subscribe(&a, &Counter::Hit);
  ev.Subscribe(&b, &Counter::Hit);
  EXPECT_TRUE(ev.Unsubscribe(&a, &Counter::Hit));
  // Object and method together identify a handler. The first call removed that pair, so the second
  // finds nothing, and b stays subscribed with the same method.
  EXPECT_FALSE(ev.Unsubscribe(&a, &Counter::Hit));
  ev.Raise(0);
  EXPECT_EQ(a.calls, 0);
  EXPECT_EQ(b.calls, 1);
}

TEST(Event, ToleratesChangesWhileRaising) {
  engine::Event<> ev;
  std::vector<int> order;
  Counter removed;
  // Kept as a value so that the first handler has something to name when it unsubscribes it.
  engine::Event<>::Handler second = engine::Event<>::Handler::FromCallable([&] { order.push_back(2); });
  ev.Subscribe([&] {
    order.push_back(1);
    ev.Unsubscribe(second);                     // removed before its turn: not called
    ev.Subscribe([&] { order.push_back(3); });  // added: waits for the next raise
  });
  ev.Subscribe(second);
  ev.Raise();
  EXPECT_EQ(order, std::vector<int>{1});
  order.clear();
  // The first handler adds another 3 on this raise too, but that one waits again, so a single 3 is
  // heard.
  ev.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Event, AHandlerThatSubscribesManyMoreKeepsRunningIntactAndACopyHearsTheSameHandlers) {
  engine::Event<> ev;
  std::vector<int> heard;
  const std::vector<int> mine{7, 8, 9};  // the running handler's own state
  // Its captured list is read after a hundred additions, so a handler moved or freed while it runs
  // would show.
  ev.Subscribe([&, mine] {
    for (int i = 0; i < 100; ++i) ev.Subscribe([&heard] { heard.push_back(0); });
    heard.insert(heard.end(), mine.begin(), mine.end());
  });
  ev.Raise();
  EXPECT_EQ(heard, (std::vector<int>{7, 8, 9}));

  engine::Event<> copy = ev;
  heard.clear();
  copy.Raise();
  EXPECT_EQ(heard.size(), 100u + 3u);  // the hundred copied, and the first handler's own
  EXPECT_EQ(ev.Count(), 201u);         // which subscribed its next hundred to the original
}

}  // namespace
