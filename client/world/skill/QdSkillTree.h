#pragma once
// The client's view of the local player's skills: one node per skill (all
// levels of a skill share it, keyed by the skill's key number), built from
// the definitions of the player's class; the skill window raises and lowers
// levels in a plan that spends a local copy of the skill points, and the
// plan goes to the server as one learn request per changed skill,
// prerequisites first. Holds the basic combo table too. One program-wide
// instance; main thread only.
#include <cstdint>
#include <functional>
#include <map>

#include "client/world/skill/QdBasicComboTable.h"

class CSkillDef;
class CUnit;
class QdAction;
class QdMySkill;

class QdSkillTree {
 public:
  struct stTreeNode {
    stTreeNode(int32_t keySkillNo, int32_t skillNo, const CSkillDef* def, bool learned, int32_t learnedLevel = -1);
    virtual ~stTreeNode() = default;

    // The node shows the level of the definition; the plan starts from it.
    void Reset(int32_t skillNo, const CSkillDef* def, bool learned);
    // Over-levels for which a definition exists, at most m_iOverLevel.
    int32_t GetOverSkillLevel() const;
    bool IsTemporaryLevelChanged() const;
    bool IsLearnedOrPlanned() const { return m_bLearned || m_bTempLearned; }
    int32_t DefLevel() const;

    int32_t m_iKeySkillNo = 0;
    int32_t m_iSkillNo = 0;
    int32_t m_iMaxLevel = 1;
    int32_t m_iLearnedLevel = 0;
    int32_t m_iOverLevel = 0;
    const CSkillDef* m_pkSkillDef = nullptr;
    bool m_bLearned = false;
    bool m_bTempLearned = false;
  };
  using CONT_NODE = std::map<int32_t, stTreeNode*>;

  // CanLevelUp flags.
  static constexpr int32_t LACK_SKILL_POINT = 0x01;
  static constexpr int32_t NO_NEXT_LEVEL = 0x02;
  static constexpr int32_t LACK_NEED_SKILL = 0x04;
  static constexpr int32_t CLASS_LIMIT = 0x08;
  static constexpr int32_t LEVEL_LIMIT = 0x10;
  static constexpr int32_t NO_NODE_OR_TOP = 0x20;
  // The pet window's skills lie in this range.
  static constexpr int32_t PET_SKILL_FIRST = 80000001;
  static constexpr int32_t PET_SKILL_LAST = 90000000;

  QdSkillTree() = default;
  virtual ~QdSkillTree();
  QdSkillTree(const QdSkillTree&) = delete;
  QdSkillTree& operator=(const QdSkillTree&) = delete;

  // Lookup.
  int32_t GetKeySkillNo(int32_t skillNo) const;
  int32_t GetKeySkillNoOfAction(const QdAction* action) const;
  stTreeNode* GetNode(int32_t keyNo, bool noCache = false);
  int32_t GetNextLevelSkillNo(int32_t keyNo);
  int32_t GetRemainSkillPoint() const { return m_iRemainSkillPoint; }
  int32_t GetUsedSkillPoint() const { return m_iUsedSkillPoint; }
  int32_t GetSkillPoint() const { return m_iSkillPoint; }
  bool GetNeedSkills(int32_t skillNo, int32_t* out);
  const CONT_NODE& GetNodes() const { return m_kNodes; }

  // Building.
  void Reanalyse(CUnit* playerUnit);
  void ClearNodes();
  void AddLearnedNode(int32_t skillNo, const CSkillDef* def);
  void RemoveSkillsInRange();
  void ClearOverLevels();

  // What the server changed.
  void NewSkillLearned(int32_t skillNo, int32_t skillPoint);
  void DeleteSkill(int32_t skillNo);
  void SetRemainSkillPoint(int32_t points);

  // The plan.
  void ResetTemporary();
  int32_t CanLevelUp(int32_t keyNo);
  int32_t LevelUpTemporary(int32_t keyNo);
  void LevelDownTemporary(int32_t keyNo);
  bool CanLevelDown(int32_t keyNo);
  bool CheckAllNeedSkill(int32_t keyNo);
  bool GetCanLearn(int32_t keyNo, int32_t needKeyNo);
  int32_t GetNeedSkillPoint(int32_t skillNo);
  bool IsTemporaryRemainSkillPoint(int32_t skillNo);
  void ConfirmTemporary();

  // The basic combo table ("ui/BasicComboData.xml").
  void ParseXml_BasicCombo() { m_kBasicCombo.ParseXml_BasicCombo(); }
  const QdBasicComboTable& GetBasicCombo() const { return m_kBasicCombo; }

  // Called after a rebuild: the pet window refreshes its view of the unit.
  static std::function<void(CUnit* playerUnit)>& PetSkillViewRefresh();

 private:
  void AddSkill(QdMySkill* mySkill, int32_t skillNo, const CSkillDef* def);
  void EraseNode(CONT_NODE::iterator it);
  // A prerequisite is met when its node is learned or planned at the level.
  bool IsNeedSkillMet(int32_t needNo);
  // Clears both flags of the node when a prerequisite of its current level
  // is not met; false then.
  bool CheckCurrentNeeds(stTreeNode& node);
  void ResetNodeFromServer(int32_t skillNo, bool learned, const char* function);

  CONT_NODE m_kNodes;
  int32_t m_iUsedSkillPoint = 0;
  int32_t m_iRemainSkillPoint = 0;
  int32_t m_iSkillPoint = 0;
  int32_t m_iCachedKey = 0;
  stTreeNode* m_pkCachedNode = nullptr;
  QdBasicComboTable m_kBasicCombo;
};

extern QdSkillTree g_kSkillTree;
