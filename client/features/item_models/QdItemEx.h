#pragma once
// The model of one item as a character, a pet or a drop box shows it, built
// from the item's ITEM file for one wearer gender and class: the mesh and
// its retexturing, the attach node, effects, trail and the wearer's nodes
// it hides. The object itself draws nothing: the wearer attaches its mesh
// root.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/actor/IActorItemModel.h"
#include "client/app/QdIXmlObject.h"
#include "client/features/item_models/ItemModelRecords.h"
#include "client/features/item_models/TexturePair.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "rules/items/QdBase_Item.h"

class CItemDef;
class QdXmlLoader;
class NiActorManager;
class NiMaterialProperty;
class NiNode;
class TiXmlElement;

class QdItemEx : public QdIXmlObject, public NiAVObject, public IActorItemModel {
  NiDeclareTypeRecord

 public:
  // Wearer genders.
  static constexpr int32_t GENDER_COMMON = 0;
  static constexpr int32_t GENDER_MALE = 1;
  static constexpr int32_t GENDER_FEMALE = 2;
  static constexpr int32_t GENDER_PET = 4;

  QdItemEx();
  ~QdItemEx() override;

  void SetGender(int32_t iGender) { m_iUserGender = iGender; }
  void SetClass(int32_t iClass) { m_iClass = iClass; }
  void SetXmlPath(const std::string& kPath) { m_kXmlPath = kPath; }

  // The argument is the item definition (may be null).
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool FinishLoad();

  // Textures and colours.
  static void ApplyTextureChange(int32_t iNumber, NiAVObject* pkNode);
  // The texture variant of a number: the two characters before the first
  // ".dds" (found after the third character) become the number in decimal,
  // with a leading "0" below 10.
  static std::string VariantTextureName(const std::string& kName, int32_t iNumber);
  void ApplyCustomColors(const std::vector<NiColor>& kColors, NiAVObject* pkNode = nullptr);
  void SetColor(const NiColor& kColor, int32_t iTextureNumber);
  bool ChangeTextureNumber(int32_t iDigit);
  void CollectColorMaterials(NiAVObject* pkNode, bool bHonourNoColorChange);

  // A model of the ITEM file for the wearer's gender and class; null (the
  // model deleted) when the file makes none.
  static QdItemEx* LoadFromFile(const std::string& kPath, const CItemDef* pkDef, int32_t iGender, int32_t iClass);

  // Attachment, effects and restore.
  QdItemEx* GetItemFromXMLPath(const std::string& kPath, int32_t iGender, int32_t iClass) const;
  void ChangeModel(const std::string& xmlPath) override;
  void RestoreOriginalModel() override;
  // Below the node, hair variant nodes ("QD_HAIR_NODE") whose name does not
  // hold the filter (any case) are taken away, and geometries show only
  // under a parent whose name holds it.
  void HideHairNodes(NiAVObject* pkNode, const std::string& kFilter, bool bRestore);
  void RestoreHairNodes(NiAVObject* pkNode);
  void UpdateEnchantEffect();
  void RemoveEnchantEffect();
  // The enchant effect's name for a weapon type, plus level and attach
  // position; empty when none is shown.
  static std::string EnchantEffectName(int32_t iWeaponType, int32_t iPlusLevel, int32_t iAttachPos);
  // Rebinds the skinned geometry below the attached node to the bones of
  // the item root's nodes of the same names.
  void UnskinningParts(NiAVObject* pkItemRoot, NiAVObject* pkAttachedNode);
  void PrepareForCache();
  // The program-wide instance number for the next item status effect.
  static int32_t NewEffectInstanceNo();

