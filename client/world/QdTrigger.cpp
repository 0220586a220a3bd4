/*
 * Reads a trigger description into the fields, lists and maps of a QdTrigger and answers queries
 * on them. ParseXml starts ParseNodes, which takes the attributes of the TRIGGER element before
 * its children, because the portal rules of an ACTION depend on the trigger's kind. A PROPERTY
 * child can pull in another document, which goes through ParseNodes again and writes to the same
 * trigger. Names without a field of their own often end up in m_kParamMap, where the first value
 * read stays.
 */
#include "client/world/QdTrigger.h"

#include <tinyxml.h>

#include <cstring>

#include "base/text/TextConvert.h"
#include "base/util/Saturate.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/WorldSeams.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/physics/NiPhysXSrc.h"
#include "engine/scene/NiAVObject.h"
#include "rules/skills/TextFunctions.h"

namespace {

const char* const kFunction = "QdTrigger::ParseXml";
const char* const kCameraCaption = "CameraTriggerParsing Error";
// Counted in UTF-8 bytes before the conversion to wide characters; the terminator comes on top.
constexpr size_t kParamStringLength = 511;

// The kind names by number; 8 (a camera zone) has none.
const char* const kTriggerKindNames[] = {
    "PORTAL",        "MISSION",           "JUMP",           "TELEJUMP",
    "ROPE_RIDING",   "LOCATION",          "EVENT",          "KEYEVENT",
    "",              "BATTLEAREA",        "EMPORIA",        "MISSION_NPC",
    "HOME",          "MISSION_EVENT_NPC", "TRANSTOWER",     "MISSION_EASY",
    "HIDDEN_PORTAL", "TELEPORT",          "SUPER_GROUND",   "PARTY_PORTAL",
    "PARTY_MEMBER_PORTAL", "JOB_SKILL",   "DOUBLE_UP",      "ROADSIGN",
    "CHANNEL_PORTAL", "KING_OF_HILL",     "LOVE_FENCE",     "SCORE",
    "RADAR",         "MISSION_EVENT_NOT_HAVE_ARCADE", "PROGRESS", "VOV_PARTY_MEMBER_PORTAL",
    "RACE_CHECK_POINT", "MISSION_UNUSED_GADACOIN",
};

// Names the ACTION element carries that the client does not use.
const char* const kIgnoredActionNames[] = {
    "ENTITY_NO",         "ENTITY_LV",          "RED_ING_EFFECT_NO",  "BLUE_ING_EFFECT_NO", "RED_LV1_ENTITY_NO",
    "RED_LV2_ENTITY_NO", "RED_LV3_ENTITY_NO",  "BLUE_LV1_ENTITY_NO", "BLUE_LV2_ENTITY_NO", "BLUE_LV3_ENTITY_NO",
    "ABSOLUTE_MOVE",     "NEXTFLOOR",
};

// The position of a name is its bit in the day mask: MON is bit 0, SUN is bit 6.
const char* const kDayNames[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

bool IsTriggerName(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

// Keeps these names out of m_kParamMap, where ParseActionAttribute puts other names it does not
// know.
bool IsIgnoredActionName(const char* name) {
  for (const char* ignored : kIgnoredActionNames) {
    if (IsTriggerName(name, ignored)) return true;
  }
  return false;
}

// The position in the table is the kind's number, so a name inserted in the middle would renumber
// those after it. The slot without a name is passed over, and an unknown name gives TRIGGER_NONE.
int32_t TriggerKindOf(const char* name) {
  for (int32_t kind = 0; kind < static_cast<int32_t>(sizeof(kTriggerKindNames) / sizeof(kTriggerKindNames[0]));
       ++kind) {
    if (*kTriggerKindNames[kind] != '\0' && IsTriggerName(name, kTriggerKindNames[kind])) return kind;
  }
  return QdTrigger::TRIGGER_NONE;
}

// At most `limit` bytes of a UTF-8 text, never cutting a character apart.
std::string CutAtCharacter(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte left out. While it continues a character, the cut moves back to
  // that character's first byte: three letters and a two-byte character cut at 4 leave the three
  // letters.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// "hour,minute" into two bytes of a window; numbers the text lacks stay.
void ReadClockTime(const char* text, uint8_t& hour, uint8_t& minute) {
  // Starts from the present values, so a text with just an hour leaves the minute alone.
  int values[2] = {hour, minute};
  xmlvalue::ScanInts(text, values, 2);
  hour = static_cast<uint8_t>(values[0]);
  minute = static_cast<uint8_t>(values[1]);
}

// "MON/WED/SUN" gives 1 + 4 + 64 = 69. The names must match exactly, and a piece that is no day
// name adds nothing.
uint8_t DayMask(const char* text) {
  uint8_t mask = 0;
  for (const std::string& piece : xmlvalue::SplitPieces(text, "/")) {
    for (int day = 0; day < 7; ++day) {
      if (piece == kDayNames[day]) mask = static_cast<uint8_t>(mask | 1 << day);
    }
  }
  return mask;
}

}  // namespace

QdTrigger::QdTrigger() = default;

// Scripts that kept the trigger read nil from now on.
QdTrigger::~QdTrigger() { ScriptBorrowRegistry::Leave(this); }

// The set of open documents starts empty for each call and goes down through the recursion by
// reference.
bool QdTrigger::ParseXml(const TiXmlNode* node, void*, bool) {
  std::set<std::string> including;
  const bool read = ParseNodes(node, including);
  // The set holds element addresses, which mean nothing once a document is gone; a later document
  // could reuse one and have its element skipped.
  m_kReadRemoteElements.clear();
  return read;
}

// Goes through the node and its following siblings, so it serves a whole trigger, a child list and
// an included document alike. Nodes that are not elements, such as comments, are skipped. False
// ends the walk at once and goes up to the caller.
bool QdTrigger::ParseNodes(const TiXmlNode* node, std::set<std::string>& including) {
  for (; node != nullptr; node = node->NextSibling()) {
    const TiXmlElement* element = node->ToElement();
    if (element == nullptr) continue;
    if (IsTriggerName(element->Value(), "TRIGGER") || IsTriggerName(element->Value(), "OBJECT_PROPERTY")) {
      // Its own children, then nothing after it.
      ParseTriggerAttributes(*element);
      return element->FirstChild() == nullptr || ParseNodes(element->FirstChild(), including);
    }
    if (!ParseChild(*element, including)) return false;
  }
  return true;
}

// Attributes are applied in document order. If an included document has its own TRIGGER or
// OBJECT_PROPERTY element, this runs again, and except for the ID its values replace those already
// read.
void QdTrigger::ParseTriggerAttributes(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const char* value = attr->Value();
    if (IsTriggerName(name, "ID")) {
      // The first ID stays, so an included document cannot rename the trigger.
      if (GetID().empty()) SetID(value);
    } else if (IsTriggerName(name, "ENABLE")) {
      // Whatever is neither empty nor exactly "0" enables the trigger, "false" included.
      m_bEnable = *value != '\0' && !IsTriggerName(value, "0");
    } else if (IsTriggerName(name, "TITLE_TEXT_ID")) {
      m_iTitleTextID = SafeAtoi(value);
    } else if (IsTriggerName(name, "TITLE_TEXT_ADJUST")) {
      // Filled with the present values first, so components the text does not supply have
      // something to fall back on.
      float adjust[3] = {m_kTitleAdjust.x, m_kTitleAdjust.y, m_kTitleAdjust.z};
      xmlvalue::TakeFinites(kFunction, element, name, value, adjust, 3);
      m_kTitleAdjust = NiPoint3(adjust[0], adjust[1], adjust[2]);
    } else if (IsTriggerName(name, "TITLE_TEXT_COLOR")) {
      float color[4] = {m_kTitleColor.r, m_kTitleColor.g, m_kTitleColor.b, m_kTitleColor.a};
      xmlvalue::ScanFloats(value, color, 4);
      m_kTitleColor = NiColorA(color[0], color[1], color[2], color[3]);
    } else if (IsTriggerName(name, "TITLE_TEXT_SCALE")) {
      xmlvalue::TakeFinite(kFunction, element, name, value, m_fTitleScale);
    } else if (IsTriggerName(name, "TITLE_TEXT_FONTNAME")) {
      m_kTitleFontName = UNI(value);
    } else if (xmlvalue::SameNoCase(name, "SOUND_ID")) {
      m_kSoundID = value;
    } else if (xmlvalue::SameNoCase(name, "HIDE_MINIMAP")) {
      m_bHideMinimap = SafeAtoi(value) != 0;
    } else if (xmlvalue::SameNoCase(name, "CHECK_EFFECT") || xmlvalue::SameNoCase(name, "ERROR_EFFECT_MSG")) {
      // Read by the server's side of the description.
    } else if (IsTriggerName(name, "TYPE")) {
      ParseTypeAttribute(element, value);
    } else if (IsTriggerName(name, "CAMERA_TYPE")) {
      ParseCameraType(value);
    } else if (IsTriggerName(name, "IS_WORLD_EVENT_SCRIPT_USE")) {
      m_bWorldEventScript = SafeAtoi(value) != 0;
    } else if (IsTriggerName(name, "VALUE")) {
      m_iProgressID = SafeAtoi(value);
    } else {
      client::XmlError(kFunction, &element, "XmlParse: Incoreect Attr '%s'", name);
    }
  }
}

// An unknown kind is reported and leaves the former one in place.
void QdTrigger::ParseTypeAttribute(const TiXmlElement& element, const char* value) {
  const int32_t kind = TriggerKindOf(value);
  if (kind == TRIGGER_NONE) {
    client::XmlError(kFunction, &element, "XmlParse: Incoreect Attr '%s'", "TYPE");
    return;
  }
  m_eTriggerType = kind;
  if (kind == TRIGGER_LOVE_FENCE) m_bLoveFence = true;
  // Gives a progress trigger its script and touch condition in advance. Child elements are read
  // later, so a CONDITION or ACTION can still replace both.
  if (kind == TRIGGER_PROGRESS) {
    m_kScript = "Progress_Sensor";
    m_eConditionType = CONDITION_TOUCH;
  }
}

// Makes the trigger a camera zone even if it had another kind, with a message in that case.
// Whatever the value, the CAMERA_TYPE parameter ends as "IN" or "OUT"; "out" is accepted because
// the value is put in upper case first.
void QdTrigger::ParseCameraType(const char* value) {
  if (m_eTriggerType != TRIGGER_NONE) {
    client::MessageBox(kCameraCaption, "%s\nTriggerType already setted\nBut now set CAMERA_TYPE", GetID().c_str());
  }
  m_eTriggerType = TRIGGER_CAMERA;
  const std::string zone = xmlvalue::ToUpper(value);
  if (zone == "OUT" || zone == "IN") {
    // SetParam replaces an earlier value, where the emplace calls of the parser would keep it.
    SetParam("CAMERA_TYPE", zone.c_str());
    return;
  }
  client::MessageBox(kCameraCaption, "Check CAMERA_TYPE value in %s\nNow use default set 'IN'.", GetID().c_str());
  SetParam("CAMERA_TYPE", "IN");
}

// PROPERTY is the one child that can stop the parse; for the others, unknown tags included,
// reading goes on.
bool QdTrigger::ParseChild(const TiXmlElement& element, std::set<std::string>& including) {
  const char* name = element.Value();
  if (IsTriggerName(name, "PROPERTY")) return ParseProperty(element, including);
  if (IsTriggerName(name, "CONDITION")) {
    ParseCondition(element);
  } else if (IsTriggerName(name, "ACTION")) {
    ParseAction(element);
  } else if (IsTriggerName(name, "SKILL")) {
    if (const char* id = element.Attribute("ID")) m_iSkillNo = SafeAtoi(id);
  } else if (IsTriggerName(name, "PHYSX")) {
    ParseWindow(element, "ACTIVE", m_fActiveTotal, m_kActiveTimeMap);
  } else if (IsTriggerName(name, "PARTICLE")) {
    ParseWindow(element, "EMIT", m_fEmitTotal, m_kEmitTimeMap);
  } else if (IsTriggerName(name, "CAMERA_ADJUST")) {
    ParseCameraAdjust(element);
  } else if (IsTriggerName(name, "SIMPLE_TIME_EVENT")) {
    ParseTimeEvent(element);
  } else if (IsTriggerName(name, "REMOTE_OBJECT")) {
    ParseRemoteObjects(element);
  } else {
    client::XmlError(kFunction, &element, "XmlParse: Incoreect Tag '%s'", name);
  }
  return true;
}

// The order of the attributes matters, since the first value of a parameter stays. Those before
// the ID win over the included document's, while those after it only fill in names still missing.
bool QdTrigger::ParseProperty(const TiXmlElement& element, std::set<std::string>& including) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsTriggerName(attr->Name(), "ID")) {
      if (!IncludeDocument(attr->Value(), including)) return false;
    } else {
      m_kParamMap.emplace(attr->Name(), attr->Value());
    }
  }
  return true;
}

