#pragma once
// What a world object gets from its XML definition: the actor managers that
// animate its model (a main one and an optional sub one for a second
// model), its action slot, default effects, attack bounding volumes, script
// names, camera animations and world-event states. While a sub record (a
// transformed form) is set, the accessors that say so answer from it.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "client/world/objects/stWorldEventStateInfo.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiQuaternion.h"
#include "platform/physics/NxShapeDesc.h"

class NiActorManager;
class NiAVObject;
class QdActionSlot;
class QdIWorldObject;
class TiXmlElement;
class TiXmlNode;

class QdIWorldObjectBase {
 public:
  // The kinds of attack bounding volume.
  enum EABVType : int32_t { ABV_NONE = 0, ABV_CAPSULE = 1, ABV_BOX = 2, ABV_SPHERE = 3 };
  static constexpr int32_t kMaxABVShapes = 10;

  struct stABVShape {
    NiFixedString kTo;
    int32_t iType = ABV_NONE;
    NxCapsuleShapeDesc kCapsule;
    NxBoxShapeDesc kBox;
    NxSphereShapeDesc kSphere;
    NxMat34 kLocalPose;

    // The shape description of the kind; null for none.
    const NxShapeDesc* GetShapeDesc() const;
  };
  struct stAttachInfo {
    std::string kParticleID;
    std::string kTargetNode;
    int32_t iSlot = 0;
  };
  struct stCameraAnimationInfo {
    stCameraAnimationInfo(const std::string& kCameraName, const std::string& kCameraAniFilePath);
    std::string m_kCameraName;
    std::string m_kCameraAniFilePath;
  };

  QdIWorldObjectBase();
  virtual ~QdIWorldObjectBase();
  QdIWorldObjectBase(const QdIWorldObjectBase&) = delete;
  QdIWorldObjectBase& operator=(const QdIWorldObjectBase&) = delete;

  NiActorManager* GetActorManager() const;
  // The current manager's bone level of detail: its level, its number of
  // levels, and a change; 0 (false) without manager or controller.
  int32_t GetBoneLOD() const;
  uint32_t GetBoneLODCount() const;
  bool SetBoneLOD(int32_t iLevel);
  // The current model's root.
  NiAVObject* GetNIFRoot() const;
  NiAVObject* GetMainNIFRoot() const;
  NiActorManager* GetSubActorManager() const { return m_spSubAM; }
  NiActorManager* GetMainActorManager() const { return m_spAM; }
  QdActionSlot* GetActionSlot() const;
  const stABVShape* GetABVShape(int32_t iIndex) const;
  float GetEffectScale() const;
  float GetScale() const { return m_fScale; }
  void SetScale(float fScale) { m_fScale = fScale; }
  const std::string& GetDamageBlink() const { return m_kDamageBlink; }
  void SetDamageBlink(const char* pcID);
  const std::wstring& GetPickupScript() const;
  const std::wstring& GetUpdateScript() const;
  const std::wstring& GetMouseOverScript() const;
  const std::wstring& GetMouseOutScript() const;
  const std::wstring& GetEventScript() const;
  const std::wstring& GetInitScript() const;
  void SetPickupScript(const std::wstring& kName) { m_kPickupScript = kName; }
  void SetUpdateScript(const std::wstring& kName) { m_kUpdateScript = kName; }
  void SetMouseOverScript(const std::wstring& kName) { m_kMouseOverScript = kName; }
  void SetMouseOutScript(const std::wstring& kName) { m_kMouseOutScript = kName; }
  const std::wstring& GetIconID() const { return m_kIconID; }
  const std::list<stAttachInfo>& GetAttachList() const { return m_kAttachList; }
  const std::map<std::string, stCameraAnimationInfo>& GetCameraAnimations() const { return m_kCameraAnimations; }
  const stWorldEventStateInfo& GetWorldEventStateInfo() const { return m_kWorldEventStates; }

  // Takes the record as sub record when it is one without a sub record of
  // its own; false (and the record stays the caller's) otherwise. A sub
  // record set earlier is deleted.
  bool SetSubBase(QdIWorldObjectBase* pkSub);
  QdIWorldObjectBase* GetSubBase() const { return m_pkSub.get(); }
  void ClearSubBase();

  // Installs the manager's model on the object; false without manager or
  // object or with a scale not above 0.
  bool SetActorManager(NiActorManager* pkAM, QdIWorldObject* pkWorldObject, float fScale, bool bSub,
                       const NiQuaternion& kRotation);
  void SetUseSubActorManager(bool bUse);
  bool IsUseSubActorManager() const { return m_bUseSub; }
  // A record for a new instance of the same definition, installed on the
  // object; null when a model cannot be loaded (the record stays installed).
  QdIWorldObjectBase* CreateCopy(QdIWorldObject* pkWorldObject, bool bSub) const;
  // For a clone of the object: clones of the managers, a copy of the action
  // slot and the damage-blink id.
  QdIWorldObjectBase* CreateInstanceCopy() const;
  // Changes the object's model to the KFM; nothing when it cannot be loaded.
  void ChangeKFM(const std::string& kPath, QdIWorldObject* pkWorldObject);
  void AttachDefaultParticles(QdIWorldObject* pkWorldObject) const;
  void DetachDefaultParticles(QdIWorldObject* pkWorldObject) const;

  // Reads the node and its following siblings (the WORLDOBJECT element and
  // what it holds).
  bool ParseXml(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub);
  void ParseWorldEventStateInfo(const TiXmlNode* pkNode);

 private:
  const QdIWorldObjectBase& Current() const { return m_pkSub ? *m_pkSub : *this; }
  bool ParseElement(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub);
  bool ParseWorldObject(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub);
  bool ParseKFMPath(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub);
  void ParseScript(const TiXmlNode* pkNode);
  void ParseEffect(const TiXmlNode* pkNode);
  void ParseABV(const TiXmlNode* pkNode);
  bool ReadABVSizes(const TiXmlElement& kShape, const char* pcText, float* afSizes, int iCount) const;
  void ParseAttach(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject);
  void ParseCamera(const TiXmlNode* pkNode);
  bool ParseSlot(const TiXmlNode* pkNode);
  void AttachCameraAnimations() const;

  NiPointer<NiActorManager> m_spAM;
  NiPointer<NiActorManager> m_spSubAM;
  bool m_bUseSub = false;
  // Made and copied by the action library, which gives its own deleter.
  std::shared_ptr<QdActionSlot> m_spActionSlot;
  std::list<stAttachInfo> m_kAttachList;
  float m_fEffectScale = 1.0f;
  float m_fScale = 1.0f;
  std::string m_kDamageBlink = "se_damage_blink";
  std::wstring m_kPickupScript;
  std::wstring m_kUpdateScript;
  std::wstring m_kMouseOverScript;
  std::wstring m_kMouseOutScript;
  std::wstring m_kEventScript;
  std::wstring m_kInitScript;
  std::array<stABVShape, kMaxABVShapes> m_akABVShapes;
  std::unique_ptr<QdIWorldObjectBase> m_pkSub;
  std::wstring m_kIconID;
  std::map<std::string, stCameraAnimationInfo> m_kCameraAnimations;
  stWorldEventStateInfo m_kWorldEventStates;
};
