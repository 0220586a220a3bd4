#pragma once
// A scene object that changes how other objects are drawn: a light or a
// texture effect. It lists the nodes whose subtrees it reaches, each of which
// lists it back, and the nodes it must not reach; neither side holds a
// reference on the other.
#include <cstdint>
#include <mutex>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiTPointerList.h"

class NiNode;

class NiDynamicEffect : public NiAVObject {
  NiDeclareTypeRecord

 public:
  // The effect type of each concrete kind.
  enum EffectType : uint8_t {
    AMBIENT_LIGHT = 0,
    DIRECTIONAL_LIGHT = 2,
    POINT_LIGHT = 3,
    SPOT_LIGHT = 4,
    TEXTURE_EFFECT = 5,
    NO_EFFECT_TYPE = 255
  };
  // Types from 0 to this one are lights.
  static constexpr uint8_t MAX_LIGHT_TYPE = SPOT_LIGHT;

  using NodeList = NiTPointerList<NiNode*>;

  ~NiDynamicEffect() override;

  bool GetSwitch() const { return m_bOn; }
  void SetSwitch(bool bOn) { m_bOn = bOn; }
  uint8_t GetEffectType() const { return m_ucEffectType; }
  bool IsLight() const { return m_ucEffectType <= MAX_LIGHT_TYPE; }
  // Unique per effect; effect states are sorted by it.
  int32_t GetIndex() const { return m_iIndex; }

  // Left to the renderer: a counter it may keep here, and the revision it
  // compares with the one it saw when it last built its data for the effect.
  uint32_t GetPushCount() const { return m_uiPushCount; }
  void SetPushCount(uint32_t uiCount) { m_uiPushCount = uiCount; }
  uint32_t GetRevisionID() const { return m_uiRevID; }
  void IncRevisionID() { ++m_uiRevID; }

  // Pairs the effect with the node (both sides list each other once).
  // Pairing and parting hold LinkLock: nodes are let go on worker threads
  // while the main thread pairs the same effects with others.
  void AttachAffectedNode(NiNode* pkNode);
  void DetachAffectedNode(NiNode* pkNode);
  void DetachAllAffectedNodes();
  const NodeList& GetAffectedNodeList() const { return m_kAffectedNodes; }
  static std::recursive_mutex& LinkLock();

  // Nodes whose subtrees the effect must not reach.
  void AttachUnaffectedNode(NiNode* pkNode);
  void DetachUnaffectedNode(NiNode* pkNode);
  void DetachAllUnaffectedNodes();
  bool IsUnaffectedNode(const NiNode* pkNode) const;
  const NodeList& GetUnaffectedNodeList() const { return m_kUnaffectedNodes; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  explicit NiDynamicEffect(EffectType eType);

  // The clone gets its own index and empty node lists.
  void CopyMembers(NiDynamicEffect* pkDest, NiCloneContext& kContext);

 private:
  bool m_bOn = true;
  uint8_t m_ucEffectType;
  int32_t m_iIndex;
  uint32_t m_uiPushCount = 0;
  uint32_t m_uiRevID = 1;
  NodeList m_kAffectedNodes;
  NodeList m_kUnaffectedNodes;
};
