#pragma once
// A scene of the render manager: made from its XML definition, updated and
// drawn every frame in the order of its order key, and told when it joins
// the scene list, when its removal is asked for and when it is removed.
#include <cstdint>

#include "client/app/QdIInputObserver.h"
#include "client/app/QdIXmlObject.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class QdRenderer;

class QdIScene : public QdIXmlObject, public QdIInputObserver {
 public:
  // The world is made with 10 and 10, the window layer with 100 and 5.
  QdIScene(int32_t iOrderKey, uint32_t uiInputPriority)
      : QdIInputObserver(uiInputPriority), m_iOrderKey(iOrderKey) {}
  ~QdIScene() override = default;

  virtual bool Update(float fAccumTime, float fFrameTime) = 0;
  virtual void Draw(QdRenderer* pkRenderer, float fFrameTime) = 0;
  virtual void OnAddScene() {}
  virtual void OnReserveRemoveScene() {}
  virtual void OnRemoveScene() {}
  // True for the window layer, which the drawers draw over the world's
  // frame, or alone in a frame of its own without a world.
  virtual bool IsWindowLayer() const { return false; }
  // Destroys the scene; nothing for null.
  static void Release(QdIScene* pkScene) { delete pkScene; }

  NiNode* GetSceneRoot() const { return m_spSceneRoot; }
  int32_t GetOrderKey() const { return m_iOrderKey; }

 protected:
  NiPointer<NiNode> m_spSceneRoot;

 private:
  int32_t m_iOrderKey;
};
