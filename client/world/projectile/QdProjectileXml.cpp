// The PROJECTILE element of a definition.
#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/projectile/QdProjectile.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiProperty.h"

namespace {

constexpr const char* kProjectileXmlFunction = "QdProjectile::ParseXml";
// Grouping elements (TRAIL, SCRIPT_CALL_EVENT, COLLISION_SPHERE) nest one
// level each; a definition never needs more than a few.
constexpr int kMaxProjectileXmlDepth = 8;
// The texture search path slot used while the scene file loads.
constexpr int kProjectileTextureSlot = 4;

// TinyXML returns null for an element whose first child is not text. The empty string lets callers
// assign the result to a std::string.
const char* TextOf(const TiXmlElement& element) {
  const char* text = element.GetText();
  return text != nullptr ? text : "";
}

// The value starts at 0, which remains the result if the scan stores nothing.
int32_t IntOf(const char* text) {
  int value = 0;
  xmlvalue::ScanInts(text, &value, 1);
  return value;
}

// The comparison is exact, so "true" in lower case counts as false. ParseParam makes its own
// exception for IGNORE_DEF_RANGE.
bool IsTrue(const char* value) { return std::strcmp(value, "TRUE") == 0; }

// Only reports: the attribute loops that call this carry on with the next attribute.
void InvalidProjectileAttribute() { client::AssertLine(kProjectileXmlFunction, __LINE__, "invalid attribute"); }

// The event bit of an EVENT value; 0 for none.
uint32_t EventBitOf(const char* value) {
  static const struct {
    const char* pcName;
    uint32_t uiBit;
  } kEvents[] = {
      {"LOADING_START", QdProjectile::EVENT_LOADING_START}, {"LOADING", QdProjectile::EVENT_LOADING},
      {"FLYING_START", QdProjectile::EVENT_FLYING_START},   {"FLYING", QdProjectile::EVENT_FLYING},
      {"ARIVED_AT_TARGET", QdProjectile::EVENT_ARRIVED_AT_TARGET}, {"ANIMATION", QdProjectile::EVENT_ANIMATION},
      {"LOST_TARGET", QdProjectile::EVENT_LOST_TARGET},     {"UPDATE", QdProjectile::EVENT_UPDATE},
      {"COLLISION", QdProjectile::EVENT_COLLISION},
  };
  // Names match by exact spelling and case. An unlisted one gives 0, which leaves the flags
  // unchanged when ParseEvent ORs it in.
  for (const auto& event : kEvents) {
    if (std::strcmp(value, event.pcName) == 0) return event.uiBit;
  }
  return 0;
}

// The material of the geometry or of a node above it.
bool HasMaterial(const NiAVObject& geometry) {
  return FindInheritedProperty(geometry, NiProperty::MATERIAL) != nullptr;
}

// Every geometry blends with source alpha and tests above 10.
void SetUpProjectileAlpha(NiAVObject* scene) {
  ForEachGeometry(scene, [](NiGeometry& geometry) {
    // A material is added only where none is inherited, since one attached to the geometry would
    // take precedence over that of a node above.
    if (!HasMaterial(geometry)) geometry.AttachProperty(new NiMaterialProperty);
    NiAlphaProperty* alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(true);
    alpha->SetAlphaTesting(true);
    alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    alpha->SetTestRef(10);
    alpha->SetExtraValue(1);
    geometry.AttachProperty(alpha);
    // Comes last, when both properties are in place, so that the geometry's property state takes
    // them in.
    geometry.UpdateProperties();
  });
}

}  // namespace

bool QdProjectile::ParseXml(const TiXmlNode* node, void*, bool) { return ParseNodes(node, 0); }

// Siblings are walked in a loop and only children cause a further call, so a long list of items
// costs no stack. The outermost nodes have depth 0, the children of PROJECTILE 1 and those of
// COLLISION_SPHERE 2; nodes at depth 8 are still read and at 9 refused.
bool QdProjectile::ParseNodes(const TiXmlNode* node, int depth) {
  if (node != nullptr && depth > kMaxProjectileXmlDepth) {
    client::XmlError(kProjectileXmlFunction, node, "XmlParse: Too Deep '%s'", node->Value());
    return false;
  }
  for (; node != nullptr; node = node->NextSibling()) {
    // Comments and text are not elements, so they give null here and are passed over.
    const TiXmlElement* element = node->ToElement();
    // The first failure ends the whole parse, and later siblings are not read.
    if (element != nullptr && !ParseElement(*element, depth)) return false;
  }
  return true;
}