bool QdTrigger::IncludeDocument(const std::string& id, std::set<std::string>& including) {
  const TiXmlDocument* document = client::XmlDocumentById(id);
  // An id without a document is passed over silently, while a document without elements is
  // reported and stops the caller.
  if (document == nullptr) return true;
  const TiXmlElement* first = document->FirstChildElement();
  if (first == nullptr) {
    client::Error(kFunction, "ID [%s] is incorrect", id.c_str());
    return false;
  }
  // The set holds just the chain of documents being read. If A includes B and B includes A, the
  // second A is found in {A, B} and refused, which ends the recursion. The size check limits the
  // depth of chains that do not repeat.
  if (including.count(id) != 0 || static_cast<int>(including.size()) >= kMaxPropertyDepth) {
    client::Error(kFunction, "ID [%s] is included again", id.c_str());
    return true;
  }
  including.insert(id);
  // The result is dropped, so a failure inside the included document ends that document and not
  // the one including it.
  ParseNodes(first, including);
  // Taken out again so that the same document may be included a second time beside this one, just
  // not within itself.
  including.erase(id);
  return true;
}

// An unknown TYPE is reported and keeps the former condition; the three words are matched in lower
// case as written.
void QdTrigger::ParseCondition(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const char* value = attr->Value();
    if (IsTriggerName(name, "TYPE")) {
      if (IsTriggerName(value, "touch")) {
        m_eConditionType = CONDITION_TOUCH;
      } else if (IsTriggerName(value, "action")) {
        m_eConditionType = CONDITION_ACTION;
      } else if (IsTriggerName(value, "script")) {
        m_eConditionType = CONDITION_SCRIPT;
      } else {
        client::XmlError(kFunction, &element, "Incorrect Trigger Type [%s]", value);
      }
    } else if (IsTriggerName(name, "ACTION")) {
      m_kConditionAction = value;
    } else {
      client::XmlError(kFunction, &element, "XmlParse: Incoreect Attr '%s'", name);
    }
  }
}

