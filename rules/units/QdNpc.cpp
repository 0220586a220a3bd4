/*
 * Builds an NPC from a creation record, resolves its script name to a menu and moves its state
 * through packets. Creation turns the script name into the menu's item list text, and that text is
 * what the writer sends. The menu map and the listed mark are set by creation alone, and HasMenu
 * answers from these two. Writer and reader must keep the same field order.
 */
#include "rules/units/QdNpc.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "platform/crt/CaseMapping.h"
#include "rules/npc/QdNpcUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/RuleLog.h"

namespace {

// Maximum and current hit and mana points, at the end of the record.
constexpr uint16_t kNpcPointTypes[] = {7003, 101, 7023, 105};

}  // namespace

Kt::HRESULT QdNpc::Create(const void* info) {
  const auto* npc = static_cast<const SNpcUnitInfo*>(info);
  if (npc == nullptr) {
    rulelog::VerifyInfo(4, "QdNpc::Create", 0, L" pkInfo is NULL");
    return Kt::E_FAIL;
  }
  const bool created = Create(npc->kGuid, npc->kName, npc->kActorName, npc->kScript, npc->kPos, npc->iNpcNo,
                              npc->iNpcValue, npc->byNpcType, npc->byNpcFlag);
  return created ? Kt::S_OK : Kt::E_FAIL;
}

bool QdNpc::Create(const Kt::GUID& guid, const std::wstring& name, const std::wstring& actor,
                   const std::wstring& script, const POINT3& pos, int32_t npcNo, int32_t npcValue, uint8_t npcType,
                   uint8_t npcFlag) {
  SetID(guid);
  SetName(name);
  m_kActorName = actor;
  m_kScript = script;
  m_byNpcFlag = npcFlag;
  m_iNpcValue = npcValue;
  // The lookup comes before the number, position, type and hit points are set, so an unknown
  // script leaves those as they were.
  if (!FindScriptMenu(m_kScript, m_kMenu)) {
    rulelog::VerifyInfo(1, "QdNpc::Create", 0, L"NPC Script\"" + m_kScript + L"\" is unknown script type");
    return false;
  }
  SetAbil(2, npcNo, false, false);
  SetPos(pos);
  m_byNpcType = npcType;
  SetAbil(101, npcType == kDeadNpcType ? 0 : 1, false, false);
  const auto& listed = Kt::TSingleton<CTableDataManager>::Instance().Table<197>();
  // Looks up the GUID set at the top of this method, so SetID has to come first.
  m_bListed = listed.count(GetID()) != 0;
  return true;
}

// The name is both input and output: a second call on the same string would look up the item list
// text instead of the script name.
bool QdNpc::FindScriptMenu(std::wstring& name, CONT_MENU& menu) {
  crt::ToUpperCase(name);
  const QdNpcUtil::SScriptMenu* found = QdNpcUtil::FindScriptMenu(name);
  if (found == nullptr) return false;
  name = found->kItemList;
  menu = found->kMenuItems;
  return true;
}

bool QdNpc::HasMenu(uint16_t kind) const {
  if (m_kMenu.count(kind) != 0) return true;
  return m_kMenu.count(28) != 0 && m_bListed;
}

void QdNpc::Clear() {
  SetID(Kt::GUID());
  CUnit::Clear();
}

void QdNpc::Init() {
  CUnit::Init();
  m_kActorName.clear();
  m_kScript.clear();
  m_kMenu.clear();
  m_byNpcType = 1;
}

void QdNpc::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(GetName());
  stream.Push(GetID());
  stream.Push(GetPos());
  stream.Push(m_kActorName);
  stream.Push(m_kScript);
  stream.Push(m_byNpcType);
  stream.Push(m_kBasic1.sLevel);
  stream.Push(m_kBasic1.byAbil3);
  // Fills the fourth byte of the basic block, so that the class starts at offset 4 where the
  // reader copies it from.
  stream.Push(uint8_t{0});
  stream.Push(m_kBasic1.iClass);
  stream.Push(m_kBasic1.iAbil4);
  for (const uint16_t type : kNpcPointTypes) stream.Push(GetAbil(type));
}

uint16_t QdNpc::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  std::wstring name;
  stream.Pop(name);
  SetName(name);
  Kt::GUID guid;
  // The GUID is replaced only when it was read; otherwise the unit keeps its identity.
  if (stream.Pop(guid)) SetID(guid);
  POINT3 pos;
  stream.Pop(pos);
  stream.Pop(m_kActorName);
  stream.Pop(m_kScript);
  stream.Pop(m_byNpcType);
  SetPos(pos);
  // The basic values travel as one block: a record cut inside it changes none.
  uint8_t basic[12];
  // The 12 bytes are the level in 0 and 1, ability 3 in 2, the filler in 3, the class in 4 to 7
  // and ability 4 in 8 to 11. A change to any of these pushes in WriteToPacket must move the
  // offsets here.
  if (stream.Pop(basic, sizeof(basic))) {
    std::memcpy(&m_kBasic1.sLevel, basic, 2);
    m_kBasic1.byAbil3 = basic[2];
    std::memcpy(&m_kBasic1.iClass, basic + 4, 4);
    std::memcpy(&m_kBasic1.iAbil4, basic + 8, 4);
  }
  // Uses the writer's own type list, so the order of the four point values cannot drift between
  // the two sides.
  for (const uint16_t type : kNpcPointTypes) {
    int32_t value = 0;
    stream.Pop(value);
    SetAbil(type, value, false, false);
  }
  return flags;
}
