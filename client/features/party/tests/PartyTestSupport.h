#pragma once
// The party tests' surroundings: the chat windows and texts of the friend
// tests, the local player "Me" (GUID 11...) and "Bryn" (22...) as players
// with pilots and actors, a hand clock for the request guard, and
// hand-written member records.
#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "engine/system/NiPointer.h"
#include "rules/player/QdPlayer.h"

namespace partytest {

// Sixteen bytes of the same value.
std::string GuidHex(const char* byte);
// A member record: the GUID byte, level 7, HP 10000, MP 5000, class 3,
// ground 5 with a null instance and channel 2, the name's UTF-16 letters
// (each one hex byte, an empty string for none), counter 1, the member
// GUID 99..., value 0, position (1, 2, 3), no home.
std::string MemberHex(const char* guidByte, const std::string& nameLetters);
// The default party option in its 29 bytes.
std::string DefaultOptionHex();

// A player unit with its pilot and actor in the pilot registry.
struct TestPlayer {
  TestPlayer(wchar_t digit, const std::wstring& name);
  ~TestPlayer();
  QdPlayer unit;
  QdPilot* pilot;
  NiPointer<QdActor> actor;
};

class PartyTest : public friendtest::FriendTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Offer(uint16_t type, const std::string& hex);
  // The system window's lines without their colour marks, oldest first.
  std::vector<std::wstring> Texts();
  // The newest of them; empty when there is none.
  std::wstring LastText();
  static void SetNow(float seconds);
  // Runs the chunk in the program's script state; its error, empty for
  // none.
  static std::string Run(const std::string& chunk);

  std::unique_ptr<TestPlayer> me;
  std::unique_ptr<TestPlayer> bryn;
  std::unique_ptr<QdClientPartyMgr> party;
};

}  // namespace partytest
