/*
 * These tests drive the balloon emoticon manager from XML text kept in the fixture instead of a
 * file on disk. A test fills file_, loads it through the replaced loadXmlFile hook, adds plays to
 * fake actors and then moves time by hand through UpdateAll, looking at the plays, the definitions
 * or the rectangle drawn. The last tests push raw bytes into the packet handlers and look for a
 * started play or a message box. Manager and client services are singletons that outlive a test,
 * so what one test sets there has to be undone before the next.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/ui/EmotiPackets.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "client/world/objects/ClientServices.h"

namespace {

// The emoticons file comes from the text each test gives; frames of 32 x 32
// cut from a 128 x 64 image, four to a row unless said otherwise.
class BalloonEmoticonTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    image_ = Image("6_UI/emoticon.tga", 128, 64);
    // The hook refuses any other file name, an empty text and text that does not parse, so a test
    // has to fill file_ before it loads.
    Kt::TSingleton<ClientServices>::Instance().loadXmlFile = [this](TiXmlDocument& document, const std::string& name) {
      if (name != QdBalloonEmoticonMgr::FILE_NAME || file_.empty()) return false;
      document.Parse(file_.c_str());
      return !document.Error();
    };
  }
  // The hook captures this fixture, so it must be gone before the fixture is destroyed. The hidden
  // flag is reset as well, since it would otherwise carry over into the next test.
  void TearDown() override {
    Man().Clear();
    Man().SetHidden(false);
    Kt::TSingleton<ClientServices>::Instance().loadXmlFile = nullptr;
    OverlayTest::TearDown();
  }
  static QdBalloonEmoticonMgr& Man() { return QdBalloonEmoticonMgr::Instance(); }
  // The attributes are pasted in as they are, so the caller writes their quotes; the frames become
  // the children of the element.
  std::string Emoticon(int id, const std::string& attributes, const std::string& frames) {
    return "<EMOTICON ID=\"" + std::to_string(id) + "\" IMAGE_PATH=\"" + image_ + "\" " + attributes + ">" + frames +
           "</EMOTICON>";
  }
  // Two frames of 100 ms.
  void LoadLooping(int loops) {
    // With four cells to a row, position 0 is the first cell and position 5 the second cell of the
    // second row, so the two frames differ in both directions.
    file_ = "<BALLOON_EMOTICON>" +
            Emoticon(1, "FRAME_SIZE=\"32,32\" U=\"4\" LOOP_COUNT=\"" + std::to_string(loops) + "\"",
                     "<FRAME POS=\"0\" DELAY=\"100\"/><FRAME POS=\"5\" DELAY=\"100\"/>") +
            "</BALLOON_EMOTICON>";
    // A failure here leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(Man().Reload());
  }
  // Frames shown until the animation ends, stepping 0.15 s at a time (at
  // most 40 steps).
  int FramesPlayed(FakeActor& actor) {
    // Time starts again at zero, so one run does not depend on how long the run before it took.
    services_.appTime = 0.0f;
    Man().Add(&actor, 1);
    int steps = 0;
    // The limit is what ends an animation that loops for ever: a result of 40 means it was still
    // playing, a smaller one is the step at which the play disappeared.
    for (; steps < 40 && Man().FindPlay(actor.guid); ++steps) {
      services_.appTime += 0.15f;
      Man().UpdateAll(services_.appTime, 0.15f);
    }
    return steps;
  }
  std::string image_;
  std::string file_;
};

// One bad emoticon costs the ones after it in the same group, not the ones before it and not the
// next group. 2 has one size number, so 3 goes too; 4 has three; 5 has no columns and takes 6
// along; the second 7 is a duplicate and takes 8; 9 has an empty image path and takes 10. That
// leaves 1 and the first 7.
TEST_F(BalloonEmoticonTest, AFailingEmoticonDropsTheRestOfItsGroup) {
  const std::string frame = "<FRAME POS=\"0\" DELAY=\"10\"/>";
  file_ = "<BALLOON_EMOTICON>" + Emoticon(1, "FRAME_SIZE=\"32,32\"", frame) +
          Emoticon(2, "FRAME_SIZE=\"32\"", frame) + Emoticon(3, "FRAME_SIZE=\"32,32\"", frame) +
          "</BALLOON_EMOTICON><OTHER/><BALLOON_EMOTICON>" + Emoticon(4, "FRAME_SIZE=\"32,32,32\"", frame) +
          "</BALLOON_EMOTICON><BALLOON_EMOTICON>" + Emoticon(5, "FRAME_SIZE=\"32,32\" U=\"0\"", frame) +
          Emoticon(6, "FRAME_SIZE=\"32,32\"", frame) + "</BALLOON_EMOTICON><BALLOON_EMOTICON>" +
          Emoticon(7, "FRAME_SIZE=\"16,8\" U=\"3\" LOOP_COUNT=\"-1\"", frame + frame) + Emoticon(7, "FRAME_SIZE=\"32,32\"", frame) +
          Emoticon(8, "FRAME_SIZE=\"32,32\"", frame) + "</BALLOON_EMOTICON><BALLOON_EMOTICON>" +
          "<EMOTICON ID=\"9\" IMAGE_PATH=\"\" FRAME_SIZE=\"32,32\"/>" +
          Emoticon(10, "FRAME_SIZE=\"32,32\"", frame) + "</BALLOON_EMOTICON>";
  // Loading still succeeds and the manager is ready although every group holds a failing emoticon.
  ASSERT_TRUE(Man().Load());
  EXPECT_TRUE(Man().IsReady());
  std::vector<int32_t> loaded;
  for (const auto& entry : Man().Definitions()) loaded.push_back(entry.first);
  EXPECT_EQ(loaded, (std::vector<int32_t>{1, 7}));
  // These values belong to the first 7, so the duplicate has not overwritten it.
  const QdBalloonEmoticonMgr::BalloonEmoticonDef& seven = Man().Definitions().at(7);
  EXPECT_EQ(seven.frameSize.x, 16);
  EXPECT_EQ(seven.frameSize.y, 8);
  EXPECT_EQ(seven.columns, 3);
  EXPECT_EQ(seven.loopCount, -1);
  ASSERT_EQ(seven.frames.size(), 2u);
  // Delays are given in milliseconds and kept in seconds: 10 becomes 0.01.
  EXPECT_FLOAT_EQ(seven.frames[0].delay, 0.01f);
  EXPECT_EQ(Man().Definitions().at(1).columns, 2) << "U defaults to 2";
}

TEST_F(BalloonEmoticonTest, LoopCountsGiveThePassesPlayed) {
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  // A frame lasts while it has been shown 100 ms or less: two steps of 0.15 s.
  struct Case {
    // Each step of 0.15 s ends one frame of 100 ms, so a pass over two frames takes two steps and
    // three passes take six. A count of 0 plays one pass like 1, and -1 runs into the limit of 40.
    int loops, steps;
  } cases[] = {{0, 2}, {1, 2}, {3, 6}, {-1, 40}};
  for (const Case& c : cases) {
    LoadLooping(c.loops);
    EXPECT_EQ(FramesPlayed(actor), c.steps) << c.loops;
  }
}

TEST_F(BalloonEmoticonTest, FramesAreCutRowByRowAndDrawnOverTheActor) {
  LoadLooping(-1);
  // The anchor 20 units higher lands at (64, 48): cell 5 of four a row is
  // column 1 of row 1.
  FakeActor& actor = Actor(NiPoint3(10, 0, -20));
  services_.appTime = 0.0f;
  Man().Add(&actor, 1);
  // 0.15 s is past the first frame's 100 ms, so the second frame, position 5, is the one drawn.
  Man().UpdateAll(0.15f, 0.15f);
  BeginFrame();
  Man().DrawAll(&renderer_.Wrapper());
  EndFrame();
  const NiScreenTexture::ScreenRect& rect = Man().Definitions().at(1).image->GetScreenRect(0);
  EXPECT_EQ(rect.m_usTexLeft, 32);
  EXPECT_EQ(rect.m_usTexTop, 32);
  // The frame is centred on the anchor and stands on it: 64 less half of 32 is 48, and 48 less the
  // full height of 32 is 16.
  EXPECT_EQ(rect.m_sPixLeft, 64 - 16);
  EXPECT_EQ(rect.m_sPixTop, 48 - 32);
}

TEST_F(BalloonEmoticonTest, ANewEmoticonReplacesTheOldAndGoneActorsLoseTheirs) {
  LoadLooping(-1);
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  Man().Add(&actor, 1);
  const QdBalloonEmoticonMgr::BalloonEmoticonPlay* first = Man().FindPlay(actor.guid);
  ASSERT_NE(first, nullptr);
  Man().Add(&actor, 1);
  EXPECT_NE(Man().FindPlay(actor.guid), first);
  // An id without a definition and a null actor must both be ignored.
  Man().Add(&actor, 99);
  Man().Add(nullptr, 1);
  // Drawing looks for the actor again, and a play whose actor is no longer found is dropped there
  // without any update.
  services_.actors.clear();
  Man().DrawAll(&renderer_.Wrapper());
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr);
}

// A lost connection: the animations over actors go, the definitions stay
// for the next log-in.
TEST_F(BalloonEmoticonTest, ReleasingThePlaysKeepsTheDefinitions) {
  LoadLooping(-1);
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  Man().Add(&actor, 1);
  ASSERT_NE(Man().FindPlay(actor.guid), nullptr);
  Man().ReleasePlays();
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr);
  EXPECT_EQ(Man().Definitions().count(1), 1u);
  // Starting again without a reload shows that the kept definition is still usable.
  Man().Add(&actor, 1);
  EXPECT_NE(Man().FindPlay(actor.guid), nullptr);
}

TEST_F(BalloonEmoticonTest, WhileHiddenTheFrameOnShowKeepsItsTime) {
  LoadLooping(1);
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  services_.appTime = 0.0f;
  Man().Add(&actor, 1);
  // The frame is shown for 60 ms, then hidden for 9.94 s that must not count. Another 30 ms make
  // 90, still within its 100; the last 20 make 110 and finish it.
  Man().UpdateAll(0.06f, 0.06f);
  Man().SetHidden(true);
  Man().UpdateAll(10.0f, 9.94f);
  Man().SetHidden(false);
  Man().UpdateAll(10.03f, 0.03f);
  EXPECT_EQ(Man().FindPlay(actor.guid)->finishedFrames, 0) << "60 ms shown before and 30 after";
  Man().UpdateAll(10.05f, 0.02f);
  EXPECT_EQ(Man().FindPlay(actor.guid)->finishedFrames, 1);
}

TEST_F(BalloonEmoticonTest, TheNotificationStartsKindTwoWhenTheManagerIsReady) {
  LoadLooping(-1);
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  // Builds the notice as the handler reads it: 16 bytes of actor id, one byte of kind, four bytes
  // of emoticon id.
  auto message = [&](uint8_t kind, int32_t id) {
    Kt::Stream stream;
    stream.Push(&actor.guid, 16);
    stream.Push(&kind, 1);
    stream.Push(&id, 4);
    return stream;
  };
  Kt::Stream emotion = message(1, 1);
  // The result tells whether the message could be read, not whether a play began, so kind 1 gives
  // true and starts nothing.
  EXPECT_TRUE(OnEmoticonNotify(emotion));
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr);
  Man().SetHidden(true);
  Kt::Stream switchedOff = message(2, 1);
  EXPECT_TRUE(OnEmoticonNotify(switchedOff));
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr) << "switched off: the balloon is dropped";
  Man().SetHidden(false);
  Kt::Stream emoticon = message(2, 1);
  EXPECT_TRUE(OnEmoticonNotify(emoticon));
  EXPECT_NE(Man().FindPlay(actor.guid), nullptr);
  // The message ends after the actor id, so there is no kind to read and the handler reports
  // failure.
  Kt::Stream shortMessage;
  shortMessage.Push(&actor.guid, 16);
  EXPECT_FALSE(OnEmoticonNotify(shortMessage));
  Man().Clear();
  Kt::Stream notReady = message(2, 1);
  EXPECT_TRUE(OnEmoticonNotify(notReady));
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr) << "nothing starts before the manager is loaded";
}

}  // namespace

namespace {

// The map server's emotion packets after their type.
TEST_F(BalloonEmoticonTest, TheEmotionPacketsShowARefusalsTextOrTheBalloon) {
  LoadLooping(-1);
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  // Three answers bring up one box each. Their neighbours 0x0A and 0x10, an answer of zeros and
  // one cut to three bytes bring up none.
  const struct {
    std::vector<uint8_t> bytes;
    std::vector<int32_t> boxes;
  } answers[] = {
      {{0x0B, 0x44, 0x00, 0x80}, {403851}},
      {{0x0D, 0x44, 0x00, 0x80}, {403853}},
      {{0x0F, 0x44, 0x00, 0x80}, {403855}},
      {{0x0A, 0x44, 0x00, 0x80}, {}},
      {{0x10, 0x44, 0x00, 0x80}, {}},
      {{0x00, 0x00, 0x00, 0x00}, {}},
      {{0x0B, 0x44, 0x00}, {}},
  };
  for (const auto& a : answers) {
    services_.messageBoxes.clear();
    Kt::Stream answer;
    answer.Push(a.bytes.data(), a.bytes.size());
    RecvEmotiPacket(19012, answer);
    EXPECT_EQ(services_.messageBoxes, a.boxes);
  }
  // Kind 2 followed by emoticon id 1, low byte first, as in the notice of the test before.
  const uint8_t balloonOne[] = {0x02, 0x01, 0x00, 0x00, 0x00};
  Kt::Stream notice;
  notice.Push(&actor.guid, 16);
  notice.Push(balloonOne, sizeof balloonOne);
  RecvEmotiPacket(19012, notice);
  EXPECT_EQ(Man().FindPlay(actor.guid), nullptr) << "an answer is no notice";
  // The same bytes go into a new stream, so that what the first call read cannot influence the
  // second.
  Kt::Stream again;
  again.Push(&actor.guid, 16);
  again.Push(balloonOne, sizeof balloonOne);
  RecvEmotiPacket(19013, again);
  EXPECT_NE(Man().FindPlay(actor.guid), nullptr);
  EXPECT_TRUE(services_.messageBoxes.empty());
}

}  // namespace
