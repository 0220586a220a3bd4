#pragma once
// The scene object of a house unit: the pilot of a house (an interior's, or
// one standing in a town) is made with it. It draws nothing itself and its
// definition file holds nothing it reads. In a town it wears the parts
// equipped on its unit, one per exterior slot, and owns the yard before it:
// a centred floor whose ground is the slot-21 part, where the furniture of
// the unit's bag 8 stands. The owner arranges that furniture; every change
// is asked of the server and settles when the item change comes back. The
// pieces being placed and chosen are kept by GUID, so a piece the yard
// drops is never reached again.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "client/world/home/QdFurniture.h"
#include "client/world/home/QdWall.h"
#include "client/world/objects/QdIWorldObject.h"

class QdBase_Item;
class QdInput;
class QdMyHome;
struct SItemPos;
namespace Kt {
class Stream;
}

class QdHouse : public QdIWorldObject {
  NiDeclareTypeRecord

 public:
  // The exterior slot whose part is the yard's ground.
  static constexpr int32_t kYardSlot = 21;

  QdHouse();
  ~QdHouse() override;

  // The local player's own house standing in the loaded house town, or null.
  static QdHouse* FindPlayersHouse();
  // A bag item used on a town house ground: false on any other ground.
  static bool UseBagItemInTown(const SItemPos& kItemPos);

  void Draw(NiRenderer* /*pkRenderer*/, NiCullingProcess* /*pkCuller*/) override {}
  void DrawImmediate(NiRenderer* /*pkRenderer*/, NiCamera* /*pkCamera*/, int32_t /*iPass*/) override {}
  bool ProcessAction(QdAction* /*pkAction*/) override { return true; }
  bool ParseXml(const TiXmlNode* /*pkNode*/, void* /*pvArgument*/ = nullptr, bool /*bUtf8*/ = false) override {
    return true;
  }
  void Terminate() override;

  // The unit's parts (slots 0, 1, 2 and 21, a default for each empty one).
  void ApplyOwnerExterior();
  // The item's part in its slot, replacing the one there, at the house plus
  // the offset, turned about the up axis; the slot-21 part rebuilds the yard
  // and its furniture. False when the part cannot be made.
  bool EquipExteria(int32_t iItemNo, const NiPoint3& kOffset, float fAngleDeg);
  // A yard piece of the item, or null (logged) for an item that is not
  // yard furniture or that the yard refuses; with bOccupy it takes its cells.
  QdFurniture* AddFurniture(int32_t iItemNo, const NiPoint3& kPos, int32_t iQuarterTurns, const Kt::GUID& kGuid,
                            bool bOccupy);
  void LoadYardFurniture();
  bool BuildYard();

  const QdWall& GetYard() const { return m_kYard; }
  NiNode* GetFurnitureRoot() const { return m_spFurnitureRoot; }
  QdFurniture* GetExterior(int32_t iSlot) const;
  size_t GetExteriorCount() const { return m_kExteriorMap.size(); }
  QdFurniture* GetSelected() const { return m_kYard.FindFurnitureByGuid(m_kSelectedGuid); }
  QdFurniture* GetPicked() const { return m_kYard.FindFurnitureByGuid(m_kPickedGuid); }

  // Per frame, for the local player's house: the held piece follows the mouse.
  void UpdateEdit(float fAccumTime, float fFrameTime);
  // Key 2003 opens the furniture menu on the piece under the mouse (or turns
  // the held piece); in edit mode 2001 asks for the held piece where it
  // stands and 1001 gives up. True while edit mode takes the input.
  bool ProcessInput(QdInput* pkInput);
  bool OpenFurnitureMenu();
  bool FollowCursor();
  // The answers 17232, 17234, 17270 and 17272 (one 32-bit result); all but
  // the last forget the chosen piece.
  void OnAnswer(uint16_t usType, Kt::Stream& kPacket);

  // Item changes of the house's bag.
  void OnFurnitureItemChanged(const Kt::GUID& kItemGuid);
  void OnFurnitureItemRemoved(const QdBase_Item& kItem);
  void FinishPlacement();
  bool ConfirmPlacement();

  void StartPlacingNewFurniture(int32_t iItemNo, const Kt::GUID& kItemGuid);
  bool StartMovingPicked();
  void RemovePicked();
  void CancelEdit();

  // 17231 (an item of the player's bag), 17269 and 17233 (of the house's),
  // 17271 (an item of the player's bag used on the house); false when
  // nothing is sent.
  bool SendPlaceFurniture(const QdFurniture* pkFurniture) const;
  bool SendMoveFurniture(const QdFurniture* pkFurniture) const;
  bool SendRemoveFurniture(const QdFurniture* pkFurniture) const;
  bool SendUseItem(const SItemPos& kItemPos) const;
  // An item of the player's bag used on the house: a house part is asked
  // for, a piece of yard furniture is held for placing, or the refusal is
  // shown.
  void UseBagItem(const SItemPos& kItemPos);

  bool IsEditMode() const { return m_bEditMode; }
  // Changes only in the local player's own house.
  void SetEditMode(bool bEdit);
  bool IsMyHouse() const;
  // The null GUID when the unit is not a house unit.
  Kt::GUID GetOwnerGuid() const;

 private:
  QdMyHome* HouseUnit() const;
  QdWorld* World() const;
  bool MouseRay(NiPoint3& kOrigin, NiPoint3& kDir) const;
  void RemoveSelected();
  void Relight(NiNode& kNode) const;
  void DropExteriors();
  bool SendArrangement(uint16_t usType, const QdFurniture* pkFurniture) const;
  // The held piece takes the place and turns its item's record gives, and
  // settles.
  void SettleSelected(QdFurniture& kPiece, const NiPoint3& kPos, int32_t iQuarterTurns);

  QdWall m_kYard;
  std::map<int32_t, NiPointer<QdFurniture>> m_kExteriorMap;
  NiPointer<NiNode> m_spFurnitureRoot;
  bool m_bEditMode = false;
  Kt::GUID m_kSelectedGuid;
  Kt::GUID m_kPickedGuid;
};
