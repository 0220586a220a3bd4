// The program's installation gives the movie layer the screen its VMR-9
// pictures are drawn on, and the browser control that shows pages there.
#include <gtest/gtest.h>

#include "client/join/ClientJoin.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/dshow/DShowMachine.h"

TEST(MovieScreenJoinTest, TheProgramDrawsMoviePicturesThroughItsScreen) {
  DShowMachine::Get().Reset();
  ASSERT_FALSE(DShowMachine::Get().m_kVideoOutput);
  JoinClientParts();
  EXPECT_TRUE(DShowMachine::Get().m_kVideoOutput);
  DShowMachine::Get().Reset();
}

TEST(MovieScreenJoinTest, TheProgramShowsPagesThroughItsBrowserControl) {
  BrowserMachine::Get().Reset();
  ASSERT_FALSE(BrowserMachine::Get().m_bControlAvailable);
  JoinClientParts();
  EXPECT_TRUE(BrowserMachine::Get().m_bControlAvailable);
  EXPECT_TRUE(BrowserMachine::Get().m_kPageOutput);
  BrowserMachine::Get().Reset();
}
