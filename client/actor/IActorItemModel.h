#pragma once
// An item model as the actor wears it. The item-model system implements
// it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/system/NiColor.h"

class NiActorManager;
class NiAVObject;
class NiNode;
class QdActor;
class QdBase_Item;
class QdPilot;
class SEnchantInfo;
struct QdAttackEffect;

// How a part's own actor manager follows the wearer's animation: with the
// map on, a sequence id is looked up (the default id for one not listed);
// off, the wearer's id plays as it is.
struct SPartAniInfo {
  bool bUseMap = false;
  std::map<int32_t, int32_t> kMap;
  int32_t iDefault = 0;

  int32_t MapSequenceID(int32_t iID) const {
    if (!bUseMap) return iID;
    const auto kFound = kMap.find(iID);
    return kFound != kMap.end() ? kFound->second : iDefault;
  }
};

class IActorItemModel {
 public:
  virtual ~IActorItemModel() = default;

  virtual int32_t GetItemNo() const = 0;
  // The single bit of the position it is worn at.
  virtual int32_t GetEquipLimit() const = 0;
  virtual uint32_t GetPlusLevel() const = 0;
  // The enchant record of the item the model shows; null when it has none.
  virtual const SEnchantInfo* GetEnchantInfo() const { return nullptr; }
  // The worn item the model shows (its plus level drives the enchant glow),
  // set by the equip code.
  virtual void SetItemInfo(const QdBase_Item& /*item*/) {}
  // Same definition and plus level.
  virtual bool IsSameItem(const IActorItemModel& other) const = 0;
  virtual std::string GetPath() const = 0;
  // The id of the model's definition, for log lines.
  virtual std::string GetXmlID() const { return std::string(); }
  // The gender and class the model was made for.
  virtual int32_t GetGender() const { return 0; }
  virtual int32_t GetClass() const { return 0; }
  // The hair variant a head gear asks for (its TYPE); 1 for none.
  virtual int32_t GetHairType() const = 0;
  // Weapons: the weapon type (1-based) and the animation folder.
  virtual int32_t GetWeaponType() const = 0;
  virtual uint8_t GetAnimFolderNum() const = 0;
  // Keeps the hair variant node of the name and takes the others away.
  virtual void SelectHairNode(const std::string& variant) = 0;
  // Hides or shows what the model hangs on the actor.
  virtual void SetAttachedObjectsHidden(bool /*hide*/) {}
  void ShowAttachedObjects() { SetAttachedObjectsHidden(false); }

  // What the model shows on hits: its attack-effect record of the name
  // (null when it has none), its damage effect id (the critical or the
  // normal one), and for weapons the trail record (false when none).
  virtual const QdAttackEffect* GetAttackEffect(const std::string& /*name*/) const { return nullptr; }
  virtual std::string GetDamageEffectID(bool /*critical*/) const { return std::string(); }
  struct STrail {
    std::string kTexture;
    int32_t iTotalMs = 0;
    int32_t iBrightMs = 0;
  };
  virtual bool GetTrail(STrail& /*trail*/) const { return false; }
  // The projectile a weapon shoots (its PROJECTILE id); empty for none.
  virtual std::string GetProjectileID() const { return std::string(); }
  // The root node of the loaded model; null before it is loaded.
  virtual NiAVObject* GetModelRoot() const { return nullptr; }

  // Tints the model (channels 0..1) with the colour item's second value.
  virtual void SetColor(float /*red*/, float /*green*/, float /*blue*/, int32_t /*second*/) {}
  // The mesh hung on the actor, and a swap of it for another item's mesh
  // kept until restored; the original is null while none is swapped.
  virtual NiAVObject* GetMeshRoot() const { return nullptr; }
  virtual NiAVObject* GetOriginalMeshRoot() const { return nullptr; }
  virtual void ChangeModel(const std::string& /*xmlPath*/) {}
  virtual void RestoreOriginalModel() {}
  // Colour i on the geometry marked "QD_CUSTOM_ITEM_COLOR_<i>".
  virtual void ApplyCustomColor(const std::vector<NiColor>& /*colors*/) {}

  // Shown alone (on a drop box): the node of the mesh that stands at the
  // holder's origin, and the model's own animation (none for most items).
  virtual std::string GetTargetNodeName() const { return std::string(); }
  virtual NiActorManager* GetActorManager() const { return nullptr; }

  // Worn: the dummy a rigid part hangs on (the same name in the actor and
  // in the model), a second model worn with it (null for none), whether it
  // is a weapon, and how its own actor manager follows the wearer.
  virtual std::string GetAttachTo() const { return std::string(); }
  virtual IActorItemModel* GetAdditionalItem() const { return nullptr; }
  virtual bool IsWeapon() const { return false; }
  virtual SPartAniInfo GetAniInfo() const { return SPartAniInfo(); }
  // The nodes of the model moved into the wearer's scene: recorded as they
  // move, and given back to the model's own subtree on detaching.
  virtual void AddAttachedObject(NiAVObject* /*node*/) {}
  virtual void RestoreAttachedObject() {}
  // Whether the node is one of those moved nodes or lies below one.
  virtual bool HoldsAttachedNode(const NiAVObject* /*node*/) const { return false; }
  // The first of those moved nodes when it is a node; null otherwise.
  virtual NiNode* GetFirstAttachedNode() const { return nullptr; }
  // The wearer's nodes the model hides while worn, shown again with false.
  virtual void SetHideNodes(QdActor& /*actor*/, bool /*hide*/) {}
  // Worn: the enchant glow of a well-enchanted weapon shows, and the model's
  // status effects go to the wearer's pilot; on detaching they end.
  virtual void AttachEnchantEffect() {}
  virtual void AddStatusEffects(QdPilot* /*pilot*/) {}
  virtual void RemoveStatusEffects(QdPilot* /*pilot*/) {}
  // Writes the model's item information to the log (developer key).
  virtual void PrintItemInfo() const {}
};
