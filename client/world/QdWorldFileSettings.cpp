/*
 * Turns the setting elements of a map description into stored settings or into immediate calls.
 * ParseElement picks a handler by the element's name, and the handler goes through the attributes.
 * The progress map, camera mode, sub sound and camera path go through WorldSeams during parsing
 * and are skipped when their seam is not set. The two sound handlers compare against the time
 * condition's id as it is at that moment, so it has to be settled before they run.
 */
#include "client/world/QdWorldFileSettings.h"

#include <tinyxml.h>

#include <cstring>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/world/WorldSeams.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "rules/skills/TextFunctions.h"

namespace {

const char* const kWorldFunction = "QdWorld::ParseWorldXml";
constexpr int32_t kFollowPlayerCameraMode = 1;

// Case-sensitive, and both texts must be non-null. Handlers that accept either case use
// xmlvalue::SameNoCase instead.
bool IsSettingName(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

void ReportAttribute(const TiXmlElement& element, const TiXmlAttribute& attr) {
  client::XmlError(kWorldFunction, &element, "XmlParse: Incoreect Attr '%s'", attr.Name());
}

// "3/7/12" gives the numbers 3, 7 and 12, in that order.
std::vector<int32_t> NumberList(const char* text) {
  std::vector<int32_t> numbers;
  for (const std::string& piece : xmlvalue::SplitPieces(text, "/")) numbers.push_back(AtoiString(piece));
  return numbers;
}

// An unknown name gives 0, which leaves the mask as it is whether the caller sets or clears the
// bits.
uint32_t FreeDirectionBits(const char* name) {
  const struct {
    const char* name;
    uint32_t bits;
  } kinds[] = {{"PLAYER", QdWorldFileSettings::FREE_PLAYER},
               {"MONSTER", QdWorldFileSettings::FREE_MONSTER},
               {"NPC", QdWorldFileSettings::FREE_NPC},
               {"BOSS", QdWorldFileSettings::FREE_BOSS},
               {"PET", QdWorldFileSettings::FREE_PET}};
  for (const auto& kind : kinds) {
    if (IsSettingName(name, kind.name)) return kind.bits;
  }
  return 0;
}

}  // namespace

QdWorldFileSettings::QdWorldFileSettings() = default;

// Defined where the camera and actor manager headers are included, so the types behind the smart
// pointers are complete when they are released.
QdWorldFileSettings::~QdWorldFileSettings() = default;

// True says that the name has a handler, not that its contents were good; false leaves the element
// to the caller. A new setting needs a handler and a row in this table.
bool QdWorldFileSettings::ParseElement(const TiXmlElement& element) {
  using Handler = void (QdWorldFileSettings::*)(const TiXmlElement&);
  static const struct {
    const char* name;
    Handler handler;
  } kHandlers[] = {
      {"TIME_EVENT", &QdWorldFileSettings::ParseTimeEvent},
      {"MINIMAP", &QdWorldFileSettings::ParseMiniMap},
      {"PROGRESS_MAP", &QdWorldFileSettings::ParseProgressMap},
      {"CAMERA_MODE", &QdWorldFileSettings::ParseCameraMode},
      {"FREE_DIRECTION", &QdWorldFileSettings::ParseFreeDirection},
      {"CAMERA_ADJUST", &QdWorldFileSettings::ParseCameraAdjust},
      {"EVENT_SCRIPT_ON_ENTER", &QdWorldFileSettings::ParseEventScriptOnEnter},
      {"MAP_MOVE_COMPLETE_FADE", &QdWorldFileSettings::ParseMapMoveCompleteFade},
      {"MAPVALUE", &QdWorldFileSettings::ParseMapValue},
      {"SCRIPT", &QdWorldFileSettings::ParseScript},
      {"BGSOUND", &QdWorldFileSettings::ParseBGSound},
      {"BGSOUND_SUB", &QdWorldFileSettings::ParseBGSoundSub},
      {"INPUT", &QdWorldFileSettings::ParseInput},
      {"CAMERA_KFMPATH", &QdWorldFileSettings::ParseCameraKfmPath},
  };
  for (const auto& entry : kHandlers) {
    if (!IsSettingName(element.Value(), entry.name)) continue;
    (this->*entry.handler)(element);
    return true;
  }
  return false;
}

// The image, Y and H are taken from each MINIMAP element, so a later one overrides an earlier one.
// An empty image name is reported, and parsing goes on.
void QdWorldFileSettings::ParseMiniMap(const TiXmlElement& element) {
  m_kMiniMapImage = xmlvalue::ElementText(element);
  if (m_kMiniMapImage.empty()) {
    client::AssertLine(kWorldFunction, __LINE__, "m_kMiniMapImage.empty() == false");
  }
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsSettingName(attr->Name(), "Y")) {
      m_iMiniMapY = SafeAtoi(attr->Value());
    } else if (IsSettingName(attr->Name(), "H")) {
      m_iMiniMapH = SafeAtoi(attr->Value());
    }
  }
  // The camera is made once; a further MINIMAP element keeps the existing one.
  if (m_spMiniMapCamera) return;
  m_spMiniMapCamera = new NiCamera;
  // Works on a copy of the frustum, so the sides keep the camera's defaults and only the near and
  // far planes change. The copy takes effect when it is set back.
  NiViewFrustum frustum = m_spMiniMapCamera->GetViewFrustum();
  frustum.m_fNear = 10.0f;
  frustum.m_fFar = 100000.0f;
  m_spMiniMapCamera->SetViewFrustum(frustum);
  m_spMiniMapCamera->SetTranslate(NiPoint3(0, 0, 0));
  // Carries the new position into the camera's world transform.
  m_spMiniMapCamera->Update(0.0f);
}

