/*
 * Holds quest definitions by number and the quest states reported per NPC, and answers questions
 * that combine the two. Parsed documents enter through ParseXml, which hands them on by element
 * name. GetQuest looks a number up, asks the XML loader for its file on a miss and then looks
 * again. The lock is recursive because locked methods call others that take it, as GetQuest does
 * with LoadQuestXml. Definitions are owned by the map and handed out as plain pointers, so
 * removing a quest ends their life, except for the one a conversation shows.
 */
#include "client/features/quest/QdQuestMan.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

#include "base/text/TextConvert.h"
#include "client/actor/QdActorNpc.h"
#include "client/app/GameTitle.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/quest/QuestStates.h"
#include "client/features/realmquest/QdRealmQuestEvent.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/quest/QuestTable.h"

namespace {

constexpr int32_t kNoQuestNo = 0xFFFF;
constexpr int32_t kHiddenBeginCheck = 23;
constexpr int32_t kDeletedQuestType = -1;
constexpr int32_t kFilelessQuestType = 99;

// A missing attribute and text that is no number both give 0, so callers cannot tell them from a
// real 0.
int32_t QuestManAttrInt(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue != nullptr ? std::atoi(pcValue) : 0;
}

// The types whose NPCs list their quests and whose quests take no mark of
// their own count.
bool IsListedQuestType(int32_t iType) { return iType == 5 || iType == 7; }
bool IsLoopQuestType(int32_t iType) { return iType == 10 || iType == 11; }
// In all the types 5, 7, 10, 11 and 13.
bool IsUncountedQuestType(int32_t iType) {
  return IsListedQuestType(iType) || IsLoopQuestType(iType) || iType == 13;
}

bool IsCountedNpcState(uint8_t byState) { return byState == 1 || byState == 3 || byState == 240; }

}  // namespace

QdQuestMan::QdQuestMan() { Init(); }

void QdQuestMan::Init() {
  // Has to come before Clear, which resets the list. Calling Clear alone drops the followed quests
  // without saving them.
  m_kMiniList.Save();
  Clear();
  ResetQuestItemCounts(false);
}

void QdQuestMan::Clear() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kNpcQuests.clear();
  m_iLastDialogQuest = 0;
  m_iLastDialogNo = 0;
  m_iPendingEvent = 0;
  m_kDelayedMessage.clear();
  SetCompletedQuest(0);
  m_kItemQuests.clear();
  m_kQuestOut.clear();
  m_kMiniList.Reset();
  m_kShareOffers.ClearQuestShareOffers();
}

// Defined here because the header only forward-declares QdQuestInfo and QdRealmQuestEvent, and the
// unique_ptr members need the complete types to delete them.
QdQuestMan::~QdQuestMan() = default;

QdQuestMan& QdQuestMan::Instance() {
  static QdQuestMan s_kQuestMan;
  return s_kQuestMan;
}

bool QdQuestMan::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool) {
  const TiXmlElement* pkElement = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  if (pkElement == nullptr) return false;
  // An argument is only logged; parsing goes on without it.
  if (pvArgument != nullptr) NiLogger(16, "[ASSERT](%s-%d) 0 && \"pArg not use\"\n", "QdQuestMan::ParseXml", __LINE__);
  const std::string kName = pkElement->Value();
  if (kName == "QUEST") return ParseQuest(pkElement);
  if (kName == "REALM_QUEST_EVENT") return ParseRealmQuestEvent(pkElement);
  if (kName == "CUSTOM_QUEST_MARKER") return ParseCustomMarkers(pkElement);
  // Once groups are held, ParseQuestGroups returns true before it looks at the name, so an unknown
  // element is refused only until then.
  return ParseQuestGroups(pkElement);
}

bool QdQuestMan::ParseQuest(const TiXmlElement* pkElement) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  auto pkQuest = std::make_unique<QdQuestInfo>();
  if (!pkQuest->ParseXml(pkElement)) return false;
  const int32_t iQuestNo = pkQuest->GetQuestID();
  // The quest already held wins, which keeps pointers handed out by GetQuest valid. To read a
  // changed file, RemoveQuest has to come first.
  if (m_kQuests.count(iQuestNo) != 0) return false;
  pkQuest->Build();
  // Both index calls need the object, so they must come before the move into the map, which leaves
  // pkQuest null.
  IndexQuest(*pkQuest);
  AddQuestItemUsers(*pkQuest);
  m_kQuests.emplace(iQuestNo, std::move(pkQuest));
  return true;
}

