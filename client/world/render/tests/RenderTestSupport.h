#pragma once
// What the render pipeline's tests share: an engine log channel read back,
// the message boxes shown, a post effect that records its calls and a scene
// that records its events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/system/NiPointer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "testing/TempDir.h"

namespace rendertest {

// The lines of an engine log channel while the object lives.
class ChannelLog {
 public:
  explicit ChannelLog(int iChannel);
  ~ChannelLog();
  ChannelLog(const ChannelLog&) = delete;
  ChannelLog& operator=(const ChannelLog&) = delete;
  std::string Text() const;

 private:
  vtest::TempDir m_kDir;
  int m_iChannel;
  int m_iPreviousFile;
  int m_iFile;
};

// The captions of the message boxes shown while the object lives.
class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  const std::vector<std::string>& Captions() const;
  const std::vector<std::string>& Texts() const;
};

// A post effect over a rendered texture of its own (when a renderer exists)
// that appends "<name>:<call>" to a shared log.
class RecordingEffect : public QdIPostProcessEffect {
 public:
  RecordingEffect(std::string kName, int32_t iType, std::vector<std::string>& kLog, bool bCreates = true);
  ~RecordingEffect() override;

  int32_t GetEffectType() const override { return m_iType; }
  bool CreateEffect() override;
  void DestroyEffect() override { m_kLog.push_back(m_kName + ":destroy"); }
  NiRenderTargetGroup* GetRenderTargetGroup() override { return m_spTarget; }
  NiRenderedTexture* GetRenderedTexture() override { return m_spTexture; }
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  NiRenderTargetGroup* m_pkOutput = nullptr;
  NiRenderedTexture* m_pkOutputTexture = nullptr;

 private:
  std::string m_kName;
  int32_t m_iType;
  std::vector<std::string>& m_kLog;
  bool m_bCreates;
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spTarget;
};

// A scene that appends "<id>:<event>" to a shared log; its Update answers
// what m_bUpdates says.
class RecordingScene : public QdIScene {
 public:
  RecordingScene(std::string kName, int32_t iOrderKey, std::vector<std::string>& kLog);
  ~RecordingScene() override;

  bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
  bool ProcessInput(QdInput*) override { return false; }
  bool Update(float fAccumTime, float fFrameTime) override;
  void Draw(QdRenderer* pkRenderer, float fFrameTime) override;
  void OnAddScene() override { m_kLog.push_back(m_kName + ":add"); }
  void OnReserveRemoveScene() override { m_kLog.push_back(m_kName + ":reserve"); }
  void OnRemoveScene() override { m_kLog.push_back(m_kName + ":remove"); }

  bool IsWindowLayer() const override { return m_bWindowLayer; }

  bool m_bUpdates = true;
  // The window layer is made with order key 100.
  bool m_bWindowLayer = GetOrderKey() == 100;

 private:
  std::string m_kName;
  std::vector<std::string>& m_kLog;
};

// A triangle at (x, 0, z) whose immediate draws append its name to a log;
// its batch draws do not (it is not exactly a triangle shape).
class LoggedTriangle : public NiTriShape {
 public:
  LoggedTriangle(const char* pcName, float x, float z, std::vector<std::string>& kLog);
  void RenderImmediate(NiRenderer*) override;

 private:
  std::vector<std::string>& m_kLog;
};

// A plain triangle shape of the name at (x, 0, z), updated.
NiTriShape* PlainTriangle(const char* pcName, float x, float z);

// A renderer with the renderer library (and so the shader factory) started
// before it and the effect library ready to compile on it; the shader
// libraries registered meanwhile go with it.
class ShaderRenderer {
 public:
  // A recording renderer's device takes its backend from the factory when
  // one is given.
  ShaderRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing, uint32_t uiMultisample = 1,
                 std::function<std::unique_ptr<D3D9Backend>()> kBackendFactory = nullptr);
  ~ShaderRenderer();
  ShaderRenderer(const ShaderRenderer&) = delete;
  ShaderRenderer& operator=(const ShaderRenderer&) = delete;
  vtest::ClientRenderer& Client() { return *m_spClient; }

 private:
  std::unique_ptr<vtest::ClientRenderer> m_spClient;
};

// The floats of a global shader constant; empty when none is registered.
std::vector<float> GlobalFloats(const char* pcName);

// The full-screen pass's vertex stage of the test effect files: "QuadVS"
// moves the quad by "PostWVP" and hands on its texture coordinates in
// "QuadVertex".
extern const char kQuadVertexText[];

// Writes the effect file of the text into a fresh folder and starts the
// shader system on it; the folder goes with the object.
class EffectFolder {
 public:
  explicit EffectFolder(const std::string& kText);
  EffectFolder(const EffectFolder&) = delete;
  EffectFolder& operator=(const EffectFolder&) = delete;

 private:
  vtest::TempDir m_kDir;
};

// The bloom's effect file: the scene shrunk through two of its taps
// ("downsample4x"), a 15-tap blur along the sample offsets ("GaussBloom"),
// and scene and blur added with their intensities ("BloomComposite").
std::string BloomEffectText();

// An uncompressed 32-bit DDS image of B, G, R, A bytes, top row first.
std::string DdsBytes(uint32_t uiWidth, uint32_t uiHeight, const std::string& kPixels);

// A fresh folder whose "Bin" is the working folder while it lives, so that
// the client's "../Data/..." paths resolve inside it.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  std::string operator/(const std::string& kName) const { return m_kDir / kName; }
  // Writes the scene as a scene file at the path inside the folder.
  void SaveScene(const std::string& kPath, NiObject* pkRoot) const;

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
};

}  // namespace rendertest
