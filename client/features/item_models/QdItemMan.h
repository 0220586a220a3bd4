#pragma once
// The program-wide maker and keeper of item models: a model asked for is a
// handed-back one of the same item, gender and class when the cache holds
// one, else one built from the item's ITEM file; a model no longer shown is
// handed back. Workers ask for models too, so the cache is locked for every
// whole scan or change; building happens outside the lock. The set effect
// tables are read once at start-up and only read afterwards.
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/actor/IActorItemModels.h"
#include "client/features/item_models/ItemModelRecords.h"

class QdItemEx;

struct stItemCacheInfo {
  int32_t iItemNo = 0;
  int32_t iGender = 0;
  int32_t iClass = 0;
  QdItemEx* pkItem = nullptr;
};

struct stSetEffectNode {
  std::string kNodeID;
  std::string kEffectID;
};

struct stChangeItemInfo {
  int32_t iEquipPos = 0;
  int32_t iItemNo = 0;
  // 11 for "CASH", 7 for another value, 0 when absent.
  int32_t iInvType = 0;
};

class QdItemMan : public IActorItemModels {
 public:
  static QdItemMan& Instance();

  // The caller owns the model until it hands it back; null when none can
  // be had.
  QdItemEx* GetItem(int32_t iItemNo, int32_t iGender, int32_t iClass);
  int32_t CacheItem(QdItemEx* pkItem);
  QdItemEx* TakeFromCache(int32_t iItemNo, int32_t iGender, int32_t iClass);
  void ClearCache();
  size_t CacheSize();
  void PrepareItem(int32_t) {}

  void ParseXml_SetItemEffectTable(const std::wstring& kSetEffectPath, const std::wstring& kSetItemEffectPath);
  void ParseXML_ItemPOTParticleInfo(const std::wstring& kPath);
  const std::vector<stSetEffectNode>* GetSetEffects(int32_t iSetNo) const;
  bool GetChangeItems(int32_t iSetNo, std::list<stChangeItemInfo>& kOut) const;
  bool GetSetPOTParticleInfo(int32_t iSetNo, SItemPOTParticleInfo& kOut) const;
  bool GetItemPOTParticleInfo(int32_t iItemNo, SItemPOTParticleInfo& kOut) const;

  // As the actor asks for models.
  IActorItemModel* Load(int32_t iItemNo, int32_t iGender, int32_t iClass) override;
  bool QueueLoad(const Kt::GUID& kActor, int32_t iItemNo, bool bSetToDefault, int32_t iGender,
                 int32_t iClass) override;
  void Cache(IActorItemModel* pkModel) override;
  void ApplyTextureChange(int32_t iColor, NiAVObject* pkRoot) override;

 private:
  QdItemEx* BuildItem(int32_t iItemNo, int32_t iGender, int32_t iClass);
  bool ReadSetEffectTable(const std::wstring& kPath);
  bool ReadSetItemEffectTable(const std::wstring& kPath);

  std::mutex m_kLock;
  std::vector<stItemCacheInfo> m_kCache;
  std::map<int32_t, std::vector<stSetEffectNode>> m_kSetEffects;
  std::map<int32_t, int32_t> m_kSetToEffectID;
  std::map<int32_t, SItemPOTParticleInfo> m_kSetParticles;
  std::map<int32_t, SItemPOTParticleInfo> m_kItemParticles;
  std::map<int32_t, std::list<stChangeItemInfo>> m_kChangeItems;
};
