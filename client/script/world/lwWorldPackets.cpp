// The map server's notices a script hands to its World value: the units
// announced (placed at once, or built by the add-unit workers) and the map
// entry, after which the client tells the server it is ready.
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdCompareInventory.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/net/AlramMissionWindow.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/ILoginRoadPort.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/ports/ISuperGroundPort.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "client/script/EtcConfigFlags.h"
#include "client/script/tagTimeStat.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/lwWorld.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/events/WorldEventRecords.h"
#include "rules/realm/QdChannel.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

constexpr uint16_t kMapReady = 21262;
constexpr uint16_t kAbilHP = 101;
constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr size_t kShineStoneBytes = 28;    // GUID, three floats
constexpr size_t kRealmQuestBytes = 37;    // what must remain for each realm quest event
constexpr size_t kEmporiaGateBytes = 20;   // an empty name and a GUID
constexpr uint32_t kMaxGuildNameUnits = 10;
constexpr int32_t kDieEffect = 10100;
constexpr int32_t kNoLuckyGround = 8;      // the battle HP bar is not shown
constexpr int32_t kHardCoreGround = 0x4001;
constexpr int32_t kBattleSquareGround = 0x2000;
constexpr int32_t kSuperGround = 0x8001;
constexpr int32_t kSuperGroundRaid = 0x48001;
constexpr int32_t kConstellationStart = 0x200001;
constexpr int32_t kConstellation = 0x200009;
constexpr int32_t kBattleSquareLock = 26;
constexpr uint8_t kChannelNoticeMode = 13;

std::string PacketGuidText(const Kt::GUID& kGuid) { return MB(kGuid.str()); }

// The add-unit timing of units placed on the main thread.
tagTimeStat& AddUnitTiming() {
  static tagTimeStat kTiming;
  return kTiming;
}

void RecordAddUnitTime(float fSeconds) {
  tagTimeStat& kTiming = AddUnitTiming();
  kTiming.Add(fSeconds);
  tagTimeStat::Print(kTiming, "[lwWorld] AddUnit", "");
}

// Dead monsters, bosses, summoned and object units are not placed.
bool IsDeadSkipped(const CUnit& kUnit) {
  if (kUnit.GetAbil(kAbilHP) > 0) return false;
  const uint32_t uiType = kUnit.UnitType();
  return uiType == UT_MONSTER || uiType == UT_BOSSMONSTER || uiType == UT_SUMMONED || uiType == UT_OBJECT;
}

// Handed to a worker when nothing of the unit exists yet and it is neither
// an entity nor the local player; else placed now.
bool AddOneUnit(QdWorld& kWorld, CUnit* pkUnit) {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const Kt::GUID kGuid = pkUnit->GetID();
  if (g_iUseAddUnitThread == 1) {
    const bool bHasPilot = kPilots.FindPilot(kGuid) != nullptr;
    if (!bHasPilot && pkUnit->UnitType() != UT_ENTITY && !kPilots.IsMyPlayer(kGuid)) {
      return QdClientWorkerThread::Group(QdClientWorkerThread::ADD_UNIT).DoAddUnit(pkUnit, &kWorld, 0);
    }
    return kWorld.AddUnit(pkUnit, nullptr, 0.0f) != nullptr;
  }
  const float fStart = NiSystemSeconds();
  const bool bAdded = kWorld.AddUnit(pkUnit, nullptr, 0.0f) != nullptr;
  RecordAddUnitTime(NiSystemSeconds() - fStart);
  return bAdded;
}

// The map-entry notice's reading: the first pop that fails ends it (logged
// once); later steps that need no bytes still run.
class MapEntryReader {
 public:
  explicit MapEntryReader(Kt::Stream& kPacket) : m_kPacket(kPacket) {}

