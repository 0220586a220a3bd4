// The GM petition on the demo map, bytes written by hand: the count request
// (50607) tells the reports the session sent (50608); a report (50605) is
// logged with its texts and answered with the count after it (50606); a
// seventh is refused (50609), and a report cut short closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

// 50607: a member GUID of zeros.
const Bytes kCount = Join({0xAF, 0xC5}, Bytes(16, 0x00));
// 50605: the member, then the texts "Al", "Hi" and "Ok", each a 32-bit
// count of UTF-16 units and the units.
const Bytes kReport = Join(Join({0xAD, 0xC5}, Bytes(16, 0x00)),
                           {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x6C, 0x00, 0x02, 0x00, 0x00, 0x00, 0x48, 0x00,
                            0x69, 0x00, 0x02, 0x00, 0x00, 0x00, 0x4F, 0x00, 0x6B, 0x00});

class DemoPetitionTest : public FightTest {};

TEST_F(DemoPetitionTest, ReportsAreCountedUpToSix) {
  Bytes told;
  ASSERT_TRUE(m_kClient.Send(m_kSession, kCount));
  ASSERT_TRUE(NextOfType(50608, told));
  EXPECT_EQ(told, (Bytes{0xB0, 0xC5, 0x00, 0x00, 0x00, 0x00}));
  for (uint8_t sent = 1; sent <= 6; ++sent) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, kReport));
    ASSERT_TRUE(NextOfType(50606, told));
    EXPECT_EQ(told, (Bytes{0xAE, 0xC5, sent, 0x00, 0x00, 0x00}));
  }
  EXPECT_TRUE(m_kServer.Logged(" 50605: petition of Al: \"Hi\", \"Ok\" (50606)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kReport));
  ASSERT_TRUE(NextOfType(50609, told));
  EXPECT_TRUE(m_kServer.Logged(" 50605: petition of Al refused: 6 sent (50609)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kCount));
  ASSERT_TRUE(NextOfType(50608, told));
  EXPECT_EQ(told, (Bytes{0xB0, 0xC5, 0x06, 0x00, 0x00, 0x00}));
}

TEST_F(DemoPetitionTest, AReportCutShortClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes(kReport.begin(), kReport.end() - 2)));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