  const std::string& GetXmlPath() const { return m_kXmlPath; }
  const std::string& GetMeshPath() const { return m_kMeshPath; }
  int32_t GetMeshType() const { return m_iMeshType; }
  int32_t GetWeaponAttachPos() const { return m_iWeaponAttachPos; }
  std::string GetXmlID() const override { return GetID(); }
  int32_t GetGender() const override { return m_iUserGender; }
  int32_t GetClass() const override { return m_iClass; }
  int32_t GetFilter() const { return m_iFilter; }
  const NiColorA& GetBowStringColor() const { return m_kBowStringColor; }
  const std::string& GetAttachNodeName() const { return m_kAttachNodeName; }
  QdItemEx* GetAdditionalModel() const { return m_pkAdditionalItem; }
  const CItemDef* GetItemDef() const { return m_pkItemDef; }
  bool HasActorManager() const { return m_spActorManager != nullptr; }
  const std::vector<TexturePair>& GetTexturePairs() const { return m_kTexturePairs; }
  const std::vector<stItemParticleInfo>& GetParticles() const { return m_kParticles; }
  const std::vector<stItemStatusEffect>& GetStatusEffects() const { return m_kStatusEffects; }
  const std::vector<std::string>& GetHideNodeNames() const { return m_kHideNodeNames; }
  const stItemTrailInfo& GetTrailInfo() const { return m_kTrail; }
  const SItemPOTParticleInfo& GetPOTParticle() const { return m_kPOTParticle; }
  const std::map<std::string, stAttackEffectInfo>& GetAttackEffects() const { return m_kAttackEffects; }
  bool FindAttackEffect(const std::string& kActionID, stAttackEffectInfo& kOut) const;
  const std::vector<NiMaterialProperty*>& GetColorMaterials() const { return m_kColorMaterials; }
  int32_t GetEnchantLevel() const;
  void SetItemInfo(const QdBase_Item& kItem) override;

  // As the actor wears it.
  int32_t GetItemNo() const override;
  int32_t GetEquipLimit() const override { return m_iEquipLimit; }
  uint32_t GetPlusLevel() const override { return static_cast<uint32_t>(GetEnchantLevel()); }
  const SEnchantInfo* GetEnchantInfo() const override { return &m_kItem.EnchantInfo(); }
  bool IsSameItem(const IActorItemModel& kOther) const override;
  std::string GetPath() const override { return m_kMeshPath; }
  int32_t GetHairType() const override { return m_iMeshType; }
  int32_t GetWeaponType() const override { return m_iWeaponType; }
  uint8_t GetAnimFolderNum() const override { return m_byAnimFolderNum; }
  // Keeps the hair variant of the name, the earlier choice put back first.
  void SelectHairNode(const std::string& kVariant) override { HideHairNodes(m_spMeshRoot, kVariant, true); }
  const QdAttackEffect* GetAttackEffect(const std::string& kActionID) const override;
  // A drop box puts the model's attach node at its origin.
  std::string GetTargetNodeName() const override { return m_kAttachNodeName; }
  std::string GetDamageEffectID(bool bCritical) const override {
    return bCritical ? m_kCriticalDamageEffect : m_kNormalDamageEffect;
  }
  bool GetTrail(STrail& kTrail) const override;
  std::string GetProjectileID() const override { return m_kProjectileID; }
  NiAVObject* GetModelRoot() const override { return m_spMeshRoot; }
  NiAVObject* GetMeshRoot() const override { return m_spMeshRoot; }
  NiAVObject* GetOriginalMeshRoot() const override { return m_spOriginalMeshRoot; }
  void ApplyCustomColor(const std::vector<NiColor>& kColors) override { ApplyCustomColors(kColors); }
  NiActorManager* GetActorManager() const override { return m_spActorManager; }
  std::string GetAttachTo() const override { return m_kAttachNodeName; }
  IActorItemModel* GetAdditionalItem() const override { return m_pkAdditionalItem; }
  bool IsWeapon() const override { return m_bIsWeapon; }
  SPartAniInfo GetAniInfo() const override { return m_kAniInfo; }
  void AttachEnchantEffect() override { UpdateEnchantEffect(); }
  void AddStatusEffects(QdPilot* pkPilot) override;
  void RemoveStatusEffects(QdPilot* pkPilot) override;
  void SetHideNodes(QdActor& kActor, bool bHide) override;
  void AddAttachedObject(NiAVObject* pkNode) override;
  void RestoreAttachedObject() override;
  bool HoldsAttachedNode(const NiAVObject* pkNode) const override;
  NiNode* GetFirstAttachedNode() const override;
  void SetAttachedObjectsHidden(bool bHide) override;
  // The second value is the texture number (-1 keeps the textures).
  void SetColor(float fRed, float fGreen, float fBlue, int32_t iSecond) override {
    SetColor(NiColor(fRed, fGreen, fBlue), iSecond);
  }
  void PrintItemInfo() const override;

