#pragma once
// A non-player character: a name, an actor, a script menu that says which
// functions it offers when talked to, and a type. The menu items exist only
// on the side that created the NPC; the record carries the menu's item list
// text but not the items.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/units/CUnit.h"

struct SNpcUnitInfo {
  Kt::GUID kGuid;
  POINT3 kPos;
  int32_t iNpcNo = 0;
  uint8_t byNpcType = 0;
  std::wstring kName;
  std::wstring kActorName;
  std::wstring kScript;
  uint8_t byNpcFlag = 0;
  int32_t iNpcValue = 0;
};

class QdNpc : public CUnit {
 public:
  using CONT_MENU = std::map<uint16_t, std::wstring>;
  // Type 3 is created dead (hit points 0).
  static constexpr uint8_t kDeadNpcType = 3;

  // E_FAIL for a null record or an unknown script menu.
  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_NPC; }
  // Also forgets the GUID.
  void Clear() override;
  bool CheckUpdateTime(uint32_t) override { return true; }
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;

  // False for an unknown script menu: the values given are kept, the script
  // name upper-cased, the menu untouched.
  bool Create(const Kt::GUID& guid, const std::wstring& name, const std::wstring& actor, const std::wstring& script,
              const POINT3& pos, int32_t npcNo, int32_t npcValue, uint8_t npcType, uint8_t npcFlag);
  // Holds the kind; an NPC of the listed characters that offers kind 28
  // offers every kind.
  bool HasMenu(uint16_t kind) const;
  // Upper-cases the name; a known menu replaces it with the menu's item
  // list text and fills the map.
  static bool FindScriptMenu(std::wstring& name, CONT_MENU& menu);

  uint8_t GetNpcType() const { return m_byNpcType; }
  // The last flag of its creation: set, the NPC shows no name.
  uint8_t GetNpcFlag() const { return m_byNpcFlag; }
  bool IsListed() const { return m_bListed; }
  const std::wstring& GetActorName() const { return m_kActorName; }
  const std::wstring& GetScript() const { return m_kScript; }
  const CONT_MENU& GetMenu() const { return m_kMenu; }

 private:
  std::wstring m_kActorName;
  std::wstring m_kScript;
  CONT_MENU m_kMenu;
  uint8_t m_byNpcType = 1;
  bool m_bListed = false;
  uint8_t m_byNpcFlag = 0;
  int32_t m_iNpcValue = 0;
};
