#pragma once
// An arrow effect over the local player's character that keeps pointing
// at a destination object: the effect hangs on the player's actor and a
// rotate processor turns it every frame. Asking for the destination it
// already points at switches it off. The arrow is an object of the world
// that itself draws nothing.
#include <cstdint>

#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class QdParticle;

// The local player's actor and the effects, as the arrow reaches them.
class QdDirectionArrowHost {
 public:
  virtual ~QdDirectionArrowHost() = default;
  // The arrow effect; null when it cannot be made.
  virtual NiPointer<QdParticle> MakeArrowEffect();
  // False without a player actor.
  virtual bool AttachToPlayer(int32_t iSlot, const char* pcNode, NiAVObject* pkObject) = 0;
  virtual void DetachFromPlayer(int32_t iSlot) = 0;
};

class QdDirectionArrow : public QdIWorldObject {
 public:
  static constexpr int32_t ATTACH_SLOT = 454326;
  static constexpr const char* EFFECT_ID = "e_ef_direction_arrow";

  // Attaches an arrow that points nowhere yet.
  explicit QdDirectionArrow(QdDirectionArrowHost& kHost);
  ~QdDirectionArrow() override;

  void SetDestObject(NiAVObject* pkDestination);
  NiAVObject* GetDestObject() const { return m_pkDestination; }
  QdParticle* GetArrow() const;
  bool Update(float fTime, float fFrameTime) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  void DrawImmediate(NiRenderer*, NiCamera*, int32_t) override {}
  void Terminate() override {}
  bool ProcessAction(QdAction*) override { return true; }
  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }

 private:
  bool MakeArrow(const char* pcFunction);

  QdDirectionArrowHost& m_kHost;
  NiPointer<QdParticle> m_spArrow;
  NiAVObject* m_pkDestination = nullptr;
};