 private:
  bool ParseItem(const TiXmlElement& kRoot);
  void ParseAttributes(const TiXmlElement& kRoot);
  void ParseAdditionalItem(const char* pcPath);
  void LoadAdditionalItem(const char* pcPath);
  // Stage 1; the first element that is no effect element.
  const TiXmlElement* ParseEffectElements(const TiXmlElement* pkFirst);
  void ParseAttackEffect(const TiXmlElement& kElement);
  void ParsePOTParticle(const TiXmlElement& kElement);
  const TiXmlElement* FindGenderSection(const TiXmlElement* pkFrom) const;
  void ParseModelElements(const TiXmlElement& kGender);
  // False ends the element loop.
  bool ParseModelElement(const TiXmlElement& kElement);
  void ParseKfm(const char* pcPath);
  void ParseParticle(const TiXmlElement& kElement);
  void ParseAniChange(const TiXmlElement& kElement);
  void ParseTexture(const TiXmlElement& kElement);
  void ParseTrail(const TiXmlElement& kElement);
  void ParseHideNodeNames(const char* pcValue);
  void ChooseAttachNode();
  void AttachParticles();
  NiAVObject* EffectScene() const;
  // The node an attached object goes back under: the mesh's node of its
  // wearer-side parent's name, else one inside another attached node.
  NiNode* OriginalParentOf(const NiFixedString& kParentName, const NiAVObject* pkSelf) const;
  void ReportUnknownTag(const char* pcName) const;

  NiPointer<NiAVObject> m_spMeshRoot;
  NiPointer<NiAVObject> m_spOriginalMeshRoot;
  std::string m_kXmlPath;
  bool m_bIsWeapon = false;
  int32_t m_iWeaponAttachPos = 0;
  int32_t m_iWeaponType = 0;
  int32_t m_iSpare = 0;
  uint8_t m_byAnimFolderNum = 0;
  int32_t m_iEquipLimit = 0;
  int32_t m_iUserGender = 0;
  int32_t m_iClass = 0;
  int32_t m_iFilter = 0;
  NiColorA m_kBowStringColor = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
  std::string m_kMeshPath;
  std::vector<TexturePair> m_kTexturePairs;
  stItemTrailInfo m_kTrail;
  NiPointer<NiActorManager> m_spActorManager;
  std::vector<NiPointer<NiAVObject>> m_kAttachedObjects;
  SPartAniInfo m_kAniInfo;
  std::string m_kProjectileID;
  const CItemDef* m_pkItemDef = nullptr;
  std::vector<stItemStatusEffect> m_kStatusEffects;
  int32_t m_iMeshType = 1;
  std::string m_kAttachNodeName;
  QdItemEx* m_pkAdditionalItem = nullptr;
  std::vector<NiMaterialProperty*> m_kColorMaterials;
  std::map<std::string, stAttackEffectInfo> m_kAttackEffects;
  QdBase_Item m_kItem;
  std::vector<stItemParticleInfo> m_kParticles;
  std::string m_kNormalDamageEffect = "e_dmg";
  std::string m_kCriticalDamageEffect = "e_dmg_cri";
  SItemPOTParticleInfo m_kPOTParticle;
  std::vector<std::string> m_kHideNodeNames;
  struct stDetachedNode {
    NiPointer<NiNode> spParent;
    NiPointer<NiAVObject> spNode;
  };
  std::vector<stDetachedNode> m_kDetachedHairNodes;
  // Kept from the definition for the parse.
  int32_t m_iDefGender = 0;
  int32_t m_iDefItemNo = 0;
};
