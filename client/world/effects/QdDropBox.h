#pragma once
// A dropped item box on the ground: it falls out in an arc from where it
// was dropped, lands, bobs and spins, and when picked up hops to the unit
// that took it and goes. Boxes nobody takes go after the expiry time of
// world time since their drop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/effects/IDropBoxNameText.h"
#include "client/world/effects/SDropTransform.h"
#include "client/world/render/QdHelperWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiColorA.h"
#include "rules/items/QdBase_Item.h"

class IActorItemModel;
class IActorItemModels;
class NiPhysXScene;
class NxActor;
class NxController;
class NxScene;
class QdParticle;
struct NxMat34;
struct NxShapeDesc;
class TiXmlElement;

class QdDropBox : public QdIWorldObject {
  NiDeclareTypeRecord

      public :
      // m_eBoxState values.
      enum BoxState : int32_t { BOX_NONE = 0, BOX_HIDE = 1, BOX_DROP = 2, BOX_IDLE = 3, BOX_CATCH = 4 };
  // The kinds of items by their item type, for the sounds.
  enum ItemKind : int32_t { KIND_MONEY, KIND_ETC, KIND_USE_ITEM, KIND_WEAPON };

  static constexpr float kGravity = -50.0f;
  static constexpr float kBias = 0.5f;

  // The world around the boxes: the actor of a unit (null without pilot or
  // actor; the flag, when given, tells whether a pilot was found), the removal of a box on the world's next update and the
  // world's physics lock.
  struct WorldHooks {
    QdIWorldObject* (*findOwnerActor)(const Kt::GUID& kGuid, bool* pbPilotFound) = nullptr;
    void (*removeOnNextUpdate)(const Kt::GUID& kGuid) = nullptr;
    void (*lockPhysics)(bool bEnter) = nullptr;
    // Whether the physics set-up and the moves take that lock too (while
    // units are built on workers).
    bool (*lockPhysicsOnMoves)() = nullptr;
    // The item models; none while the program has no model system.
    IActorItemModels* (*itemModels)() = nullptr;
  };
  static constexpr int32_t kMaxABVShapes = 10;
  // The owner's slot of the effect a taken box leaves on it.
  static constexpr int32_t kOwnerEffectSlot = 20091218;
  static constexpr int32_t kParticleSlot = 20111124;
  // Item abilities the box reads of its item's definition.
  static constexpr uint16_t kAbilItemType = 2071;
  static constexpr uint16_t kAbilTypeMask = 2022;
  static constexpr uint16_t kAbilTransformRow = 5030;
  static constexpr uint16_t kAbilOwnTransform = 50721;
  static constexpr uint16_t kAbilNameHidden = 65301;
  // A definition without the item type reads as this.
  static constexpr int32_t kUnsetItemType = 400009;
  static void SetWorldHooks(const WorldHooks& kHooks);
  // Makes the box's effects (only the scale of their settings applies); the
  // program's particle manager unless set. Null sets the manager back.
  using EffectCreator = NiPointer<QdParticle> (*)(const char* pcID, float fScale);
  static void SetEffectCreator(EffectCreator pfnCreator);
  // Makes the name texts of the boxes; unset, boxes show no name.
  static void SetNameTextMaker(IDropBoxNameText::Maker pfnMaker);
  // The display name of an item number with its enchant block; false when
  // the number has no definition. The item table's name unless set; null
  // sets that back.
  using ItemNamer = bool (*)(int32_t iItemNo, const SEnchantInfo& kEnchant, std::wstring& kOut);
  static void SetItemNamer(ItemNamer pfnNamer);
  // The text stands this high over the ground under the box.
  static constexpr float kNameLift = 37.0f;

  QdDropBox();
  ~QdDropBox() override;

  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool Update(float fTime, float fFrameTime) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  // The name over the ground under a lying or falling box, after a dark
  // copy a half unit up and right on the screen; none while hidden or
  // taken, without an item whose definition shows names, and before the
  // ground probe hit.
  void DrawImmediate(NiRenderer* pkRenderer, NiCamera* pkCamera, int32_t iPass) override;
  // The definition's animation, else the shown item model's.
  NiActorManager* GetActorManager() const override;
  bool ProcessAction(QdAction*) override { return true; }
  // A capsule controller that carries the box, a kinematic actor that
  // never collides nor answers rays; needs a scene with a physics scene.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  void ReleasePhysX() override;
  // A box that goes leaves its owner effect on its owner's actor.
  bool BeforeCleanUp() override;
  // Kinematic picking volumes (group 4) at the definition's target nodes,
  // or one sphere of radius 20 x scale at the box without any.
  void CreateABVShapes();
  void ReleaseABVShapes();
  NxController* GetController() const { return m_pkController; }
  NxActor* GetABVActor(int32_t iIndex) const { return m_apkABVActor[iIndex]; }
  // Probes the ground under the point: lays circle shadows on the hit and
  // moves the anchor to its height.
  void CheckGround(const NiPoint3& kPos);
  const QdHelperWorld::RayHit& GetGroundHit() const { return m_kGroundHit; }