// False comes only from a scene that fails to load or from nesting that is too deep. An unknown
// tag is reported and still returns true, so the rest of the definition is read.
bool QdProjectile::ParseElement(const TiXmlElement& element, int depth) {
  const char* tag = element.Value();
  if (std::strcmp(tag, "PROJECTILE") == 0) {
    ParseProjectileAttributes(element);
    return ParseNodes(element.FirstChild(), depth + 1);
  }
  if (std::strcmp(tag, "TRAIL") == 0 || std::strcmp(tag, "SCRIPT_CALL_EVENT") == 0 ||
      std::strcmp(tag, "COLLISION_SPHERE") == 0) {
    return ParseNodes(element.FirstChild(), depth + 1);
  }
  // Loading happens at once, so a TEX_PATH has to stand before NIF_PATH in the definition to have
  // an effect on it.
  if (std::strcmp(tag, "NIF_PATH") == 0) return LoadNif(element);
  if (std::strcmp(tag, "TEX_PATH") == 0) {
    m_kTexPath = TextOf(element);
  } else if (std::strcmp(tag, "SCRIPT") == 0) {
    m_kScript = TextOf(element);
  } else if (std::strcmp(tag, "TRAIL_TEXTURE") == 0) {
    m_kTrailTexture = TextOf(element);
  } else if (std::strcmp(tag, "TRAIL_TOTAL_TIME") == 0) {
    m_iTrailTotalTime = IntOf(TextOf(element));
  } else if (std::strcmp(tag, "TRAIL_BRIGHT_TIME") == 0) {
    m_iTrailBrightTime = IntOf(TextOf(element));
  } else if (std::strcmp(tag, "TRAIL_EXTEND_LENGTH") == 0) {
    // A number that is not finite is reported and the field keeps its earlier value.
    xmlvalue::TakeFinite(kProjectileXmlFunction, element, tag, TextOf(element), m_fTrailExtendLength);
  } else if (std::strcmp(tag, "TRAIL_ATTACH") == 0) {
    m_kTrailAttach = TextOf(element);
  } else if (std::strcmp(tag, "TRAIL_WIDTH") == 0) {
    xmlvalue::TakeFinite(kProjectileXmlFunction, element, tag, TextOf(element), m_fTrailWidth);
  } else if (std::strcmp(tag, "PARAM") == 0) {
    ParseParam(element);
  } else if (std::strcmp(tag, "EVENT") == 0) {
    ParseEvent(element);
  } else if (std::strcmp(tag, "COLL_ITEM") == 0) {
    ParseCollItem(element);
  } else {
    client::XmlError(kProjectileXmlFunction, &element, "XmlParse: Incoreect Tag '%s'", tag);
  }
  return true;
}

void QdProjectile::ParseProjectileAttributes(const TiXmlElement& element) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "ID") == 0) {
      m_kID = value;
      SetID(value);
    } else if (std::strcmp(name, "AUTO_DIRECTION") == 0) {
      m_bAutoDirection = IsTrue(value);
    } else if (std::strcmp(name, "MULTIPLE_ATTACK") == 0) {
      m_bMultipleAttack = IsTrue(value);
    } else if (std::strcmp(name, "NO_SHADOW") == 0) {
      m_bNoShadow = IsTrue(value);
    } else if (std::strcmp(name, "AUTO_GROUND_Z") == 0) {
      xmlvalue::TakeFinite(kProjectileXmlFunction, element, name, value, m_fAutoGroundZ);
    } else {
      InvalidProjectileAttribute();
    }
  }
}

bool QdProjectile::LoadNif(const TiXmlElement& element) {
  // The scale waits in a local because the attributes are read before there is a scene to apply it
  // to.
  float scale = 1.0f;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    if (std::strcmp(attribute->Name(), "SCALE") == 0) {
      xmlvalue::TakeFinite(kProjectileXmlFunction, element, "SCALE", attribute->Value(), scale);
    } else if (std::strcmp(attribute->Name(), "COLLISION_SCALE") == 0) {
      // This scales the collision ranges and not the scene. With COLLISION_SCALE 1.5, a sphere of
      // RANGE 12 is tested by FindHit with 18, whatever SCALE says.
      xmlvalue::TakeFinite(kProjectileXmlFunction, element, "COLLISION_SCALE", attribute->Value(), m_fCollisionScale);
    } else {
      InvalidProjectileAttribute();
    }
  }
  const ProjectileSeams& seams = ProjectileSeams::Get();
  const bool usesTexturePath = !m_kTexPath.empty() && seams.setTextureSearchPath;
  if (usesTexturePath) seams.setTextureSearchPath(m_kTexPath.c_str(), kProjectileTextureSlot);
  m_spNif = seams.getNif ? seams.getNif(TextOf(element)) : nullptr;
  // The slot is cleared before the result is checked, so a failed load does not leave this path
  // set for the loads that follow.
  if (usesTexturePath) seams.setTextureSearchPath(nullptr, kProjectileTextureSlot);
  if (m_spNif == nullptr) {
    client::AssertLine(kProjectileXmlFunction, __LINE__, "m_spNif");
    // The failure travels up through ParseElement and ParseNodes and becomes the result of
    // ParseXml.
    return false;
  }
  m_spNif->SetScale(scale);
  SetUpProjectileAlpha(m_spNif);
  return true;
}

