/*
 * Feeds short XML fragments to QdWorldFileSettings and checks what it stores, what it passes on
 * through the WorldSeams callbacks and what it reports as XML errors. The fixture swaps three
 * global callbacks for ones that append to its own vectors, and puts the old set back when it
 * goes. Its Read hands the elements to ParseElement in document order on one settings object, so
 * an element sees the state left by those before it.
 */
#include "client/world/QdWorldFileSettings.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/world/WorldSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiCamera.h"
#include "rules/time/QdGameClock.h"

namespace {

class WorldFileSettingsTest : public ::testing::Test {
 protected:
  // The copy is taken before the body replaces the callbacks, because the members are initialised
  // first. The new callbacks capture this fixture, so they must not stay installed after it.
  WorldFileSettingsTest() : m_kSaved(WorldSeams::Get()) {
    WorldSeams::Get().setCameraMode = [this](int32_t mode) { cameraModes.push_back(mode); };
    WorldSeams::Get().showProgressMap = [this](const SProgressMapHeader& header) { progressMaps.push_back(header); };
    WorldSeams::Get().playSubSound = [this](const std::string& name, float volume, int32_t repeat) {
      subSounds.push_back(name + " " + std::to_string(volume) + " x" + std::to_string(repeat));
    };
    // Noon, 1 June 2024, on the game clock.
    clock.SetTick(1000);
    // In SYSTEMTIME the third number is the day of the week, 6 for Saturday, and the fourth the
    // day of the month.
    const win32::SYSTEMTIME noon{2024, 6, 6, 1, 12, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&noon, &noon);
  }
  ~WorldFileSettingsTest() override { WorldSeams::Get() = m_kSaved; }

  // Reads the elements of a description, in order.
  void Read(const std::string& xml) {
    TiXmlDocument document;
    // XML allows one root, so the fragment is wrapped. A failed ASSERT leaves Read but not the
    // test that called it.
    ASSERT_TRUE(Kt::ParseXmlText("<WORLD>" + xml + "</WORLD>", document));
    for (const TiXmlElement* e = document.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
      // True means the element name was recognised; an unknown attribute inside it still gives
      // true and shows up in recorder.xmlErrors.
      EXPECT_TRUE(settings.ParseElement(*e)) << e->Value();
    }
  }

  Kt::ManualClock clock;
  ClientServicesRecorder recorder;
  QdWorldFileSettings settings;
  std::vector<int32_t> cameraModes;
  std::vector<SProgressMapHeader> progressMaps;
  std::vector<std::string> subSounds;

 private:
  WorldSeams m_kSaved;
};

TEST_F(WorldFileSettingsTest, FreeDirections) {
  // BOSS sets 0x22, and MONSTER='FALSE' takes 0x2 away again, leaving 0x20. Lower-case 'true' sets
  // no bit here. ALL='TRUE' sets 32 bits, of which PET='FALSE' clears 0x8, and ALL with another
  // word clears the mask.
  const struct {
    const char* xml;
    uint32_t mask;
  } cases[] = {
      {"<FREE_DIRECTION BOSS='TRUE'/>", 0x22},
      {"<FREE_DIRECTION BOSS='TRUE' BOSS2='TRUE' MONSTER='FALSE'/>", 0x20},
      {"<FREE_DIRECTION PLAYER='TRUE' NPC='true'/>", 0x1},
      {"<FREE_DIRECTION ALL='TRUE' PET='FALSE'/>", 0xFFFFFFF7},
      {"<FREE_DIRECTION ALL='TRUE'/><FREE_DIRECTION ALL='no'/>", 0},
  };
  for (const auto& c : cases) {
    QdWorldFileSettings one;
    TiXmlDocument document;
    Kt::ParseXmlText(std::string("<W>") + c.xml + "</W>", document);
    for (const TiXmlElement* e = document.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
      one.ParseElement(*e);
    }
    EXPECT_EQ(one.GetFreeDirectionMask(), c.mask) << c.xml;
  }
}

TEST_F(WorldFileSettingsTest, FadeAfterAMapMove) {
  Read("<MAP_MOVE_COMPLETE_FADE fade_color='10,20' FADE_TIME='1.5' FADE_IN='true' SPEED='2'/>");
  const auto& fade = settings.GetMapMoveCompleteFade();
  // 10 is 0x0A and 20 is 0x14; the missing third part becomes 0xFF, as does the top byte. The null
  // passed further down leaves the colour as it was.
  EXPECT_EQ(fade.dwColor, 0xFF0A14FFu);
  EXPECT_EQ(fade.fTime, 1.5f);
  EXPECT_TRUE(fade.bFadeIn);
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.xmlErrors, "QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'SPEED'"));
  settings.ParseFadeColor(nullptr);
  EXPECT_EQ(fade.dwColor, 0xFF0A14FFu);
  settings.ParseFadeColor("1,2,3");
  EXPECT_EQ(fade.dwColor, 0xFF010203u);
}

