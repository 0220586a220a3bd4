// The map description's elements as the world handles them, and the steps
// run once the description has been read.
#include <tinyxml.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientSwitches.h"
#include "client/world/QdRope.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldElementFog.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/TextFunctions.h"

namespace {

// Named as the origin in reports from several parsers below, so an error under this name may come
// from a helper such as ParseRope.
const char* const kWorldXmlFunction = "QdWorld::ParseWorldXml";
// The NPC's parameter and its minimap icon, on its pilot.
constexpr uint16_t kAbilNpcParam = 2061;
constexpr uint16_t kAbilMinimapIcon = 50701;

// The NPC through the program, then its parameter and minimap icon on its
// pilot and its lines and camera culling on its actor; false when no pilot
// results.
bool PlaceNpc(const tagNpcPlacement& kNpc) {
  // A null pilot ends the placement. The callers that place whole maps ignore the result, so one
  // failed NPC does not hold up the others.
  QdPilot* pkPilot = QdWorldServices::Get().AddNpc(kNpc);
  if (pkPilot == nullptr) return false;
  // A 0 in the placement leaves the pilot's own value untouched instead of overwriting it with 0.
  if (kNpc.iParam != 0) pkPilot->SetAbil(kAbilNpcParam, kNpc.iParam);
  if (kNpc.iMinimapIcon != 0) pkPilot->SetAbil(kAbilMinimapIcon, kNpc.iMinimapIcon);
  // The world object may be absent or of another class; the cast then gives null, the spoken lines
  // and the culling flag are skipped, and the placement still counts as done.
  if (auto* pkActor = dynamic_cast<QdActorNpc*>(pkPilot->GetWorldObject())) {
    pkActor->SetSayItems(kNpc.kSayItems);
    pkActor->SetIgnoreCameraCulling(kNpc.bIgnoreCameraCulling);
  }
  return true;
}

void ReportUnknownWorldAttr(const char* pcFunction, const TiXmlElement& kElement, const TiXmlAttribute& kAttr) {
  client::XmlError(pcFunction, &kElement, "XmlParse: Incoreect Attr '%s'", kAttr.Name());
}

// Ignores case, unlike the std::strcmp tests in ParseRope or ParseDistances, where an attribute
// has to match exactly.
bool IsAttr(const TiXmlAttribute& kAttr, const char* pcName) { return xmlvalue::SameNoCase(kAttr.Name(), pcName); }

}  // namespace

// Tries the settings first, then the scene, environment and placement groups. Stop has two
// meanings here: from the environment group it says that the name is unknown and the search goes
// on, while from the scene or placement group it is passed to the caller as a failure.
QdWorldDescription::EHandled QdWorld::HandleElement(const std::string& kName, const TiXmlElement& kElement) {
  if (m_kSettings.ParseElement(kElement)) return QdWorldDescription::EHandled::Done;
  if (kName == "NIFPATH" || kName == "GSAPATH") return HandleSceneElement(kName, kElement);
  QdWorldDescription::EHandled eHandled = HandleEnvironmentElement(kName, kElement);
  if (eHandled == QdWorldDescription::EHandled::Done) return eHandled;
  return HandlePlacementElement(kName, kElement);
}

QdWorldDescription::EHandled QdWorld::HandleSceneElement(const std::string& kName, const TiXmlElement& kElement) {
  // The two scene elements are the ones whose failure to load is reported and answered with Stop
  // right here.
  const bool bLoaded = kName == "NIFPATH" ? LoadNif(kElement.GetText()) : ParseGsaPath(kElement);
  if (bLoaded) return QdWorldDescription::EHandled::Done;
  client::Error(kWorldXmlFunction, "World '%s' Can't Load", xmlvalue::ElementText(kElement).c_str());
  return QdWorldDescription::EHandled::Stop;
}

// Answers Stop for a name it does not know: the caller tries the next group.
QdWorldDescription::EHandled QdWorld::HandleEnvironmentElement(const std::string& kName, const TiXmlElement& kElement) {
  if (kName == "BACKGROUND_COLOR") {
    ParseBackgroundColor(kElement);
  } else if (kName == "FOG") {
    ParseFog(kElement);
  } else if (kName == "WORLD_OBJECT_LOD") {
    // This and the next two elements share one parser and differ in the array and the switch they
    // fill.
    ParseDistances(kElement, m_afLODDistance, m_bUseLOD);
  } else if (kName == "VIEW_DISTANCE") {
    ParseDistances(kElement, m_afViewDistance, m_bUseViewDistance);
  } else if (kName == "WORLD_QUALITY") {
    ParseDistances(kElement, m_afQualityDistance, m_bUseQuality);
  } else if (kName == "BLOOM") {
    ParseBloom(kElement);
  } else if (kName == "SPOTLIGHT") {
    ParseSpotLight(kElement);
  } else if (kName == "WATER_SETTING") {
    // Without a water object the element is passed over and still counts as handled.
    if (m_spWater) m_spWater->SetWaterInfoFromXML(&kElement);
  } else if (kName == "DUNGEON_EXIT_UI") {
    m_bDungeonExitUI = true;
  } else if (kName == "WORLD_EVENT") {
    QdWorldEventClientMgr::Get().ParseWorldEvent(&kElement);
  } else if (kName == "WORLDEVENT_OBJECT_LIST") {
    m_kWEClientObjects.ParseWEClientObjectList(&kElement);
  } else {
    return QdWorldDescription::EHandled::Stop;
  }
  return QdWorldDescription::EHandled::Done;
}

