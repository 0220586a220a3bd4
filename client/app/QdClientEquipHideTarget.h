#pragma once
// An actor as the equipment-hide options change it. The actor decides by
// the unit's hide flags what a position shows, so hiding takes the part
// off (the position's next item shows instead) and showing equips the
// position again; the character window's preview shows the figure again;
// the status effects of its face follow the helmet.
#include "client/app/QdIEquipHideTarget.h"

class QdActor;

class QdClientEquipHideTarget : public QdIEquipHideTarget {
 public:
  explicit QdClientEquipHideTarget(QdActor& kActor) : m_kActor(kActor) {}

  bool IsPlayer() const override;
  bool IsLocalPlayer() const override;
  bool HasItem(int32_t iContainer, int32_t iPosition) const override;
  void HidePart(int32_t iContainer, int32_t iPosition) override;
  void EquipAgain(int32_t iContainer, int32_t iPosition) override;
  void RefreshFaceHide(bool bHelmetHidden) override;
  void RefreshCharacterView() override;
  uint32_t HideFlags() const override;

 private:
  QdActor& m_kActor;
};
