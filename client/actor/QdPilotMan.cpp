/*
 * Holds packets back for reserved GUIDs, counts the locks on the player's input, tracks the
 * pressed directions and maps class numbers to pilot files. A GUID is reserved first, its packets
 * are then copied into the reservation, and a flush replays them; removing the reservation is a
 * separate step. Move locks and key locks are two sets of lock types, and the player is affected
 * only when a set stops being empty or becomes empty again. The free functions at the end combine
 * a reservation with the world's add-unit queue.
 */
#include "client/actor/QdPilotMan.h"

#include <tinyxml.h>

#include <cstring>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/ClassPromotionAction.h"
#include "client/actor/IActor.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/skills/TextFunctions.h"

namespace {

std::string PilotGuidText(const Kt::GUID& guid) { return MB(guid.str()); }

uint8_t DirectionBitOfKey(uint32_t ukey) {
  switch (ukey) {
    case 1121:
      return QdPilotMan::DIR_UP;
    case 1123:
      return QdPilotMan::DIR_LEFT;
    case 1124:
      return QdPilotMan::DIR_RIGHT;
    case 1126:
      return QdPilotMan::DIR_DOWN;
    default:
      return 0;
  }
}

// The later pressed of two opposite directions; none when equal.
uint8_t LaterPressed(int32_t first, uint8_t firstBit, int32_t second, uint8_t secondBit) {
  if (first > second) return firstBit;
  if (second > first) return secondBit;
  // Two presses do not share a count, so equal values mean that neither key is down.
  return 0;
}

// Steps 3 and 4 of dropping a unit not placed yet: the add-unit queue and
// the effects waiting for it.
void DropQueuedUnit(const Kt::GUID& guid, bool reserved, const char* caller, const char* own) {
  if (IWorld* world = IWorld::GetCurrent()) {
    NiLogger(12, "[%s][]-[][%u] Try To Remove Pilot From AddUnitQueue\n", caller, __LINE__);
    // The removal stands first in the condition so that it runs for reserved pilots too; with the
    // operands swapped it would be skipped for them.
    if (world->RemoveUnitFromAddUnitQueue(guid) && !reserved) client::AssertLine(own, __LINE__, "bReservedPilot");
  } else {
    NiLogger(12, "[%s][]-[][%u] World Is Null\n", caller, __LINE__);
  }
  if (ActorServices::Get().dropReservedEffects) ActorServices::Get().dropReservedEffects(guid);
}

}  // namespace

QdPilotMan::QdPilotMan() : QdIInputObserver(INPUT_PRIORITY) {
  ReadClassID("ClassNo.xml");
  IPilotRegistry::SetCurrent(&m_kActionRegistry);
}

QdPilotMan::~QdPilotMan() {
  // Withdraws only its own registration, so another registry made current since then stays. It
  // comes before the clearing, so the current registry no longer leads here while pilots go.
  if (IPilotRegistry::GetCurrent() == &m_kActionRegistry) IPilotRegistry::SetCurrent(nullptr);
  ClearAllPilots();
  ClearReservedPilots();
}

bool QdPilotMan::InsertReservedPilot(const Kt::GUID& guid, int32_t unitType) {
  Kt::CAutoLock lock(m_kReservedLock, true);
  // A second reservation changes nothing: the first unit type and the packets buffered so far
  // stay.
  if (m_kReservedPilots.count(guid) != 0) {
    NiLogger(9, "[QdPilotMan] %s pilot is already exist in reserved list\n", PilotGuidText(guid).c_str());
    return false;
  }
  m_kReservedPilots[guid].iUnitType = unitType;
  NiLogger(12, "[QdPilotMan] InsertReservedPilot : %s\n", PilotGuidText(guid).c_str());
  return true;
}

bool QdPilotMan::IsReservedPilot(const Kt::GUID& guid, int32_t* unitType) {
  Kt::CAutoLock lock(m_kReservedLock, false);
  const auto found = m_kReservedPilots.find(guid);
  const bool reserved = found != m_kReservedPilots.end();
  // Written only on a hit, so the caller must preset the value; null is allowed.
  if (reserved && unitType != nullptr) *unitType = found->second.iUnitType;
  NiLogger(12, "[QdPilotMan] IsReservedPilot(%d) : %s\n", reserved ? 1 : 0, PilotGuidText(guid).c_str());
  return reserved;
}

