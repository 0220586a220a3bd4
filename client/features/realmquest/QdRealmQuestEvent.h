#pragma once
// One realm quest event of the quest XML ("REALM_QUEST_EVENT"): its texts,
// its NPC thresholds and the last state applied. Applying a state shows or
// hides the nodes of the event's NPCs by the realm's count and posts the
// notice of each threshold the count has just reached.
#include <cstdint>
#include <vector>

#include "client/features/realmquest/tagRealmQuestNpc.h"
#include "client/features/realmquest/tagRealmQuestState.h"

class TiXmlElement;

class QdRealmQuestEvent {
 public:
  // False drops the event: no ID, an invalid NPC entry or an unknown element.
  bool ParseXml(const TiXmlElement* pkElement);
  // Without a loaded world nothing happens, not even the state is kept.
  void Update(const tagRealmQuestState& kState);
  bool HasNpc(const Kt::GUID& kGuid) const;

  const tagRealmQuestState& GetState() const { return m_kState; }
  const std::vector<tagRealmQuestNpc>& GetNpcs() const { return m_kNpcs; }
  int32_t GetDescTextNo() const { return m_iDescTextNo; }
  int32_t GetRewardTextNo() const { return m_iRewardTextNo; }
  int32_t GetTitleTextNo() const { return m_iTitleTextNo; }
  int32_t GetBuffFailTextNo() const { return m_iBuffFailTextNo; }
  int32_t GetBuffMinuteTextNo() const { return m_iBuffMinuteTextNo; }
  int32_t GetBuffSecTextNo() const { return m_iBuffSecTextNo; }
  int32_t GetBuffNowTextNo() const { return m_iBuffNowTextNo; }

  // The "Wrong XML Element[...]" message box naming the element's place.
  static void ReportXmlError(const TiXmlElement* pkElement);

 private:
  bool ParseChildren(const TiXmlElement* pkFirst);
  int32_t* TextField(const char* pcName);
  static bool ParseNpc(const TiXmlElement* pkElement, tagRealmQuestNpc& kNpc);
  static void ApplyToNpc(const tagRealmQuestNpc& kNpc, uint32_t dwWas, uint32_t dwNow);

  int32_t m_iDescTextNo = 0;
  int32_t m_iRewardTextNo = 0;
  int32_t m_iTitleTextNo = 0;
  int32_t m_iBuffFailTextNo = 0;
  int32_t m_iBuffMinuteTextNo = 0;
  int32_t m_iBuffSecTextNo = 0;
  int32_t m_iBuffNowTextNo = 0;
  tagRealmQuestState m_kState;
  std::vector<tagRealmQuestNpc> m_kNpcs;
};
