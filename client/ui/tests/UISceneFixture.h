#pragma once
// A UI scene over a renderer (recording, or drawing with OpenGL), with the
// script system running, DejaVu fonts, the window library reset and its
// XML files read from a temporary folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "rules/items/QdBase_Item.h"
#include "client/ui/QdUIXmlSource.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiSourceTexture.h"
#include "testing/TempDir.h"

namespace uitest {

using vtest::DdsBytes;

constexpr const wchar_t* kDejaVuSansFont = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What the scene asked of the client.
class RecordingServices : public QdUIServices {
 public:
  uint32_t NowMs() override { return now; }
  void* MainWindow() override { return mainWindow; }
  void* ModuleInstance() override { return moduleInstance; }
  void DeleteObjectLater(NiAVObject* object) override { deletedLater.emplace_back(object); }
  int32_t KeyBinding(int32_t code) override {
    const auto found = bindings.find(code);
    return found == bindings.end() ? 0 : found->second;
  }
  bool UseDirectInput() override { return directInput; }
  bool DeveloperKeysEnabled() override { return developer; }
  void ReloadTexts() override { ++reloads; }
  void GiveToCamera(const QdUIInputEvent&) override { ++cameraEvents; }
  int32_t MissionResultState() override { return missionState; }
  int32_t BossResultState() override { return bossState; }
  bool GetPlayerPosition(NiPoint3& out) override {
    out = player;
    return true;
  }
  bool HasInventory() override { return inventory; }
  bool IsTrading() override { return trading; }
  int32_t InventoryItem(int32_t kind, int32_t slot, bool& bound) override {
    bound = boundItem;
    return kind == 1 && slot == 4 ? itemNo : 0;
  }
  void ShowWarning(int32_t number) override { warnings.push_back(number); }
  bool QuickSlotPage(int32_t& page) override {
    page = quickSlotPage;
    return true;
  }
  void SendQuickSlotClear(int32_t position) override { quickSlotsCleared.push_back(position); }
  void ShowItemLinkToolTip(const QdBase_Item& item, const POINT2&) override {
    tooltips.push_back(L"item " + std::to_wstring(item.ItemNo()) + L" x" + std::to_wstring(item.Count()));
  }
  void HandMiniMapData(const std::string& name, const POINT2& size) override {
    miniMapDataAsked.push_back(name + " " + std::to_string(size.x) + "x" + std::to_string(size.y));
  }
  void HandMiniMapDataToAll() override { ++miniMapDataToAllAsked; }
  void ReadNpcFaces(const std::string& file) override { npcFaceFiles.push_back(file); }
  bool OpenChatInput() override {
    ++chatInputsOpened;
    return true;
  }

  uint32_t now = 1000;
  // Stand-ins of the application's window and instance handles.
  void* mainWindow = &mainWindow;
  void* moduleInstance = &moduleInstance;
  std::vector<NiPointer<NiAVObject>> deletedLater;
  int chatInputsOpened = 0;
  std::map<int32_t, int32_t> bindings;
  bool directInput = false;
  bool developer = false;
  int reloads = 0;
  int cameraEvents = 0;
  int32_t missionState = 0;
  int32_t bossState = 0;
  NiPoint3 player;
  bool inventory = true;
  bool trading = false;
  bool boundItem = false;
  int32_t itemNo = 0;
  std::vector<int32_t> warnings;
  int32_t quickSlotPage = 0;
  std::vector<int32_t> quickSlotsCleared;
  std::vector<std::wstring> tooltips;
  std::vector<std::string> miniMapDataAsked;
  int miniMapDataToAllAsked = 0;
  std::vector<std::string> npcFaceFiles;
};

class UISceneTest : public ::testing::Test {
 protected:
  // Drawing on OpenGL instead of the recording device, at the size given.
  explicit UISceneTest(bool drawing = false, uint32_t width = 128, uint32_t height = 96)
      : renderer_(width, height, drawing) {}

  void SetUp() override;
  void TearDown() override;

  void WriteXml(const std::string& name, const std::string& text);
  // A UI document read as the client reads it; the first sets up the
  // window library (over an empty UIPath.xml unless one was written).
  bool ParseUI(const std::string& text);
  void RunScript(const std::string& text);
  // A texture of the size, every texel the ARGB colour.
  NiSourceTexture* SolidTexture(uint32_t width, uint32_t height, uint32_t argb);
  // Draws one UI frame and presents it.
  void DrawFrame();
  // A frame on the back buffer with the UI's render states, for drawing
  // directly; EndFrame presents it.
  void BeginFrame();
  void EndFrame();

  std::string previousFolder_;
  vtest::ClientRenderer renderer_;
  vtest::TempDir dir_;
  RecordingServices services_;
  std::unique_ptr<QdUIXmlSource> xml_;
  std::unique_ptr<QdUIScene> scene_;
};

}  // namespace uitest
