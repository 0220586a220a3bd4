#pragma once
// The actor of a pet unit: it follows its owner, runs its script's timeline
// of idle-behaviour kinds (none for a pet of kind 0), wears a colour read
// from and written into its texture names, and is never copied.
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/QdActorFollower.h"

class QdActorPet : public QdActorFollower {
 public:
  static constexpr uint16_t kAbilColor = 4100;

  using QdActor::CreateAction;
  QdIWorldObject* CreateCopy() override { return nullptr; }
  // Idling and running are the pet's following.
  QdAction* CreateAction(const std::string& kName, bool bFlag, const SInputSlotInfo* pkInput, uint8_t byDirection,
                         bool bFlag2) override;

  // 0 a pet without behaviour, 2 one that can be ridden.
  int32_t GetPetKind() const { return m_iPetKind; }
  void SetPetKind(int32_t iKind) { m_iPetKind = iKind; }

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

  // The colour a texture name carries in the two digits before ".dds";
  // false when there are no two digits there.
  static bool ReadColorDigits(const std::string& kName, int32_t& iColor);
  // Writes the colour as two digits before ".dds"; false, the name
  // unchanged, for a colour outside 0 to 99 or a name with fewer than three
  // characters before ".dds".
  static bool WriteColorDigits(std::string& kName, int32_t iColor);

 private:
  bool CanMakeQueue() const;

  int32_t m_iPetKind = 0;
  std::vector<int32_t> m_kSkillList;
};
