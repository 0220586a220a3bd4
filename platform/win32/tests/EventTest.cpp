#include <gtest/gtest.h>

#include <future>

#include "platform/win32/Event.h"

namespace win32 {
namespace {

TEST(EventTest, AWaitTakesTheSignal) {
  Event event;
  EXPECT_EQ(event.Wait(0), WaitResult::TimedOut);
  event.Set();
  event.Set();  // a second signal does not count twice
  EXPECT_EQ(event.Wait(0), WaitResult::Signaled);
  EXPECT_EQ(event.Wait(0), WaitResult::TimedOut);
  Event signaled(true);
  signaled.Reset();
  EXPECT_EQ(signaled.Wait(0), WaitResult::TimedOut);
}

TEST(EventTest, WaitForAnyReportsTheLowestSignalledIndex) {
  Event request;
  Event stop;
  stop.Set();
  request.Set();
  EXPECT_EQ(Event::WaitForAny({&request, &stop}, 0), 0);
  EXPECT_EQ(Event::WaitForAny({&request, &stop}, 0), 1);
  EXPECT_EQ(Event::WaitForAny({&request, &stop}, 0), -1);
  EXPECT_EQ(Event::WaitForAny({}, 0), -1);
}

TEST(EventTest, InfiniteWaitEndsWhenAnotherThreadSignals) {
  Event request;
  Event stop;
  auto waiter = std::async(std::launch::async, [&] { return Event::WaitForAny({&request, &stop}, Infinite); });
  stop.Set();
  EXPECT_EQ(waiter.get(), 1);
}

}  // namespace
}  // namespace win32