TEST_F(WorldFileSettingsTest, MusicFollowsTheTimeEvent) {
  Read("<BGSOUND ID='1'>night</BGSOUND><BGSOUND>day</BGSOUND><BGSOUND ID='0' VOLUME='0.8'>day</BGSOUND>"
       "<BGSOUND_SUB ID='1'>owl</BGSOUND_SUB><BGSOUND_SUB VOLUME='0.5' LOOP='1'>wind</BGSOUND_SUB>");
  // With no time event yet, elements with ID='1' are passed over. The first 'day' enters volume 1,
  // and the later 0.8 does not replace it.
  EXPECT_EQ(settings.GetBGSounds(), (std::map<std::string, float>{{"day", 1.0f}}));
  EXPECT_EQ(subSounds, std::vector<std::string>{"wind 0.500000 x1"});

  // A window holding noon selects its id for the elements after it.
  Read("<TIME_EVENT FROM='2024,6,1,11,0' TO='2024,6,1,13,0' ID='1'/>"
       "<TIME_EVENT FROM='2024,6,2,11,0' TO='2024,6,2,13,0' ID='2'/>"
       "<BGSOUND ID='1' VOLUME='0.5'>night</BGSOUND><BGSOUND ID='1' VOLUME='0.8'>night</BGSOUND>"
       "<BGSOUND_SUB ID='1'>owl</BGSOUND_SUB><BGSOUND_SUB ID='2'>bat</BGSOUND_SUB>");
  // Noon on 1 June lies in the first window and not in the second, so id 2 does not take over:
  // 'owl' plays and 'bat' does not. 'night' keeps its first volume, 0.5.
  EXPECT_EQ(settings.GetTimeCondition().GetId(), "1");
  EXPECT_EQ(settings.GetBGSounds().at("night"), 0.5f);
  EXPECT_EQ(subSounds.back(), "owl 1.000000 x0");
  EXPECT_EQ(subSounds.size(), 2u);
}

TEST_F(WorldFileSettingsTest, CameraSettings) {
  Read("<CAMERA_ADJUST ZOOM='400' UP='30' NOT_CULLING='1' SPEED='5'/><CAMERA_MODE MODE='1'/><CAMERA_MODE MODE='3'/>");
  EXPECT_EQ(settings.GetCameraAdjustInfo().fZoom, 400.0f);
  EXPECT_EQ(settings.GetCameraAdjustInfo().fUp, 30.0f);
  EXPECT_FALSE(settings.IsNotCulling());  // the wheel range keeps its default
  EXPECT_EQ(cameraModes, std::vector<int32_t>{3});  // mode 1 needs the player's actor
  Read("<CAMERA_ADJUST WHEEL_MAX_ZOOM='2'/>");
  // The earlier NOT_CULLING='1' is still stored; it takes effect now that the wheel's maximum
  // differs from its default.
  EXPECT_TRUE(settings.IsNotCulling());
}

TEST_F(WorldFileSettingsTest, CameraDistancesAndFadeTimesThatAreNotFiniteAreReportedAndNotTaken) {
  // Untouched defaults to compare with, so no default number is written into the test.
  const QdWorldFileSettings fresh;
  Read("<CAMERA_ADJUST ZOOM='inf' UP='30' MAX_ZOOM='nan'/><MAP_MOVE_COMPLETE_FADE FADE_TIME='-inf'/>");
  EXPECT_EQ(settings.GetCameraAdjustInfo().fZoom, fresh.GetCameraAdjustInfo().fZoom);
  EXPECT_EQ(settings.GetCameraAdjustInfo().fUp, 30.0f);
  EXPECT_EQ(settings.GetCameraAdjustInfo().fMaxZoom, fresh.GetCameraAdjustInfo().fMaxZoom);
  EXPECT_EQ(settings.GetMapMoveCompleteFade().fTime, fresh.GetMapMoveCompleteFade().fTime);
  // The whole list is compared: one report per bad attribute in document order, and none for UP,
  // which is taken although it stands between two bad ones.
  EXPECT_EQ(recorder.xmlErrors, (std::vector<std::string>{
                                    "QdWorld::ParseWorldXml: CAMERA_ADJUST ZOOM 'inf' is not a finite number",
                                    "QdWorld::ParseWorldXml: CAMERA_ADJUST MAX_ZOOM 'nan' is not a finite number",
                                    "QdWorld::ParseWorldXml: MAP_MOVE_COMPLETE_FADE FADE_TIME '-inf' is not a finite number"}));
}

