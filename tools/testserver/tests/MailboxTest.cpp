// The demo's mailbox and market against the test server over the loopback
// address, bytes written by hand: the first list request makes the welcome
// letter, its money is taken once, a letter to oneself arrives, letters to
// a name no demo character has, with attachments or beyond a full mailbox
// are refused; a short body closes the session. Letters between two
// players are the two-player tests' (TwoPlayersTest).
#include <gtest/gtest.h>

#include <string>

#include "base/text/TimeStamp.h"
#include "testing/Fixture.h"
#include "tools/testserver/tests/FightTestSupport.h"

namespace roadtest {
namespace mailbox {
namespace {

// 5A11B0C5-0D3E-4F21-8C47-2E6B9D0A1F01, the mailbox of the demo's L key.
const char* const kPostBoxBytes = "C5 B0 11 5A 3E 0D 21 4F 8C 47 2E 6B 9D 0A 1F 01 ";
// 1E77E800-0000-4000-8000-00000000000N, the letter of key N.
std::string LetterBytes(int key) { return "00 E8 77 1E 00 00 00 40 80 00 00 00 00 00 00 0" + std::to_string(key) + " "; }
const char* const kAldric = "06 00 00 00 41 00 6C 00 64 00 72 00 69 00 63 00 ";
// The item of a letter without one: the 28 bytes of the empty record.
const std::string kNoItemBytes = []() {
  std::string hex;
  for (int i = 0; i < 28; ++i) hex += "00 ";
  return hex;
}();

class MailboxTest : public FightTest {
 protected:
  // The next packet of the type; its expiry (16 bytes at the place) checked
  // to lie a year ahead and cut out.
  Bytes NextWithExpiry(uint16_t type, size_t expiryAt) {
    Bytes body;
    if (!NextOfType(type, body) || body.size() < expiryAt + 16) return {};
    Kt::TimeStamp now;
    now.SetLocalTime();
    const int16_t year = static_cast<int16_t>(body[expiryAt] | (body[expiryAt + 1] << 8));
    EXPECT_EQ(year, now.year + 1) << type;
    body.erase(body.begin() + static_cast<long>(expiryAt), body.begin() + static_cast<long>(expiryAt) + 16);
    return body;
  }
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
  // The welcome letter up to its expiry.
  static std::string Welcome(const char* flags) {
    return LetterBytes(1) + "01 00 00 00 00 00 00 00 " + UnitBytes("Demo") + UnitBytes("Welcome to the meadow") +
           UnitBytes("Welcome, traveller! The slimes of the meadow are waiting. Take these coins for the road. The "
                     "guide stands by the path and knows the meadow well: ask him about the slimes before you go. "
                     "Mirelle sells herbs by the pond, twenty copper a piece; they heal a bite or two. Keep to the "
                     "grass, mind the pond's edge at night, and come back to the mailbox now and then: letters find "
                     "you here. Good hunting!") + flags +
           " 00 64 00 00 00 00 00 00 00 ";
  }
  std::string Player() const {
    std::string hex;
    for (uint8_t b : GuidBytes(m_kPlayer)) {
      char byte[4];
      std::snprintf(byte, sizeof(byte), "%02X ", b);
      hex += byte;
    }
    return hex;
  }
};

TEST_F(MailboxTest, TheWelcomeLettersMoneyIsTakenOnce) {
  // The first load: key 0, count -8.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  const std::string welcome = Welcome("00");
  // Result 0, total 1, unread 1, one letter.
  const size_t expiryAt = vtest::HexBytes("89 3E 00 01 01 01 00 00 00 " + welcome).size();
  EXPECT_EQ(NextWithExpiry(16009, expiryAt), vtest::HexBytes("89 3E 00 01 01 01 00 00 00 " + welcome + kNoItemBytes));
  EXPECT_TRUE(m_kServer.Logged(" 16006: mail list from key 0 count -8: 1 of 1 letters"));

  const Bytes read = vtest::HexBytes("8A 3E " + std::string(kPostBoxBytes) + LetterBytes(1) + "01");
  ASSERT_TRUE(m_kClient.Send(m_kSession, read));
  EXPECT_EQ(NextWithExpiry(16013, 12), vtest::HexBytes("8D 3E 00 01 00 00 00 00 00 00 00 01"));

  const Bytes take = vtest::HexBytes("8A 3E " + std::string(kPostBoxBytes) + LetterBytes(1) + "08");
  ASSERT_TRUE(m_kClient.Send(m_kSession, take));
  EXPECT_EQ(NextWithExpiry(16013, 12), vtest::HexBytes("8D 3E 00 01 00 00 00 00 00 00 00 09"));
  // The player's money, ability 513, now 100.
  EXPECT_EQ(Next(12441), vtest::HexBytes("99 30 " + Player() + "01 01 02 64 00 00 00 00 00 00 00"));
  EXPECT_TRUE(m_kServer.Logged(" 16010: mail action 8 on 1E77E800-0000-4000-8000-000000000001: 100 copper taken "
                               "from letter 1, money 100 copper"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, take));
  EXPECT_TRUE(m_kServer.Logged(" 16010: mail action 8 on 1E77E800-0000-4000-8000-000000000001 refused: not served "
                               "for letter 1"));

  // Listed again: read and taken, the money still shown as it came.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  EXPECT_EQ(NextWithExpiry(16009, expiryAt),
            vtest::HexBytes("89 3E 00 01 00 01 00 00 00 " + Welcome("09") + kNoItemBytes));