  // Starts the drop from the point; a height of 0 or below is drawn at
  // random between 3.7 and 7.3. The world time is the drop time.
  void SetOfferer(const Kt::GUID& kOfferer, const NiPoint3& kPos, float fHeight, float fWorldTime);
  void StartDrop(float fHeight);
  // The pick-up at the world's time.
  void Catch(float fWorldTime);
  void ReserveRemove();
  void SetPosition(const NiPoint3& kPos);
  void SetRotation(const NiQuaternion& kRotation);
  // Plays the action's sequence and sound; false without actor manager,
  // action slot or sequence.
  bool TransitAction(const char* pcName);
  void SetHide(bool bHide) override;
  void SetNameColor(uint32_t uiRGB);
  // The transform of the table row, when the item's kind takes one.
  void SetTransform(const SDropTransform& kTransform) { m_kTransform = kTransform; }

  BoxState GetBoxState() const { return m_eBoxState; }
  bool IsHidden() const { return m_eBoxState == BOX_HIDE; }
  const NiColorA& GetNameColor() const { return m_kNameColor; }
  float GetLaunchSpeed() const { return m_fLaunchSpeed; }
  float GetDropHeight() const { return m_fDropHeight; }
  float GetDropTime() const { return m_fDropTime; }
  const NiPoint3& GetAnchor() const { return m_kAnchor; }
  bool IsRemoveReserved() const { return m_bRemoveReserve; }
  const SDropTransform& GetTransform() const { return m_kTransform; }
  void SetOwnerGuid(const Kt::GUID& kGuid) { m_kOwnerGuid = kGuid; }
  const Kt::GUID& GetOwnerGuid() const { return m_kOwnerGuid; }
  void SetRequesterGuid(const Kt::GUID& kGuid) { m_kRequesterGuid = kGuid; }
  const Kt::GUID& GetRequesterGuid() const { return m_kRequesterGuid; }
  void SetOpaque(bool bOpaque) { m_bOpaque = bOpaque; }
  bool IsOpaque() const { return m_bOpaque; }
  // The ground box's keep time in seconds; kept for the record only.
  void SetKeepTime(uint16_t wSeconds) { m_wKeepTime = wSeconds; }
  uint16_t GetKeepTime() const { return m_wKeepTime; }
  // The item definition whose name and model the box shows.
  void SetItemNo(int32_t iItemNo) { m_iItemNo = iItemNo; }
  int32_t GetItemNo() const { return m_iItemNo; }
  // The items in the box. AddItem answers 0; GetItem is null past the end.
  int32_t AddItem(const QdBase_Item& kItem);
  size_t GetItemCount() const { return m_kItems.size(); }
  const QdBase_Item* GetItem(size_t szPos) const;
  // The add-unit worker's item: an empty one clears the name; else the
  // item is held, its number shown and its rarity colours the name.
  void SetItem(const QdBase_Item& kItem);
  // A name text already made shows the new name.
  void SetName(const std::wstring& kName);
  const std::wstring& GetName() const { return m_kName; }
  // A number with a definition names the box after a default item of it
  // and shows that item's model; nothing for one without.
  void SetItemNum(int32_t iItemNo);
  IDropBoxNameText* GetNameText() const { return m_spNameText.get(); }
  IActorItemModel* GetItemModel() const { return m_pkItemModel; }
  // An ability of the shown item's definition, 0 without one; the item
  // type reads as kUnsetItemType when the definition lacks it.
  int32_t GetAbil(uint16_t usType) const;
  bool IsMoney() const;
  bool IsItemTypeMask2() const;
  bool IsItemTypeMask4() const;
  bool IsOtherItem() const;
  bool IsNameVisible() const;
  // Items whose type takes it get their transform from the shared table
  // and show their own model in it.
  void SetOriginMesh();
  const std::string& GetCatchSound() const { return m_kCatchSound; }
  const std::string& GetOwnerEffect() const { return m_kOwnerEffect; }
  const std::string& GetParticleName() const { return m_kParticleName; }
  // The items the box holds, in the order added.
  std::vector<QdBase_Item>& Items() { return m_kItems; }

