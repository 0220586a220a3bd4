#pragma once
// A sky sphere with drifting clouds kept around the camera: the dome model's
// "Sphere01" drawn at once through "CloudSky" with the cloud texture as its
// first shader map, and a cloud time, advanced by every frame, that the
// shader reads. A dome whose model or sphere is missing draws nothing.
#include "engine/system/NiPointer.h"

class NiCamera;
class NiGeometry;
class NiNode;
class NiSourceTexture;
class QdRenderer;

class QdSkyDome {
 public:
  static constexpr int CLOUD_LEVELS = 1;

  QdSkyDome();
  ~QdSkyDome();
  QdSkyDome(const QdSkyDome&) = delete;
  QdSkyDome& operator=(const QdSkyDome&) = delete;

  // Clears the dome, draws a start cloud time of 0.00 to 0.99 and loads.
  void Init();
  void Load();
  // Inside an open frame with the camera set on the renderer.
  void Draw(NiPointer<NiCamera> spCamera, QdRenderer* pkRenderer, float fFrameTime);
  void Clear();

  NiNode* GetRoot() const { return m_spRoot; }
  NiGeometry* GetSphere() const { return m_pkSphere; }
  NiSourceTexture* GetCloudTexture(int iLevel) const { return m_aspCloudTexture[iLevel]; }
  float GetCloudMove() const { return m_fCloudMove; }

 private:
  NiPointer<NiSourceTexture> m_aspCloudTexture[CLOUD_LEVELS];
  NiPointer<NiNode> m_spRoot;
  NiGeometry* m_pkSphere = nullptr;
  float m_fCloudMove = 0.0f;
};
