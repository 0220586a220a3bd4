#pragma once
// A small world object that carries one effect: named after its ENTITY
// definition, it creates the effect of its first ITEM, attaches it to
// itself when its physics starts and draws it only in the immediate pass.
#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiPointer.h"

class QdParticle;

class QdEntityZone : public QdIWorldObject {
  NiDeclareTypeRecord

      public : QdEntityZone();
  ~QdEntityZone() override;

  // False for a node that is no element.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  QdIWorldObject* CreateCopy() override;
  bool Update(float fAccumTime, float fFrameTime) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  void DrawImmediate(NiRenderer* pkRenderer, NiCamera* pkCamera, int32_t iPass) override;
  // Attaches the effect in slot 1 at the node bearing the zone's name.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  void ReleasePhysX() override {}
  bool ProcessAction(QdAction*) override { return true; }

  // A zone has no model: the node bearing its name is the zone itself.
  NiAVObject* GetNIFRoot() const override;

  QdParticle* GetEffect() const { return m_spEffect; }

  // Where zones get their effects: the program's particle manager unless
  // replaced (null restores it).
  using EffectCreator = NiPointer<QdParticle> (*)(const char* pcID);
  static void SetEffectCreator(EffectCreator pfnCreator);

 private:
  bool ParseItem(const TiXmlElement& kItem);

  NiPointer<QdParticle> m_spEffect;
};
