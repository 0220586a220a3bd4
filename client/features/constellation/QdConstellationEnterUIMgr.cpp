// The entry table, its lookups and the entry check.
#include "client/features/constellation/QdConstellationEnterUIMgr.h"

#include <tinyxml.h>

#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/InterfaceText.h"
#include "rules/items/ItemNameText.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/IDefTable.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kLevelFailText = 798900;
constexpr int32_t kNotMasterFailText = 798901;
constexpr int32_t kItemFailText = 798902;
constexpr int32_t kQuestFailText = 798903;
// Parties this big bring two key items whatever the dungeon asks.
constexpr size_t kBigParty = 3;
constexpr int32_t kBigPartyItems = 2;

// Answers while no world is set. HasWorld is false, so CheckCondition ends with NO_DATA, and
// ground number 0 is what the window lookups then use.
class NoConstellationWorld : public IConstellationWorld {
 public:
  bool HasWorld() const override { return false; }
  int32_t GetMapNo() const override { return 0; }
  bool IsGroundAttr(uint32_t) const override { return false; }
  int32_t GetNowGroundNo() const override { return 0; }
  bool IsWorldModeEight() const override { return false; }
};

// Not owned: whoever sets it must keep the object alive while the manager is in use. Null selects
// the answers of NoConstellationWorld.
IConstellationWorld* g_pkConstellationWorld = nullptr;

bool IsElement(const TiXmlNode* pkNode, const char* pcName) { return std::strcmp(pkNode->Value(), pcName) == 0; }

// Sunday first, as the clock counts.
constexpr uint8_t kTodayBits[] = {64, 1, 2, 4, 8, 16, 32};

// Turns the clock's weekday into the bit used by the day masks: Sunday, 0, gives 64, Monday, 1,
// gives 1 and Saturday, 6, gives 32. A weekday outside the table gives 0, which matches no mask.
uint8_t TodayBit() {
  win32::SYSTEMTIME kNow{};
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&kNow);
  return kNow.wDayOfWeek < 7 ? kTodayBits[kNow.wDayOfWeek] : 0;
}

}  // namespace

QdConstellationEnterUIMgr& QdConstellationEnterUIMgr::Instance() {
  static QdConstellationEnterUIMgr s_kInstance;
  return s_kInstance;
}

void QdConstellationEnterUIMgr::SetWorld(IConstellationWorld* pkWorld) { g_pkConstellationWorld = pkWorld; }

// Callers get a valid reference before SetWorld and after it is reset to null, so they need no
// null check.
IConstellationWorld& QdConstellationEnterUIMgr::World() {
  static NoConstellationWorld s_kNone;
  return g_pkConstellationWorld != nullptr ? *g_pkConstellationWorld : s_kNone;
}

// The item, monster and quest tables have to be filled before this runs, since entries are parsed
// against them. If the file cannot be loaded, the dungeons read earlier stay as they were, because
// they are cleared only in ReadDocument.
void QdConstellationEnterUIMgr::LoadFile(const char* pcFileName) {
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, UNI(pcFileName))) {
    QdError("QdConstellationEnterUIMgr::LoadFile", "Parse Failed [%s]", pcFileName);
    return;
  }
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  const TDefTable<TableType<11>> kItems(kTables.Table<11>());
  const TDefTable<TableType<20>> kMonsters(kTables.Table<20>());
  const TDefTable<TableType<tablepos::kDefQuestReward>> kQuests(kTables.Table<tablepos::kDefQuestReward>());
  ReadDocument(kDocument, kItems, kMonsters, kQuests);
}

void QdConstellationEnterUIMgr::ReadDocument(const TiXmlDocument& kDocument, const IDefTable& kItems,
                                             const IDefTable& kMonsters, const IDefTable& kQuests) {
  // Cleared before the root is looked up, so a document without a CONSTELLATION element leaves no
  // dungeons at all.
  m_kDungeons.clear();
  const TiXmlElement* pkRoot = kDocument.FirstChildElement("CONSTELLATION");
  if (pkRoot == nullptr) return;
  const TiXmlNode* pkNode = pkRoot->FirstChild();
  while (pkNode != nullptr) {
    // Starts at 0 for each top-level node, so the ground of one WORLD does not carry over to the
    // next. A DUNGEON outside a WORLD is filed under ground 0.
    int32_t iGround = 0;
    pkNode = ParseNode(pkNode, kItems, kMonsters, kQuests, iGround);
  }
}

