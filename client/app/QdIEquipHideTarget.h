#pragma once
// An actor as the equipment-hide options change it: the items worn at a
// position, taking a part off hidden or putting it on again, and the face
// effects the helmet covers. Actors implement it.
#include <cstdint>

class QdIEquipHideTarget {
 public:
  static constexpr int32_t NORMAL_EQUIPMENT = 7;
  static constexpr int32_t CASH_EQUIPMENT = 11;

  virtual ~QdIEquipHideTarget() = default;
  virtual bool IsPlayer() const = 0;
  virtual bool IsLocalPlayer() const = 0;
  // Whether the container (7 or 11) holds an item at the position.
  virtual bool HasItem(int32_t iContainer, int32_t iPosition) const = 0;
  virtual void HidePart(int32_t iContainer, int32_t iPosition) = 0;
  virtual void EquipAgain(int32_t iContainer, int32_t iPosition) = 0;
  // The face-hiding status effects, with the helmet not shown or shown.
  virtual void RefreshFaceHide(bool bHelmetHidden) = 0;
  // The character window's model of this unit.
  virtual void RefreshCharacterView() = 0;
  // The unit's own hide flags (its ability 50201).
  virtual uint32_t HideFlags() const = 0;
};
