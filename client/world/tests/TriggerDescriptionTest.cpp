/*
 * Feeds XML texts to QdTrigger::ParseXml and checks the values, parameters and messages that
 * result. A recorder collects message boxes, XML errors and log errors and also supplies the
 * documents a PROPERTY can name, while a hook replaces the builders of portal rules. The tests pin
 * down which of several values wins, what is taken despite an error and what ends the reading.
 * Most of this depends on the order of elements and on upper and lower case, so the XML texts have
 * to be changed with care.
 */
#include "client/world/QdTrigger.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/world/WorldSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"

// Stands for the game rules' portal rule in these tests: the name of the
// element it was read from.
class QdPortalAccess {
 public:
  // Keeping the element's name lets a test tell a rule read from ACTION, one read from ITEM and
  // the default apart.
  explicit QdPortalAccess(std::string from) : kFrom(std::move(from)) {}
  std::string kFrom;
};

namespace {

// Portal rules built from every element but those marked BAD.
class PortalRuleHook {
 public:
  // Saves the complete set of seams before replacing two of them. The destructor puts all of them
  // back, so a test may also replace others, such as portalTablesLoaded, without undoing it.
  PortalRuleHook() : m_kSaved(WorldSeams::Get()) {
    WorldSeams::Get().buildPortalAccess = [](const TiXmlElement& element) -> std::shared_ptr<const QdPortalAccess> {
      // Null means that no rule could be built from this element; the trigger has to cope with
      // that.
      if (element.Attribute("BAD") != nullptr) return nullptr;
      return std::make_shared<QdPortalAccess>(element.Value());
    };
    WorldSeams::Get().defaultPortalAccess = [] { return std::make_shared<QdPortalAccess>("default"); };
  }
  ~PortalRuleHook() { WorldSeams::Get() = m_kSaved; }
  // A copy would restore the saved seams a second time, at the end of its own life.
  PortalRuleHook(const PortalRuleHook&) = delete;
  PortalRuleHook& operator=(const PortalRuleHook&) = delete;

 private:
  WorldSeams m_kSaved;
};

// Members are destroyed in reverse order, so the trigger goes first, then the hook restores the
// seams, and the recorder goes last.
class TriggerDescriptionTest : public ::testing::Test {
 protected:
  // Reads the document's first node, so the text must start with the trigger element. The same
  // trigger is used for each call within a test, and a second call reads into what the first one
  // left.
  bool Parse(const std::string& xml) {
    TiXmlDocument document;
    EXPECT_TRUE(Kt::ParseXmlText(xml, document));
    return trigger.ParseXml(document.FirstChild());
  }
  bool SawXmlError(const std::string& text) const {
    return ClientServicesRecorder::Has(recorder.xmlErrors, "QdTrigger::ParseXml: " + text);
  }