bool QdPilotMan::BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream* packet, int32_t code) {
  if (packet == nullptr) return false;
  {
    Kt::CAutoLock lock(m_kReservedLock, false);
    const auto found = m_kReservedPilots.find(guid);
    if (found == m_kReservedPilots.end()) {
      NiLogger(9, "[QdPilotMan] BufferReservedPilotPacket(%d,false) : %s\n", code, PilotGuidText(guid).c_str());
      return false;
    }
    auto copy = std::make_unique<Kt::Stream>();
    copy->Push(packet->Data().data(), packet->Size());
    found->second.kPackets.push_back(std::move(copy));
    NiLogger(12, "[QdPilotMan] BufferReservedPilotPacket(%d,true) : %s\n", code, PilotGuidText(guid).c_str());
  }
  // An existing time is kept, so this marks the first packet: packets at 5.0 and 8.0 leave 5.0
  // until a flush erases it.
  m_kFirstBufferTimes.emplace(guid, NiSystemSeconds());
  return true;
}

bool QdPilotMan::FlushReservedPilotPacket(const Kt::GUID& guid) {
  bool reserved = false;
  {
    Kt::CAutoLock lock(m_kReservedLock, false);
    const auto found = m_kReservedPilots.find(guid);
    reserved = found != m_kReservedPilots.end();
    if (reserved) {
      std::list<std::unique_ptr<Kt::Stream>>& packets = found->second.kPackets;
      NiLogger(12, "[QdPilotMan] FlushReservedPilotPacket(%d)(%d count) : %s\n", 1, static_cast<int>(packets.size()),
               PilotGuidText(guid).c_str());
      // Replayed in the order they were buffered. The reservation stays, so packets buffered after
      // this wait for another flush.
      for (const auto& packet : packets) client::AddPacket(*packet);
      packets.clear();
    } else {
      NiLogger(9, "[QdPilotMan] FlushReservedPilotPacket(%d)(%d count) : %s\n", 0, 0, PilotGuidText(guid).c_str());
    }
  }
  m_kFirstBufferTimes.erase(guid);
  return reserved;
}

bool QdPilotMan::RemoveReservedPilot(const Kt::GUID& guid, bool) {
  client::OutputDebug("QdPilotMan::RemoveReservedPilot() GUID : %s\n", PilotGuidText(guid).c_str());
  Kt::CAutoLock lock(m_kReservedLock, true);
  // Packets still buffered go with the entry unplayed; flush first if they are wanted.
  if (m_kReservedPilots.erase(guid) == 0) {
    NiLogger(9, "[QdPilotMan] RemoveReservedPilot : %s pilot is not inside list\n", PilotGuidText(guid).c_str());
    return false;
  }
  NiLogger(12, "[QdPilotMan] RemoveReservedPilot : %s\n", PilotGuidText(guid).c_str());
  return true;
}

void QdPilotMan::ClearReservedPilots() {
  Kt::CAutoLock lock(m_kReservedLock, true);
  m_kReservedPilots.clear();
}

float QdPilotMan::GetReservedPacketTime(const Kt::GUID& guid) const {
  const auto found = m_kFirstBufferTimes.find(guid);
  return found != m_kFirstBufferTimes.end() ? found->second : -1.0f;
}

void QdPilotMan::LockPlayerInput(const SPlayerInputLock& lock) {
  if (lock.bMove) {
    IActor* actor = ActorServices::PlayerActor();
    // Checked before the lock is recorded, so without a player actor no move lock is held.
    if (actor == nullptr) return;
    // Only the first lock acts: with types 1 and 2 locked in turn, the transition is reserved for
    // 1 alone.
    if (QdPilotManUtil::LockPlayerInput(m_kMoveLocks, lock.iLockType)) {
      actor->ReserveTransitAction("a_lock_move");
      actor->SetDirection(0);
    }
    return;
  }
  if (QdPilotManUtil::LockPlayerInput(m_kKeyLocks, lock.iLockType)) {
    if (ActorServices::Get().resetHeldKeys) ActorServices::Get().resetHeldKeys();
    SetInputLocked(true);
  }
}

