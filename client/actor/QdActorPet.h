#pragma once
// The actor of a pet unit: it follows its owner, runs its script's timeline
// of idle-behaviour kinds (none for a pet of kind 0), wears a colour read
// from and written into its texture names, and is never copied. The local
// player's pet fights on its own: it picks a monster near its owner and a
// skill, walks beside the target, casts and goes back to following.
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/QdActorFollower.h"

class CSkillDef;
class CUnit;
class IActorItemModel;

class QdActorPet : public QdActorFollower {
 public:
  static constexpr uint16_t kAbilColor = 4100;

  // The unit states of the pet's fighting.
  static constexpr uint32_t kStateIdle = 0;
  static constexpr uint32_t kStateRest = 4;
  static constexpr uint32_t kStateToCast = 22;
  static constexpr uint32_t kStateCast = 25;
  static constexpr const char* kFollowAction = "a_trace_ground2";

  using QdActor::CreateAction;
  QdIWorldObject* CreateCopy() override { return nullptr; }
  // The common copy, then the copy takes this pet's kind.
  bool CreateCopyEx(QdActor* pkTarget) const override;
  // The common update, then for the local player's pet that may act the
  // step of its fighting by the unit's state; false for a dead unit.
  bool Update(float fTime, float fFrameTime) override;
  // Idling and running are the pet's following, unless its actions are
  // plain (a pet shown in a window); a number with a node in the skill tree
  // grows by that node's level - 1.
  QdAction* CreateAction(const std::string& kName, bool bFlag, const SInputSlotInfo* pkInput, uint8_t byDirection,
                         int32_t iActionNo) override;

  void SetPlainActions(bool bPlain) { m_bPlainActions = bPlain; }
  bool HasPlainActions() const { return m_bPlainActions; }
  // 0 a pet without behaviour, 2 one that can be ridden.
  int32_t GetPetKind() const { return m_iPetKind; }
  void SetPetKind(int32_t iKind) { m_iPetKind = iKind; }
  // The attack mode the pet's scripts keep.
  int32_t GetAttackState() const { return m_iAttackState; }
  void SetAttackState(int32_t iState) { m_iAttackState = iState; }
  // The kind the pet unit carries; unchanged without one.
  void UpdateKind();
  // The kind is taken from the unit, and the local player's current pet
  // (the one in the player's pet slot) shows on the character window's pet
  // page, before the common steps.
  bool BeforeUse() override;
  // A rider that still rides gets off before the common clean-up.
  bool BeforeCleanUp() override;
  // The pet's own "p_ef_ridename" while ridden, else its "p_ef_star"; null
  // for a unit that is not a pet.
  NiNode* GetNameRootNode() const override;
  // Drawn only with its owner: the owner's actor, with a pilot, a GUID and
  // a name, drawable as the common test finds it.
  bool IsDrawable() const override;

  // A part put on may change the textures: the colour goes on again.
  bool EquipItem(IActorItemModel* pkModel, int32_t iItemNo, bool bSetToDefault) override;
  // The colour goes on once every part is on, before the common steps.
  void DoLoadingComplete() override;
  // The pet's colour (its ability 4100; while unset, read from the first
  // texture name's two digits before ".dds" and kept there): a pet of a
  // non-zero kind has the item models apply it on its model; a pet of kind
  // 0 writes it into its texture names and loads them.
  void RefreshColorTexture();
  // The pet wears the equipment of the given actor's unit (its own, or a
  // source pet's for a copy); positions without an item take the pet
  // class's default parts or are emptied. Everything is worn again after.
  virtual void EquipPetItems(QdActor* pkActor);

  // Six entries of the selector's kind; false without a pilot, a world, a
  // pet unit or a pet kind.
  bool MakePetActionQueue(int32_t iSelector);
  // The current entry's kind at the world time; 0 for a pet of kind 0.
  int32_t UpdatePetActionQueue(float fNow);

  // The skills the pet window fills in.
  std::vector<int32_t>& GetSkillList() { return m_kSkillList; }
  // Up to 18 random picks from the skill list; the first usable one (a
  // defined skill of type 2, within the pet unit's ability 105 as its
  // ability 7261 asks, not cooling down) is the answer, else 0.
  int32_t ChooseSkill() const;
  // The point at the range beside the target, across its looking direction:
  // the one nearer to the pet with front (ties: the + side), else the
  // farther one.
  static NiPoint3 GetSidePos(const NiPoint3& kTarget, const NiPoint3& kTargetLook, const NiPoint3& kPetPos,
                             float fRange, bool bFront);

  // Whether the pet may take its next fighting step: the local player's
  // pet of a non-zero kind, its state delay (counted down here) over, its
  // owner alive and its ability 810 set.
  bool CanAct(float fFrameTime);
  // The nearest monster around the owner within the pet's range (ability
  // 3003, 200 below 1) that can be hit and is not blown up; null when none
  // or while following without a stop.
  CUnit* FindTarget() const;
  // A target and a skill: the unit walks to cast it; without a target the
  // pet goes back to following.
  void SelectTarget();
  // Walks beside the target, then casts once within 10 units of the goal.
  void MoveToCast();
  void CastSkill();
  // Goal cleared, state 4, skill cleared.
  void ResetCast();
  // The range to cast from: the skill's ability 1010, its 1009, the unit's
  // 1010, else 20 (less 20 of a skill range above 20, never below 20).
  float GetSkillRange(const CSkillDef* pkSkill) const;
  // Whether the pet can stand at the point (ground below, slope at most
  // 0.5 and 30 high, nothing in the way at the height): the goal becomes
  // the point on the ground; else the goal is cleared.
  bool CheckPos(const NiPoint3& kPoint, float fHeight);

  // The colour a texture name carries in the two digits before ".dds";
  // false when there are no two digits there.
  static bool ReadColorDigits(const std::string& kName, int32_t& iColor);
  // Writes the colour as two digits before ".dds"; false, the name
  // unchanged, for a colour outside 0 to 99 or a name with fewer than three
  // characters before ".dds".
  static bool WriteColorDigits(std::string& kName, int32_t iColor);

 private:
  bool CanMakeQueue() const;
  bool IsMyCurrentPet() const;

  int32_t m_iPetKind = 0;
  int32_t m_iAttackState = 0;
  bool m_bPlainActions = false;
  std::vector<int32_t> m_kSkillList;
};
