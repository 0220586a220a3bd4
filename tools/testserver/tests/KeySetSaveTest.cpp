// The key-set record the client sends when it saves its options: logged
// with its size, and the session goes on (the next record is answered).
#include <gtest/gtest.h>

#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace {

using KeySetSaveTest = FightTest;

TEST_F(KeySetSaveTest, TheRecordIsLoggedAndTheSessionGoesOn) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x4F, 0x00, 0x86, 0x03, 0xFF}));
  EXPECT_TRUE(m_kServer.Logged(" 79: the key set is saved (3 bytes)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x4F, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 79: the key set is saved (0 bytes)"));
  for (const std::string& line : m_kServer.LogLines()) EXPECT_EQ(line.find(" 79: closed"), std::string::npos) << line;
}

}  // namespace
}  // namespace roadtest