QdWorldDescription::EHandled QdWorld::HandlePlacementElement(const std::string& kName, const TiXmlElement& kElement) {
  if (kName == "ROPE") {
    ParseRope(kElement);
  } else if (kName == "WAVE_EFFECT") {
    AddWaveEffect(xmlvalue::AttributeText(kElement, "ENTITY_ID"), xmlvalue::AttributeText(kElement, "STOP_EFFECT_ID"),
                  xmlvalue::AttributeText(kElement, "MOVE_EFFECT_ID"));
  } else if (kName == "OBJECT") {
    ParseObject(kElement);
  } else if (kName == "PUPPET_SETTING") {
    ParsePuppetSetting(kElement);
  } else if (kName == "NPC") {
    Kt::GUID kGuid;
    // The GUID is an output this caller has no use for, and a failed placement does not stop the
    // reading of the map.
    ParseXmlForNpc(kElement, kGuid);
  } else if (kName == "DISABLE_RANDOM_ANI") {
    ParseDisableRandomAni(kElement);
  } else if (kName == "PVP") {
    ParsePvP(kElement);
  } else if (kName == "TRIGGER") {
    QdTrigger* pkTrigger = nullptr;
    // The pointer is a mere output; the trigger already belongs to the world when the call
    // returns, so it must not be freed here.
    ParseXmlForTrigger(kElement, pkTrigger);
  } else if (kName == "BUILDING") {
    ParseXmlForBuilding(kElement);
  } else if (kName == "PROGRESS") {
    ParseXmlForProgress(kElement);
  } else if (kName == "PROGRESS_WAY") {
    ParseXmlForProgressWay(kElement);
  } else if (kName == "STONES") {
    // An element without children is accepted as it is. Otherwise the parser gets the first child
    // and not the element itself.
    if (kElement.FirstChild() != nullptr && !ParseXmlForShineStone(kElement.FirstChild())) return QdWorldDescription::EHandled::Stop;
  } else if (kName == "COMPLETE_PATH") {
    // Cleared before the child test, so a later element replaces the earlier list even when it is
    // empty.
    m_kContCompletePath.clear();
    if (kElement.FirstChild() != nullptr && !ParseXmlForCompleteBG(kElement.FirstChild())) return QdWorldDescription::EHandled::Stop;
  } else if (kName == "WORLD_ACTION_SETTING") {
    // The loader's object for this name is the world action manager.
    m_pkWorldActionMan = std::make_unique<QdWorldActionMan>();
    if (!m_pkWorldActionMan->ParseXml(&kElement)) {
      // A manager that could not be read is dropped, because the frame update calls whatever this
      // pointer holds.
      m_pkWorldActionMan.reset();
      client::AssertLine(kWorldXmlFunction, __LINE__, "!\"failed to creating WorldActionMan\"");
      return QdWorldDescription::EHandled::Stop;
    }
  } else {
    // An unknown element is just logged and answered with Done, so it does not keep the map from
    // loading.
    NiLogger(9, "[QdWorld] %s node is not handled in %s world\n", kName.c_str(), GetID().c_str());
  }
  return QdWorldDescription::EHandled::Done;
}

void QdWorld::ParseBackgroundColor(const TiXmlElement& kElement) {
  // Channels the element does not name stay at 0.5, not at their earlier value: RED alone with 1
  // gives (1, 0.5, 0.5).
  NiColor kColor(0.5f, 0.5f, 0.5f);
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "RED") == 0) {
      kColor.r = xmlvalue::ToFloat(pkAttr->Value());
    } else if (std::strcmp(pkAttr->Name(), "GREEN") == 0) {
      kColor.g = xmlvalue::ToFloat(pkAttr->Value());
    } else if (std::strcmp(pkAttr->Name(), "BLUE") == 0) {
      kColor.b = xmlvalue::ToFloat(pkAttr->Value());
    } else {
      ReportUnknownWorldAttr(kWorldXmlFunction, kElement, *pkAttr);
    }
  }
  m_kBGColor = kColor;
}

