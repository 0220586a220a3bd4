/*
 * Reads a realm quest event from its XML element and applies the counts the realm reports to the
 * event's NPCs. ParseXml comes first: it fills the text numbers and the NPC thresholds and sets a
 * fresh state with the event's ID. Update then compares the count in the stored state with the new
 * one for each threshold, switches model nodes and posts notices, and stores the new state last.
 * Wrong elements are shown in a message box while parsing goes on.
 */
#include "client/features/realmquest/QdRealmQuestEvent.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActorNpc.h"
#include "client/app/GameTitle.h"
#include "client/app/QdError.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/world/QdWorld.h"

namespace {

constexpr uint8_t kRealmQuestNoticeMode = 12;

// An element without text, such as <BUFF_NOW/>, gives 0, and so does text that does not start with
// a number.
int32_t RealmTextNumber(const TiXmlElement* pkElement) {
  const char* pcText = pkElement->GetText();
  return pcText != nullptr ? std::atoi(pcText) : 0;
}

// The threshold as an unsigned 32-bit decimal; a sign, no digits or a value
// past 32 bits reads as 0, which makes the entry invalid.
uint32_t RealmCountThreshold(const char* pcCount) {
  if (pcCount == nullptr) return 0;
  while (std::isspace(static_cast<unsigned char>(*pcCount))) ++pcCount;
  // After leading spaces the first character must be a digit, which turns away "-1" as well as
  // "many".
  if (!std::isdigit(static_cast<unsigned char>(*pcCount))) return 0;
  uint64_t ullCount = 0;
  for (; std::isdigit(static_cast<unsigned char>(*pcCount)); ++pcCount) {
    ullCount = ullCount * 10 + static_cast<uint64_t>(*pcCount - '0');
    // Tested after each digit, so the 64-bit value cannot overflow: it is at most 4294967295
    // before the next multiplication. 4294967295 is accepted and 4294967296 gives 0.
    if (ullCount > UINT32_MAX) return 0;
  }
  return static_cast<uint32_t>(ullCount);
}

}  // namespace

bool QdRealmQuestEvent::ParseXml(const TiXmlElement* pkElement) {
  if (pkElement == nullptr) return false;
  const char* pcID = pkElement->Attribute("ID");
  m_kState = tagRealmQuestState();
  m_kState.kEventID = pcID != nullptr ? UNI(pcID) : std::wstring();
  // The children are read before the ID is judged, so an event without an ID still has its wrong
  // elements reported.
  const bool bParsed = ParseChildren(pkElement->FirstChildElement());
  return bParsed && !m_kState.kEventID.empty();
}

// A LOCAL block is read in place of its own element: the child for the
// client's locale, else its DEFAULT child. Its own result is not taken: a
// bad entry inside it is dropped and the event kept.
bool QdRealmQuestEvent::ParseChildren(const TiXmlElement* pkFirst) {
  // One bad child settles the result, but the loop goes on, so later children are still read and
  // reported.
  bool bResult = true;
  for (const TiXmlElement* pkChild = pkFirst; pkChild != nullptr; pkChild = pkChild->NextSiblingElement()) {
    const std::string kName = pkChild->Value();
    if (kName == "LOCAL") {
      const TiXmlElement* pkLocal = LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(),
                                                                    pkChild, "QdRealmQuestEvent", false);
      // No block for the locale is not an error; the LOCAL element then adds nothing. A block may
      // hold whatever the event itself may, even another LOCAL.
      if (pkLocal != nullptr) ParseChildren(pkLocal->FirstChildElement());
    } else if (kName == "NPC") {
      tagRealmQuestNpc kNpc;
      if (ParseNpc(pkChild, kNpc)) {
        m_kNpcs.push_back(kNpc);
      } else {
        bResult = false;
      }
    } else if (int32_t* piField = TextField(kName.c_str())) {
      *piField = RealmTextNumber(pkChild);
    } else {
      ReportXmlError(pkChild);
      bResult = false;
    }
  }
  return bResult;
}