void QdTrigger::ParseAction(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    ParseActionAttribute(element, attr->Name(), attr->Value());
  }
  // Follows the attributes and reads the same element again, this time for its access rules.
  ParsePortalAccess(element);
}

// Stores one attribute in its field. A name neither known nor ignored becomes a parameter without
// an error, so a misspelt name shows up in GetParam and nowhere else.
void QdTrigger::ParseActionAttribute(const TiXmlElement& element, const char* name, const char* value) {
  if (IsTriggerName(name, "SCRIPT")) {
    m_kScript = value;
  } else if (IsTriggerName(name, "PARAM")) {
    m_iParam = SafeAtoi(value);
  } else if (IsTriggerName(name, "PARAM2")) {
    m_iParam2 = SafeAtoi(value);
  } else if (IsTriggerName(name, "PARAM_STRING")) {
    m_kParamString = UNI(CutAtCharacter(value, kParamStringLength));
    // The terminator becomes part of the string, so its size is one more than the text;
    // GetTargetName cuts it off again.
    m_kParamString.push_back(L'\0');
  } else if (std::strncmp(name, "PARAM_STRING_QUEST", 18) == 0 && name[18] >= '1' && name[18] <= '9' &&
             name[19] == '\0') {
    // "quest/text"; a value without its text is left out.
    const std::vector<std::string> pieces = xmlvalue::SplitPieces(value, "/");
    // "3/Hello" adds quest 3 with the text "Hello"; pieces after the second are not used. The list
    // follows the order of the attributes, not the digit in their names, and PARAM_STRING_QUEST10
    // does not match and becomes a plain parameter.
    if (pieces.size() >= 2) m_kQuestTextList.emplace_back(AtoiString(pieces[0]), UNI(pieces[1]));
  } else if (IsTriggerName(name, "ERROR_MSG")) {
    m_iErrorMsgID = SafeAtoi(value);
  } else if (IsTriggerName(name, "INIT_ENTITY_TEAM")) {
    m_iInitEntityTeam = SafeAtoi(value);
  } else if (IsTriggerName(name, "INIT_OBJECT_NO")) {
    m_iInitObjectNo = SafeAtoi(value);
  } else if (IsTriggerName(name, "INIT_OBJECT_TEAM")) {
    m_iInitObjectTeam = SafeAtoi(value);
  } else if (IsTriggerName(name, "LINK")) {
    m_kLinkList.push_back(value);
  } else if (IsTriggerName(name, "DO_LEAVE_SCRIPT")) {
    m_bDoLeaveScript = SafeAtoi(value) != 0;
  } else if (IsTriggerName(name, "ADDED_TYPE")) {
    if (IsTriggerName(value, "RADAR")) {
      m_iAddedType = 1;
    } else {
      client::XmlError(kFunction, &element, "Incorrect Trigger Added Type [%s]", value);
    }
  } else if (IsTriggerName(name, "LOADING_IMAGE_ID")) {
    m_iLoadingImageID = SafeAtoi(value);
  } else if (IsTriggerName(name, "VOV_UI")) {
    m_iVovUI = SafeAtoi(value);
  } else if (!IsIgnoredActionName(name)) {
    m_kParamMap.emplace(name, value);
  }
}

