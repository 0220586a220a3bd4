#pragma once
// A world for the frame drawers that appends every pass it is asked for to
// a log, with roots, distances and script answers a test sets.
#include <functional>
#include <string>
#include <vector>

#include "client/world/render/QdDrawWorld.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace rendertest {

class RecordingDrawWorld : public QdDrawWorld {
 public:
  explicit RecordingDrawWorld(std::vector<std::string>& kLog);
  ~RecordingDrawWorld() override;

  void DrawContent(Content eContent, QdRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override;
  // Appends the pass, with the camera's far distance when m_bLogFar.
  void LogPass(const char* pcPass, const NiCamera* pkCamera);
  void PrepareProjectionShadow() override { m_kLog.push_back("shadow"); }
  void RenderSpotLight(float) override { m_kLog.push_back("spot"); }
  void SetupCamera(NiCamera*) override { m_kLog.push_back("camera"); }
  void DrawFadingObjects(QdRenderer*, NiCamera*, float, NiVisibleArray&) override { m_kLog.push_back("fading"); }

  NiNode* GetSkyBoxes() override { return m_spSky; }
  NiAVObject* GetRoomGroup() override { return m_spRoomGroup; }
  NiNode* GetStaticNodeRoot() override { return m_spStatic; }
  NiNode* GetSelectiveNodeRoot() override { return m_spSelective; }
  NiNode* GetDynamicNodeRoot() override { return m_spDynamic; }
  NiNode* GetSceneRoot() override { return m_spSceneRoot; }
  NiNode* GetTrailRoot() override { return m_spTrails; }

  bool GetFogFarDistance(float& fDistance) const override;
  bool UsesViewDistances() const override { return m_bViewDistances; }
  float GetViewDistance(int32_t iLevel) const override;
  bool IsFarView() const override { return m_bFarView; }

  bool IsDrawBG() override;
  bool IsDrawWorldText() override { return m_bDrawWorldText; }
  bool IsPhysXDebug() const override { return m_bPhysXDebug; }
  bool IsTriangleDisplayOn() const override { return m_bShowTriangles; }
  void SetTriangleTotal(uint32_t uiTotal) override { m_uiTriangles = uiTotal; }
  uint32_t GetTriangleTotal() const override { return m_uiTriangles; }

  bool ShowsFocusFilter() const override { return m_bFocusFilter; }
  void DrawFocusFilter(QdRenderer*) override { m_kLog.push_back("filter"); }
  void DrawOverlay(QdRenderer*, float) override { m_kLog.push_back("overlay"); }

  // The camera's far distance is logged with each pass ("objects@900").
  bool m_bLogFar = false;
  // Called at each pass, after logging it.
  std::function<void(Content)> m_kOnContent;

  NiPointer<NiNode> m_spSky;
  NiPointer<NiNode> m_spRoomGroup;
  NiPointer<NiNode> m_spStatic;
  NiPointer<NiNode> m_spSelective;
  NiPointer<NiNode> m_spDynamic;
  NiPointer<NiNode> m_spSceneRoot;
  NiPointer<NiNode> m_spTrails;
  bool m_bFog = false;
  float m_fFogEnd = 0.0f;
  bool m_bViewDistances = false;
  float m_afViewDistances[3] = {0.0f, 0.0f, 0.0f};
  bool m_bFarView = false;
  bool m_bDrawBG = true;
  bool m_bDrawWorldText = true;
  bool m_bPhysXDebug = false;
  bool m_bShowTriangles = false;
  bool m_bFocusFilter = false;
  uint32_t m_uiTriangles = 0;

 private:
  std::vector<std::string>& m_kLog;
};

// The pass names of the log, in the order the drawers run them.
const char* ContentName(QdDrawWorld::Content eContent);

}  // namespace rendertest