void QdQuestMan::IndexQuest(const QdQuestInfo& kQuest) {
  const int32_t iQuestNo = kQuest.GetQuestID();
  if (IsLoopQuestType(kQuest.GetType())) m_kLoopQuests.insert(iQuestNo);
  if (!IsListedQuestType(kQuest.GetType())) return;
  for (const QdQuestInfo::VEC_NPC* pkNpcs : {&kQuest.m_kNpcClient, &kQuest.m_kNpcAgent}) {
    for (const tagQuestNpc& kNpc : *pkNpcs) {
      std::vector<int32_t>& kList = m_kNpcQuestLists[kNpc.kNpcGuid];
      // An NPC can be named in both lists, and RemoveQuest leaves this index alone, so a quest
      // loaded again would otherwise be listed twice.
      if (std::find(kList.begin(), kList.end(), iQuestNo) == kList.end()) kList.push_back(iQuestNo);
    }
  }
}

// An ID already held keeps its first event.
bool QdQuestMan::ParseRealmQuestEvent(const TiXmlElement* pkElement) {
  auto pkEvent = std::make_unique<QdRealmQuestEvent>();
  if (!pkEvent->ParseXml(pkElement)) return false;
  // Taken only after the parsing, so other threads wait just for the insertion.
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const std::wstring kEventID = pkEvent->GetState().kEventID;
  m_kRealmQuestEvents.emplace(kEventID, std::move(pkEvent));
  return true;
}

const QdRealmQuestEvent* QdQuestMan::GetRealmQuestEvent(const std::wstring& kEventID) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kRealmQuestEvents.find(kEventID);
  return kFound != m_kRealmQuestEvents.end() ? kFound->second.get() : nullptr;
}

bool QdQuestMan::ParseCustomMarkers(const TiXmlElement* pkElement) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // The first successful read stays for the life of the manager; later documents are accepted but
  // ignored.
  if (!m_kCustomMarkers.empty()) return true;
  for (const TiXmlElement* pkDocument = pkElement; pkDocument != nullptr; pkDocument = pkDocument->NextSiblingElement()) {
    // Siblings are walked as well as the element itself. A foreign one ends the read with false,
    // yet the markers gathered before it stay.
    if (std::string(pkDocument->Value()) != "CUSTOM_QUEST_MARKER") return false;
    for (const TiXmlElement* pkMarker = pkDocument->FirstChildElement("CQM"); pkMarker != nullptr;
         pkMarker = pkMarker->NextSiblingElement("CQM")) {
      tagCustomQuestMarker kMarker;
      kMarker.iQuestNo = QuestManAttrInt(pkMarker, "QUEST_ID");
      kMarker.iBeginTextNo = QuestManAttrInt(pkMarker, "BEGIN_TXT_ID");
      kMarker.iEndTextNo = QuestManAttrInt(pkMarker, "END_TXT_ID");
      kMarker.iBeginIconIdx = QuestManAttrInt(pkMarker, "BEGIN_ICON_IDX");
      kMarker.iEndIconIdx = QuestManAttrInt(pkMarker, "END_ICON_IDX");
      kMarker.iIngIconIdx = QuestManAttrInt(pkMarker, "ING_ICON_IDX");
      kMarker.iNotYetIconIdx = QuestManAttrInt(pkMarker, "NOT_YET_ICON_IDX");
      kMarker.iBookIconIdx = QuestManAttrInt(pkMarker, "BOOK_ICON_IDX");
      kMarker.kBeginEffectID = xmlvalue::AttributeText(*pkMarker, "BEGIN_EFFECT_ID");
      kMarker.kEndEffectID = xmlvalue::AttributeText(*pkMarker, "END_EFFECT_ID");
      kMarker.kIngEffectID = xmlvalue::AttributeText(*pkMarker, "ING_EFFECT_ID");
      kMarker.kNotYetEffectID = xmlvalue::AttributeText(*pkMarker, "NOT_YET_EFFECT_ID");
      // A second marker for the same quest is dropped.
      m_kCustomMarkers.emplace(kMarker.iQuestNo, kMarker);
    }
  }
  return true;
}