void QdWorld::ParseFog(const TiXmlElement& kElement) {
  QdWorldElementFog kFog;
  if (!kFog.ParseXml(&kElement)) return;
  // Without a time event only fogs without an id apply; with one, only its own.
  if (kFog.GetID() != m_kSettings.GetTimeCondition().GetId()) return;
  // Comes before the element's values are applied, since it creates the fog property they are
  // written to and gives a new one its defaults.
  EnableFog(true, false);
  ApplyFogElement(kFog);
}

// Fills indices 0 to 2 of afDistance, so the caller's array needs at least three entries. A
// distance the element does not name keeps its value, and USE sets the switch without affecting
// which distances are read.
void QdWorld::ParseDistances(const TiXmlElement& kElement, float* afDistance, bool& bUse) {
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const char* pcName = pkAttr->Name();
    if (std::strcmp(pcName, "HIGH_END") == 0) {
      xmlvalue::TakeFinite(kWorldXmlFunction, kElement, pcName, pkAttr->Value(), afDistance[0]);
    } else if (std::strcmp(pcName, "MID_END") == 0) {
      xmlvalue::TakeFinite(kWorldXmlFunction, kElement, pcName, pkAttr->Value(), afDistance[1]);
    } else if (std::strcmp(pcName, "LOW_END") == 0) {
      xmlvalue::TakeFinite(kWorldXmlFunction, kElement, pcName, pkAttr->Value(), afDistance[2]);
    } else if (std::strcmp(pcName, "USE") == 0) {
      bUse = SafeAtoi(pkAttr->Value()) != 0;
    } else {
      ReportUnknownWorldAttr(kWorldXmlFunction, kElement, *pkAttr);
    }
  }
}

// Switching off leaves the fog properties attached and just disables them, so switching on again
// reuses the world's property with the values it had. The first switching on creates it.
void QdWorld::EnableFog(bool bOn, bool bFogAdjust) {
  NiFogProperty* pkSkyFog =
      m_spSkyBoxRoot != nullptr ? static_cast<NiFogProperty*>(m_spSkyBoxRoot->FindProperty(NiProperty::FOG)) : nullptr;
  if (!bOn) {
    if (m_spFogProperty != nullptr) m_spFogProperty->SetFog(false);
    if (pkSkyFog != nullptr) pkSkyFog->SetFog(false);
    m_bUseFogAdjust = false;
    UpdateGeometryFlagsRecursive(m_spSceneRoot, true);
    return;
  }
  // Remembered before the property is created, because the last step depends on it: a new property
  // must be made known to the scene, while a known one needs just the geometry flags renewed.
  const bool bNew = m_spFogProperty == nullptr;
  if (bNew) {
    m_spFogProperty = new NiFogProperty;
    m_spFogProperty->SetFogFunction(static_cast<NiFogProperty::FogFunction>(0));
    m_spFogProperty->SetFogStart(kDefaultFogStart);
    m_spFogProperty->SetFogEnd(kDefaultFogEnd);
    m_spFogProperty->SetFogDensity(kDefaultFogDensity);
    if (m_spSceneRoot != nullptr) m_spSceneRoot->AttachProperty(m_spFogProperty);
  }
  m_spFogProperty->SetFog(true);
  if (m_spSkyBoxRoot != nullptr) {
    // The sky box takes the world's fog, or keeps one of its own switched off.
    if (m_bFogSkyBox) {
      m_spSkyBoxRoot->DetachPropertyByType(NiProperty::FOG);
    } else {
      if (pkSkyFog == nullptr) {
        // A clone, so that switching the sky's fog off below does not switch off the world's fog
        // with it.
        pkSkyFog = static_cast<NiFogProperty*>(m_spFogProperty->Clone());
        m_spSkyBoxRoot->AttachProperty(pkSkyFog);
      }
      pkSkyFog->SetFog(false);
    }
  }
  if (bNew && m_spSceneRoot != nullptr) {
    m_spSceneRoot->UpdateProperties();
    // The new property sits at the scene root and would reach the billboards and particles below
    // it, so they get a disabled one of their own.
    DisableBillboardFog(m_spSceneRoot);
  } else if (!bNew) {
    UpdateGeometryFlagsRecursive(m_spSceneRoot, true);
  }
  m_bUseFogAdjust = bFogAdjust;
}