void QdPilotMan::UnlockPlayerInput(const SPlayerInputLock& lock) {
  if (!lock.bMove) {
    // Input opens with the last lock: with types 1 and 2 held, unlocking 1 changes nothing for the
    // player and unlocking 2 does.
    if (QdPilotManUtil::UnlockPlayerInput(m_kKeyLocks, lock.iLockType)) SetInputLocked(false);
    return;
  }
  if (!QdPilotManUtil::UnlockPlayerInput(m_kMoveLocks, lock.iLockType)) return;
  IActor* actor = ActorServices::PlayerActor();
  // During a class promotion action no transition is reserved, though the lock is already gone.
  if (actor != nullptr && !IsClassPromotionAction(*actor)) actor->ReserveTransitAction("a_unlock_move");
}

void QdPilotMan::SetInputLocked(bool locked) {
  m_bInputLocked = locked;
  // Cleared on locking and unlocking alike, so no direction from before the change lingers; a key
  // held across it counts again only after another reported press.
  m_kDirectionSlots.clear();
}

void QdPilotMan::UpdateDirectionSlot(uint32_t ukey, bool pressed) {
  const uint8_t bit = DirectionBitOfKey(ukey);
  client::OutputDebug("QdPilotMan::UpdateDirectionSlot uiUKey:%u bEnable:%d\n", ukey, pressed ? 1 : 0);
  // Each press takes the next count, so a larger number is a later press. With left at 5 and right
  // at 6 the direction is right; letting go of right sets it to 0 and left takes over again. A key
  // that is no direction lands in entry 0, which GetSlotDirection does not ask for.
  m_kDirectionSlots[bit] = pressed ? ++m_iDirectionPressCount : 0;
  if (IActor* actor = ActorServices::PlayerActor()) actor->SetDirection(GetSlotDirection());
}

int32_t QdPilotMan::GetDirectionSlot(uint8_t bit) const {
  const auto found = m_kDirectionSlots.find(bit);
  return found != m_kDirectionSlots.end() ? found->second : 0;
}

uint8_t QdPilotMan::GetSlotDirection() const {
  // The two axes are settled apart and their bits joined, so up with right gives a diagonal.
  const uint8_t across = LaterPressed(GetDirectionSlot(DIR_LEFT), DIR_LEFT, GetDirectionSlot(DIR_RIGHT), DIR_RIGHT);
  const uint8_t along = LaterPressed(GetDirectionSlot(DIR_UP), DIR_UP, GetDirectionSlot(DIR_DOWN), DIR_DOWN);
  return static_cast<uint8_t>(across | along);
}

void QdPilotMan::ResetDirectionSlots(bool keep) {
  if (!keep) {
    m_kDirectionSlots.clear();
    return;
  }
  // Reads the same as a cleared map, since GetDirectionSlot gives 0 for a missing entry; the press
  // count runs on.
  for (auto& slot : m_kDirectionSlots) slot.second = 0;
}

void QdPilotMan::ReadClassID(const std::string& fileName) {
  TiXmlDocument document;
  if (!client::LoadXmlFile(document, fileName)) {
    client::Error("QdPilotMan::ReadClassID", "Parse Failed [%s]", fileName.c_str());
    return;
  }
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr) return;
  if (std::strcmp(root->Value(), "CLASS") != 0) {
    // A wrong root name is reported, yet its children are still read.
    client::AssertLine("QdPilotMan::ReadClassID", __LINE__, "strcmp(pkElement->Value(), \"CLASS\") == 0");
  }
  std::lock_guard<std::mutex> lock(m_kClassPathLock);
  for (const TiXmlElement* item = root->FirstChildElement(); item != nullptr; item = item->NextSiblingElement()) {
    if (std::strcmp(item->Value(), "ITEM") != 0) {
      client::XmlError("QdPilotMan::ReadClassID", item, "XmlParse: Incoreect Tag '%s'", item->Value());
      continue;
    }
    int32_t classNo = 0;
    CLASS_PATH path;
    for (const TiXmlAttribute* attr = item->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      if (std::strcmp(attr->Name(), "NO") == 0) {
        classNo = SafeAtoi(attr->Value());
      } else if (std::strcmp(attr->Name(), "ID") == 0) {
        path.first = attr->Value();
      } else if (std::strcmp(attr->Name(), "PILOT_PATH") == 0) {
        path.second = attr->Value();
      } else {
        client::XmlError("QdPilotMan::ReadClassID", item, "XmlParse: Incoreect Attr '%s'", attr->Name());
      }
    }
    // PILOT_PATH may be missing; GetClassPath then leaves the derived path empty as well.
    if (classNo == 0 || path.first.empty()) {
      client::AssertLine("QdPilotMan::ReadClassID", __LINE__, "Not Enough Class Data");
      continue;
    }
    // Gender 0 marks the base entry that GetClassPath derives the others from. Of two items with
    // the same number the first one stays.
    m_kClassPaths.emplace(std::make_pair(0, classNo), path);
  }
}