  template <typename T>
  bool Pop(T& kValue, const char* pcWhat) {
    if (!m_bOk) return false;
    if (!m_kPacket.Pop(kValue)) Fail(pcWhat);
    return m_bOk;
  }
  bool PopText(std::wstring& kText, uint32_t uiMaxUnits, const char* pcWhat) {
    if (!m_bOk) return false;
    if (!m_kPacket.Pop(kText, uiMaxUnits)) Fail(pcWhat);
    return m_bOk;
  }
  bool PopText(std::string& kText, const char* pcWhat) {
    if (!m_bOk) return false;
    if (!m_kPacket.Pop(kText)) Fail(pcWhat);
    return m_bOk;
  }
  // A count whose entries need at least the given bytes each.
  bool PopCount(uint32_t& uiCount, size_t uiEntryBytes, const char* pcWhat) {
    if (!m_bOk) return false;
    if (!m_kPacket.PopCount(uiCount, uiEntryBytes, kMaxCount)) Fail(pcWhat);
    return m_bOk;
  }
  bool Ok() const { return m_bOk; }
  void Fail(const char* pcWhat) {
    m_bOk = false;
    NiLogger(8, "[lwWorld] Recv_PT_M_C_NFY_MAPLOADED: the %s cannot be read\n", pcWhat);
  }

 private:
  Kt::Stream& m_kPacket;
  bool m_bOk = true;
};

// Shine stones: GUID and position each, placed at their point.
void ReadShineStones(MapEntryReader& kReader, QdWorld& kWorld) {
  uint32_t uiCount = 0;
  if (!kReader.PopCount(uiCount, kShineStoneBytes, "shine stones")) return;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kGuid;
    float afPoint[3] = {0.0f, 0.0f, 0.0f};
    if (!kReader.Pop(kGuid, "shine stone") || !kReader.Pop(afPoint, "shine stone")) return;
    kWorld.AddShineStone(kGuid, NiPoint3(afPoint[0], afPoint[1], afPoint[2]));
  }
}

// Animated scenery runs in step with the server's clock.
void SyncSceneControllers(QdWorld& kWorld) {
  NiNode* pkRoot = kWorld.GetSceneRoot();
  if (pkRoot == nullptr) return;
  SyncControllersToServerTime(pkRoot, Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime());
}

void RunReadyScript(QdWorld& kWorld) {
  const std::string& kReady = kWorld.GetFileSettings().GetScriptNames().kReady;
  if (kReady.empty()) return;
  if (kWorld.IsGroundAttr(kNoLuckyGround)) g_bDisplayBattleHPBar = false;
  CallScript(kReady.c_str(), lwWorld(&kWorld));
}

// The local player's actor: a dying one gets its death effect back, its
// cool times are rebuilt and its default action starts. The actor of the
// inventory's owner rebuilds its cool times too.
void RefreshLocalPlayer() {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  if (auto* pkActor = dynamic_cast<QdActor*>(kPilots.GetPlayerActor())) {
    std::string kAction;
    const QdAction* pkCurrent = pkActor->GetAction();
    Kt::GUID kPlayer;
    if (pkCurrent != nullptr && pkCurrent->GetActionName(kAction) && kAction == "a_die" &&
        kPilots.GetPlayerPilotGuid(kPlayer)) {
      pkActor->AddEffect(kDieEffect, 0, 0.0f, kPlayer, 0, 0, true, nullptr);
    }
    pkActor->RebuildSkillCoolTimes();
    pkActor->TransitAction(pkActor->GetDefaultActionName(0), true, nullptr, 0, false);
  }
  CUnit* pkUnit = kPilots.GetPlayerUnit();
  if (pkUnit == nullptr) return;
  if (auto* pkOwner = dynamic_cast<QdActor*>(kPilots.FindActor(pkUnit->GetInven()->GetOwnerGuid()))) {
    pkOwner->RebuildSkillCoolTimes();
  }
}

void ReadWorldEvents(MapEntryReader& kReader) {
  QdWorldEventClientMgr& kEvents = QdWorldEventClientMgr::Get();
  kEvents.ClearStates();
  uint32_t uiCount = 0;
  if (!kReader.PopCount(uiCount, 4, "world events")) return;
  for (uint32_t i = 0; i < uiCount; ++i) {
    SWorldEventState kState;
    if (!kReader.Pop(kState.WorldEventID, "world event") || !kReader.Pop(kState.Enable, "world event") ||
        !kReader.Pop(kState.Status, "world event")) {
      return;
    }
    kEvents.UpdateWorldEventState(kState);
  }
}

