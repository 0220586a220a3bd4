// The program's installation gives the movie layer the screen its VMR-9
// pictures are drawn on.
#include <gtest/gtest.h>

#include "client/join/ClientJoin.h"
#include "platform/dshow/DShowMachine.h"

TEST(MovieScreenJoinTest, TheProgramDrawsMoviePicturesThroughItsScreen) {
  DShowMachine::Get().Reset();
  ASSERT_FALSE(DShowMachine::Get().m_kVideoOutput);
  JoinClientParts();
  EXPECT_TRUE(DShowMachine::Get().m_kVideoOutput);
  DShowMachine::Get().Reset();
}