// Fills a local header and hands it on; nothing is kept in this object. SHOW_NPCLIST must be
// exactly 1, so a value of 2 leaves the list off.
void QdWorldFileSettings::ParseProgressMap(const TiXmlElement& element) {
  SProgressMapHeader header;
  header.kTitle = UNI(xmlvalue::ElementText(element));
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsSettingName(attr->Name(), "SHOW_NPCLIST")) {
      header.bShowNpcList = SafeAtoi(attr->Value()) == 1;
    } else if (IsSettingName(attr->Name(), "W")) {
      header.iW = SafeAtoi(attr->Value());
    } else if (IsSettingName(attr->Name(), "H")) {
      header.iH = SafeAtoi(attr->Value());
    }
  }
  if (WorldSeams::Get().showProgressMap) WorldSeams::Get().showProgressMap(header);
}

void QdWorldFileSettings::ParseCameraMode(const TiXmlElement& element) {
  const int32_t mode = SafeAtoi(element.Attribute("MODE"));
  // Following the player needs a player actor. Without one the request is dropped rather than kept
  // for later, and the camera stays in its mode.
  if (mode == kFollowPlayerCameraMode && ActorServices::PlayerActor() == nullptr) return;
  if (WorldSeams::Get().setCameraMode) WorldSeams::Get().setCameraMode(mode);
}

// Attributes work in the order they are written, on top of the present mask. ALL="TRUE" followed
// by PET="FALSE" frees everything but pets, while the reverse order ends with the whole of
// FREE_ALL, as ALL replaces the mask. A value other than exactly "TRUE" means off.
void QdWorldFileSettings::ParseFreeDirection(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const bool on = IsSettingName(attr->Value(), "TRUE");
    if (IsSettingName(attr->Name(), "ALL")) {
      m_iFreeDirectionMask = on ? static_cast<uint32_t>(FREE_ALL) : 0u;
      continue;
    }
    const uint32_t bits = FreeDirectionBits(attr->Name());
    m_iFreeDirectionMask = on ? m_iFreeDirectionMask | bits : m_iFreeDirectionMask & ~bits;
  }
}

// Translates the stored names into those of the follow camera. Two pairs of limits are easily
// swapped: the plain minimum and maximum zoom become the distance limits, while the wheel's pair
// becomes m_fZoomMin and m_fZoomMax.
QdCameraAdjustInfo QdWorldFileSettings::GetFollowAdjustInfo() const {
  const SCameraAdjustInfo& kStored = m_kCameraAdjustInfo;
  QdCameraAdjustInfo kInfo;
  kInfo.m_kAdjust.m_fDistance = kStored.fZoom;
  kInfo.m_kAdjust.m_fCameraZ = kStored.fUp;
  kInfo.m_kAdjust.m_fCameraX = kStored.fWidth;
  kInfo.m_kAdjust.m_fTargetZ = kStored.fTargetZ;
  kInfo.m_kAdjust.m_fTargetY = kStored.fTargetY;
  kInfo.m_kAdjust.m_fTargetX = kStored.fTargetX;
  kInfo.m_fMinDistance = kStored.fMinZoom;
  kInfo.m_fMaxDistance = kStored.fMaxZoom;
  kInfo.m_fZoomMin = kStored.fWheelMinZoom;
  kInfo.m_fZoomMax = kStored.fWheelMaxZoom;
  return kInfo;
}