bool QdPilotMan::GetClassPath(int32_t classNo, int32_t gender, CLASS_PATH& out) {
  std::lock_guard<std::mutex> lock(m_kClassPathLock);
  const auto found = m_kClassPaths.find(std::make_pair(gender, classNo));
  if (found != m_kClassPaths.end()) {
    out = found->second;
    return true;
  }
  const auto base = m_kClassPaths.find(std::make_pair(0, classNo));
  if (base == m_kClassPaths.end()) return false;
  // A base of "Hero" and "pilot/hero" becomes "Hero_male" and "pilot/hero_male.xml" for gender 1.
  // An unlisted gender such as 3 adds no suffix but still gets ".xml", while gender 0 was returned
  // above as read.
  const char* suffix = gender == 1 ? "_male" : gender == 2 ? "_female" : "";
  CLASS_PATH derived(base->second.first + suffix, std::string());
  if (!base->second.second.empty()) derived.second = base->second.second + suffix + ".xml";
  // Kept for the next call, which is why this lookup needs the lock as a writer does.
  m_kClassPaths.emplace(std::make_pair(gender, classNo), derived);
  out = derived;
  return true;
}

namespace QdPilotManUtil {

bool LockPlayerInput(std::set<int32_t>& locks, int32_t lockType) {
  if (lockType <= 0) {
    client::Error("QdPilotManUtil::LockPlayerInput", "[%d] is unknown lock type", lockType);
    return false;
  }
  if (locks.count(lockType) != 0) return false;
  // True only when the set was empty. The same type locked twice counts once, so a single unlock
  // undoes both.
  const bool first = locks.empty();
  locks.insert(lockType);
  return first;
}

bool UnlockPlayerInput(std::set<int32_t>& locks, int32_t lockType) {
  if (lockType <= 0) {
    client::Error("QdPilotManUtil::UnlockPlayerInput", "[%d] is unknown lock type", lockType);
    return false;
  }
  // A type that is not held gives false even when the set is empty, so callers do not reopen input
  // twice.
  if (locks.erase(lockType) == 0) return false;
  return locks.empty();
}

void RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, uint32_t callerLine) {
  const char* own = "QdPilotManUtil::RemoveReservePilotUnit";
  NiLogger(12, "[%s][%u]-[%s][%u] Try To Find From Reserved Pilot\n", caller, callerLine, own, __LINE__);
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  // Remembered before the removal below, because DropQueuedUnit must know whether there was a
  // reservation.
  const bool reserved = pilots.IsReservedPilot(guid);
  if (reserved) {
    NiLogger(12, "[%s][]-[][%u] Pilot Found From Reserved Pilot\n", caller, __LINE__);
    pilots.RemoveReservedPilot(guid);
  }
  DropQueuedUnit(guid, reserved, caller, own);
}

bool BufferReservedPilotPacket_NotUnitTypeRemove(const Kt::GUID& guid, int32_t unitType, const Kt::Stream* packet,
                                                 const char* caller, uint32_t callerLine) {
  const char* own = "QdPilotManUtil::BufferReservedPilotPacket_NotUnitTypeRemove";
  NiLogger(12, "[%s][%u]-[%s][%u] Try To Find From Reserved Pilot UnitType = %d\n", caller, callerLine, own,
           __LINE__, unitType);
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  int32_t reservedType = 0;
  const bool reserved = pilots.IsReservedPilot(guid, &reservedType);
  if (reserved) {
    NiLogger(12, "[%s][]-[][%u] Pilot Found From Reserved Pilot ParamType=%d, ReserveType=%d\n", caller, __LINE__,
             unitType, reservedType);
    if (reservedType == unitType) return pilots.BufferReservedPilotPacket(guid, packet, 0);
  }
  // Reached with no reservation or one of another type: the queued unit and its effects are
  // dropped and the packet is not kept, but the reservation itself stays.
  DropQueuedUnit(guid, reserved, caller, own);
  return false;
}

}  // namespace QdPilotManUtil