// Collects the access rules of portal kinds; for other kinds it does nothing. A party portal takes
// at most one rule from each ACTION, while a plain portal also takes those of its ITEM children.
void QdTrigger::ParsePortalAccess(const TiXmlElement& action) {
  const bool portal = m_eTriggerType == TRIGGER_PORTAL;
  const bool partyPortal = m_eTriggerType == TRIGGER_PARTY_PORTAL || m_eTriggerType == TRIGGER_PARTY_MEMBER_PORTAL ||
                           m_eTriggerType == TRIGGER_VOV_PARTY_MEMBER_PORTAL;
  if (!portal && !partyPortal) return;
  const WorldSeams& seams = WorldSeams::Get();
  // Without this hook no rule can be built, and the trigger is left with an empty list.
  if (!seams.buildPortalAccess) return;
  if (seams.portalTablesLoaded && !seams.portalTablesLoaded()) {
    // Without the tables no rule can be read; a plain portal says so.
    if (portal) {
      client::AssertLine("QdTrigger::ParseXml", __LINE__, "pkContDefMap");
      client::MessageBox("Error", "Not Found Def Map");
    }
    return;
  }
  if (auto rule = seams.buildPortalAccess(action)) m_kPortalAccessList.push_back(rule);
  if (!portal) return;
  for (const TiXmlElement* item = action.FirstChildElement("ITEM"); item != nullptr;
       item = item->NextSiblingElement("ITEM")) {
    // A rule of an ITEM never has index 0.
    if (m_kPortalAccessList.empty() && seams.defaultPortalAccess) {
      // Fills index 0 when the ACTION gave no rule. Two ITEM rules then get indexes 1 and 2, the
      // same as when the ACTION has a rule of its own.
      m_kPortalAccessList.push_back(seams.defaultPortalAccess());
    }
    if (auto rule = seams.buildPortalAccess(*item)) m_kPortalAccessList.push_back(rule);
  }
}