// Handles one node and returns its next sibling, which drives the loops here and in ReadDocument.
// The ground number is passed by reference down the recursion: WORLD sets it and the dungeons
// inside are filed under it. With MAPNO 10, two DUNGEON children, even inside a LOCAL, both land
// under ground 10. Unknown elements are passed over together with their children.
const TiXmlNode* QdConstellationEnterUIMgr::ParseNode(const TiXmlNode* pkNode, const IDefTable& kItems,
                                                      const IDefTable& kMonsters, const IDefTable& kQuests,
                                                      int32_t& iGround) {
  if (pkNode == nullptr) return nullptr;
  const TiXmlElement* pkElement = pkNode->ToElement();
  // Comments and bare text are nodes too, but no elements; they are skipped without ending the
  // walk.
  if (pkElement == nullptr) return pkNode->NextSibling();
  if (IsElement(pkElement, "CHECK_BONUS_CASH_ITEM")) {
    tagConstellationBonusCashItem kItem;
    if (kItem.ParseXml(pkElement, &kItems)) m_kBonusCashItems.emplace(kItem.iMapNo, kItem);
  } else if (IsElement(pkElement, "CHECK_ENTRANCE_CASH_ITEM")) {
    tagConstellationEntranceCashItem kItem;
    if (kItem.ParseXml(pkElement)) m_kEntranceCashItems.emplace(kItem.iMapNo, kItem);
  } else if (IsElement(pkElement, "WORLD")) {
    for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "MAPNO") == 0) iGround = SafeAtoi(pkAttr->Value());
    }
    const TiXmlNode* pkChild = pkElement->FirstChild();
    while (pkChild != nullptr) pkChild = ParseNode(pkChild, kItems, kMonsters, kQuests, iGround);
  } else if (IsElement(pkElement, "LOCAL")) {
    const TiXmlElement* pkChosen =
        LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), pkElement, "NULL", false);
    // The sibling returned here is dropped on purpose: following it would also read the nodes that
    // were not chosen for this locale. The walk goes on after the LOCAL element itself.
    if (pkChosen != nullptr) ParseNode(pkChosen, kItems, kMonsters, kQuests, iGround);
  } else if (IsElement(pkElement, "DUNGEON")) {
    InsertDungeon(pkElement, kItems, kMonsters, kQuests, iGround);
  }
  return pkNode->NextSibling();
}

void QdConstellationEnterUIMgr::InsertDungeon(const TiXmlNode* pkNode, const IDefTable& kItems,
                                              const IDefTable& kMonsters, const IDefTable& kQuests,
                                              int32_t iGround) {
  tagConstellationDungeon kDungeon;
  // An entry that fails to parse is left out before its ground is touched, so a ground comes into
  // being only with its first good dungeon.
  if (!kDungeon.ParseXml(pkNode->ToElement(), &kItems, &kMonsters, &kQuests)) return;
  m_kDungeons[iGround].emplace(DUNGEON_KEY(kDungeon.iPosition, kDungeon.iDifficulty), kDungeon);
}

void QdConstellationEnterUIMgr::Clear() {
  m_kDungeons.clear();
  m_kMission.Clear();
  m_kPartyLists.clear();
  m_kBonusCashItems.clear();
  m_kEntranceCashItems.clear();
  m_kDelayedIcons.clear();
}

// The pointer leads into the stored table and is good only until the table is read again or
// cleared. An unknown ground, position or difficulty gives null.
const tagConstellationDungeon* QdConstellationEnterUIMgr::FindDungeon(int32_t iGround, int32_t iPosition,
                                                                      int32_t iDifficulty) const {
  const auto kGround = m_kDungeons.find(iGround);
  if (kGround == m_kDungeons.end()) return nullptr;
  const auto kFound = kGround->second.find(DUNGEON_KEY(iPosition, iDifficulty));
  return kFound != kGround->second.end() ? &kFound->second : nullptr;
}

const tagConstellationDungeon* QdConstellationEnterUIMgr::FindNowDungeon(int32_t iPosition,
                                                                         int32_t iDifficulty) const {
  // The windows look up by the ground the player stands on, whereas CheckCondition uses the number
  // of the loaded map. The two can differ, so the lookups are not interchangeable.
  return FindDungeon(World().GetNowGroundNo(), iPosition, iDifficulty);
}