void ReadTriggers(MapEntryReader& kReader, QdWorld& kWorld) {
  uint32_t uiCount = 0;
  if (!kReader.PopCount(uiCount, 5, "triggers")) return;
  for (uint32_t i = 0; i < uiCount; ++i) {
    std::string kName;
    uint8_t byOn = 0;
    if (!kReader.PopText(kName, "trigger") || !kReader.Pop(byOn, "trigger")) return;
    QdWorld::SetTriggerEnable(&kWorld, kName, byOn != 0);
  }
}

// Realm quest events go to the quest client, which updates those it knows
// and opens no window.
void ReadRealmQuestEvents(MapEntryReader& kReader, Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  if (!kReader.PopCount(uiCount, kRealmQuestBytes, "realm quest events")) return;
  IQuestPort* pkQuests = Ports().quest;
  for (uint32_t i = 0; i < uiCount; ++i) {
    std::wstring kKey, kName;
    uint8_t byState = 0;
    uint32_t auiValues[2] = {0, 0};
    if (!kReader.PopText(kKey, kMaxCount, "realm quest event")) return;
    const uint32_t uiRecord = kPacket.RdPos();
    if (!kReader.PopText(kName, kMaxCount, "realm quest event") || !kReader.Pop(byState, "realm quest event") ||
        !kReader.Pop(auiValues, "realm quest event")) {
      return;
    }
    const uint32_t uiNext = kPacket.RdPos();
    kPacket.RdPos(uiRecord);
    const SRealmQuestInfo kInfo(kPacket);
    kPacket.RdPos(uiNext);
    if (pkQuests != nullptr) pkQuests->UpdateRealmQuestState(kInfo);
  }
}

// Emporia gates: the owning guild's tag for the gate object named; a gate
// without an owner gets an empty tag.
void ReadEmporiaGates(MapEntryReader& kReader, QdWorld& kWorld) {
  uint32_t uiCount = 0;
  if (!kReader.PopCount(uiCount, kEmporiaGateBytes, "emporia gates")) return;
  for (uint32_t i = 0; i < uiCount; ++i) {
    std::string kObject;
    QdWorld::SEmporiaGateInfo kInfo;
    if (!kReader.PopText(kObject, "emporia gate") || !kReader.Pop(kInfo.kGuild, "emporia gate")) return;
    if (!kInfo.kGuild.IsNull() && (!kReader.PopText(kInfo.kGuildName, kMaxGuildNameUnits, "guild name") ||
                                   !kReader.Pop(kInfo.byMarkIndex, "guild mark"))) {
      return;
    }
    kWorld.RaisePortalUpdate(kObject, kInfo);
  }
}

// Once after a change of channel, the channel's notice as a chat line (a
// channel without a notice shows none); a realm or channel not known yet
// leaves it for the next map.
void ShowChannelNotice() {
  ILoginRoadPort* pkRoad = Ports().loginRoad;
  if (!g_kNetwork.IsChannelNoticeDue() || pkRoad == nullptr) return;
  QdChannel kChannel;
  if (pkRoad->GetRealmManager().GetChannel(g_kNetwork.GetConnectedRealm(), g_kNetwork.GetConnectedChannel(),
                                           kChannel) != Kt::S_OK) {
    return;
  }
  if (!kChannel.GetNoticeText().empty()) AddChatLine(kChannelNoticeMode, kChannel.GetNoticeText());
  g_kNetwork.SetChannelNoticeDue(false);
}

// The battle square reads its state from the notice and opens its panels
// and notices; then the player's input is locked and released again and the
// scripts open the square's minimap.
bool EnterBattleSquare(MapEntryReader& kReader, Kt::Stream& kPacket) {
  IPvPPort* pkSquare = Ports().pvp;
  if (!kReader.Ok()) return false;
  if (pkSquare == nullptr) {
    kReader.Fail("battle square");
    return false;
  }
  pkSquare->BattleSquareReadStatus(kPacket);
  pkSquare->BattleSquareEnterGround();
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  kPilots.LockPlayerInput({kBattleSquareLock, true});
  kPilots.LockPlayerInput({kBattleSquareLock, false});
  CallScript("OnCallBattleSquareMiniMap");
  return true;
}

