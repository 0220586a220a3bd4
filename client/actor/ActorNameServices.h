#pragma once
// What the name line over an actor reads in other parts of the client: the
// quest layer (a monster wanted by one of the local player's quests on this
// ground), the couple client and the player's couple state, and the game
// tables' enchant levels. Set by those parts through Get(); a hook left
// empty finds nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiColorA.h"

class QdBase_Item;

struct ActorNameServices {
  std::function<bool(int32_t monsterClass)> isQuestTarget;
  // The local player's couple record says married.
  std::function<bool()> localCoupleMarried;
  // The shown level and template text number of an enchant level; false
  // without a row.
  std::function<bool(int32_t enchantLevel, int32_t& shownLevel, int32_t& textNo)> enchantLevel;

  // A party's or expedition's record as its client knows it.
  struct SGroupRecord {
    Kt::GUID kMaster;
    // A party without a name has its client's default name here.
    std::wstring kName;
    int32_t iCount = 0;
    int32_t iMax = 0;
    uint32_t uiOption = 0;
  };
  // The record of the group for the member; false while the client has
  // none (it asks the server for it then).
  std::function<bool(const Kt::GUID& party, const Kt::GUID& member, SGroupRecord& out)> partyRecord;
  std::function<bool(const Kt::GUID& expedition, const Kt::GUID& member, SGroupRecord& out)> expeditionRecord;

  // A guild as its client knows it: its name, emblem and star cells and
  // its own colour.
  struct SGuildRecord {
    std::wstring kName;
    uint8_t byEmblem = 0;
    uint8_t byStar = 0;
    NiColorA kColor;
  };
  // The record of the guild for the member; false while the client has
  // none (it asks the server for it then).
  std::function<bool(const Kt::GUID& guild, const Kt::GUID& member, SGuildRecord& out)> guildRecord;

  // The unit of the GUID is a member of the local player's party.
  std::function<bool(const Kt::GUID& unit)> isMyPartyMember;

  // The glyph of the title fonts a title number maps to; false for none.
  std::function<bool(int32_t titleNo, uint16_t& glyph)> titleGlyph;
  // A title item's grade: ability 4007 of its definition, else its rarity.
  std::function<int32_t(const QdBase_Item& item)> titleItemGrade;

  static ActorNameServices& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