// Gives billboards and particle systems their own switched-off fog property, which takes
// precedence over the one inherited from above. Other nodes are just walked through. An existing
// fog property is detached first, so repeated runs over the same scene do not pile them up.
void QdWorld::DisableBillboardFog(NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  if (NiDynamicCast<NiBillboardNode>(pkObject) != nullptr || NiDynamicCast<NiParticleSystem>(pkObject) != nullptr) {
    pkObject->DetachPropertyByType(NiProperty::FOG);
    NiFogProperty* pkOff = new NiFogProperty;
    pkOff->SetFog(false);
    pkObject->AttachProperty(pkOff);
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) DisableBillboardFog(pkNode->GetAt(i));
}

// Applies just the attributes the element carries, so the others keep their values. Most values go
// both to a member and, if it exists, to the fog property; the members therefore hold them even
// while there is no property.
void QdWorld::ApplyFogElement(const QdWorldElementFog& kFog) {
  NiFogProperty* pkFog = m_spFogProperty;
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_DENSITY)) {
    m_fFogDensity = kFog.GetDensity();
    if (pkFog != nullptr) pkFog->SetFogDensity(m_fFogDensity);
  }
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_START)) {
    m_fFogStart = kFog.GetStart();
    if (pkFog != nullptr) pkFog->SetFogStart(m_fFogStart);
  }
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_END)) {
    m_fFogEnd = kFog.GetEnd();
    if (pkFog != nullptr) pkFog->SetFogEnd(m_fFogEnd);
  }
  // The function has no member of its own and is stored in the property alone, which is why this
  // test also asks for pkFog.
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_FUNCTION) && pkFog != nullptr) {
    pkFog->SetFogFunction(static_cast<NiFogProperty::FogFunction>(kFog.GetFunction()));
  }
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_COLOR)) {
    m_kFogColor = kFog.GetColor();
    if (pkFog != nullptr) pkFog->SetFogColor(m_kFogColor);
  }
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_ALPHA)) {
    m_fFogAlpha = kFog.GetAlpha();
    if (pkFog != nullptr) pkFog->SetFogAlpha(m_fFogAlpha);
  }
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_SKYBOX)) m_bFogSkyBox = kFog.GetSkyBox();
  if (kFog.HasAttribute(QdWorldElementFog::ATTR_FOGEND)) m_bFogEnd = kFog.GetFogEnd();
}

// The lowest set bit from 1 to 4 decides the level. A mask of 12 has bits 2 and 3 set and gives
// level 2; a mask of 1 sets just bit 0, which is not looked at, and gives level 0 like an empty
// mask.
void QdWorld::ApplyEnvironmentLevel(int32_t iMask, bool bImmediately) {
  int32_t iLevel = 0;
  for (int32_t iBit = 1; iBit <= 4; ++iBit) {
    if ((iMask & (1 << iBit)) != 0) {
      iLevel = iBit;
      break;
    }
  }
  QdWorldServices::Get().SetEnvironmentLevel(m_iEnvironmentSetID, iLevel, iLevel != 0 ? 1.0f : 0.0f,
                                             bImmediately ? 0.0f : 3.0f, m_fAccumTime);
}

void QdWorld::ParseRope(const TiXmlElement& kElement) {
  std::string kStart, kTarget, kID;
  float fRange = 1.0f;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "START") == 0) {
      kStart = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "TARGET") == 0) {
      kTarget = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "ID") == 0) {
      kID = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "RANGE") == 0) {
      xmlvalue::TakeFinite(kWorldXmlFunction, kElement, "RANGE", pkAttr->Value(), fRange);
    } else {
      ReportUnknownWorldAttr(kWorldXmlFunction, kElement, *pkAttr);
    }
  }
  NiAVObject* pkStart = FindSceneObject(kStart.c_str());
  NiAVObject* pkTarget = FindSceneObject(kTarget.c_str());
  // The ends are given as names of scene objects, so the scene has to be in place before the rope
  // is read. If either end is not found, no rope is made and nothing is reported.
  if (pkStart == nullptr || pkTarget == nullptr) return;
  // The positions are taken over as they are now; the rope is not told which objects they came
  // from.
  AddRope(kID.c_str(), pkStart->GetWorldTranslate(), pkTarget->GetWorldTranslate(), fRange);
}