// Reads one time window whose attribute names begin with the prefix; PHYSX uses ACTIVE and
// PARTICLE uses EMIT. ACTIVE_START 2 with ACTIVE_END 5 stores 5 under the key 2. Attributes with
// other names become parameters.
void QdTrigger::ParseWindow(const TiXmlElement& element, const char* prefix, float& total,
                            std::map<float, float>& times) {
  const std::string start = std::string(prefix) + "_START";
  const std::string end = std::string(prefix) + "_END";
  const std::string length = std::string(prefix) + "_TOTAL";
  float from = 0.0f;
  float to = 0.0f;
  bool whole = true;  // a window with a refused end is not taken
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (start == attr->Name()) {
      // The call stands before "&& whole" so that this value is still read and checked after
      // another one was refused.
      whole = xmlvalue::TakeFinite(kFunction, element, attr->Name(), attr->Value(), from) && whole;
    } else if (end == attr->Name()) {
      whole = xmlvalue::TakeFinite(kFunction, element, attr->Name(), attr->Value(), to) && whole;
    } else if (length == attr->Name()) {
      xmlvalue::TakeFinite(kFunction, element, attr->Name(), attr->Value(), total);
    } else {
      m_kParamMap.emplace(attr->Name(), attr->Value());
    }
  }
  // Equal ends make no window, which also covers an element giving just the total. The start is
  // the key, so a second window with the same start is dropped.
  if (whole && from != to) times.emplace(from, to);
}