bool QdQuestMan::ParseQuestGroups(const TiXmlElement* pkElement) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (!m_kQuestGroups.empty()) return true;
  for (const TiXmlElement* pkDocument = pkElement; pkDocument != nullptr; pkDocument = pkDocument->NextSiblingElement()) {
    if (std::string(pkDocument->Value()) != "IMPORTANCE_QUEST") return false;
    for (const TiXmlElement* pkGroup = pkDocument->FirstChildElement("QUEST_GROUP"); pkGroup != nullptr;
         pkGroup = pkGroup->NextSiblingElement("QUEST_GROUP")) {
      tagQuestGroup kGroup;
      kGroup.iTextNo = QuestManAttrInt(pkGroup, "TEXT_NO");
      for (const TiXmlElement* pkQuest = pkGroup->FirstChildElement("QUEST"); pkQuest != nullptr;
           pkQuest = pkQuest->NextSiblingElement("QUEST")) {
        kGroup.kQuests.push_back(QuestManAttrInt(pkQuest, "NO"));
      }
      // A group without an ID is filed under 0, and a repeated ID keeps its first group.
      m_kQuestGroups.emplace(QuestManAttrInt(pkGroup, "ID"), std::move(kGroup));
    }
  }
  return true;
}

const QdQuestInfo* QdQuestMan::GetQuest(int32_t iQuestNo) {
  if (iQuestNo == 0 || iQuestNo == kNoQuestNo) return nullptr;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // The result is ignored because true does not mean the quest is there: a row of type 99 has no
  // file and returns true. The second lookup decides.
  if (m_kQuests.count(iQuestNo) == 0) LoadQuestXml(iQuestNo);
  const auto kFound = m_kQuests.find(iQuestNo);
  if (kFound != m_kQuests.end()) return kFound->second.get();
  // The insertion succeeds only the first time a number is missing, so later requests return null
  // without another message box.
  if (m_kReportedMissing.insert(iQuestNo).second)
    _QdMessageBox(GetGameTitle(), "Can't find Quest XML QuestID[%d]", iQuestNo);
  return nullptr;
}

bool QdQuestMan::RemoveQuest(int32_t iQuestNo) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kQuests.find(iQuestNo);
  if (kFound == m_kQuests.end()) return false;
  // The conversation holds a plain pointer to this quest, so the object moves to the retired list
  // instead of being deleted with its map entry. Pointers to any other removed quest are invalid
  // after the erase.
  if (kFound->second.get() == ShownQuest()) m_kRetiredQuests.push_back(std::move(kFound->second));
  m_kQuests.erase(kFound);
  return true;
}

bool QdQuestMan::HasQuest(int32_t iQuestNo) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kQuests.count(iQuestNo) != 0;
}

bool QdQuestMan::IsFileQuestType(int32_t iType) { return iType != kDeletedQuestType && iType != kFilelessQuestType; }

bool QdQuestMan::LoadQuestXml(int32_t iQuestNo) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const CONT_DEF_QUEST_REWARD& kTable = questtable::QuestRewardTable();
  const auto kRow = kTable.find(tagTBL_KEY<int>(iQuestNo));
  // A number without a table row is a failure, whereas a row whose type has no file counts as
  // success below.
  if (kRow == kTable.end()) return false;
  int32_t iType = 0;
  questtable::FindQuestType(&kTable, iQuestNo, iType);
  if (!IsFileQuestType(iType)) return true;
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  const std::string kPath = MB(kRow->second.f3);
  return pkLoader != nullptr && pkLoader->PrepareXmlDocument(kPath.c_str(), QdXmlLoader::JOB_QUEST, false);
}

bool QdQuestMan::GetQuestsByType(std::map<int32_t, const QdQuestInfo*>& kOut, int32_t iType) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // Adds to what kOut already holds and covers loaded quests only; nothing is loaded for this.
  for (const auto& [iQuestNo, pkQuest] : m_kQuests)
    if (iType == 0 || pkQuest->GetType() == iType) kOut[iQuestNo] = pkQuest.get();
  return true;
}

void QdQuestMan::UpdateNpcQuestInfo(const tagNPCQuestInfo& kInfo) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (tagNPCQuestInfo& kHeld : m_kNpcQuests) {
    // A record is identified by NPC and quest together, so one quest at two NPCs has two records.
    // An update changes the state and keeps the record's place.
    if (kHeld.kNpcGuid == kInfo.kNpcGuid && kHeld.iQuestNo == kInfo.iQuestNo) {
      kHeld.byState = kInfo.byState;
      return;
    }
  }
  m_kNpcQuests.push_back(kInfo);
}

void QdQuestMan::ClearNpcQuestInfo() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  for (const tagNPCQuestInfo& kHeld : m_kNpcQuests) {
    // The cast gives null for an actor that is gone or is no NPC, and that record is simply passed
    // over. The marks must go first, since the records are what names the NPCs.
    auto* pkNpc = pkPilots != nullptr ? dynamic_cast<QdActorNpc*>(pkPilots->FindActor(kHeld.kNpcGuid)) : nullptr;
    if (pkNpc != nullptr) pkNpc->ClearQuestMark();
  }
  m_kNpcQuests.clear();
}