// The hard-core dungeon: its timer runs to the end time (file-time ticks);
// while the timer says the run goes on the notice also names the boss and
// its time.
bool EnterHardCoreDungeon(MapEntryReader& kReader) {
  IPartyPort* pkParty = Ports().party;
  int64_t llEnd = 0;
  if (!kReader.Pop(llEnd, "hard-core end time")) return false;
  if (pkParty == nullptr) {
    kReader.Fail("hard-core dungeon");
    return false;
  }
  if (!pkParty->HardCoreTime(llEnd)) return true;
  Kt::GUID kBoss;
  uint64_t ulBossTime = 0;
  if (!kReader.Pop(kBoss, "hard-core boss") || !kReader.Pop(ulBossTime, "hard-core boss")) return false;
  pkParty->HardCoreBossStart(kBoss, ulBossTime);
  return true;
}

// The super ground reads its floor from the notice and shows it.
bool EnterSuperGround(MapEntryReader& kReader, Kt::Stream& kPacket) {
  ISuperGroundPort* pkSuperGround = Ports().superGround;
  if (!kReader.Ok()) return false;
  if (pkSuperGround == nullptr || !pkSuperGround->RecvSuperGroundState(kPacket)) {
    kReader.Fail("super ground");
    return false;
  }
  return true;
}

// An ordinary map opens its progress map, when it has one, and ends the
// battle square's and the super ground's states.
void LeaveSpecialGrounds() {
  QdProgressMap::Get().Toggle(0);
  if (IPvPPort* pkSquare = Ports().pvp) pkSquare->BattleSquareClearState();
  if (ISuperGroundPort* pkSuperGround = Ports().superGround) pkSuperGround->ClearSuperGroundState();
}

bool ReadGroundRecords(MapEntryReader& kReader, Kt::Stream& kPacket, int32_t iAttr) {
  switch (iAttr) {
    case kBattleSquareGround:
      return EnterBattleSquare(kReader, kPacket);
    case kHardCoreGround:
      return EnterHardCoreDungeon(kReader);
    case kSuperGround:
    case kSuperGroundRaid:
      return EnterSuperGround(kReader, kPacket);
    default:
      LeaveSpecialGrounds();
      return true;
  }
}

}  // namespace

void lwWorld::AddUnits(QdWorld& kWorld, Kt::Stream& kPacket) {
  const uint32_t uiStart = kPacket.RdPos();
  uint32_t uiCount = 0;
  const bool bCountFits = kPacket.PopCount(uiCount, CUnit::kMinRecordBytes);
  kPacket.RdPos(uiStart);
  UNIT_PTR_ARRAY kUnits;
  kUnits.ReadFromPacket(kPacket, false);
  // A list that ends short of its count ended at a record no unit could be
  // made of, which the list has reported; a count the bytes cannot hold
  // whose units were all made anyway is reported here.
  if (!bCountFits && kUnits.size() == uiCount) {
    NiLogger(8, "[lwWorld] Recv_PT_M_C_ADD_UNIT: the unit list is cut short (%d of %u units read)\n",
             static_cast<int32_t>(kUnits.size()), uiCount);
  }
  NiLogger(12, "[lwWorld] Recv_PT_M_C_ADD_UNIT (%d unit)\n", static_cast<int32_t>(kUnits.size()));
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  bool bRestBarShown = false;
  int32_t iIndex = 0;
  for (auto kEntry = kUnits.begin(); kEntry != kUnits.end(); ++iIndex) {
    CUnit* pkUnit = kEntry->m_pkUnit;
    if (pkUnit == nullptr) {
      client::AssertLine("lwWorld::Recv_PT_M_C_ADD_UNIT", __LINE__, "pkUnit");
      ++kEntry;
      continue;
    }
    const Kt::GUID kGuid = pkUnit->GetID();
    const std::string kGuidText = PacketGuidText(kGuid);
    NiLogger(12, "[lwWorld] Try to Add New Unit GUID:%s\n", kGuidText.c_str());
    if (IsDeadSkipped(*pkUnit)) {
      NiLogger(12, "Unit HP is 0. Add Unit Skipped %s\n", MB(pkUnit->GetName()).c_str());
      ++kEntry;
      continue;
    }
    const bool bHadPilot = kPilots.FindPilot(kGuid) != nullptr;
    const bool bWorkers = g_iUseAddUnitThread == 1;
    if (AddOneUnit(kWorld, pkUnit)) {
      kEntry->m_bAutoRelease = false;
      kEntry = kUnits.Detach(kEntry);
      NiLogger(12, bWorkers ? "[lwWorld] DoAddUnit %d queued Guid[%s]\n" : "[lwWorld] g_pkWorld->ADDUNIT %d success Guid[%s]\n",
               iIndex, kGuidText.c_str());
    } else {
      if (!bWorkers) {
        NiLogger(8, "[lwWorld] g_pkWorld->AddUnit %d failed Guid[%s]\n", iIndex, kGuidText.c_str());
      } else if (bHadPilot || pkUnit->UnitType() == UT_BOSSMONSTER) {
        NiLogger(8, "[lwWorld] DoAddUnit %d failed Guid[%s]\n", iIndex, kGuidText.c_str());
      }
      ++kEntry;
    }
    if (!bRestBarShown && kPilots.IsMyPlayer(kGuid)) {
      bRestBarShown = true;
      UIHudGlobals::ShowRestExpBar();
    }
  }
  // The item windows compare against the inventory first seen; an empty one
  // leaves the copy empty for the next time.
  if (CUnit* pkPlayer = kPilots.GetPlayerUnit()) QdCompareInventory::Instance().InitFromInventory(pkPlayer->GetInven());
}

