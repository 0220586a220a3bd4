/*
 * Drives the UI scene's minimap registry with minimaps that log the calls they get, so a test can
 * compare exactly which minimap was reached, with what arguments and in what order. Minimaps are
 * registered by name, either given by the test or made by the scene through the factory set in
 * SetUp. Tests usually empty the log with TakeLog after the setup, so that the next comparison
 * holds only the calls of the step under test. Requests for map data go to the recording services
 * instead and are counted there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/QdMiniMapBase.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/render/QdRenderer.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A minimap that writes each call made of it, "name:Call(arguments)", to a
// log its test keeps.
class RecordingMiniMap : public QdMiniMapBase {
 public:
  RecordingMiniMap(std::vector<std::string>& log, std::string name, bool alwaysOn = true)
      : log_(log), name_(std::move(name)), alwaysOn_(alwaysOn) {}
  // Writes to the log as well, so the vector behind the reference has to outlive the minimap.
  ~RecordingMiniMap() override { Note("Deleted"); }

  bool IsAlwaysOn() const override { return alwaysOn_; }
  void SetMapData(const QdMiniMapData& data) override {
    // Logs the size found in the data, which shows whether the scene passed the caller's size on
    // or put the minimap's own in its place.
    Note("SetMapData(" + std::to_string(data.size.x) + "x" + std::to_string(data.size.y) + " " + data.image + ")");
  }
  void RefreshIcons() override { Note("RefreshIcons"); }
  void Refresh(int32_t first, int32_t second) override {
    Note("Refresh(" + std::to_string(first) + "," + std::to_string(second) + ")");
  }
  void SetTriggerIcon(XUI::CXUI_Wnd* target, const POINT2& origin) override {
    // The pointer is only compared with null here and in DrawUI, so a test may pass an address
    // that is no real window.
    Note("SetTriggerIcon(" + std::string(target ? "window" : "null") + " " + std::to_string(origin.x) + "," +
         std::to_string(origin.y) + ")");
  }
  void DrawUI(XUI::CXUI_Wnd* window) override { Note(std::string("DrawUI(") + (window ? "window" : "null") + ")"); }
  void PrepareImage(QdRenderer* context, const POINT2& location) override {
    Note("PrepareImage(" + std::string(context ? "renderer" : "null") + " " + std::to_string(location.x) + "," +
         std::to_string(location.y) + ")");
  }
  void Close() override { Note("Close"); }
  void Release() override { Note("Release"); }
  void QueueIconRemoval(const Kt::GUID&) override { Note("QueueIconRemoval"); }
  void Draw(QdRenderer*) override { Note("Draw"); }

 private:
  void Note(const std::string& call) { log_.push_back(name_ + ":" + call); }

  std::vector<std::string>& log_;
  std::string name_;
  bool alwaysOn_;
};

class MiniMapTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // The running number tells instances apart: the first one made logs as made1, its replacement
    // as made2, even when both are registered under one name.
    scene_->SetMiniMapFactory([this] { return new RecordingMiniMap(log_, "made" + std::to_string(++made_)); });
  }
  // Registers a minimap of its own under the name.
  RecordingMiniMap* Add(const std::string& name, bool alwaysOn = true, POINT2 size = POINT2(100, 80)) {
    // Handed to the scene and not deleted here. The returned pointer is good only until the name
    // is registered again, since replacing a minimap deletes the old one.
    auto* miniMap = new RecordingMiniMap(log_, name, alwaysOn);
    EXPECT_TRUE(scene_->AddMiniMap(name, size, POINT2(5, 6), miniMap));
    return miniMap;
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    // The swap leaves the log empty, so a second call in a row returns nothing.
    taken.swap(log_);
    return taken;
  }
  using Log = std::vector<std::string>;

  std::vector<std::string> log_;
  int made_ = 0;
};

TEST_F(MiniMapTest, AWindowAskingForAMinimapGetsTheAlwaysOnKindAndTheWorldsMapData) {
  // A null minimap makes the scene call the factory, then ask the services for map data under this
  // name and size.
  ASSERT_TRUE(scene_->AddMiniMap("MAP", POINT2(120, 90), POINT2(10, 20), nullptr));
  QdMiniMapBase* miniMap = scene_->FindMiniMap("MAP");
  ASSERT_NE(miniMap, nullptr);
  EXPECT_EQ(miniMap->GetScreenPos().x, 10);
  EXPECT_EQ(miniMap->GetScreenPos().y, 20);
  EXPECT_EQ(services_.miniMapDataAsked, std::vector<std::string>{"MAP 120x90"});

  // The same name again: the old minimap goes first, released.
  ASSERT_TRUE(scene_->AddMiniMap("MAP", POINT2(60, 40), POINT2(0, 0), nullptr));
  EXPECT_EQ(TakeLog(), (Log{"made1:Release", "made1:Deleted"}));
  EXPECT_NE(scene_->FindMiniMap("MAP"), miniMap);

  // A minimap given by the caller is not handed the world's data.
  Add("OWN");
  // Still the two requests made for MAP; OWN added none.
  EXPECT_EQ(services_.miniMapDataAsked.size(), 2u);
  EXPECT_EQ(scene_->FindMiniMap("NONE"), nullptr);

  // Without a factory a null minimap cannot be filled in, so the call fails and leaves no entry
  // behind.
  scene_->SetMiniMapFactory(nullptr);
  EXPECT_FALSE(scene_->AddMiniMap("LATE", POINT2(1, 1), POINT2(0, 0), nullptr)) << "nothing to make it with";
  EXPECT_EQ(scene_->FindMiniMap("LATE"), nullptr);
}

TEST_F(MiniMapTest, OperationsByNameReachOnlyThatMinimap) {
  Add("A");
  RecordingMiniMap* b = Add("B");
  TakeLog();
  // Any non-null address will do, because the recording minimap never reads through it.
  XUI::CXUI_Wnd* window = reinterpret_cast<XUI::CXUI_Wnd*>(&made_);  // only passed on
  EXPECT_TRUE(scene_->DrawMiniMapUI("B", window));
  EXPECT_TRUE(scene_->SetMiniMapTriggerIcon("B", window, POINT2(7, 8)));
  EXPECT_TRUE(scene_->CloseMiniMap("B"));
  EXPECT_EQ(TakeLog(), (Log{"B:DrawUI(window)", "B:SetTriggerIcon(window 7,8)", "B:Close"}));
  EXPECT_EQ(scene_->FindMiniMap("B"), b) << "closing leaves it registered";

  EXPECT_TRUE(scene_->SetShowMiniMap("B", false));
  EXPECT_FALSE(b->IsVisible());
  // Cleared by hand first; otherwise the dirty check below could pass on a flag left from earlier.
  b->SetDirty(false);
  EXPECT_TRUE(scene_->SetShowMiniMap("B", true));
  EXPECT_TRUE(b->IsVisible());
  EXPECT_TRUE(b->IsDirty()) << "shown again, it is drawn afresh";

  // An unknown name is answered with false and disturbs no registered minimap, which the empty log
  // at the end confirms.
  for (const char* unknown : {"C", ""}) {
    EXPECT_FALSE(scene_->DrawMiniMap(unknown, POINT2(0, 0)));
    EXPECT_FALSE(scene_->DrawMiniMapUI(unknown, window));
    EXPECT_FALSE(scene_->SetMiniMapTriggerIcon(unknown, window, POINT2(0, 0)));
    EXPECT_FALSE(scene_->SetShowMiniMap(unknown, true));
    EXPECT_FALSE(scene_->CloseMiniMap(unknown));
  }
  EXPECT_EQ(scene_->CloneMiniMap("D", "B", POINT2(10, 10)), 0);
  EXPECT_EQ(scene_->FindMiniMap("D"), nullptr);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(MiniMapTest, ADrawnMinimapPreparesItsImageAndIsQueuedOnceAtTheFront) {
  Add("A");
  TakeLog();
  // Only the image is prepared at this point. The minimap waits in the draw list until the frame
  // calls its Draw.
  ASSERT_TRUE(scene_->DrawMiniMap("A", POINT2(30, 40)));
  EXPECT_EQ(TakeLog(), Log{"A:PrepareImage(renderer 30,40)"});
  ASSERT_EQ(scene_->GetDrawList().Size(), 1u);
  EXPECT_EQ(scene_->GetDrawList().Front(), scene_->FindMiniMap("A"));
  DrawFrame();
  EXPECT_EQ(TakeLog(), Log{"A:Draw"});
  // The frame empties the list, so a minimap has to be drawn by name again for each frame it
  // should appear in.
  EXPECT_EQ(scene_->GetDrawList().Size(), 0u);
}

// A minimap no window drew since the last frame is closed before the frame
// draws, every frame until one draws it again; a drawn one is not.
TEST_F(MiniMapTest, AMinimapNoWindowDrewIsClosedBeforeTheFrameDraws) {
  Add("SMALL");
  Add("BIG");
  TakeLog();
  ASSERT_TRUE(scene_->DrawMiniMap("SMALL", POINT2(0, 0)));
  ASSERT_TRUE(scene_->DrawMiniMap("BIG", POINT2(0, 0)));
  DrawFrame();
  // Both were drawn since the last frame, so neither may be closed. Their other calls do not
  // matter here.
  for (const std::string& call : TakeLog()) EXPECT_EQ(call.find(":Close"), std::string::npos) << call;

  ASSERT_TRUE(scene_->DrawMiniMap("SMALL", POINT2(0, 0)));
  DrawFrame();
  // PrepareImage comes from DrawMiniMap itself; the frame then closes BIG before it draws SMALL.
  EXPECT_EQ(TakeLog(), (Log{"SMALL:PrepareImage(renderer 0,0)", "BIG:Close", "SMALL:Draw"}));
  DrawFrame();
  // BIG is closed a second time although it was closed a frame ago. The order is by name, not by
  // registration, as SMALL was added first.
  EXPECT_EQ(TakeLog(), (Log{"BIG:Close", "SMALL:Close"}));

  // Replaced, the old one's drawing does not count for the new one.
  ASSERT_TRUE(scene_->DrawMiniMap("BIG", POINT2(0, 0)));
  // The new BIG starts as not drawn, so it is closed like SMALL. No BIG:Draw follows either: the
  // replaced minimap has left the draw list too.
  Add("BIG");
  TakeLog();
  DrawFrame();
  EXPECT_EQ(TakeLog(), (Log{"BIG:Close", "SMALL:Close"}));
}

TEST_F(MiniMapTest, IconRemovalGoesToTheNamedMinimapOrToAll) {
  const Kt::GUID unit = Kt::GUID::Create();
  EXPECT_TRUE(scene_->QueueMiniMapIconRemoval(unit, "")) << "true with no minimap at all";
  // A name that is not registered fails, unlike the call above it.
  EXPECT_FALSE(scene_->QueueMiniMapIconRemoval(unit, "A"));
  Add("A");
  Add("B");
  TakeLog();
  EXPECT_TRUE(scene_->QueueMiniMapIconRemoval(unit, "B"));
  EXPECT_EQ(TakeLog(), Log{"B:QueueIconRemoval"});
  EXPECT_TRUE(scene_->QueueMiniMapIconRemoval(unit, ""));
  // One call reaches both minimaps, in name order.
  EXPECT_EQ(TakeLog(), (Log{"A:QueueIconRemoval", "B:QueueIconRemoval"}));
}

TEST_F(MiniMapTest, EveryMinimapIsReleasedMarkedAndRefreshedTogether) {
  Add("A");
  // B is not of the always-on kind. Release, refresh and the dirty mark reach it all the same,
  // while the quest update at the end passes it by.
  Add("B", false);
  TakeLog();
  scene_->ReleaseAllMiniMaps();
  scene_->RefreshAllMiniMaps();
  EXPECT_EQ(TakeLog(), (Log{"A:Release", "B:Release", "A:RefreshIcons", "B:RefreshIcons"}));
  EXPECT_NE(scene_->FindMiniMap("A"), nullptr) << "released, the entries stay";
  scene_->MarkAllMiniMapsDirty();
  EXPECT_TRUE(scene_->FindMiniMap("A")->IsDirty());
  EXPECT_TRUE(scene_->FindMiniMap("B")->IsDirty());
  // Quest marks: only the always-on kind.
  scene_->UpdateQuest();
  EXPECT_EQ(TakeLog(), Log{"A:RefreshIcons"});
}

TEST_F(MiniMapTest, MapDataGoesToAlwaysOnMinimapsAtTheirOwnSize) {
  // The sizes differ from each other and from the data's 640 x 480, so the log shows whose size
  // was used.
  Add("A", true, POINT2(100, 80));
  Add("B", false);
  Add("C", true, POINT2(50, 50));
  TakeLog();
  QdMiniMapData data;
  data.size = POINT2(640, 480);
  data.image = "map.dds";
  data.camera = new NiCamera;
  // A gets 100 x 80 and C gets 50 x 50 in place of the data's size; B is skipped.
  scene_->SetMapDataToAll(data);
  EXPECT_EQ(TakeLog(), (Log{"A:SetMapData(100x80 map.dds)", "C:SetMapData(50x50 map.dds)"}));

  // Addressed by name, the minimap gets the data unchanged, 640 x 480 included.
  EXPECT_TRUE(scene_->SetMapData("C", data));
  EXPECT_EQ(TakeLog(), Log{"C:SetMapData(640x480 map.dds)"});
  EXPECT_FALSE(scene_->SetMapData("B", data)) << "not the always-on kind";
  // Each copy lacks one thing: the image path, the camera or the width. One gap is enough to be
  // refused before C is called.
  QdMiniMapData noImage = data;
  noImage.image.clear();
  QdMiniMapData noCamera = data;
  noCamera.camera = nullptr;
  QdMiniMapData noSize = data;
  noSize.size = POINT2(0, 480);
  for (const QdMiniMapData& incomplete : {noImage, noCamera, noSize}) EXPECT_FALSE(scene_->SetMapData("C", incomplete));
  EXPECT_FALSE(scene_->SetMapData("D", data));
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(MiniMapTest, ADeviceResetAndAUIResetHandTheWorldsDataAgain) {
  Add("A");
  TakeLog();
  // Only the services are asked. They count the request without sending data back, so A's log
  // stays empty.
  scene_->RefreshMiniMaps(false);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(services_.miniMapDataToAllAsked, 1);
  scene_->OnDeviceReset();
  // A device reset releases the minimaps as well as asking for the data again.
  EXPECT_EQ(TakeLog(), Log{"A:Release"});
  EXPECT_EQ(services_.miniMapDataToAllAsked, 2);
  ASSERT_TRUE(ParseUI("<UI/>"));
  scene_->ResetUI();
  EXPECT_EQ(services_.miniMapDataToAllAsked, 3);
}

TEST_F(MiniMapTest, TheFrameRefreshesVisibleMinimapsOnly) {
  Add("A");
  Add("B");
  scene_->SetShowMiniMap("B", false);
  TakeLog();
  scene_->Update(1.0f, 0.016f);
  EXPECT_EQ(TakeLog(), Log{"A:Refresh(0,0)"});
  // DrawLevel is reached without a scene object, so a changed value would carry over into later
  // tests. It is set back to 3 straight after the update, before the check.
  QdUIScene::DrawLevel() = 0;
  scene_->Update(1.0f, 0.016f);
  QdUIScene::DrawLevel() = 3;
  EXPECT_TRUE(TakeLog().empty()) << "the UI hidden: nothing of it is updated";
}

}  // namespace