  static ItemKind KindOfItemType(int32_t iItemType);
  // x ^ (ln b / ln 0.5).
  static float Bias(float x, float b);

 private:
  bool ParseElement(const TiXmlElement& kElement);
  void AttachParticle();
  ItemKind GetItemKind() const { return KindOfItemType(GetAbil(kAbilItemType)); }
  bool HasItemTypeMask(int32_t iMask) const;
  void ShowParticleSystems(bool bShow);
  void TakeItemModel();
  void ReleaseItemModel();
  void ReleaseNameText();
  static std::wstring ItemName(int32_t iItemNo, const SEnchantInfo& kEnchant);
  void AttachDropEffect();
  void LockPhysics(bool bEnter) const;
  void LockPhysicsOnMoves(bool bEnter) const;
  void SetUpController(NiPhysXScene& kScene, NxScene& kNxScene);
  // The controller's actor and the picking volumes to the box's place.
  void MovePhysics(const NiPoint3& kPos);
  static const WorldHooks& Hooks();
  static NiPointer<QdParticle> CreateEffect(const char* pcID, float fScale);
  QdIWorldObject* FindOwnerActor(bool* pbPilotFound = nullptr) const;
  NiAVObject* FindTarget(const QdIWorldObjectBase::stABVShape& kRecord) const;
  bool CreateABVActor(int32_t iIndex, const NxShapeDesc& kShape, const NxMat34& kLocalPose, NiAVObject& kTarget);
  void ReleaseABVActor(int32_t iIndex);
  void UpdateDrop(float fFrameTime);
  void UpdateIdle(float fFrameTime);
  bool UpdateChase(float fTime, float fFrameTime);
  void PlayDropSound();

  BoxState m_eBoxState = BOX_NONE;
  Kt::GUID m_kOwnerGuid;
  Kt::GUID m_kOffererGuid;
  Kt::GUID m_kRequesterGuid;
  NiPoint3 m_kDropStart = NiPoint3(0.0f, 0.0f, 0.0f);
  NiColorA m_kNameColor = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  bool m_bChaseOwner = false;
  std::string m_kOwnerEffect;
  std::string m_kOwnerEffectNode = "char_root";
  float m_fChaseStartTime = 0.0f;
  float m_fTimer = 0.0f;
  NiPoint3 m_kAnchor = NiPoint3(0.0f, 0.0f, 0.0f);
  bool m_bLoveBaseItem = false;
  bool m_bFalling = false;
  float m_fFallTime = 0.0f;
  float m_fLaunchSpeed = 0.0f;
  float m_fDropHeight = 0.0f;
  bool m_bRemoveReserve = false;
  float m_fSpinAngle = 0.0f;
  bool m_bOpaque = true;
  uint16_t m_wKeepTime = 0;
  std::string m_kCatchSound = "Com_Item_Pickup";
  float m_fDropTime = 0.0f;
  SDropTransform m_kTransform;
  std::string m_kParticleName;
  std::string m_kParticleNode;
  int32_t m_iItemNo = 0;
  std::vector<QdBase_Item> m_kItems;
  std::wstring m_kName;
  std::unique_ptr<IDropBoxNameText> m_spNameText;
  bool m_bNameTextRefused = false;
  // Draws left before a refused name text is asked for again.
  int32_t m_iNameTextWait = 0;
  IActorItemModel* m_pkItemModel = nullptr;
  bool m_bOriginMeshSet = false;
  bool m_bGroundChecked = false;
  QdHelperWorld::RayHit m_kGroundHit;
  NiPhysXScene* m_pkScene = nullptr;
  NxController* m_pkController = nullptr;
  NxActor* m_pkControllerActor = nullptr;
  NiPointer<NiPhysXKinematicSrc> m_spSrc;
  NiPointer<NiPhysXTransformDest> m_spDest;
  NxActor* m_apkABVActor[kMaxABVShapes] = {};
  NiPointer<NiPhysXKinematicSrc> m_aspABVSrc[kMaxABVShapes];
};