void lwWorld::Recv_PT_M_C_ADD_UNIT(lwPacket kPacket) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr || QdWorld::GetWorld() == nullptr || kPacket.GetPacket() == nullptr) return;
  AddUnits(*pkWorld, *kPacket.GetPacket());
}

void lwWorld::Recv_PT_M_C_NFY_MAPLOADED(lwPacket kPacket) {
  if (World() == nullptr || kPacket.GetPacket() == nullptr) return;
  ApplyMapLoaded(*kPacket.GetPacket());
}

void lwWorld::ApplyMapLoaded(Kt::Stream& kPacket) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  pkWorld->ClearNumberCounts();
  MapEntryReader kReader(kPacket);
  uint32_t dwFlags = 0;
  if (kReader.Pop(dwFlags, "entry flags")) m_dwEntryFlags = dwFlags;
  ReadShineStones(kReader, *pkWorld);
  RunReadyScript(*pkWorld);
  SyncSceneControllers(*pkWorld);
  RefreshLocalPlayer();
  uint8_t byOwner = 0;
  Kt::GUID kOwner;
  if (kReader.Pop(byOwner, "owner record") && byOwner == 1) kReader.Pop(kOwner, "owner");
  pkWorld->SetMapOwner(byOwner == 1, kOwner);
  if (kReader.Ok()) AddUnits(*pkWorld, kPacket);
  ReadWorldEvents(kReader);
  if (kReader.Ok() && !pkWorld->GetWEClientObjects().ReadStateList(kPacket)) kReader.Fail("world-event objects");
  // A notice cut before it leaves no attribute of the last map behind.
  int32_t iDynamic = 0;
  kReader.Pop(iDynamic, "dynamic attribute");
  pkWorld->SetDynamicAttr(iDynamic);
  ReadTriggers(kReader, *pkWorld);
  uint32_t dwEnvironment = 0;
  if (kReader.Pop(dwEnvironment, "environment")) {
    pkWorld->ApplyEnvironmentLevel(static_cast<int32_t>(dwEnvironment), true);
  }
  ReadRealmQuestEvents(kReader, kPacket);
  ReadEmporiaGates(kReader, *pkWorld);
  if (IStateWindowPort* pkWindows = Ports().windows) pkWindows->EventQuestRefreshWindow();
  ShowChannelNotice();
  const bool bGroundRead = ReadGroundRecords(kReader, kPacket, pkWorld->GetAttr());
  if (pkWorld->IsDungeonExitUI()) UIWindowGlobals::ActivateUI("FRM_ID_EXIT", false, nullptr);
  CallScript("CheckNewQuestNfy", 2);
  if (kReader.Ok() && bGroundRead && kPacket.RemainSize() != 0) RecvAlramMissionBegin(kPacket);
  if (pkWorld->GetAttr() == kConstellationStart) CallScript("CallConstellationStartUI");
  if (pkWorld->GetAttr() == kConstellationStart || pkWorld->GetAttr() == kConstellation) {
    CallScript("CallConstellationUI");
  }
  Kt::Stream kReady(kMapReady);
  client::SendPacket(kReady);
}