// Null means that no rope was made: silently for an empty name or a missing static root, with an
// error for a name already in use, equal ends or a radius not above 0. On success the rope hangs
// under the static root.
QdRope* QdWorld::AddRope(const char* pcName, const NiPoint3& kStart, const NiPoint3& kEnd, float fRadius) {
  if (pcName == nullptr || pcName[0] == '\0' || m_pkStaticNodeRoot == nullptr) return nullptr;
  if (m_pkStaticNodeRoot->FindByName(NiFixedString(pcName)) != nullptr) {
    client::Error("QdWorld::AddRope", "[QdWorld] %s rope is already exist!", pcName);
    return nullptr;
  }
  if (kStart == kEnd) {
    client::Error("QdWorld::AddRope", "[QdWorld] - %s rope - start position must be not equal to end position",
                  pcName);
    return nullptr;
  }
  if (fRadius <= 0.0f) {
    client::Error("QdWorld::AddRope", "[QdWorld] - %s rope - range must be larger than 0", pcName);
    return nullptr;
  }
  // The counted pointer holds the rope until AttachChild gives the root its own reference. That
  // reference keeps the returned raw pointer valid, so the caller must not delete it.
  NiPointer<QdRope> spRope = new QdRope;
  spRope->SetName(pcName);
  spRope->SetRope(kStart, kEnd, fRadius);
  m_pkStaticNodeRoot->AttachChild(spRope);
  // Run at once so that the new child has its world data before the next regular update.
  m_pkStaticNodeRoot->Update(0.0f, true);
  return spRope;
}

void QdWorld::AddWaveEffect(const std::string& kEntityID, const std::string& kStopID, const std::string& kMoveID) {
  if (m_spSceneRoot == nullptr) return;
  // The entity is looked up once, here. An entry whose object was not found is stored all the
  // same, with a null pointer that UpdateWaveEffect skips.
  m_kContWaveEffect.push_back(SWaveEffect{kEntityID, kStopID, kMoveID, FindSceneObject(kEntityID.c_str())});
}

// Compares whole names and respects case. An object that is null or has no name is never on the
// list.
bool QdWorld::FindDisableRandomAni(const NiAVObject* pkObject) const {
  if (pkObject == nullptr) return false;
  const char* pcName = pkObject->GetName();
  if (pcName == nullptr) return false;
  for (const std::string& kName : m_kContDisableRandomAni) {
    if (kName == pcName) return true;
  }
  return false;
}

// Collects the attributes first, since they may come in any order, and hands them over in a single
// call. Missing ones leave class -1, speed 100, no flags and the null GUID.
void QdWorld::ParseObject(const TiXmlElement& kElement) {
  int32_t iClassNo = -1;
  uint32_t uiFlags = 0;
  Kt::GUID kGuid;
  int32_t iSpeed = 100;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (IsAttr(*pkAttr, "CLASS_NO")) {
      iClassNo = SafeAtoi(pkAttr->Value());
    } else if (IsAttr(*pkAttr, "RIDABLE")) {
      // The flags add up: RIDABLE and BREAKABLE together give 3.
      uiFlags |= 2;  // present is enough, whatever the value
    } else if (IsAttr(*pkAttr, "BREAKABLE")) {
      uiFlags |= 1;
    } else if (IsAttr(*pkAttr, "GUID")) {
      // All or nothing: a malformed text leaves the null GUID.
      if (!kGuid.Set(std::string(pkAttr->Value()))) kGuid.Clear();
    } else if (IsAttr(*pkAttr, "SPEED")) {
      iSpeed = SafeAtoi(pkAttr->Value());
    } else {
      ReportUnknownWorldAttr("QdWorld::ParseWorldXml", kElement, *pkAttr);
    }
  }
  // The way points are passed as the element itself, and as null when it has no children, so the
  // receiver needs no test for an empty list.
  const TiXmlElement* pkWayPoints = kElement.FirstChild() != nullptr ? &kElement : nullptr;
  QdWorldServices::Get().AddMapObject(kGuid, iClassNo, uiFlags, iSpeed, pkWayPoints);
}

void QdWorld::ParsePuppetSetting(const TiXmlElement& kElement) {
  for (const TiXmlElement* pkChild = kElement.FirstChildElement("PUPPET"); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement("PUPPET")) {
    const char* pcPath = pkChild->GetText();
    const char* pcName = pkChild->Attribute("NAME");
    if (pcPath == nullptr || pcName == nullptr) continue;
    // Owned here until the cast has shown that it is a puppet; an object of another kind is freed
    // when the loop moves on.
    std::unique_ptr<QdIXmlObject> pkObject(QdWorldServices::Get().CreateXmlObjectFromFile(pcPath));
    QdPuppet* pkPuppet = dynamic_cast<QdPuppet*>(pkObject.get());
    if (pkPuppet == nullptr) {
      client::MessageBox(client::GameTitle(), "Create QdPuppet Failed Path[%s]", pcPath);
      continue;
    }
    // Ownership passes to the counted pointer below. Without the release the puppet would be
    // deleted a second time at the end of the turn.
    pkObject.release();
    // The first puppet of a name stays; the counted reference frees another.
    m_kContPuppet.emplace(pcName, NiPointer<QdIWorldObject>(pkPuppet));
  }
}

