// The main frame and the loading screen draw on two threads: the program's
// frame step draws only while the loading screen draws no frame.
#include <gtest/gtest.h>

#include <mutex>

#include "client/app/QdClientParts.h"
#include "client/app/QdFrameRegistry.h"
#include "client/join/ClientJoin.h"
#include "testing/BlockingProbe.h"

namespace {

TEST(FrameDrawJoinTest, TheMainFrameWaitsForTheLoadingScreensFrame) {
  JoinClientParts();
  // The loading screen's frame in progress.
  std::unique_lock<std::mutex> kLoadingFrame(QdClientParts::FrameDrawLock());
  vtest::BlockingProbe kMainFrame([] { QdFrameRegistry::Instance().Run(QdFrameRegistry::DRAW, 0.0f, 0.02f); },
                                  [] {});
  kMainFrame.Start();
  kMainFrame.WaitUntilBlocked();
  kMainFrame.MarkReleased();
  kLoadingFrame.unlock();
  EXPECT_TRUE(kMainFrame.Finish()) << "the main frame drew only once the loading screen's frame was shown";
  // Free again for the next frame of either.
  EXPECT_TRUE(QdClientParts::FrameDrawLock().try_lock());
  QdClientParts::FrameDrawLock().unlock();
}

}  // namespace