// The table ties attribute names to fields of the stored info, so each number goes through the
// same TakeFinite check and a new one needs only a row. Fields whose attribute is absent keep
// their values.
void QdWorldFileSettings::ParseCameraAdjust(const TiXmlElement& element) {
  SCameraAdjustInfo& info = m_kCameraAdjustInfo;
  const struct {
    const char* name;
    float* field;
  } fields[] = {{"ZOOM", &info.fZoom},         {"UP", &info.fUp},
                {"WIDTH", &info.fWidth},       {"TARGET_X", &info.fTargetX},
                {"TARGET_Y", &info.fTargetY},  {"TARGET_Z", &info.fTargetZ},
                {"MIN_ZOOM", &info.fMinZoom},  {"MAX_ZOOM", &info.fMaxZoom},
                {"WHEEL_MIN_ZOOM", &info.fWheelMinZoom}, {"WHEEL_MAX_ZOOM", &info.fWheelMaxZoom}};
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    // Kept out of the table because it is a flag: a number other than 0 turns it on, so "0.5" does
    // too. IsNotCulling may still overrule it.
    if (IsSettingName(attr->Name(), "NOT_CULLING")) m_bNotCulling = xmlvalue::ToFloat(attr->Value()) != 0.0f;
    for (const auto& field : fields) {
      if (IsSettingName(attr->Name(), field.name))
        xmlvalue::TakeFinite(kWorldFunction, element, attr->Name(), attr->Value(), *field.field);
    }
  }
}

// Names match in either case here. Single values are overwritten by a later element, but the quest
// and class lists grow: "10/20" followed by "30" in another element leaves 10, 20 and 30 required.
void QdWorldFileSettings::ParseEventScriptOnEnter(const TiXmlElement& element) {
  SEventScriptOnEnter& onEnter = m_kEventScriptOnEnter;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const char* value = attr->Value();
    if (xmlvalue::SameNoCase(name, "ID")) {
      onEnter.iEventScriptNo = SafeAtoi(value);
    } else if (xmlvalue::SameNoCase(name, "PARTY_BREAK_IN_ID")) {
      onEnter.iPartyBreakInNo = SafeAtoi(value);
    } else if (xmlvalue::SameNoCase(name, "LIMIT_QUEST")) {
      for (int32_t quest : NumberList(value)) onEnter.kRequiredQuests.push_back(quest);
    } else if (xmlvalue::SameNoCase(name, "LIMIT_CLASS")) {
      for (int32_t classNo : NumberList(value)) onEnter.kAllowedClasses.push_back(classNo);
    } else if (xmlvalue::SameNoCase(name, "LIMIT_LEVEL_MIN")) {
      onEnter.iMinLevel = SafeAtoi(value);
    } else if (xmlvalue::SameNoCase(name, "LIMIT_LEVEL_MAX")) {
      onEnter.iMaxLevel = SafeAtoi(value);
    } else if (xmlvalue::SameNoCase(name, "PLAY_ONCE")) {
      onEnter.bPlayOnce = SafeAtoi(value) != 0;
    } else {
      ReportAttribute(element, *attr);
    }
  }
}

void QdWorldFileSettings::ParseMapMoveCompleteFade(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (xmlvalue::SameNoCase(attr->Name(), "FADE_COLOR")) {
      ParseFadeColor(attr->Value());
    } else if (xmlvalue::SameNoCase(attr->Name(), "FADE_TIME")) {
      xmlvalue::TakeFinite(kWorldFunction, element, attr->Name(), attr->Value(), m_kMapMoveCompleteFade.fTime);
    } else if (xmlvalue::SameNoCase(attr->Name(), "FADE_IN")) {
      // "true" in either case turns the fade-in on; other texts turn it off.
      m_kMapMoveCompleteFade.bFadeIn = xmlvalue::SameNoCase(attr->Value(), "TRUE");
    } else {
      ReportAttribute(element, *attr);
    }
  }
}

// Packs the colour as alpha, red, green, blue with full alpha: 255, 128 and 0 become 0xFFFF8000.
// Components the scan doesn't write stay at 255, and a null text leaves the stored colour alone.
void QdWorldFileSettings::ParseFadeColor(const char* text) {
  if (text == nullptr) return;
  int rgb[3] = {255, 255, 255};
  xmlvalue::ScanInts(text, rgb, 3);
  m_kMapMoveCompleteFade.dwColor = 0xFF000000u | static_cast<uint32_t>(rgb[0]) << 16 |
                                   static_cast<uint32_t>(rgb[1]) << 8 | static_cast<uint32_t>(rgb[2]);
}

void QdWorldFileSettings::ParseMapValue(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    // Known names that are not used here; skipping them keeps them from being reported as
    // incorrect.
    if (IsSettingName(attr->Name(), "PLAYERKILL") || IsSettingName(attr->Name(), "TYPE")) continue;
    if (IsSettingName(attr->Name(), "MAP_DISCRIPTION_TEXT_NUM")) {
      m_iMapDescTextNo = SafeAtoi(attr->Value());
    } else {
      ReportAttribute(element, *attr);
    }
  }
}