bool QdWorld::ParseXmlForNpc(const TiXmlElement& kElement, Kt::GUID& kGuid) {
  tagNpcPlacement kNpc;
  Kt::TSingleton<QdWorldNpcMgr>::Instance().ParseNpcXml(&kElement, kNpc);
  // Set before the placement is tried, so the caller has the GUID even when the result is false.
  kGuid = kNpc.kGuid;
  return PlaceNpc(kNpc);
}

void QdWorld::ParseDisableRandomAni(const TiXmlElement& kElement) {
  // The list is replaced, not extended: if the element occurs twice, the names of the last one
  // count.
  m_kContDisableRandomAni.clear();
  for (const TiXmlElement* pkItem = kElement.FirstChildElement("ITEM"); pkItem != nullptr;
       pkItem = pkItem->NextSiblingElement("ITEM")) {
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "OBJECT_NAME") == 0) m_kContDisableRandomAni.push_back(pkAttr->Value());
    }
  }
}

void QdWorld::ParsePvP(const TiXmlElement& kElement) {
  // The lamps are searched in the scene, so without one the element is ignored and the earlier
  // hills stay.
  if (m_spSceneRoot == nullptr) return;
  m_kContPvPHill.clear();
  for (const TiXmlElement* pkHill = kElement.FirstChildElement("HILL"); pkHill != nullptr;
       pkHill = pkHill->NextSiblingElement("HILL")) {
    const char* pcLamp = pkHill->Attribute("LAMP");
    const char* pcNo = pkHill->Attribute("NO");
    NiAVObject* pkLamp = FindSceneObject(pcLamp);
    // A hill without its lamp is reported and left out, and the remaining hills are still read.
    if (pkLamp == nullptr) {
      client::AssertLine("QdWorld::ParseWorldXml", __LINE__, "pkObj");
      continue;
    }
    // A hill that has no NO attribute is entered under number 0.
    m_kContPvPHill.emplace(pcNo != nullptr ? SafeAtoi(pcNo) : 0, pkLamp);
  }
}

// Creates the trigger, ties it to the scene object that bears its ID and registers it if that
// object exists and is not marked as hidden. True means that the trigger was created, not that it
// was registered; pkTrigger is null after false.
bool QdWorld::ParseXmlForTrigger(const TiXmlElement& kElement, QdTrigger*& pkTrigger) {
  std::unique_ptr<QdIXmlObject> pkObject(QdWorldServices::Get().CreateXmlObject(kElement));
  pkTrigger = dynamic_cast<QdTrigger*>(pkObject.get());
  if (pkTrigger == nullptr) {
    client::AssertLine("QdWorld::ParseXmlForTrigger", __LINE__, "!\"failed to parsing trigger\"");
    return false;
  }
  const std::string kID = pkTrigger->GetID();
  NiAVObject* pkNode = FindSceneObject(kID.c_str());
  if (pkNode != nullptr) {
    pkTrigger->SetTriggerNode(pkNode);
  } else {
    NiLogger(9, "[QdWorld] %s world %s tirgger has no object\n", GetID().c_str(), kID.c_str());
  }
  // Decides both the title and the registration. A trigger without a node, or with a
  // "Hidden_Portal" node, gets neither and goes to the unregistered list.
  const bool bVisible = pkNode != nullptr && pkNode->GetExtraData(NiFixedString("Hidden_Portal")) == nullptr;
  if (bVisible) ShowTriggerTitle(*pkTrigger, *pkNode);
  bool bRegistered = false;
  if (bVisible) {
    if (m_kContTrigger.count(kID) != 0) {
      client::Error("QdWorld::ParseXmlForTrigger", "[QdWorld] %s trigger is already exist!", kID.c_str());
    }
    pkTrigger->FindPhysXSource();
    // Taken from the counter before the outcome of emplace is known, so a duplicate ID uses up a
    // number and the registered indices may have gaps.
    pkTrigger->SetIndex(m_iTriggerCount++);
    // The map keeps the first trigger of an ID. For a later one second is false, which sends it to
    // the unregistered list below.
    bRegistered = m_kContTrigger.emplace(kID, pkTrigger).second;
  }
  // The world frees what it did not register with itself.
  if (!bRegistered) m_kContUnregisteredTrigger.push_back(pkTrigger);
  // Given up only after the pointer has been stored, so until then a premature exit would still
  // free the trigger.
  pkObject.release();
  return true;
}

// Needs a text ID above 0 and an enabled trigger. The script's gate is asked in single mode alone;
// otherwise the title is shown without asking.
void QdWorld::ShowTriggerTitle(const QdTrigger& kTrigger, const NiAVObject& kNode) {
  if (kTrigger.GetTitleTextID() <= 0 || !kTrigger.IsEnable()) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  if (kServices.IsSingleMode() && !kServices.CallGate("ShowTriggerTitleText")) return;
  // RemoveWorldText finds a label by these same values, so taking the title away later needs the
  // same position, text, scale, colour and font.
  AddWorldText(kNode.GetWorldTranslate() + kTrigger.GetTitleAdjust(), kServices.GetText(kTrigger.GetTitleTextID()),
               kTrigger.GetTitleScale(), kTrigger.GetTitleColor(), kTrigger.GetTitleFontName());
}