// Names outside the list are ignored without a message, and so is the pairing of a known name with
// a value TakeFinite refuses.
void QdTrigger::ParseCameraAdjust(const TiXmlElement& element) {
  static const char* const kCameraNames[] = {"UP", "WIDTH", "ZOOM", "TARGET_Z", "TARGET_Y", "TARGET_X", "GROUP"};
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    for (const char* cameraName : kCameraNames) {
      float value = 0.0f;
      if (IsTriggerName(attr->Name(), cameraName) &&
          xmlvalue::TakeFinite(kFunction, element, attr->Name(), attr->Value(), value))
        m_kCameraAdjustMap.emplace(cameraName, value);
    }
  }
  // CameraValue reads any absent name as 0, so storing the 0 does not change the answer; the
  // message is what sets these two names apart.
  for (const char* needed : {"UP", "ZOOM"}) {
    if (m_kCameraAdjustMap.count(needed) != 0) continue;
    client::MessageBox(kCameraCaption, "Check CAMERA_ADJUST value in %s\n '%s' now use default set '0'.",
                       GetID().c_str(), needed);
    m_kCameraAdjustMap.emplace(needed, 0.0f);
  }
}

// Each element adds one event, even without attributes; whatever is absent keeps the defaults of
// STriggerTimeEvent. FROM "18,30" sets hour 18 and minute 30.
void QdTrigger::ParseTimeEvent(const TiXmlElement& element) {
  STriggerTimeEvent event;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsTriggerName(attr->Name(), "FROM")) {
      ReadClockTime(attr->Value(), event.byFromHour, event.byFromMinute);
    } else if (IsTriggerName(attr->Name(), "TO")) {
      ReadClockTime(attr->Value(), event.byToHour, event.byToMinute);
    } else if (IsTriggerName(attr->Name(), "DAYOFWEEK")) {
      event.byDayOfWeek = DayMask(attr->Value());
    }
  }
  m_kTimeEventList.push_back(event);
}