size_t QdQuestMan::GetNpcQuestInfo(const Kt::GUID& kNpc, std::list<tagNPCQuestInfo>& kOut) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (const tagNPCQuestInfo& kHeld : m_kNpcQuests) {
    if (kHeld.kNpcGuid != kNpc) continue;
    // Pushing to the front reverses the order among the 240s: quests 10 (state 1), 20 (240) and 30
    // (240) come out as 30, 20, 10.
    if (kHeld.byState == 240)
      kOut.push_front(kHeld);
    else
      kOut.push_back(kHeld);
  }
  // Counts entries the caller had in the list beforehand too, so pass an empty one to get the
  // NPC's own number.
  return kOut.size();
}

int32_t QdQuestMan::CountNpcQuests(const Kt::GUID& kNpc) {
  std::list<tagNPCQuestInfo> kRecords;
  // Works on a copy, so the loop does not walk the shared list while GetQuest loads definitions.
  GetNpcQuestInfo(kNpc, kRecords);
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  int32_t iCount = 0;
  for (const tagNPCQuestInfo& kRecord : kRecords) {
    const QdQuestInfo* pkQuest = GetQuest(kRecord.iQuestNo);
    // A type 5 quest is left out even in state 240, while a type 1 quest in state 3 goes on to the
    // check below.
    if (pkQuest == nullptr || IsUncountedQuestType(pkQuest->GetType()) || !IsCountedNpcState(kRecord.byState))
      continue;
    if (QdQuestInfoUtil::CheckAcceptQuest(pkPlayer, kRecord.iQuestNo, pkQuest) == kHiddenBeginCheck) continue;
    ++iCount;
  }
  return iCount;
}

void QdQuestMan::GetNpcDailyStates(const Kt::GUID& kNpc, std::map<int32_t, uint8_t>& kOut) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  for (const tagNPCQuestInfo& kHeld : m_kNpcQuests) {
    if (kHeld.kNpcGuid != kNpc) continue;
    const auto [kAt, bNew] = kOut.emplace(kHeld.iQuestNo, kHeld.byState);
    // The first state stays unless a 240 follows: 3 then 240 gives 240, 3 then 1 stays 3. Entries
    // the caller brought in kOut fall under the same rule.
    if (!bNew && kHeld.byState == 240) kAt->second = kHeld.byState;
  }
}

size_t QdQuestMan::GetNpcQuestList(const Kt::GUID& kNpc, std::vector<int32_t>& kOut) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kNpcQuestLists.find(kNpc);
  // kOut is left as it was for an unknown NPC, but replaced as a whole for a known one.
  if (kFound == m_kNpcQuestLists.end()) return 0;
  kOut = kFound->second;
  return kOut.size();
}

std::map<int32_t, tagQuestGroup> QdQuestMan::GetQuestGroups() const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // Returned as a copy, so the caller can walk it without the lock.
  return m_kQuestGroups;
}

bool QdQuestMan::GetCustomQuestMarker(int32_t iQuestNo, tagCustomQuestMarker& kOut) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kCustomMarkers.find(iQuestNo);
  if (kFound == m_kCustomMarkers.end()) return false;
  kOut = kFound->second;
  return true;
}

bool QdQuestMan::AddMiniQuest(int32_t iQuestNo) {
  if (!m_kMiniList.Add(iQuestNo)) return false;
  m_kMiniList.Save();
  return true;
}

void QdQuestMan::AddItemQuest(int32_t iQuestNo) {
  const QdQuestInfo* pkQuest = GetQuest(iQuestNo);
  if (pkQuest == nullptr || pkQuest->GetType() == QuestStates::kUnlistedType) return;
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  // A quest taken again keeps its old place, so it does not become the last one.
  if (std::find(m_kItemQuests.begin(), m_kItemQuests.end(), iQuestNo) == m_kItemQuests.end())
    m_kItemQuests.push_back(iQuestNo);
}

void QdQuestMan::RemoveItemQuest(int32_t iQuestNo) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = std::find(m_kItemQuests.begin(), m_kItemQuests.end(), iQuestNo);
  // The order of the rest is kept: with 5, 8, 9 held, removing 9 makes 8 the last item quest.
  if (kFound != m_kItemQuests.end()) m_kItemQuests.erase(kFound);
}

int32_t QdQuestMan::GetLastItemQuest() const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  return m_kItemQuests.empty() ? 0 : m_kItemQuests.back();
}

bool QdQuestMan::RemoveMiniQuest(int32_t iQuestNo) {
  if (!m_kMiniList.Remove(iQuestNo)) return false;
  m_kMiniList.Save();
  return true;
}