bool QdWorld::ParseXmlForProgress(const TiXmlElement& kElement) {
  int32_t iNo = -1, iX = 0, iY = 0, iDirection = 1;
  uint8_t byType = 1;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const char* pcValue = pkAttr->Value();
    if (IsAttr(*pkAttr, "VALUE")) {
      iNo = SafeAtoi(pcValue);
    } else if (IsAttr(*pkAttr, "X")) {
      iX = SafeAtoi(pcValue);
    } else if (IsAttr(*pkAttr, "Y")) {
      iY = SafeAtoi(pcValue);
    } else if (IsAttr(*pkAttr, "DIRECTION")) {
      if (xmlvalue::SameNoCase(pcValue, "LEFT")) {
        iDirection = 0;
      } else if (xmlvalue::SameNoCase(pcValue, "RIGHT")) {
        iDirection = 1;
      } else {
        client::Error("QdWorld::ParseXmlForProgress", "[QdWorld] %d Progress Direction is incorrect!", iNo);
        // A wrong direction rejects the whole point, while an unknown attribute name is passed
        // over without a report.
        return false;
      }
    } else if (IsAttr(*pkAttr, "TYPE")) {
      static const struct {
        const char* pcName;
        uint8_t byType;
      } kProgressTypes[] = {{"NONE", 1}, {"START", 8}, {"BOSS", 64}, {"MAIN_ROUTE", 16}, {"SUB_ROUTE", 32}};
      // Without a TYPE attribute the type stays 1, the same as "NONE". A TYPE whose text is not in
      // the table ends up as 0 instead.
      byType = 0;
      for (const auto& kType : kProgressTypes) {
        if (xmlvalue::SameNoCase(pcValue, kType.pcName)) byType = kType.byType;
      }
    }
  }
  // The starting value doubles as the sign for a missing VALUE, so a point explicitly numbered -1
  // is refused too.
  if (iNo == -1) {
    client::Error("QdWorld::ParseXmlForProgress", "[QdWorld] Cannot find Progress id!");
    return false;
  }
  // A refusal by the services is reported as a number already in use.
  if (!QdWorldServices::Get().AddProgressPoint(iNo, iX, iY, iDirection, byType)) {
    client::Error("QdWorld::ParseXmlForProgress", "[QdWorld] %d Progress is already exist!", iNo);
    return false;
  }
  return true;
}

bool QdWorld::ParseXmlForProgressWay(const TiXmlElement& kElement) {
  int32_t iFrom = 0, iTo = 0;
  uint8_t byType = 0;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (IsAttr(*pkAttr, "FROM")) {
      iFrom = SafeAtoi(pkAttr->Value());
    } else if (IsAttr(*pkAttr, "TO")) {
      iTo = SafeAtoi(pkAttr->Value());
    } else if (IsAttr(*pkAttr, "TYPE")) {
      const char* pcValue = pkAttr->Value();
      // These numbers belong to ways and differ from those of the points: MAIN_ROUTE is 2 here and
      // 16 in ParseXmlForProgress.
      byType = xmlvalue::SameNoCase(pcValue, "MAIN_ROUTE")     ? 2
               : xmlvalue::SameNoCase(pcValue, "SUB_ROUTE")    ? 4
               : xmlvalue::SameNoCase(pcValue, "CUTTED_ROUTE") ? 8
                                                               : 0;
    }
  }
  // A way with a missing or unknown type is left out without an error, and the answer is still
  // true.
  if (byType == 0) return true;
  if (!QdWorldServices::Get().AddProgressWay(iFrom, iTo, byType)) {
    // The route's ends say which one failed.
    client::Error("QdWorld::ParseXmlForProgressWay", "[QdWorld] %d Failed To Get Progress Way! (to %d)", iFrom, iTo);
    return false;
  }
  return true;
}

// Walks the given node and its siblings and stores a path per ID. A null node is reported and then
// simply leaves the loop without a turn, so the answer is true in that case as well.
bool QdWorld::ParseXmlForCompleteBG(const TiXmlNode* pkNode) {
  if (pkNode == nullptr) client::AssertLine("QdWorld::ParseXmlForCompleteBG", __LINE__, "pkElement");
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkItem = pkNode->ToElement();
    // Comments and text between the items are siblings too; ToElement answers null for them.
    if (pkItem == nullptr || std::strcmp(pkItem->Value(), "ITEM") != 0) continue;
    int32_t iPending = -1;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "ID") == 0) {
        iPending = SafeAtoi(pkAttr->Value());
      } else if (std::strcmp(pkAttr->Name(), "PATH") == 0 && iPending >= 0) {
        m_kContCompletePath[iPending] = pkAttr->Value();
        iPending = -1;
      }
    }
  }
  return true;
}