// Reads this element and the siblings after it in one go, without looking at their tags.
void QdTrigger::ParseRemoteObjects(const TiXmlElement& first) {
  // Each element once: read again it would give the same record and box.
  for (const TiXmlElement* element = &first; element != nullptr; element = element->NextSiblingElement()) {
    // ParseNodes calls this again for each later REMOTE_OBJECT, whose followers have been read
    // too, so the first known element ends the loop. Without the set, three elements would be read
    // 3 + 2 + 1 = 6 times.
    if (!m_kReadRemoteElements.insert(element).second) return;
    STriggerRemoteObject remote;
    for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      const char* name = attr->Name();
      if (IsTriggerName(name, "TARGET_NAME")) {
        remote.kTargetName = attr->Value();
      } else if (IsTriggerName(name, "ANI_START_ID")) {
        // Animation ids are put in lower case, while the target name keeps its spelling.
        remote.kStartAniID = xmlvalue::ToLower(attr->Value());
      } else if (IsTriggerName(name, "ANI_START_TIME")) {
        remote.iStartTime = SafeAtoi(attr->Value());
      } else if (IsTriggerName(name, "USE_RANDOM_START")) {
        // Just the exact text "TRUE" switches this on; "true" and "1" switch it off.
        remote.bRandomStart = IsTriggerName(attr->Value(), "TRUE");
      } else if (IsTriggerName(name, "ANI_NEXT_ID")) {
        remote.kNextAniID = xmlvalue::ToLower(attr->Value());
      }
    }
    if (remote.kTargetName.empty()) {
      client::MessageBox("Failed Insert Remote Object", " Not Have TargetObject Name ObjectID");
    } else if (remote.kStartAniID.empty()) {
      client::MessageBox("Failed Insert Remote Object", " Not Have StartAniName : ObjectID : %s",
                         remote.kTargetName.c_str());
    } else {
      m_kRemoteObjectMap.emplace(remote.kTargetName, remote);
    }
  }
}

// Gives the PARAM_STRING text up to its stored terminator. If there is none, find returns npos and
// substr takes the whole string.
std::string QdTrigger::GetTargetName() const {
  const size_t uiEnd = m_kParamString.find(L'\0');
  return MB(m_kParamString.substr(0, uiEnd));
}

// Null stands for an unknown name, so it differs from an empty value. The pointer leads into the
// map's own string and must not be kept across a SetParam of the same name.
const char* QdTrigger::GetParam(const char* name) const {
  if (name == nullptr) return nullptr;
  const auto found = m_kParamMap.find(name);
  return found != m_kParamMap.end() ? found->second.c_str() : nullptr;
}

// Replaces an existing value and refuses a null name or value, from which no string could be made.
bool QdTrigger::SetParam(const char* name, const char* value) {
  if (name == nullptr || value == nullptr) return false;
  m_kParamMap[name] = value;
  return true;
}

void QdTrigger::SetTriggerNode(NiAVObject* node) { m_spTriggerNode = node; }

// An index past the end gives null, so a caller can count up until it gets one.
const QdPortalAccess* QdTrigger::GetPortalAccess(size_t index) const {
  return index < m_kPortalAccessList.size() ? m_kPortalAccessList[index].get() : nullptr;
}

// The group is stored as a float like the other camera values; the conversion is limited to the
// int32 range, and an absent GROUP gives 0.
int32_t QdTrigger::GetCameraGroup() const { return Kt::SaturateToInt32(CameraValue("GROUP")); }

// An absent name and a stored 0 give the same answer, so a caller cannot tell them apart.
float QdTrigger::CameraValue(const char* name) const {
  const auto found = m_kCameraAdjustMap.find(name);
  return found != m_kCameraAdjustMap.end() ? found->second : 0.0f;
}