// The element's text names the script file and its attributes name the functions for each
// occasion. The file is replaced each time, while a function whose attribute is absent keeps its
// earlier name. Unknown attributes are passed over without a report.
void QdWorldFileSettings::ParseScript(const TiXmlElement& element) {
  SScriptNames& names = m_kScriptNames;
  names.kFile = xmlvalue::ElementText(element);
  const struct {
    const char* name;
    std::string* field;
  } entries[] = {{"UPDATE", &names.kUpdate},         {"INIT", &names.kInit},
                 {"START", &names.kStart},           {"READY", &names.kReady},
                 {"BOSS_DIE", &names.kBossDie},      {"ADD_SCENE", &names.kAddScene},
                 {"REMOVE_SCENE", &names.kRemoveScene}, {"TERMINATE", &names.kTerminate}};
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    for (const auto& entry : entries) {
      if (IsSettingName(attr->Name(), entry.name)) *entry.field = attr->Value();
    }
  }
}

// Attributes are read in full before the decision, so their order doesn't matter. An element
// without an ID counts as id 0.
void QdWorldFileSettings::ParseBGSound(const TiXmlElement& element) {
  float volume = 1.0f;
  int32_t id = 0;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsSettingName(attr->Name(), "VOLUME")) {
      volume = xmlvalue::ToFloat(attr->Value());
    } else if (IsSettingName(attr->Name(), "ID")) {
      id = SafeAtoi(attr->Value());
    } else {
      ReportAttribute(element, *attr);
    }
  }
  const std::string name = xmlvalue::ElementText(element);
  // Ids are compared as numbers, so "01" matches a time condition of "1". ParseBGSoundSub compares
  // them as text, where these two differ.
  if (!name.empty() && id == AtoiString(m_kTimeCondition.GetId())) m_kContBGSound.emplace(name, volume);
}

// Plays the sound during parsing instead of storing it. An element without an ID is played
// whatever the time condition is.
void QdWorldFileSettings::ParseBGSoundSub(const TiXmlElement& element) {
  float volume = 1.0f;
  int32_t loop = 0;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsSettingName(attr->Name(), "VOLUME")) {
      volume = xmlvalue::ToFloat(attr->Value());
    } else if (IsSettingName(attr->Name(), "LOOP")) {
      loop = SafeAtoi(attr->Value());
    } else if (IsSettingName(attr->Name(), "ID")) {
      // A foreign id drops the whole element at once, so attributes after it are neither read nor
      // reported.
      if (m_kTimeCondition.GetId() != attr->Value()) return;
    } else {
      ReportAttribute(element, *attr);
    }
  }
  const std::string name = xmlvalue::ElementText(element);
  if (!name.empty() && WorldSeams::Get().playSubSound) WorldSeams::Get().playSubSound(name, volume, loop);
}

// Binds keys to scripts from the SLOT children. Another tag is reported and skipped, and the slots
// after it are still read.
void QdWorldFileSettings::ParseInput(const TiXmlElement& element) {
  for (const TiXmlElement* slot = element.FirstChildElement(); slot != nullptr; slot = slot->NextSiblingElement()) {
    if (!IsSettingName(slot->Value(), "SLOT")) {
      client::XmlError(kWorldFunction, slot, "XmlParse: Incoreect Tag '%s'", slot->Value());
      continue;
    }
    const int32_t key = SafeAtoi(slot->Attribute("KEY"));
    const char* script = slot->Attribute("SCRIPT");
    // Key 0 stands for no key. A slot without a usable key or without a script is left out
    // silently.
    if (key != 0 && script != nullptr) m_kContInputScript.emplace(key, script);
  }
}

void QdWorldFileSettings::ParseCameraKfmPath(const TiXmlElement& element) {
  // Without the seam an actor manager from an earlier element stays in place.
  if (!WorldSeams::Get().createActorManager) return;
  m_spCameraAM = WorldSeams::Get().createActorManager(xmlvalue::ElementText(element));
}

// A wheel range of exactly 0 to 1 switches the setting off even when NOT_CULLING asked for it;
// with 0 to 2, say, the flag decides. Callers should ask here rather than read the flag.
bool QdWorldFileSettings::IsNotCulling() const {
  if (m_kCameraAdjustInfo.fWheelMinZoom == 0.0f && m_kCameraAdjustInfo.fWheelMaxZoom == 1.0f) return false;
  return m_bNotCulling;
}
