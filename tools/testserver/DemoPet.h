#pragma once
// The demo's pet: every demo character carries Pip, a plain pet of class
// 901 (tables/class_pet.txt) at level 2, in the sprite whistle (item 30901)
// lying in its pet slot. A change request for the pet (19101, the pet
// slot and a change kind, no change item) raises Pip a level, up to the
// highest of its class's levels, told by an item change of the pet slot
// (12348); any other change is refused with a log line. A renamed Pip
// keeps its name for the session.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/WorldPacketTable.h"

class QdInventory;

namespace testserver {

class DemoPet {
 public:
  static constexpr uint16_t kChangeRequest = 19101;
  static constexpr int32_t kPetItem = 30901;
  static constexpr int32_t kPetClass = 901;
  static constexpr int16_t kFirstLevel = 2;
  static constexpr int16_t kHighestLevel = 3;

  // Pip in its whistle, as a character carries it at the map entry.
  static QdBase_Item MakePet(int16_t level = kFirstLevel, const std::wstring& name = L"Pip");
  // Pip's GUID: its whistle's, which a summoned Pip's unit takes too.
  static const Kt::GUID& PetGuid();
  // Puts Pip into the inventory's pet slot; false when it does not go in.
  static bool Carry(QdInventory& inventory);

  void Register(WorldPacketTable& table);
  // Pip's level in the session.
  int16_t Level(const Kt::GUID& session) const;
  // Pip's name in the session, and its new one.
  std::wstring Name(const Kt::GUID& session) const;
  void Rename(const Kt::GUID& session, const std::wstring& name) { m_kNames[session] = name; }
  // Pip as the session's character carries it now.
  QdBase_Item PetOf(const Kt::GUID& session) const { return MakePet(Level(session), Name(session)); }

 private:
  WorldAnswer OnChange(WorldStep& step, Kt::Stream& body);

  std::map<Kt::GUID, int16_t> m_kLevels;  // Pip's level by session, once changed
  std::map<Kt::GUID, std::wstring> m_kNames;  // Pip's name by session, once renamed
};

}  // namespace testserver
