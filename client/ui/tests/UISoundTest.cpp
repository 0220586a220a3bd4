/*
 * Tests the interface's sounds: the requests they raise, what the script functions answer, and how
 * kept audio sources advance, finish and are let go. The fixture lays a sound table with one entry
 * over the UI scene. Two tests read the raised requests back from SoundRequestRecorder; the last
 * hands its own sources to QdUISound and drives its updates by hand. QdUISound is one shared
 * instance, so that test ends by shutting it down and checking that nothing is left in it.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <optional>
#include <vector>

#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUISound.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/audio/NiAudioSource.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/scene/NiNode.h"

namespace {

class UISoundTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // The distances 10 and 50 differ from the 80 and 180 that interface sounds use, so a request
    // shows which of the two it took.
    sound_.emplace(std::vector<SoundTableFile::Item>{{"MyHome_Item_Spin", 0.7f, 10.0f, 50.0f}});
    // The scene's registration reaches states opened after it.
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    sound_.reset();
    UISceneTest::TearDown();
  }
  // The text is placed after "return", so it must be a single Lua expression and not a statement.
  bool Is(const std::string& expression) {
    const std::string text = "return " + expression;
    return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
  }

  // Optional because the stage may only be built once the base SetUp has run, and must go before
  // the base TearDown.
  std::optional<SoundTableStage> sound_;
};

TEST_F(UISoundTest, InterfaceSoundsPlayAtFixedDistancesWhateverTheTableSays) {
  EXPECT_TRUE(QdUISound::Instance().VPlayByPath(L"ui/click.wav"));
  EXPECT_TRUE(QdUISound::Instance().VPlayByID(L"MyHome_Item_Spin"));
  EXPECT_TRUE(QdUISound::Instance().VPlayByID(L"Missing"));
  const std::vector<QdSoundMan::Request> requests = SoundRequestRecorder::Take();
  // Three calls leave two requests: an id that is not in the table still answers true but raises
  // none.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, QdSoundMan::Request::PLAY_FILE);
  EXPECT_EQ(requests[0].name, "ui/click.wav");
  EXPECT_EQ(requests[0].type, 1);
  EXPECT_EQ(requests[0].minDistance, 80.0f);
  EXPECT_EQ(requests[0].maxDistance, 180.0f);
  EXPECT_EQ(requests[0].last, 1);
  EXPECT_EQ(requests[1].volume, 0.7f) << "volume 0 takes the table's";
  EXPECT_EQ(requests[1].minDistance, 80.0f);
}

TEST_F(UISoundTest, ScriptFunctionsAlwaysAnswerTrue) {
  EXPECT_TRUE(Is("PlaySound('') == true"));
  EXPECT_TRUE(Is("PlaySoundByID('MyHome_Item_Spin') == true"));
  EXPECT_TRUE(Is("StopSoundByID('Unknown') == true"));
  EXPECT_TRUE(Is("StopSoundByID('MyHome_Item_Spin') == true"));
  const std::vector<QdSoundMan::Request> requests = SoundRequestRecorder::Take();
  // Four calls leave three requests, because stopping an unknown id raises none. The stop of the
  // known id is therefore the third, at index 2.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].name, "") << "an empty name is asked for all the same";
  EXPECT_EQ(requests[2].kind, QdSoundMan::Request::STOP_ID);
}

// A source that plays for the number of updates it is given.
class CountedUISoundSource : public NiAudioSource {
 public:
  explicit CountedUISoundSource(int playingUpdates) : NiAudioSource(TYPE_AMBIENT), left(playingUpdates) {}
  void Update(float time) override {
    NiAudioSource::Update(time);
    times.push_back(time);
    --left;
  }
  bool Play() override { return true; }
  bool Stop() override { return ++stops > 0; }
  bool Rewind() override { return true; }
  // The source is done once its count reaches 0: made with 1 it finishes in its first update, made
  // with 3 it still plays after two.
  Status GetStatus() override { return left > 0 ? PLAYING : DONE; }
  bool SetPlayTime(float) override { return false; }
  float GetPlayTime() override { return 0.0f; }
  bool GetPlayLength(float&) override { return false; }
  bool SetPlayPosition(int) override { return false; }
  int GetPlayPosition() override { return 0; }

  int left;
  int stops = 0;
  std::vector<float> times;
};

// Creates no sources itself; the test makes its own and hands them over.
class UISoundTestSystem : public NiAudioSystem {
 public:
  bool Startup(const char*) override { return true; }
  NiAudioSource* CreateSource(int) override { return nullptr; }
  const char* GetLastError() override { return ""; }
  bool HasRoomTypes() override { return false; }
  bool SetRoomType(int) override { return false; }
  int GetRoomType() override { return -1; }
};

TEST_F(UISoundTest, KeptSourcesAdvanceByTheFrameUntilTheyFinishAndShutdownLetsGoOfAll) {
  NiPointer<UISoundTestSystem> system = new UISoundTestSystem;
  NiPointer<CountedUISoundSource> brief = new CountedUISoundSource(1);
  NiPointer<CountedUISoundSource> longer = new CountedUISoundSource(3);
  QdUISound& sound = QdUISound::Instance();
  sound.KeepSource(brief);
  sound.KeepSource(longer);
  sound.HoldSound("click", new NiNode);
  sound.Update(0.25f, services_);
  EXPECT_EQ(sound.SourceCount(), 1u) << "the finished source leaves the list";
  EXPECT_EQ(brief->times, std::vector<float>{0.25f});
  ASSERT_EQ(services_.deletedLater.size(), 1u) << "and goes to be deleted off the main thread";
  EXPECT_EQ(static_cast<NiAVObject*>(services_.deletedLater.front()), static_cast<NiAVObject*>(brief));
  // The longer source goes from 2 to 1 here and still plays, so it stays in the list and nothing
  // more is handed over for deletion.
  sound.Update(0.5f, services_);
  EXPECT_EQ(services_.deletedLater.size(), 1u);
  EXPECT_EQ(longer->times, (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(sound.SourceCount(), 1u);
  sound.Shutdown();
  // Shutdown stops the source that was still kept. The brief one had already left the list by
  // finishing, so it is never told to stop.
  EXPECT_EQ(longer->stops, 1);
  EXPECT_EQ(brief->stops, 0);
  EXPECT_EQ(sound.SourceCount(), 0u);
  EXPECT_EQ(sound.HeldSoundCount(), 0u);
}

}  // namespace
