// Job-skill crafting against the test server over the loopback address,
// bytes written by hand: the copper ring's request is told the history
// with its entry first and the ring; other materials and save indexes are
// refused with their result codes; a material list past the body's end
// closes the session.
#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

class JobSkillCraftingTest : public FightTest {
 protected:
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
};

// The type 20042, save index 4, one material: copper ore 30501.
const std::string kRingRequest = "4A 4E 04 00 00 00 01 00 00 00 25 77 00 00 ";

TEST_F(JobSkillCraftingTest, TheRingIsCraftedWithTheHistoryLatestFirst) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(kRingRequest + "02 00 00 00")));
  EXPECT_EQ(Next(20040), vtest::HexBytes("48 4E 01 00 00 00 04 00 00 00"));
  // Success, the unused value, save index 4, copper ring 30502, one.
  EXPECT_EQ(Next(20043), vtest::HexBytes("4B 4E 00 00 00 00 00 00 00 00 04 00 00 00 26 77 00 00 01 00 00 00"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(kRingRequest + "02 00 00 00")));
  EXPECT_EQ(Next(20040), vtest::HexBytes("48 4E 02 00 00 00 04 00 00 00 04 00 00 00"));
  EXPECT_TRUE(m_kServer.Logged(" 20042: the copper ring crafted: the history (20040), the ring (20043)"));
}

TEST_F(JobSkillCraftingTest, WrongMaterialsAndUnknownEntriesAreRefusedWithTheirCodes) {
  struct Case {
    const char* request;
    const char* answer;
  } cases[] = {
      // Three ores: 0x80004CAF with save index 4.
      {"4A 4E 04 00 00 00 01 00 00 00 25 77 00 00 03 00 00 00",
       "4B 4E AF 4C 00 80 00 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00"},
      // Save index 9: 0x80004CAE with it.
      {"4A 4E 09 00 00 00 01 00 00 00 25 77 00 00 02 00 00 00",
       "4B 4E AE 4C 00 80 00 00 00 00 09 00 00 00 00 00 00 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(c.request)));
    EXPECT_EQ(Next(20043), vtest::HexBytes(c.answer)) << c.request;
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "no history for a refusal";
}

TEST_F(JobSkillCraftingTest, AMaterialListPastTheBodysEndClosesTheSession) {
  // Two materials counted, one held.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("4A 4E 04 00 00 00 02 00 00 00 25 77 00 00 02 00 00 00")));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