TEST_F(WorldFileSettingsTest, ScriptsKeysAndEnterEvents) {
  Read("<SCRIPT UPDATE='W_Update' INIT='W_Init' TERMINATE='W_End' OTHER='x'>world_01.lua</SCRIPT>"
       "<INPUT><SLOT KEY='1067' SCRIPT='First'/><SLOT KEY='1067' SCRIPT='Second'/><SLOT KEY='0' SCRIPT='Zero'/>"
       "<SLOT KEY='5'/><KEY KEY='6' SCRIPT='x'/></INPUT>"
       "<EVENT_SCRIPT_ON_ENTER id='7' LIMIT_QUEST='100/200/300' limit_class='1//2' LIMIT_LEVEL_MIN='10'"
       " PLAY_ONCE='1' WHEN='now'/>"
       "<MAPVALUE PLAYERKILL='1' TYPE='2' MAP_DISCRIPTION_TEXT_NUM='4410' EXTRA='3'/>");
  const auto& scripts = settings.GetScriptNames();
  EXPECT_EQ(scripts.kFile, "world_01.lua");
  EXPECT_EQ(scripts.kUpdate, "W_Update");
  EXPECT_EQ(scripts.kTerminate, "W_End");
  // The first script of a key wins, and a slot with key 0 or without a script is dropped. The KEY
  // element is reported as an unknown tag instead.
  EXPECT_EQ(settings.GetInputScripts(), (std::map<int32_t, std::string>{{1067, "First"}}));
  const auto& onEnter = settings.GetEventScriptOnEnter();
  EXPECT_EQ(onEnter.iEventScriptNo, 7);
  EXPECT_EQ(onEnter.kRequiredQuests, (std::vector<int32_t>{100, 200, 300}));
  // The empty part of '1//2' is skipped rather than read as 0.
  EXPECT_EQ(onEnter.kAllowedClasses, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(onEnter.iMinLevel, 10);
  EXPECT_TRUE(onEnter.bPlayOnce);
  EXPECT_EQ(settings.GetMapDescTextNo(), 4410);
  for (const char* line : {"QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'WHEN'",
                           "QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'EXTRA'",
                           "QdWorld::ParseWorldXml: XmlParse: Incoreect Tag 'KEY'"}) {
    EXPECT_TRUE(ClientServicesRecorder::Has(recorder.xmlErrors, line)) << line;
  }
}

TEST_F(WorldFileSettingsTest, MinimapProgressMapAndCameraAnimation) {
  Read("<MINIMAP Y='40' H='300'>mini_01.dds</MINIMAP><PROGRESS_MAP SHOW_NPCLIST='1' W='5' H='6'>Tower</PROGRESS_MAP>");
  EXPECT_EQ(settings.GetMiniMapImage(), "mini_01.dds");
  EXPECT_EQ(settings.GetMiniMapY(), 40);
  EXPECT_EQ(settings.GetMiniMapH(), 300);
  NiCamera* camera = settings.GetMiniMapCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetViewFrustum().m_fNear, 10.0f);
  EXPECT_EQ(camera->GetViewFrustum().m_fFar, 100000.0f);
  Read("<MINIMAP/>");
  // A second MINIMAP element reuses the camera rather than making another, so a pointer to it
  // stays good.
  EXPECT_EQ(settings.GetMiniMapCamera(), camera);
  ASSERT_EQ(progressMaps.size(), 1u);
  EXPECT_EQ(progressMaps[0].kTitle, L"Tower");
  EXPECT_TRUE(progressMaps[0].bShowNpcList);
  EXPECT_EQ(progressMaps[0].iH, 6);
  Read("<CAMERA_KFMPATH>cam.kfm</CAMERA_KFMPATH>");  // no actor managers yet
  EXPECT_EQ(settings.GetCameraAM(), nullptr);

  TiXmlDocument document;
  Kt::ParseXmlText("<FOG/>", document);
  // FOG is not one of the settings, and false says so. Read cannot be used here because it expects
  // true.
  EXPECT_FALSE(settings.ParseElement(*document.RootElement()));
}

}  // namespace