bool QdWorld::ParseXmlForShineStone(const TiXmlNode*) {
  // Shine stones come from the server; the block only names them.
  return true;
}

// Completes the world after its description has been read: NPCs and detail levels, then the
// scene's properties and animations, physics and rooms, the graphic options, and last the scripts
// and the background sound. The scripts come late so that they find the scene and its objects set
// up.
void QdWorld::RunPostLoadSteps() {
  PlaceNpcsOfPlacementFile();
  // The program-wide level: -1 lets each level-of-detail node choose by
  // distance, 0 keeps them all at their finest.
  if (m_bUseLOD) ApplyObjectLod(m_afLODDistance[0], m_afLODDistance[1], m_afLODDistance[2]);
  ClientSwitches().iWorldLODLevel = m_bUseLOD ? -1 : 0;
  if (m_spSceneRoot != nullptr) {
    m_spSceneRoot->UpdateProperties();
    m_spSceneRoot->UpdateEffects();
  }
  // Every map has its spot light, off until something switches it on.
  CreateSpotLight();
  if (m_spSceneRoot != nullptr) {
    // EnableFog did this for the scene as it was when the fog was created; this run reaches what
    // has been added since. The new properties take effect with the second UpdateProperties
    // further down.
    DisableBillboardFog(m_spSceneRoot);
    PrepareGeometryDataInSubtree(m_spSceneRoot, true);
    NiTimeController::StartAnimations(m_spSceneRoot, 0.0f);
  }
  QdWorldServices& kServices = QdWorldServices::Get();
  LoadPhysXTrigger();
  LoadPhysXShineStone();
  MakeDamageNumMan();
  // Stands before the last full update, so changes the rooms make to the scene are covered by it.
  HandObjectsToRooms();
  if (m_spSceneRoot != nullptr) {
    m_spSceneRoot->UpdateProperties();
    m_spSceneRoot->UpdateEffects();
    // Brings the world transforms and bounds up to date before the options and scripts below work
    // with the scene.
    m_spSceneRoot->Update(0.0f, true);
  }
  ApplyViewDistanceOption();
  ApplyTextureResOption();
  ApplyTextureFilteringOption();
  SwitchToWorldDrawMode();
  if (kServices.IsSingleMode()) RecursiveDetachGlowMapByGndAttr(m_spSceneRoot);
  const QdWorldFileSettings::SScriptNames& kScripts = m_kSettings.GetScriptNames();
  // The file goes first, so that an init function it defines exists when the hook is called.
  if (!kScripts.kFile.empty()) kServices.RunScriptFile(kScripts.kFile);
  if (!kScripts.kInit.empty()) kServices.CallWorldHook(kScripts.kInit, *this);
  UpdateGeometryFlagsRecursive(m_spSceneRoot, false);
  const std::map<std::string, float>& kSounds = m_kSettings.GetBGSounds();
  if (kSounds.empty()) return;
  auto kChosen = kSounds.begin();
  // The -1 makes the upper end the last entry: three sounds ask for 0 to 2. The return on an empty
  // map above is needed, as the range would otherwise run from 0 to -1.
  std::advance(kChosen, Kt::RandomInRange(0, static_cast<int32_t>(kSounds.size()) - 1));
  kServices.PlayBgSound(kChosen->first, kChosen->second, false);
}

// Hands the room group each object entry's node and portal flag under the entry's own name. Worlds
// whose root is no such room group have nothing to finish here.
void QdWorld::HandObjectsToRooms() {
  auto* pkRooms = NiDynamicCast<QdPSRoomGroup>(m_pkRoomGroup);
  if (pkRooms == nullptr) return;
  QdRoomObjectMap kObjects;
  for (const auto& [kName, kEntry] : m_kContObjectEntry) kObjects[kName] = QdRoomObject{static_cast<NiNode*>(kEntry.spNode), kEntry.bIgnorePortal};
  pkRooms->FinishBuild(kObjects);
}

void QdWorld::PlaceNpcsOfPlacementFile() {
  const QdWorldNpcMgr::CONT_NPC* pkNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance().FindWorld(GetID());
  // A world without an entry in the placement data gets no NPCs from it; those named by NPC
  // elements come through ParseXmlForNpc and end in the same PlaceNpc.
  if (pkNpcs == nullptr) return;
  for (const auto& kEntry : *pkNpcs) PlaceNpc(kEntry.second);
}