// Gives the member that the element's number is written to. Null means the name is unknown, and
// the caller reports it.
int32_t* QdRealmQuestEvent::TextField(const char* pcName) {
  const std::string kName = pcName;
  if (kName == "QUEST_DESC_TEXT") return &m_iDescTextNo;
  if (kName == "QUEST_REWARD_TEXT") return &m_iRewardTextNo;
  if (kName == "QUEST_TITLE_TEXT") return &m_iTitleTextNo;
  if (kName == "BUFF_FAIL") return &m_iBuffFailTextNo;
  if (kName == "BUFF_MINUTE") return &m_iBuffMinuteTextNo;
  if (kName == "BUFF_SEC") return &m_iBuffSecTextNo;
  if (kName == "BUFF_NOW") return &m_iBuffNowTextNo;
  return nullptr;
}

// A bad COUNT or GUID makes the entry invalid without a message box; the children are still read,
// and a wrong one is reported.
bool QdRealmQuestEvent::ParseNpc(const TiXmlElement* pkElement, tagRealmQuestNpc& kNpc) {
  kNpc.dwCount = RealmCountThreshold(pkElement->Attribute("COUNT"));
  const char* pcGuid = pkElement->Attribute("GUID");
  bool bValid = pcGuid != nullptr && kNpc.kGuid.Set(std::string(pcGuid));
  for (const TiXmlElement* pkChild = pkElement->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    const std::string kName = pkChild->Value();
    const char* pcText = pkChild->GetText();
    // A NODE without text fails this test and ends in the last branch, where it is reported like
    // an unknown element.
    if (kName == "NODE" && pcText != nullptr) {
      kNpc.kNodes.emplace_back(pcText);
    } else if (kName == "NOTICE") {
      kNpc.iNoticeTextNo = RealmTextNumber(pkChild);
    } else {
      ReportXmlError(pkChild);
      bValid = false;
    }
  }
  // A threshold of 0 would count as reached from the start, so its nodes could not be hidden and
  // its notice would not be posted.
  return bValid && kNpc.dwCount != 0 && kNpc.kGuid.IsNotNull();
}

void QdRealmQuestEvent::Update(const tagRealmQuestState& kState) {
  if (QdWorld::GetWorld() == nullptr) return;
  // The old count is still needed here, so the new state is stored after the loop.
  for (const tagRealmQuestNpc& kNpc : m_kNpcs) ApplyToNpc(kNpc, m_kState.dwCount, kState.dwCount);
  m_kState = kState;
}

// Relies on Update having checked that there is a world. Nodes are set on each call, not just on a
// crossing, so an NPC that was absent gets the right nodes at the next update that finds it. With
// a threshold of 10, going from 9 to 10 posts the notice and going from 10 to 19 does not.
void QdRealmQuestEvent::ApplyToNpc(const tagRealmQuestNpc& kNpc, uint32_t dwWas, uint32_t dwNow) {
  const bool bWasReached = dwWas >= kNpc.dwCount;
  const bool bIsReached = dwNow >= kNpc.dwCount;
  auto* pkActor = NiDynamicCast<QdActorNpc>(QdWorld::GetWorld()->FindObject(kNpc.kGuid));
  if (pkActor != nullptr) {
    for (const std::string& kNode : kNpc.kNodes) pkActor->SetNodeHide(kNode, !bIsReached);
  }
  // The notice does not depend on the actor: it is posted even when the NPC is not in the world.
  if (kNpc.iNoticeTextNo == 0 || bWasReached || !bIsReached) return;
  const std::wstring& kNotice = TTW(kNpc.iNoticeTextNo);
  if (!kNotice.empty()) AddChatLine(kRealmQuestNoticeMode, kNotice);
}

bool QdRealmQuestEvent::HasNpc(const Kt::GUID& kGuid) const {
  for (const tagRealmQuestNpc& kNpc : m_kNpcs) {
    if (kNpc.kGuid == kGuid) return true;
  }
  return false;
}

void QdRealmQuestEvent::ReportXmlError(const TiXmlElement* pkElement) {
  if (pkElement == nullptr) return;
  const TiXmlDocument* pkDocument = pkElement->GetDocument();
  const std::string kText = std::string("Wrong XML Element[") + pkElement->Value() + "] Row[" +
                            std::to_string(pkElement->Row()) + "] Col[" + std::to_string(pkElement->Column()) +
                            "] File[" + (pkDocument != nullptr ? pkDocument->Value() : "") + "]";
  // The text goes in as an argument, so a percent sign in an element or file name is not taken as
  // a format.
  _QdMessageBox(GetGameTitle(), "%s", kText.c_str());
}