  // Deleted now that nothing is left to take; an unknown letter is refused.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("8A 3E " + std::string(kPostBoxBytes) + LetterBytes(1) + "02")));
  EXPECT_EQ(NextWithExpiry(16013, 12), vtest::HexBytes("8D 3E 00 01 00 00 00 00 00 00 00 0B"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, take));
  EXPECT_EQ(Next(16013), vtest::HexBytes("8D 3E 01"));
}

TEST_F(MailboxTest, ALetterToOneselfArrivesAndOnesToNobodyOrCarryingAnythingAreRefused) {
  struct Case {
    std::string receiver;
    std::string tail;  // item position, money, payment
    const char* code;
    const char* logged;
  };
  const std::string plain = "00 00 00 00 00 00 00 00 00 00 00";
  for (const Case& c : {Case{"00 00 00 00 ", plain, "01", " 16002: letter to  refused: no demo character of that name"},
                        Case{UnitBytes("Bo"), plain, "01", " 16002: letter to Bo refused: no demo character of that name"},
                        Case{kAldric, "03 01 00 00 00 00 00 00 00 00 00", "02",
                             " 16002: letter to Aldric refused: the demo carries no item or money"},
                        Case{kAldric, "00 00 64 00 00 00 00 00 00 00 01", "02",
                             " 16002: letter to Aldric refused: the demo carries no item or money"}}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("82 3E " + std::string(kPostBoxBytes) + c.receiver +
                                                           "00 00 00 00 00 00 00 00 " + c.tail)));
    EXPECT_EQ(Next(16005), vtest::HexBytes(std::string("85 3E ") + c.code)) << c.logged;
    EXPECT_TRUE(m_kServer.Logged(c.logged)) << c.logged;
  }
  // The welcome letter is key 1; the sent one key 2, from the player.
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("82 3E " + std::string(kPostBoxBytes) + kAldric + UnitBytes("Hi") +
                                                         "00 00 00 00 " + plain)));
  EXPECT_EQ(Next(16005), vtest::HexBytes("85 3E 00"));
  const std::string arrived = "A1 3E " + LetterBytes(2) + "02 00 00 00 00 00 00 00 " + kAldric + UnitBytes("Hi") +
                              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 ";
  EXPECT_EQ(NextWithExpiry(16033, vtest::HexBytes(arrived).size()), vtest::HexBytes(arrived + kNoItemBytes));
  EXPECT_TRUE(m_kServer.Logged(" 16002: letter 2 \"Hi\" sent to Aldric (16033 to switch#1)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  EXPECT_TRUE(m_kServer.Logged(" 16006: mail list from key 0 count -8: 2 of 2 letters"));
}

TEST_F(MailboxTest, TheHundredthLetterFillsTheMailboxAndTheNextIsRefused) {
  // The welcome letter and 99 sent ones fill it.
  const Bytes hi = vtest::HexBytes("82 3E " + std::string(kPostBoxBytes) + kAldric + UnitBytes("Hi") + "00 00 00 00 " +
                                   "00 00 00 00 00 00 00 00 00 00 00");
  for (int sent = 1; sent <= 99; ++sent) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, hi));
    ASSERT_EQ(Next(16005), vtest::HexBytes("85 3E 00")) << sent;
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, hi));
  EXPECT_EQ(Next(16005), vtest::HexBytes("85 3E 03"));
  EXPECT_TRUE(m_kServer.Logged(" 16002: letter to Aldric refused: the mailbox of Aldric holds 100 letters"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  EXPECT_TRUE(m_kServer.Logged(" 16006: mail list from key 0 count -8: 8 of 100 letters"));
}

TEST_F(MailboxTest, TheMarketHasNoShop) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("1E 3F")));
  EXPECT_EQ(Next(16159), vtest::HexBytes("1F 3F"));
  // The own shop: none (12).
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("06 3F")));
  EXPECT_EQ(Next(16137), vtest::HexBytes("09 3F 0C"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("25 3F")));
  EXPECT_EQ(Next(16167), vtest::HexBytes("27 3F 00 00 00 00 00"));
  // Empty text, by item name, sub type -1, type 0, no levels, rank 0,
  // grade 7, no class, not only cash, from the first: 45 bytes.
  const Bytes search = vtest::HexBytes("EE 3E 00 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                       "07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  ASSERT_EQ(search.size(), 45u);
  ASSERT_TRUE(m_kClient.Send(m_kSession, search));
  EXPECT_EQ(Next(16113), vtest::HexBytes("F1 3E 00 00 00 00 00 00 00 00 00"));
  EXPECT_TRUE(m_kServer.Logged(" 16110: market search \"\" type 0 from 0: no shop"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("20 3F")));
  EXPECT_TRUE(m_kServer.Logged(" 16160: market left"));
}

// The market's requests without a body take none.
TEST_F(MailboxTest, AMarketRequestWithABodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("06 3F 00")));
  EXPECT_TRUE(m_kServer.Logged(" 16134: closed: malformed body"));
}

// A body that ends early or runs on closes the session.
TEST_F(MailboxTest, AShortListRequestClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00")));
  EXPECT_TRUE(m_kServer.Logged(" 16006: closed: malformed body"));
}

TEST_F(MailboxTest, ATextCountPastTheBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes("82 3E " + std::string(kPostBoxBytes) + "FF FF FF 7F 41 00")));
  EXPECT_TRUE(m_kServer.Logged(" 16002: closed: malformed body"));
}

}  // namespace
}  // namespace mailbox
}  // namespace roadtest
