#pragma once
// The demo's mailbox: each character has a list of letters, made when it is
// first needed (its first list request, 16006, or the first letter to it)
// with one welcome letter from "Demo" carrying 100 copper, and kept while
// the server runs, from one of its sessions to the next. The list (16009)
// holds the newest letters asked for; a letter sent (16002) to a demo
// character, named whatever its case, succeeds (16005) and goes into its
// mailbox: a receiver on the map is told (16033 the letter, to its
// client), one elsewhere finds it at its next session; reading a
// letter and taking its money (16010, actions 1 and 8) are answered with its
// new state (16013), the money also with the player's new money (12441).
// Deleting a letter whose money is taken is answered too; returning and
// every other request is refused with a log line. A mailbox holds at most
// 100 letters, the count the client draws as a full mailbox; a letter
// beyond them is refused, as is an item or money, which the demo's letters
// do not carry.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/PlayerPurse.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Mailbox {
 public:
  // The mailbox the demo's L key opens (demo/script/mail.lua).
  static constexpr const char* kPostBoxGuid = "5A11B0C5-0D3E-4F21-8C47-2E6B9D0A1F01";
  static constexpr uint8_t kFlagRead = 0x01;
  static constexpr uint8_t kFlagRemoved = 0x02;
  static constexpr uint8_t kFlagAnnexTaken = 0x08;
  static constexpr uint8_t kActionRead = 1;
  static constexpr uint8_t kActionDelete = 2;
  static constexpr uint8_t kActionTake = 8;
  static constexpr int64_t kWelcomeMoney = 100;
  static constexpr uint8_t kSent = 0;
  // Codes of the refused sends: no such receiver, an attachment the demo
  // cannot carry, the receiver's mailbox full.
  static constexpr uint8_t kNoReceiver = 1;
  static constexpr uint8_t kNoAttachment = 2;
  static constexpr uint8_t kMailboxFull = 3;
  static constexpr size_t kMostLetters = 100;
  // The state answer's result for a letter not in the mailbox.
  static constexpr uint8_t kNoLetter = 1;

  // Letters go to the characters of the accounts, to the mailbox of the
  // session on the map that plays one.
  Mailbox(PlayerPurse& purse, const std::vector<DemoAccount>& accounts, const MapPlayers& players);
  void Register(WorldPacketTable& table);

 private:
  struct Letter {
    Kt::GUID guid;
    int64_t key = 0;
    std::wstring sender;
    std::wstring title;
    std::wstring contents;
    uint8_t flags = 0;
    int64_t money = 0;
    Kt::TimeStamp expiry;
  };
  struct Box {
    std::vector<Letter> letters;  // oldest first
    int64_t nextKey = 1;
  };

  WorldAnswer OnList(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnSend(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnAction(WorldStep& step, Kt::Stream& body);
  // kSent when the letter can go, else the refusal's code and why.
  uint8_t Refusal(const Kt::GUID& postBox, const DemoCharacter* receiver, const SItemPos& item, int64_t money,
                  uint8_t payment, std::string& why) const;
  // Into the receiver's mailbox, and told to it when it is on the map;
  // what became of it, for the log.
  std::string Deliver(WorldStep& step, const DemoCharacter& receiver, const std::wstring& title,
                      const std::wstring& contents);
  // How many letters the character's mailbox holds or will hold.
  size_t LettersOf(const DemoCharacter& character) const;
  Box& BoxOf(const Kt::GUID& character);
  Letter& Add(Box& box, const std::wstring& sender, const std::wstring& title, const std::wstring& contents,
              int64_t money);
  void Take(WorldStep& step, Letter& letter);
  static void SendState(WorldStep& step, const Letter& letter);
  static void PushLetter(Kt::Stream& packet, const Letter& letter);

  PlayerPurse& m_kPurse;
  const std::vector<DemoAccount>& m_kAccounts;
  const MapPlayers& m_kPlayers;
  const Kt::GUID m_kPostBox;
  std::map<Kt::GUID, Box> m_kBoxes;  // by character GUID
};

}  // namespace testserver