// Returns 0 when entry is allowed, otherwise the reasons against it. Missing data and a member who
// is not the party's master end the check at once. The other reasons are gathered together: a
// closed day and a level too low return NOT_TODAY and LOW_LEVEL in one value.
int32_t QdConstellationEnterUIMgr::CheckCondition(int32_t iPosition, int32_t iDifficulty) {
  if (!World().HasWorld()) return NO_DATA;
  const tagConstellationDungeon* pkDungeon = FindDungeon(World().GetMapNo(), iPosition, iDifficulty);
  if (pkDungeon == nullptr) return NO_DATA;
  // A player without a party skips this test; within a party only the master may go on.
  if (PartyChecks::IsInParty()) {
    Kt::GUID kPlayer;
    if (!QdPilotMan::Get().GetPlayerPilotGuid(kPlayer)) return NO_DATA;
    if (!PartyChecks::IsPartyMaster(kPlayer)) return NOT_MASTER;
  }
  // A registered entrance item waives day, level, key item and quest. It stands after the party
  // test, so it does not let an ordinary member enter.
  if (m_iRegisteredEntranceItem > 0) return 0;
  int32_t iBits = CheckDay(*pkDungeon) ? 0 : NOT_TODAY;
  iBits |= CheckLevel(*pkDungeon);
  iBits |= CheckItem(*pkDungeon);
  iBits |= CheckQuest(*pkDungeon);
  return iBits;
}

bool QdConstellationEnterUIMgr::CheckDay(const tagConstellationDungeon& kDungeon) {
  // Starting from 0 means that a condition which sets no day bit is closed every day.
  uint8_t byMask = 0;
  MakeDayOfWeekMask(kDungeon.kCondition.kDayOfWeek, byMask);
  return (byMask & TodayBit()) != 0;
}

// A bound of 0 is no bound here.
int32_t QdConstellationEnterUIMgr::CheckLevel(const tagConstellationDungeon& kDungeon) const {
  const tagConstellationCondition& kCondition = kDungeon.kCondition;
  // Without either bound the check passes before the player is looked up, so a missing player
  // matters only when there is a level to compare.
  if (kCondition.iMinLevel == 0 && kCondition.iMaxLevel == 0) return 0;
  const CUnit* pkPlayer = constellationui::PlayerUnit();
  if (pkPlayer == nullptr) return NO_DATA;
  const int32_t iLevel = pkPlayer->GetLevel();
  int32_t iBits = 0;
  // Both bounds are inclusive. For 10 to 20, levels 10 and 20 pass, 9 gives LOW_LEVEL and 21 gives
  // HIGH_LEVEL; with a minimum of 10 and no maximum, level 50 passes.
  if (kCondition.iMaxLevel != 0 && kCondition.iMaxLevel < iLevel) iBits |= HIGH_LEVEL;
  if (kCondition.iMinLevel != 0 && kCondition.iMinLevel > iLevel) iBits |= LOW_LEVEL;
  return iBits;
}

int32_t QdConstellationEnterUIMgr::CheckItem(const tagConstellationDungeon& kDungeon) {
  const tagConstellationCondition& kCondition = kDungeon.kCondition;
  if (kCondition.iItemNo == 0) return 0;
  CUnit* pkPlayer = constellationui::PlayerUnit();
  if (pkPlayer == nullptr) return NO_DATA;
  // The party rule replaces the dungeon's count and does not add to it: where the dungeon asks for
  // 1, a member count of 3 needs 2, and a count of 2 still needs 1.
  const int32_t iNeed =
      QdClientPartyMgr::Instance().GetMemberCount() >= kBigParty ? kBigPartyItems : kCondition.iItemCount;
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  // An item number that the table does not know counts as missing data, not as a key the player
  // lacks.
  if (kTables.Table<11>().count(tagTBL_KEY<int>(kCondition.iItemNo)) == 0) return NO_DATA;
  const QdInventory* pkInven = pkPlayer->GetInven();
  if (pkInven == nullptr) return NO_DATA;
  if (pkInven->GetTotalCount(kCondition.iItemNo, true) >= iNeed) return 0;
  // Kept for ShowEnterFailMessage, which receives only the bits and needs the number to name the
  // item.
  m_iFailedKeyItem = kCondition.iItemNo;
  return NO_KEY_ITEM;
}

int32_t QdConstellationEnterUIMgr::CheckQuest(const tagConstellationDungeon& kDungeon) {
  const int32_t iQuestNo = kDungeon.kCondition.iQuestNo;
  if (iQuestNo == 0) return 0;
  const CUnit* pkPlayer = constellationui::PlayerUnit();
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  if (pkPlayer == nullptr || kTables.Table<tablepos::kDefQuestReward>().count(tagTBL_KEY<int>(iQuestNo)) == 0) {
    return NO_DATA;
  }
  const QdMyQuest* pkQuests = pkPlayer->GetMyQuest();
  if (pkQuests == nullptr) return NO_DATA;
  // A quest that is finished or still running is enough; only one never taken up, or given up,
  // fails.
  if (pkQuests->IsEndQuest(iQuestNo) || pkQuests->IsIngQuest(iQuestNo)) return 0;
  m_iFailedQuest = iQuestNo;
  return NO_QUEST;
}