  ClientServicesRecorder recorder;
  PortalRuleHook portalRules;
  QdTrigger trigger;
};

TEST_F(TriggerDescriptionTest, APortal) {
  ASSERT_TRUE(Parse("<TRIGGER ID='A' TYPE='PORTAL'><ACTION SCRIPT='Portal' PARAM_STRING='12'/></TRIGGER>"));
  EXPECT_EQ(trigger.GetID(), "A");
  EXPECT_EQ(trigger.GetTriggerType(), QdTrigger::TRIGGER_PORTAL);
  EXPECT_EQ(trigger.GetScript(), "Portal");
  // The stored string keeps its terminating null, so "12" has three characters. The length is
  // given here because a plain literal would stop before the null.
  EXPECT_EQ(trigger.GetParamString(), std::wstring(L"12\0", 3));
  ASSERT_EQ(trigger.GetPortalAccessCount(), 1u);
  EXPECT_EQ(trigger.GetPortalAccess(0)->kFrom, "ACTION");
  // An index past the last rule gives null.
  EXPECT_EQ(trigger.GetPortalAccess(1), nullptr);
  EXPECT_TRUE(recorder.xmlErrors.empty());
}

// Index 0 belongs to the ACTION element itself. When its rule can't be built, the default takes
// that place, so the first ITEM is still index 1. The OTHER element and the bad ITEM add nothing,
// which leaves the default and two items: 3.
TEST_F(TriggerDescriptionTest, PortalRulesOfItemsNeverTakeIndexZero) {
  ASSERT_TRUE(Parse("<TRIGGER TYPE='PORTAL'><ACTION BAD='1'><ITEM/><OTHER/><ITEM BAD='1'/><ITEM/></ACTION></TRIGGER>"));
  ASSERT_EQ(trigger.GetPortalAccessCount(), 3u);
  EXPECT_EQ(trigger.GetPortalAccess(0)->kFrom, "default");
  EXPECT_EQ(trigger.GetPortalAccess(1)->kFrom, "ITEM");

  QdTrigger party;
  TiXmlDocument document;
  Kt::ParseXmlText("<TRIGGER TYPE='PARTY_PORTAL'><ACTION><ITEM/></ACTION></TRIGGER>", document);
  party.ParseXml(document.FirstChild());
  // A party portal takes the rule of ACTION but not those of its ITEM elements.
  EXPECT_EQ(party.GetPortalAccessCount(), 1u);
  QdTrigger late;
  TiXmlDocument lateDocument;
  Kt::ParseXmlText("<TRIGGER><ACTION/></TRIGGER>", lateDocument);
  late.ParseXml(lateDocument.FirstChild());
  // Without a portal TYPE, an ACTION adds no rule.
  EXPECT_EQ(late.GetPortalAccessCount(), 0u);
}

// Type names must match in case, so 'portal' is reported and the type stays TRIGGER_NONE.
// Attribute names differ: sound_id is accepted in small letters, but enable is reported, and so
// the earlier ENABLE='1' stands. HIDE_MINIMAP='3' shows that numbers other than 1 also count as
// true.
TEST_F(TriggerDescriptionTest, KindNamesAreExact) {
  ASSERT_TRUE(Parse("<TRIGGER TYPE='portal' sound_id='snd' ENABLE='1' enable='0' HIDE_MINIMAP='3'/>"));
  EXPECT_EQ(trigger.GetTriggerType(), QdTrigger::TRIGGER_NONE);
  EXPECT_TRUE(SawXmlError("XmlParse: Incoreect Attr 'TYPE'"));
  EXPECT_TRUE(SawXmlError("XmlParse: Incoreect Attr 'enable'"));
  EXPECT_EQ(trigger.GetSoundID(), "snd");
  EXPECT_TRUE(trigger.IsEnable());
  EXPECT_TRUE(trigger.IsHideMinimap());
  EXPECT_EQ(trigger.GetPortalAccessCount(), 0u);

  QdTrigger progress;
  TiXmlDocument document;
  Kt::ParseXmlText("<TRIGGER TYPE='PROGRESS' VALUE='4' ENABLE='0'/>", document);
  progress.ParseXml(document.FirstChild());
  // PROGRESS brings its own script and touch condition; the text has neither an ACTION nor a
  // CONDITION.
  EXPECT_EQ(progress.GetScript(), "Progress_Sensor");
  EXPECT_EQ(progress.GetConditionType(), QdTrigger::CONDITION_TOUCH);
  EXPECT_EQ(progress.GetProgressID(), 4);
  EXPECT_FALSE(progress.IsEnable());
}

// CAMERA_TYPE values are read without regard to case and stored in capitals. It makes the trigger
// a camera even when TYPE has already set another kind, which costs one box. An unknown value
// falls back to IN, also with one box.
TEST_F(TriggerDescriptionTest, CameraZones) {
  const struct {
    const char* xml;
    const char* zone;
    size_t boxes;
  } cases[] = {
      {"<TRIGGER ID='c1' CAMERA_TYPE='in'/>", "IN", 0},
      {"<TRIGGER ID='c2' CAMERA_TYPE='Out'/>", "OUT", 0},
      {"<TRIGGER ID='c3' CAMERA_TYPE='SIDE'/>", "IN", 1},
      {"<TRIGGER ID='c4' TYPE='JUMP' CAMERA_TYPE='OUT'/>", "OUT", 1},
  };
  for (const auto& c : cases) {
    // A recorder of its own for each case, so the count of boxes starts at zero.
    ClientServicesRecorder boxes;
    QdTrigger camera;
    TiXmlDocument document;
    Kt::ParseXmlText(c.xml, document);
    camera.ParseXml(document.FirstChild());
    EXPECT_EQ(camera.GetTriggerType(), QdTrigger::TRIGGER_CAMERA) << c.xml;
    EXPECT_STREQ(camera.GetParam("CAMERA_TYPE"), c.zone) << c.xml;
    EXPECT_EQ(boxes.boxes.size(), c.boxes) << c.xml;
  }
  ClientServicesRecorder boxes;
  QdTrigger jump;
  TiXmlDocument document;
  Kt::ParseXmlText("<TRIGGER ID='j' TYPE='JUMP' CAMERA_TYPE='SIDE'/>", document);
  jump.ParseXml(document.FirstChild());
  // Both mistakes at once give two boxes, first the one about the type already set and then the
  // one about the value.
  EXPECT_EQ(boxes.boxes,
            (std::vector<std::string>{"CameraTriggerParsing Error: j\nTriggerType already setted\nBut now set CAMERA_TYPE",
                                      "CameraTriggerParsing Error: Check CAMERA_TYPE value in j\nNow use default set 'IN'."}));
}

// UP and ZOOM each bring a box when missing and become 0. The other values are optional, and a
// missing one stays 0 without a box. GROUP is a whole number, so 2.9 is cut to 2.
TEST_F(TriggerDescriptionTest, CameraAdjustNeedsUpAndZoom) {
  ASSERT_TRUE(Parse("<TRIGGER ID='z'><CAMERA_ADJUST WIDTH='3' GROUP='2.9' OTHER='1'/></TRIGGER>"));
  EXPECT_EQ(recorder.boxes,
            (std::vector<std::string>{
                "CameraTriggerParsing Error: Check CAMERA_ADJUST value in z\n 'UP' now use default set '0'.",
                "CameraTriggerParsing Error: Check CAMERA_ADJUST value in z\n 'ZOOM' now use default set '0'."}));
  EXPECT_EQ(trigger.GetCameraUp(), 0.0f);
  EXPECT_EQ(trigger.GetCameraWidth(), 3.0f);
  EXPECT_EQ(trigger.GetCameraGroup(), 2);
  EXPECT_EQ(trigger.GetCameraTargetX(), 0.0f);

  QdTrigger up;
  TiXmlDocument document;
  Kt::ParseXmlText("<TRIGGER><CAMERA_ADJUST UP='1.5' ZOOM='2'/><CAMERA_ADJUST UP='9'/></TRIGGER>", document);
  up.ParseXml(document.FirstChild());
  // The first CAMERA_ADJUST wins; the 9 of the second is not taken.
  EXPECT_EQ(up.GetCameraUp(), 1.5f);
  EXPECT_EQ(up.GetCameraZoom(), 2.0f);
}

TEST_F(TriggerDescriptionTest, WindowsAndTimeEvents) {
  ASSERT_TRUE(Parse(
      "<TRIGGER>"
      "<PHYSX ACTIVE_START='1' ACTIVE_END='2' ACTIVE_TOTAL='4' LIMIT='x'/>"
      "<PHYSX ACTIVE_START='1' ACTIVE_END='3'/>"
      "<PHYSX ACTIVE_START='5' ACTIVE_END='5'/>"
      "<PARTICLE EMIT_START='0.5' EMIT_END='0.75' EMIT_TOTAL='1'/>"
      "<SIMPLE_TIME_EVENT FROM='10,30' TO='12,0' DAYOFWEEK='SAT/SUN'/>"
      "<SIMPLE_TIME_EVENT FROM='266,1'/>"
      "<SIMPLE_TIME_EVENT/>"
      "</TRIGGER>"));
  EXPECT_EQ(trigger.GetActiveTotal(), 4.0f);
  // Windows are kept by their start. The second one also starts at 1 and does not replace the end
  // 2, and the one from 5 to 5 has no length and is dropped.
  EXPECT_EQ(trigger.GetActiveTimes(), (std::map<float, float>{{1.0f, 2.0f}}));
  EXPECT_EQ(trigger.GetEmitTimes(), (std::map<float, float>{{0.5f, 0.75f}}));
  // An attribute that PHYSX does not know becomes a named parameter.
  EXPECT_STREQ(trigger.GetParam("LIMIT"), "x");
  const std::vector<STriggerTimeEvent>& events = trigger.GetTimeEvents();
  // The empty SIMPLE_TIME_EVENT counts too, with zeros for its times.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].byFromHour, 10);
  EXPECT_EQ(events[0].byFromMinute, 30);
  EXPECT_EQ(events[0].byToHour, 12);
  EXPECT_EQ(events[0].byToMinute, 0);
  // Days are bits of one byte, and SAT and SUN together give 96, which is 32 + 64. An event
  // without DAYOFWEEK gets 255, all bits set.
  EXPECT_EQ(events[0].byDayOfWeek, 96);
  EXPECT_EQ(events[1].byFromHour, 10);  // 266 taken modulo 256
  EXPECT_EQ(events[1].byDayOfWeek, 255);
  EXPECT_EQ(events[2].byToHour, 0);
}

// One bad number spoils the whole value it belongs to: '1, nan, 2' leaves the place at (0, 0, 0),
// and an end of nan drops the window. Other attributes of the same element are still taken, as
// ZOOM shows beside the refused UP.
TEST_F(TriggerDescriptionTest, PlacesScalesAndTimesThatAreNotFiniteAreReportedAndNotTaken) {
  ASSERT_TRUE(Parse(
      "<TRIGGER ID='n' TITLE_TEXT_ADJUST='1, nan, 2' TITLE_TEXT_SCALE='inf'>"
      "<PHYSX ACTIVE_START='1' ACTIVE_END='nan' ACTIVE_TOTAL='-inf'/>"
      "<CAMERA_ADJUST UP='inf' ZOOM='2'/></TRIGGER>"));
  EXPECT_EQ(trigger.GetTitleAdjust(), NiPoint3(0, 0, 0));
  // Compared with a fresh trigger, so the test holds whatever the default scale is.
  EXPECT_EQ(trigger.GetTitleScale(), QdTrigger().GetTitleScale());
  EXPECT_EQ(trigger.GetActiveTotal(), 0.0f);
  EXPECT_TRUE(trigger.GetActiveTimes().empty());
  EXPECT_EQ(trigger.GetCameraUp(), 0.0f);
  EXPECT_EQ(trigger.GetCameraZoom(), 2.0f);
  for (const char* text : {"TRIGGER TITLE_TEXT_ADJUST '1, nan, 2'", "TRIGGER TITLE_TEXT_SCALE 'inf'",
                           "PHYSX ACTIVE_END 'nan'", "PHYSX ACTIVE_TOTAL '-inf'", "CAMERA_ADJUST UP 'inf'"})
    EXPECT_TRUE(SawXmlError(std::string(text) + " is not a finite number")) << text;
}

// A second ACTION treats its attributes differently: SCRIPT replaces the earlier one, LINK adds to
// the list, and a free parameter such as EXTRA keeps its first value.
TEST_F(TriggerDescriptionTest, ActionAttributes) {
  ASSERT_TRUE(Parse(
      "<TRIGGER><CONDITION TYPE='action' ACTION='a_open' COLOR='1'/>"
      "<ACTION SCRIPT='First' PARAM='2' PARAM2='-3' ERROR_MSG='7' LINK='l1' EXTRA='one'"
      " PARAM_STRING_QUEST1='1203/ABC/DEF' PARAM_STRING_QUEST2='77' PARAM_STRING_QUEST3='1203/XYZ'"
      " ADDED_TYPE='RADAR' DO_LEAVE_SCRIPT='0' NEXTFLOOR='2' LOADING_IMAGE_ID='8' VOV_UI='9'/>"
      "<ACTION SCRIPT='Second' EXTRA='two' ADDED_TYPE='radar' LINK='l2'/>"
      "<SKILL ID='55' LEVEL='1'/><CONDITION TYPE='Touch'/><WHATEVER/></TRIGGER>"));
  EXPECT_EQ(trigger.GetConditionType(), QdTrigger::CONDITION_ACTION);
  EXPECT_EQ(trigger.GetConditionAction(), "a_open");
  EXPECT_EQ(trigger.GetScript(), "Second");
  EXPECT_STREQ(trigger.GetParam("EXTRA"), "one");
  // Attributes the reader knows by name do not turn up among the free parameters.
  EXPECT_EQ(trigger.GetParam("NEXTFLOOR"), nullptr);
  EXPECT_EQ(trigger.GetParamInt(), 2);
  EXPECT_EQ(trigger.GetParam2(), -3);
  EXPECT_EQ(trigger.GetErrorMsgID(), 7);
  EXPECT_EQ(trigger.GetLinkList(), (std::vector<std::string>{"l1", "l2"}));
  // Number and text are divided by a slash and further parts are dropped, so '1203/ABC/DEF' gives
  // 1203 and ABC. '77' has no text and is left out. The same number may occur twice, and the order
  // is that of the attributes.
  EXPECT_EQ(trigger.GetQuestTexts(),
            (std::list<std::pair<int32_t, std::wstring>>{{1203, L"ABC"}, {1203, L"XYZ"}}));
  // The misspelt 'radar' of the second ACTION is reported and leaves the value from 'RADAR' in
  // place. The condition 'Touch' behaves the same way above.
  EXPECT_EQ(trigger.GetAddedType(), 1);
  EXPECT_FALSE(trigger.GetDoLeaveScript());
  EXPECT_EQ(trigger.GetLoadingImageID(), 8);
  EXPECT_EQ(trigger.GetVovUI(), 9);
  EXPECT_EQ(trigger.GetSkillNo(), 55);
  EXPECT_TRUE(SawXmlError("XmlParse: Incoreect Attr 'COLOR'"));
  EXPECT_TRUE(SawXmlError("Incorrect Trigger Type [Touch]"));
  EXPECT_TRUE(SawXmlError("Incorrect Trigger Added Type [radar]"));
  EXPECT_TRUE(SawXmlError("XmlParse: Incoreect Tag 'WHATEVER'"));
}

TEST_F(TriggerDescriptionTest, TitleAndParamString) {
  ASSERT_TRUE(Parse(
      "<TRIGGER TITLE_TEXT_ID='12' TITLE_TEXT_ADJUST='1, 2' TITLE_TEXT_COLOR='0.5, 0.25, 0, 0.75'"
      " TITLE_TEXT_SCALE='1.5' TITLE_TEXT_FONTNAME='Font_A'>"
      "<ACTION PARAM_STRING='" + std::string(520, 'x') + "'/></TRIGGER>"));
  EXPECT_EQ(trigger.GetTitleTextID(), 12);
  // Two numbers are enough for a place; the third stays 0.
  EXPECT_EQ(trigger.GetTitleAdjust(), NiPoint3(1, 2, 0));
  EXPECT_EQ(trigger.GetTitleColor(), NiColorA(0.5f, 0.25f, 0.0f, 0.75f));
  EXPECT_EQ(trigger.GetTitleScale(), 1.5f);
  EXPECT_EQ(trigger.GetTitleFontName(), L"Font_A");
  // Of 520 characters 511 are kept, and the null comes on top of them.
  EXPECT_EQ(trigger.GetParamString(), std::wstring(511, L'x') + L'\0');

  // Cut at 511 bytes, never inside a character.
  QdTrigger wide;
  TiXmlDocument document;
  // The last character takes two bytes, 512 in all. A cut at 511 would split it, so it is left out
  // whole and 510 remain.
  Kt::ParseXmlText("<TRIGGER><ACTION PARAM_STRING='" + std::string(510, 'y') + "\xC3\xA9'/></TRIGGER>", document);
  wide.ParseXml(document.FirstChild());
  EXPECT_EQ(wide.GetParamString(), std::wstring(510, L'y') + L'\0');
}

// Once a REMOTE_OBJECT is met, the siblings after it are read as remote objects as well, whatever
// their name. That is how the SKILL element gives the entry 'gate' and, read by its own name too,
// the skill 9. Animation names are stored in small letters.
TEST_F(TriggerDescriptionTest, RemoteObjectsReadEveryFollowingSibling) {
  ASSERT_TRUE(Parse(
      "<TRIGGER>"
      "<REMOTE_OBJECT TARGET_NAME='door' ANI_START_ID='Open_A' ANI_NEXT_ID='Idle_B' ANI_START_TIME='1500'"
      " USE_RANDOM_START='TRUE'/>"
      "<SKILL TARGET_NAME='gate' ANI_START_ID='Lift' ID='9'/>"
      "<REMOTE_OBJECT ANI_START_ID='x'/>"
      "<REMOTE_OBJECT TARGET_NAME='lamp'/>"
      "</TRIGGER>"));
  const auto& remotes = trigger.GetRemoteObjects();
  ASSERT_EQ(remotes.size(), 2u);
  const STriggerRemoteObject& door = remotes.at("door");
  EXPECT_EQ(door.kStartAniID, "open_a");
  EXPECT_EQ(door.kNextAniID, "idle_b");
  EXPECT_EQ(door.iStartTime, 1500);
  EXPECT_TRUE(door.bRandomStart);
  EXPECT_EQ(remotes.at("gate").kStartAniID, "lift");
  EXPECT_EQ(trigger.GetSkillNo(), 9);  // also read by its own name
  // An element needs both a target name and a start animation. If one is missing it gets a box and
  // no entry, and reading goes on.
  EXPECT_TRUE(ClientServicesRecorder::Has(
      recorder.boxes, "Failed Insert Remote Object:  Not Have TargetObject Name ObjectID"));
  EXPECT_TRUE(ClientServicesRecorder::Has(
      recorder.boxes, "Failed Insert Remote Object:  Not Have StartAniName : ObjectID : lamp"));
}

// Reading all following siblings at the first REMOTE_OBJECT must not be repeated at the next one,
// or a bad element would show its box several times. A second 'door' is passed over without a box.
TEST_F(TriggerDescriptionTest, EachRemoteObjectIsReadOnceWithOneBoxPerBadElement) {
  ASSERT_TRUE(Parse(
      "<TRIGGER>"
      "<REMOTE_OBJECT ANI_START_ID='a'/>"
      "<REMOTE_OBJECT TARGET_NAME='door' ANI_START_ID='Open'/>"
      "<REMOTE_OBJECT TARGET_NAME='door' ANI_START_ID='Shut'/>"
      "<REMOTE_OBJECT TARGET_NAME='lamp'/>"
      "</TRIGGER>"));
  EXPECT_EQ(recorder.boxes, (std::vector<std::string>{
                                "Failed Insert Remote Object:  Not Have TargetObject Name ObjectID",
                                "Failed Insert Remote Object:  Not Have StartAniName : ObjectID : lamp"}));
  const auto& remotes = trigger.GetRemoteObjects();
  ASSERT_EQ(remotes.size(), 1u);
  EXPECT_EQ(remotes.at("door").kStartAniID, "open") << "the first of a name stays";

  // The same trigger read again reads its elements again.
  recorder.boxes.clear();
  ASSERT_TRUE(Parse("<TRIGGER><REMOTE_OBJECT TARGET_NAME='lamp'/><REMOTE_OBJECT TARGET_NAME='lamp'/></TRIGGER>"));
  // Two equal bad elements give two boxes: the limit is one box for each element, not for each
  // name.
  EXPECT_EQ(recorder.boxes.size(), 2u);
}

// The nested element is read into the same trigger: its TYPE and its ACTION count, but its ID does
// not replace 't'. Nothing after it is read, so SCRIPT stays 'Before'.
TEST_F(TriggerDescriptionTest, ObjectPropertyEndsTheReading) {
  ASSERT_TRUE(Parse(
      "<TRIGGER ID='t'><ACTION SCRIPT='Before'/>"
      "<OBJECT_PROPERTY ID='ignored' TYPE='JUMP'><ACTION PARAM='4'/></OBJECT_PROPERTY>"
      "<ACTION SCRIPT='After'/></TRIGGER>"));
  EXPECT_EQ(trigger.GetID(), "t");
  EXPECT_EQ(trigger.GetTriggerType(), 2);
  EXPECT_EQ(trigger.GetParamInt(), 4);
  EXPECT_EQ(trigger.GetScript(), "Before");
}

// A PROPERTY names a document whose trigger is read into this one. The including trigger keeps its
// ID but takes type and script. For KEY the document's value wins over the PROPERTY's own
// attribute, which only fills in names the document lacks, such as MISSING. An unknown document
// does not make the reading fail.
TEST_F(TriggerDescriptionTest, PropertiesPullInDocuments) {
  recorder.AddDocument("base_gate", "<TRIGGER ID='other' TYPE='EVENT'><ACTION SCRIPT='Gate' KEY='base'/></TRIGGER>");
  recorder.AddDocument("empty_doc", "<!-- nothing -->");
  ASSERT_TRUE(Parse("<TRIGGER ID='mine'><PROPERTY ID='base_gate' KEY='own' MISSING='m'/>"
                    "<PROPERTY ID='no_such'/></TRIGGER>"));
  EXPECT_EQ(trigger.GetID(), "mine");
  EXPECT_EQ(trigger.GetTriggerType(), 6);
  EXPECT_EQ(trigger.GetScript(), "Gate");
  EXPECT_STREQ(trigger.GetParam("KEY"), "base");
  EXPECT_STREQ(trigger.GetParam("MISSING"), "m");

  QdTrigger failing;
  TiXmlDocument document;
  Kt::ParseXmlText("<TRIGGER><PROPERTY ID='empty_doc'/><ACTION SCRIPT='never'/></TRIGGER>", document);
  // A document that exists but holds no element is an error: reading stops there, and the
  // following ACTION is not reached.
  EXPECT_FALSE(failing.ParseXml(document.FirstChild()));
  EXPECT_EQ(failing.GetScript(), "");
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdTrigger::ParseXml: ID [empty_doc] is incorrect"));
}

// loop_a includes loop_b, which asks for loop_a again; this is refused with an error, and reading
// goes on. B is still set, because the attributes of the refused PROPERTY are taken, and each LINK
// is added once.
TEST_F(TriggerDescriptionTest, APropertyIncludingItselfEnds) {
  recorder.AddDocument("loop_a", "<TRIGGER><PROPERTY ID='loop_b' A='1'/><ACTION LINK='a'/></TRIGGER>");
  recorder.AddDocument("loop_b", "<TRIGGER><PROPERTY ID='loop_a' B='2'/></TRIGGER>");
  recorder.AddDocument("self", "<TRIGGER><PROPERTY ID='self'/><ACTION LINK='s'/></TRIGGER>");
  ASSERT_TRUE(Parse("<TRIGGER><PROPERTY ID='loop_a'/><PROPERTY ID='self'/></TRIGGER>"));
  EXPECT_STREQ(trigger.GetParam("A"), "1");
  EXPECT_STREQ(trigger.GetParam("B"), "2");
  EXPECT_EQ(trigger.GetLinkList(), (std::vector<std::string>{"a", "s"}));
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdTrigger::ParseXml: ID [loop_a] is included again"));
}

// Siblings have to be walked in a loop; one nested call for each would go 100001 levels deep. The
// last SKILL decides the number.
TEST_F(TriggerDescriptionTest, ManySiblingsAreReadWithoutDeepCalls) {
  std::string xml = "<TRIGGER>";
  for (int i = 0; i < 100000; ++i) xml += "<SKILL ID='1'/>";
  xml += "<SKILL ID='2'/></TRIGGER>";
  ASSERT_TRUE(Parse(xml));
  EXPECT_EQ(trigger.GetSkillNo(), 2);
}

TEST_F(TriggerDescriptionTest, ParametersByName) {
  EXPECT_EQ(trigger.GetParam(nullptr), nullptr);
  EXPECT_EQ(trigger.GetParam("absent"), nullptr);
  EXPECT_FALSE(trigger.SetParam(nullptr, "v"));
  EXPECT_FALSE(trigger.SetParam("n", nullptr));
  EXPECT_TRUE(trigger.SetParam("n", "1"));
  // Setting a parameter directly replaces its value, unlike reading XML, where the first value of
  // a name stays.
  EXPECT_TRUE(trigger.SetParam("n", "2"));
  EXPECT_STREQ(trigger.GetParam("n"), "2");
  EXPECT_EQ(trigger.GetTriggerType(), QdTrigger::TRIGGER_NONE);
  EXPECT_EQ(trigger.GetIndex(), -1);
}

}  // namespace

