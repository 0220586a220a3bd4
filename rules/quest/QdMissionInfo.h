#pragma once
// The definition of one mission read from its XML element: timings, the
// completion options of its chapters (per ground) and of the whole mission
// (per level), the conditions that open its levels and the arcade switch.
#include <cstdint>
#include <list>
#include <map>

#include "rules/quest/MissionRecords.h"

class TiXmlElement;

class QdMissionInfo {
 public:
  using CONT_CHAPTER = std::map<int32_t, ContMissionOptionChapter>;
  static constexpr int32_t kLevelCount = 6;

  QdMissionInfo() { Clear(); }
  virtual void ParseError(const TiXmlElement* element);

  // Adds to what the definition holds.
  bool ParseXml(const TiXmlElement* element);
  void Clear();
  void CopyTo(QdMissionInfo& target) const;
  bool SetMissionOptionMission();
  bool GetMissionOptionChapter(int32_t groundNo, int32_t level, ContMissionOptionChapter& out) const;
  bool GetMissionOptionMission(int32_t level, const ContMissionOptionMission*& out) const;
  bool GetChapterOptionList(int32_t groundNo, const ContMissionOptionChapter*& out) const;
  bool IsHaveGround(int32_t groundNo) const { return m_kDepend_MissionOptionChapterList.count(groundNo) != 0; }
  bool GetOpenCondition(int32_t level, const tagMissionOpenCondition*& out) const;
  int32_t GetPairTableValue(int32_t kind, int slot) const;
  int32_t GetGroundNo() const { return m_kBase.iGroundNo; }

  tagMissionInfoBase m_kBase;
  tagMissionPairTable m_kPairTable1;
  tagMissionPairTable m_kPairTable2;
  CONT_CHAPTER m_kDepend_MissionOptionChapterList;
  ContMissionOptionMission m_kMissionOptionList;
  std::list<tagMissionOpenCondition> m_kOpenConditionList;
  CONT_CHAPTER m_kSecondChapterList;
  std::map<int32_t, ContMissionOptionMission> m_kDepend_MissionOptionMissionLevelList;
  bool m_bHaveArcade;

 private:
  bool ParseXml_ChapterComplete(const TiXmlElement* element);
  bool ParseXml_Options(const TiXmlElement* ground);
  bool ParseXml_MissionComplete(const TiXmlElement* element);
  bool ParseXml_MissionOpen(const TiXmlElement* element);
  bool ParseXml_MissionType(const TiXmlElement* element);
};