// Shows at most one line, for the first matching reason in this order: level, party master, quest,
// key item, entrance item. LOW_LEVEL together with NO_QUEST shows the level text alone. NOT_TODAY
// has no text here, so a closed day by itself shows nothing.
void QdConstellationEnterUIMgr::ShowEnterFailMessage(int32_t iBits) const {
  std::wstring kName;
  if ((iBits & (LOW_LEVEL | HIGH_LEVEL)) != 0) {
    constellationui::Warn(TTW(kLevelFailText), 1, false);
  } else if ((iBits & (SERVER_NOT_MASTER | NOT_MASTER)) != 0) {
    constellationui::Warn(TTW(kNotMasterFailText), 1, false);
  } else if ((iBits & NO_QUEST) != 0) {
    IQuestPort* pkQuests = Ports().quest;
    int32_t iTitleNo = 0;
    // Without the quest or its title there is no name to put in the text, so the method ends
    // silently, and a key item missing at the same time is not mentioned either.
    if (pkQuests == nullptr || pkQuests->GetQuest(m_iFailedQuest) == nullptr) return;
    if (!pkQuests->GetQuestTitleNo(m_iFailedQuest, iTitleNo)) return;
    constellationui::Warn(constellationui::Replaced(kQuestFailText, L"#QUEST#", TTW(iTitleNo)), 1, false);
  } else if ((iBits & NO_KEY_ITEM) != 0) {
    if (!GetItemNameFromTable(m_iFailedKeyItem, kName)) return;
    constellationui::Warn(constellationui::Replaced(kItemFailText, L"#ITEM#", kName), 1, false);
  } else if ((iBits & NO_ENTRANCE_ITEM) != 0) {
    if (!GetItemNameFromTable(m_iRegisteredEntranceItem, kName)) return;
    constellationui::Warn(constellationui::Replaced(kItemFailText, L"#ITEM#", kName), 1, false);
  }
}

bool QdConstellationEnterUIMgr::IsInDay(int32_t iPosition) const {
  // The entry of difficulty 1 speaks for the whole position, so a position without that entry
  // counts as closed.
  const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, 1);
  return pkDungeon != nullptr && CheckDay(*pkDungeon);
}

// Here a bound of 0 is the number 0: a dungeon without a maximum is never
// the default.
int32_t QdConstellationEnterUIMgr::GetDefaultDifficulty(int32_t iPosition) const {
  const CUnit* pkPlayer = constellationui::PlayerUnit();
  if (!HasGround(World().GetNowGroundNo()) || pkPlayer == nullptr) return 1;
  const int32_t iLevel = pkPlayer->GetLevel();
  // Runs from the hardest down, so where ranges overlap the higher difficulty wins. With 10 to 30
  // for 1, 20 to 40 for 2 and 35 to 50 for 3, level 25 gets 2. Level 60 fits none and falls back
  // to 1.
  for (int32_t iDifficulty = 3; iDifficulty >= 1; --iDifficulty) {
    const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, iDifficulty);
    if (pkDungeon == nullptr) continue;
    const tagConstellationCondition& kCondition = pkDungeon->kCondition;
    if (kCondition.iMaxLevel >= iLevel && kCondition.iMinLevel <= iLevel) return iDifficulty;
  }
  return 1;
}

bool QdConstellationEnterUIMgr::IsDungeonEnable(int32_t iPosition, int32_t iDifficulty) const {
  const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, iDifficulty);
  // Reads only the flag from the table; day, level, items and quest are left to CheckCondition.
  return pkDungeon != nullptr && pkDungeon->bEnable;
}

// True means the packet was taken here, and false that its type belongs to someone else; the
// default case leaves the stream unread. The notices of failure and clearing are handled by their
// type alone, so their handlers get no stream.
bool QdConstellationEnterUIMgr::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_M_C_ANS_ENTER_CONSTELLATION:
      OnEnterAnswer(kPacket);
      return true;
    case PT_M_C_NFY_CONSTELLATION_MISSION:
      OnMissionList(kPacket);
      return true;
    case PT_M_C_NFY_CONSTELLATION_MISSION_STATE:
      OnMissionState(kPacket);
      return true;
    case PT_M_C_NFY_CONSTELLATION_FAILED:
      OnFailed();
      return true;
    case PT_M_C_NFY_CONSTELLATION_CLEAR:
      OnClear();
      return true;
    case PT_M_C_NFY_CONSTELLATION_RESULT:
      OnResult(kPacket);
      return true;
    case PT_M_C_NFY_CONSTELLATION_REWARD:
      OnRewardResult(kPacket);
      return true;
    default:
      return false;
  }
}

// The condition holds once a world has been set; until then World() hands out the one that answers
// no.
NEUTRAL_HOOK(QdConstellationEnterUIMgr, SetWorld, [] { return g_pkConstellationWorld != nullptr; });