namespace {

// The portal rules a trigger of its own reads from the text.
size_t PortalRuleCount(const char* xml) {
  QdTrigger trigger;
  TiXmlDocument document;
  Kt::ParseXmlText(xml, document);
  trigger.ParseXml(document.FirstChild());
  return trigger.GetPortalAccessCount();
}

// Before the tables are loaded no portal rule can be read: a portal says
// so with a box and a log line, a party portal quietly reads none.
TEST_F(TriggerDescriptionTest, WithoutTheTablesAPortalReadsNoRuleAndSaysSo) {
  // Replaces a seam after the fixture's hook has saved them all, so the hook's destructor undoes
  // it.
  WorldSeams::Get().portalTablesLoaded = [] { return false; };
  EngineLogCapture log(16);
  ASSERT_TRUE(Parse("<TRIGGER ID='A' TYPE='PORTAL'><ACTION SCRIPT='Portal'><ITEM/></ACTION></TRIGGER>"));
  // Neither ACTION nor ITEM gives a rule here, and the default does not step in either.
  EXPECT_EQ(trigger.GetPortalAccessCount(), 0u);
  EXPECT_EQ(recorder.boxes, (std::vector<std::string>{"Error: Not Found Def Map"}));
  // The message is checked in two pieces, its start and its end, so the text between them may
  // change.
  EXPECT_TRUE(log.Saw("[ASSERT](QdTrigger::ParseXml-"));
  EXPECT_TRUE(log.Saw(") pkContDefMap\n"));

  recorder.boxes.clear();
  EXPECT_EQ(PortalRuleCount("<TRIGGER TYPE='PARTY_PORTAL'><ACTION/></TRIGGER>"), 0u);
  EXPECT_TRUE(recorder.boxes.empty());

  // With the tables reported as loaded, the same kind of portal reads its rule again and shows no
  // box.
  WorldSeams::Get().portalTablesLoaded = [] { return true; };
  EXPECT_EQ(PortalRuleCount("<TRIGGER TYPE='PORTAL'><ACTION/></TRIGGER>"), 1u);
  EXPECT_TRUE(recorder.boxes.empty());
}

}  // namespace