// Attributes take effect in the order they are written, which matters for the three times: each
// positive one sets the moving type, so the last of them wins. HOMING_TIME 2 followed by STAY_TIME
// 1 stays, and a time of 0 leaves the type alone.
void QdProjectile::ParseParam(const TiXmlElement& element) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    float number = 0.0f;
    const bool numeric = std::strcmp(name, "IGNORE_DEF_RANGE") != 0;
    // Every name except IGNORE_DEF_RANGE has to hold a finite number, even an unknown one. A value
    // that fails is skipped before it can touch a field or the moving type.
    if (numeric && !xmlvalue::TakeFinite(kProjectileXmlFunction, element, name, value, number)) continue;
    if (std::strcmp(name, "SPEED") == 0) {
      // The original value is kept beside the current one so that a clone can start from it after
      // a script has changed the definition's speed.
      m_fOriginalSpeed = m_fSpeed = number;
    } else if (std::strcmp(name, "ACCEL") == 0) {
      m_fOriginalAccel = m_fAccel = number;
    } else if (std::strcmp(name, "MASS") == 0) {
      m_fMass = number;
    } else if (std::strcmp(name, "HOMING_TIME") == 0) {
      m_fHomingTime = number;
      if (number > 0.0f) m_iMovingType = MOVING_HOMING;
    } else if (std::strcmp(name, "HOMING_DELAY_TIME") == 0) {
      // Straight first; homing once the delay has run out.
      m_fHomingDelayTime = number;
      if (number > 0.0f) m_iMovingType = MOVING_STRAIGHT;
    } else if (std::strcmp(name, "STAY_TIME") == 0) {
      m_fStayTime = number;
      if (number > 0.0f) m_iMovingType = MOVING_STAY;
    } else if (std::strcmp(name, "IGNORE_DEF_RANGE") == 0) {
      // Other values do not clear the flag; they leave it as it was.
      if (std::strcmp(value, "TRUE") == 0 || std::strcmp(value, "true") == 0) m_bIgnoreDefRange = true;
    } else {
      InvalidProjectileAttribute();
    }
  }
}

void QdProjectile::ParseEvent(const TiXmlElement& element) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    // Attribute names are not looked at, and bits add up over all attributes and all EVENT
    // elements.
    m_dwEventFlag |= EventBitOf(attribute->Value());
  }
}

// Each element adds one sphere, but only TARGET_NODE and RANGE belong to it. The other attributes
// set values of the whole projectile, so a later item overrides an earlier one.
void QdProjectile::ParseCollItem(const TiXmlElement& element) {
  SProjectileCollItem sphere;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "TARGET_NODE") == 0) {
      sphere.m_kTargetNode = value;
    } else if (std::strcmp(name, "RANGE") == 0) {
      xmlvalue::TakeFinite(kProjectileXmlFunction, element, name, value, sphere.m_fRange);
    } else if (std::strcmp(name, "COLL_IS_ONLY_TARGETLOC") == 0) {
      m_bCollIsOnlyTargetLoc = IsTrue(value);
    } else if (std::strcmp(name, "NOT_REMOVE_IF_NONE_TARGET") == 0) {
      // The attribute is worded the other way round from the option: TRUE turns automatic removal
      // off.
      m_kOption.m_bAutoRemoveIfNoneTarget = !IsTrue(value);
    } else if (std::strcmp(name, "CHECK_COLLISION_BY_SEC") == 0) {
      xmlvalue::TakeFinite(kProjectileXmlFunction, element, name, value, m_fCollisionCheckSec);
    } else {
      InvalidProjectileAttribute();
    }
  }
  // The sphere is added even if an attribute was unknown or its range was not taken; its range is
  // then 0.
  m_kCollSphereList.push_back(sphere);
}
