/*
 * Fills a world object's record from its XML definition and installs the models it names on the
 * object. ParseXml walks sibling elements and ParseElement sends each to a handler by its tag;
 * WORLDOBJECT comes back to ParseXml for its children. Handlers write straight into the record, so
 * order in the XML matters: a model's scale serves the volumes after it, the effect scale serves
 * the attachments after it, and the action slot is read against the model present by then. A
 * refused sub record, a model that does not load or a missing action slot ends the parse; unknown
 * tags are only reported.
 */
#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/script/QdScripting.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/XmlValues.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"

namespace {

// The handlers below report under this one name, so a message points to the parse as a whole and
// not to the helper that raised it.
const char* const kParseFunction = "QdIWorldObjectBase::ParseXml";
// When the addUnitMode seam answers with this value, ParseKFMPath accepts the element without
// loading a model.
constexpr int32_t kNoModelAddUnitMode = 2;
constexpr float kPi = 3.1415927f;

// An element without text gives an empty string, which can be turned into a std::string where null
// could not.
const char* Text(const TiXmlElement& kElement) { return kElement.GetText() != nullptr ? kElement.GetText() : ""; }

// The rotation by the angle in degrees about the axis.
NxMat33 AxisAngle(float fX, float fY, float fZ, float fDegrees) {
  // The axis need not have unit length, since its length is divided out of the sine. For axis (0,
  // 0, 2) and 90 degrees, the half angle is 0.785, fSin is 0.707 / 2 = 0.354, z becomes 0.707 and
  // w 0.707.
  const float fLength = std::sqrt(fX * fX + fY * fY + fZ * fZ);
  // An axis without length gives no direction and would divide by zero below.
  if (fLength <= 0.0f) return NxMat33();
  const float fHalf = fDegrees / 180.0f * kPi * 0.5f;
  const float fSin = std::sin(fHalf) / fLength;
  NxQuat kQuat;
  kQuat.x = fX * fSin;
  kQuat.y = fY * fSin;
  kQuat.z = fZ * fSin;
  kQuat.w = std::cos(fHalf);
  return NxMat33::fromQuat(kQuat);
}

}  // namespace

// Stops at the first element that fails and keeps what was read until then. A null node is an
// empty definition and gives true.
bool QdIWorldObjectBase::ParseXml(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub) {
  if (pkWorldObject == nullptr) return false;
  // Siblings one after another rather than by recursion: a long definition
  // cannot run the stack out.
  for (const TiXmlNode* pkCurrent = pkNode; pkCurrent != nullptr; pkCurrent = pkCurrent->NextSibling()) {
    // Comments and text between the elements are skipped here, which is also why the handlers may
    // use ToElement() without a null check.
    if (pkCurrent->ToElement() == nullptr) continue;
    if (!ParseElement(pkCurrent, pkWorldObject, bSub)) return false;
  }
  return true;
}

// Only WORLDOBJECT, the two model tags and SLOT can return false; the other branches fall through
// to true, so a faulty entry there does not stop the definition.
bool QdIWorldObjectBase::ParseElement(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub) {
  const std::string kTag = pkNode->Value();
  if (kTag == "WORLDOBJECT") return ParseWorldObject(pkNode, pkWorldObject, bSub);
  // Two separate choices meet here: bSub says whether this is the object's sub record, while the
  // tag says which of the record's two managers the model fills.
  if (kTag == "KFMPATH" || kTag == "SUB_KFMPATH") return ParseKFMPath(pkNode, pkWorldObject, kTag == "SUB_KFMPATH");
  if (kTag == "SLOT") return ParseSlot(pkNode);
  if (kTag == "SCRIPT") {
    ParseScript(pkNode);
  } else if (kTag == "EFFECT") {
    ParseEffect(pkNode);
  } else if (kTag == "ABV") {
    ParseABV(pkNode);
  } else if (kTag == "ATTACH") {
    ParseAttach(pkNode, pkWorldObject);
  } else if (kTag == "ICON") {
    const char* pcID = pkNode->ToElement()->Attribute("ID");
    if (pcID != nullptr) m_kIconID = UNI(pcID);
  } else if (kTag == "CAMERA") {
    ParseCamera(pkNode);
  } else if (kTag == "EQUIP_ITEM" || kTag == "OWNER" || kTag == "TYPE") {
    // Default equipment belongs to actors, which read it themselves.
  } else if (kTag == "WORLD_EVENT_STATE_INFO") {
    // The handler walks siblings, so it is given the first child and not the element itself.
    ParseWorldEventStateInfo(pkNode->FirstChildElement());
  } else {
    client::XmlError(kParseFunction, pkNode, "XmlParse: Incoreect Tag '%s'", kTag.c_str());
  }
  return true;
}

// Installs the record on the object before reading the children, because their handlers already
// attach models and effects to that object. If the object refuses it as sub record, nothing is
// read.
bool QdIWorldObjectBase::ParseWorldObject(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSub) {
  if (!bSub) {
    pkWorldObject->SetWorldObjectBase(this);
  } else if (!pkWorldObject->SetSubWorldObjectBase(this)) {
    return false;
  }
  if (const TiXmlElement* pkChild = pkNode->FirstChildElement()) {
    if (!ParseXml(pkChild, pkWorldObject, bSub)) return false;
  }
  // Waits until all children are read, so CAMERA elements may stand before or after the model they
  // belong to.
  AttachCameraAnimations();
  if (NiActorManager* pkAM = GetActorManager()) pkAM->Update(0.0f);
  return true;
}

// Hangs each camera's NIF under the root of the current model. Without a manager, or with a root
// that is not a NiNode, there is nothing to hang them on.
void QdIWorldObjectBase::AttachCameraAnimations() const {
  NiActorManager* pkAM = GetActorManager();
  auto* pkRoot = pkAM != nullptr ? NiDynamicCast<NiNode>(pkAM->GetNIFRoot()) : nullptr;
  if (pkRoot == nullptr) return;
  WorldObjectSeams& kSeams = worldobject::Seams();
  for (const auto& kEntry : m_kCameraAnimations) {
    // The search uses the NAME from the XML. A model that already has such a node keeps it and the
    // file is not loaded, so the same name is not added a second time.
    if (pkRoot->FindByName(kEntry.first.c_str()) != nullptr) {
      const char* pcKFM = m_spAM != nullptr ? static_cast<const char*>(m_spAM->GetKFMFilename()) : nullptr;
      NiLogger(8, "[QdIWorldBaseObjectBase] %s object has %s node already!\n", pcKFM != nullptr ? pcKFM : "",
               kEntry.first.c_str());
      continue;
    }
    if (!kSeams.loadNif) continue;
    // A camera file that gives no object is passed over and the remaining cameras still follow.
    if (NiPointer<NiAVObject> spCamera = kSeams.loadNif(kEntry.second.m_kCameraAniFilePath)) pkRoot->AttachChild(spCamera);
  }
}

// Gathers scale and rotation from the attributes first, then loads the KFM and installs it through
// SetActorManager. Attributes may come in any order, and unknown ones are logged and ignored.
bool QdIWorldObjectBase::ParseKFMPath(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject, bool bSubModel) {
  const TiXmlElement& kElement = *pkNode->ToElement();
  const std::string kPath = Text(kElement);
  if (kPath.empty()) client::AssertLine(kParseFunction, __LINE__, "!pcKFMPath.empty()");
  float fScale = 1.0f;
  NiQuaternion kRotation(1.0f, 0.0f, 0.0f, 0.0f);
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const std::string kName = pkAttr->Name();
    const float fValue = xmlvalue::ToFloat(pkAttr->Value());
    if (kName == "SCALE") {
      // A scale that fails the check leaves the default of 1 in place, so the model still loads.
      if (xmlvalue::CheckFinite(kParseFunction, kElement, "SCALE", pkAttr->Value(), &fValue, 1)) fScale = fValue;
    } else if (kName == "ROT_X") {
      kRotation.x = fValue;
    } else if (kName == "ROT_Y") {
      kRotation.y = fValue;
    } else if (kName == "ROT_Z") {
      kRotation.z = fValue;
    } else if (kName == "ROT_ANGLE") {
      kRotation.w = fValue;
    } else {
      NiLogger(8, "[QdIWorldObjectBase] Invalid attribute %s\n", kName.c_str());
    }
  }
  WorldObjectSeams& kSeams = worldobject::Seams();
  // Leaves before m_fScale is stored, so in this mode the record keeps the scale it had and gets
  // no manager.
  if (kSeams.addUnitMode && kSeams.addUnitMode() == kNoModelAddUnitMode) return true;
  // Kept in the record as well as passed to the model, because ReadABVSizes multiplies the volumes
  // of later ABV elements by it.
  m_fScale = fScale;
  NiPointer<NiActorManager> spAM = kSeams.loadActorManager ? kSeams.loadActorManager(kPath) : nullptr;
  if (spAM == nullptr) {
    client::Error(kParseFunction, "[QdIWorldObjectBase] can't load %s", kPath.c_str());
    // Unlike a bad attribute, a missing model ends the whole parse, as the false travels up
    // through ParseXml.
    return false;
  }
  SetActorManager(spAM, pkWorldObject, fScale, bSubModel, kRotation);
  return true;
}

// Runs the script files first and then records the function names by type. These are only stored
// here, not looked up. If two items have the same type, the later one wins.
void QdIWorldObjectBase::ParseScript(const TiXmlNode* pkNode) {
  const TiXmlElement& kElement = *pkNode->ToElement();
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "SRC") == 0) QdScripting::DoFile(pkAttr->Value());
  }
  for (const TiXmlElement* pkItem = pkNode->FirstChildElement(); pkItem != nullptr; pkItem = pkItem->NextSiblingElement()) {
    if (std::strcmp(pkItem->Value(), "ITEM") != 0) {
      client::Error(kParseFunction, "Unknown Tag : %s", pkItem->Value());
      continue;
    }
    std::string kName;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      const std::string kAttr = pkAttr->Name();
      if (kAttr == "NAME") kName = pkAttr->Value();
      // Attributes are taken in written order, so NAME has to stand before TYPE. NAME="a"
      // TYPE="INIT" stores a as the init script; with TYPE first, kName is still empty and the
      // item stores nothing.
      if (kAttr != "TYPE" || kName.empty()) continue;
      const std::string kType = pkAttr->Value();
      const std::wstring kWide = UNI(kName);
      // COMMON is the XML word for the update script; the other types match their members by name.
      if (kType == "COMMON") {
        m_kUpdateScript = kWide;
      } else if (kType == "EVENT") {
        m_kEventScript = kWide;
      } else if (kType == "PICKUP") {
        m_kPickupScript = kWide;
      } else if (kType == "MOUSEOVER") {
        m_kMouseOverScript = kWide;
      } else if (kType == "MOUSEOUT") {
        m_kMouseOutScript = kWide;
      } else if (kType == "INIT") {
        m_kInitScript = kWide;
      } else {
        client::Error(kParseFunction, "Unknown Script Type : %s", kType.c_str());
      }
    }
  }
}

// Sets the defaults for effects. The scale is used at once by ATTACH elements that follow and give
// none of their own, and again whenever AttachDefaultParticles runs.
void QdIWorldObjectBase::ParseEffect(const TiXmlNode* pkNode) {
  const TiXmlElement& kElement = *pkNode->ToElement();
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const std::string kName = pkAttr->Name();
    if (kName == "SCALE") {
      const float fScale = xmlvalue::ToFloat(pkAttr->Value());
      // A value that fails the check is not taken, so the earlier scale stays, 1 in a new record.
      if (xmlvalue::CheckFinite(kParseFunction, kElement, "SCALE", pkAttr->Value(), &fScale, 1)) {
        m_fEffectScale = fScale;
      }
    } else if (kName == "DAMAGEBLINK") {
      m_kDamageBlink = pkAttr->Value();
    } else {
      NiLogger(8, "[QdIWorldObjectBase] Invalid attribute %s\n", kName.c_str());
    }
  }
}

// The place of a child is its index, and a child with an unknown tag still uses one up. CAPSULE,
// an unknown tag and BOX fill 0 and 2 and leave 1 without a shape in a new record. Children after
// the tenth are not read.
void QdIWorldObjectBase::ParseABV(const TiXmlNode* pkNode) {
  int32_t iIndex = 0;
  for (const TiXmlElement* pkChild = pkNode->FirstChildElement(); pkChild != nullptr && iIndex < kMaxABVShapes;
       pkChild = pkChild->NextSiblingElement(), ++iIndex) {
    stABVShape& kShape = m_akABVShapes[iIndex];
    const std::string kTag = pkChild->Value();
    // The type is set from the tag before the attributes are read, because the meaning and the
    // number of the SIZE values depend on it.
    if (kTag == "CAPSULE") kShape.iType = ABV_CAPSULE;
    if (kTag == "BOX") kShape.iType = ABV_BOX;
    if (kTag == "SPHERE") kShape.iType = ABV_SPHERE;
    for (const TiXmlAttribute* pkAttr = pkChild->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      const std::string kName = pkAttr->Name();
      float afValues[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      if (kName == "TO") {
        kShape.kTo = pkAttr->Value();
      } else if (kName == "SIZE" && kShape.iType == ABV_CAPSULE) {
        // The buffer starts with the present sizes so that a text with too few values does not put
        // zeros in their place. The shape is written only after the whole set has passed.
        afValues[0] = kShape.kCapsule.height;
        afValues[1] = kShape.kCapsule.radius;
        if (ReadABVSizes(*pkChild, pkAttr->Value(), afValues, 2)) {
          kShape.kCapsule.height = afValues[0];
          kShape.kCapsule.radius = afValues[1];
        }
      } else if (kName == "SIZE" && kShape.iType == ABV_BOX) {
        NxVec3& kExtents = kShape.kBox.dimensions;
        afValues[0] = kExtents.x;
        afValues[1] = kExtents.y;
        afValues[2] = kExtents.z;
        if (ReadABVSizes(*pkChild, pkAttr->Value(), afValues, 3)) {
          kExtents = NxVec3(afValues[0], afValues[1], afValues[2]);
        }
      } else if (kName == "SIZE" && kShape.iType == ABV_SPHERE) {
        afValues[0] = kShape.kSphere.radius;
        if (ReadABVSizes(*pkChild, pkAttr->Value(), afValues, 1)) kShape.kSphere.radius = afValues[0];
      } else if (kName == "ROTATE") {
        // Needs all four numbers, axis x, y, z and then the angle in degrees; with fewer, the
        // orientation stays as it was.
        if (xmlvalue::ScanFloats(pkAttr->Value(), afValues, 4) == 4) {
          kShape.kLocalPose.M = AxisAngle(afValues[0], afValues[1], afValues[2], afValues[3]);
        }
      } else if (kName == "LOCATE") {
        // The position is taken only as a whole: three numbers, all finite, or the earlier one
        // stays.
        if (xmlvalue::ScanFloats(pkAttr->Value(), afValues, 3) == 3 &&
            xmlvalue::CheckFinite(kParseFunction, *pkChild, "LOCATE", pkAttr->Value(), afValues, 3)) {
          kShape.kLocalPose.t = NxVec3(afValues[0], afValues[1], afValues[2]);
        }
      }
    }
  }
}

// The sizes scaled by the model scale; false, reported and not taken, when
// one is negative or not finite. The values the text lacks keep theirs.
bool QdIWorldObjectBase::ReadABVSizes(const TiXmlElement& kShape, const char* pcText, float* afSizes,
                                      int iCount) const {
  xmlvalue::ScanFloats(pcText, afSizes, iCount);
  // Scaling comes before the checks, so a product that overflows is caught as well. A capsule of
  // height 2 and radius 0.5 with model scale 1.5 becomes 3 and 0.75.
  for (int i = 0; i < iCount; ++i) afSizes[i] *= m_fScale;
  if (!xmlvalue::CheckFinite(kParseFunction, kShape, "SIZE", pcText, afSizes, iCount)) return false;
  for (int i = 0; i < iCount; ++i) {
    // Zero passes. A size of -1 with model scale 2 gives -2 and rejects the whole set, not just
    // that value.
    if (afSizes[i] >= 0.0f) continue;
    client::XmlError(kParseFunction, &kShape, "%s SIZE '%s' with model scale %g is negative", kShape.Value(), pcText,
                     static_cast<double>(m_fScale));
    return false;
  }
  return true;
}

// Records a default effect and attaches it at once. The record must already have its model by then
// if the target is one of the model's nodes.
void QdIWorldObjectBase::ParseAttach(const TiXmlNode* pkNode, QdIWorldObject* pkWorldObject) {
  const TiXmlElement& kElement = *pkNode->ToElement();
  const char* pcEffect = kElement.Attribute("EFFECT");
  const char* pcTarget = kElement.Attribute("TO");
  const int32_t iSlot = kElement.Attribute("SLOT") != nullptr ? std::atoi(kElement.Attribute("SLOT")) : 0;
  const char* pcScale = kElement.Attribute("SCALE");
  float fScale = xmlvalue::ToFloat(pcScale);
  // Not taken, the effect scale serves, as for a scale of 0.
  if (!xmlvalue::CheckFinite(kParseFunction, kElement, "SCALE", pcScale, &fScale, 1)) fScale = 0.0f;
  // Slot 0 means no slot: a missing SLOT gives it, and so does text that atoi cannot read. An
  // entry without effect, target or slot is dropped without a message.
  if (iSlot == 0 || pcEffect == nullptr || pcTarget == nullptr) return;
  // Listed before the effect is made, so the entry remains for copies and model changes even when
  // no effect can be made now.
  m_kAttachList.push_back({pcEffect, pcTarget, iSlot});
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (!kSeams.makeEffect) return;
  // A scale above 0 belongs to this effect alone. SCALE 2 is used as 2, while 0 or -1 gives way to
  // m_fEffectScale.
  NiPointer<NiAVObject> spEffect = kSeams.makeEffect(pcEffect, EffectOptions::Scaled(fScale > 0.0f ? fScale : m_fEffectScale));
  if (spEffect == nullptr) return;
  // An effect the object does not accept has no owner in the scene and goes to the worker thread
  // for deletion; its list entry stays.
  if (!pkWorldObject->AttachTo(iSlot, pcTarget, spEffect)) {
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(spEffect, 0);
  }
}

// Only notes the camera; AttachCameraAnimations loads the file once the whole WORLDOBJECT has been
// read. As emplace does not overwrite, the first of two cameras with the same name stays.
void QdIWorldObjectBase::ParseCamera(const TiXmlNode* pkNode) {
  const TiXmlElement& kElement = *pkNode->ToElement();
  const char* pcName = kElement.Attribute("NAME");
  const std::string kName = pcName != nullptr ? pcName : "";
  m_kCameraAnimations.emplace(kName, stCameraAnimationInfo(kName, Text(kElement)));
}

// The reader is given the manager that is current at this point, so a KFMPATH placed after SLOT is
// not seen by it. Having no reader counts as a failure, just like a reader that returns null.
bool QdIWorldObjectBase::ParseSlot(const TiXmlNode* pkNode) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  m_spActionSlot = kSeams.readActionSlot ? kSeams.readActionSlot(pkNode, GetActorManager()) : nullptr;
  if (m_spActionSlot != nullptr) return true;
  client::AssertLine(kParseFunction, __LINE__, "!\"faild to loading Actor's Slot\"");
  return false;
}

// Appends to the record's lists without clearing them, so calling it twice adds the entries twice.
// Elements with other tags are ignored.
void QdIWorldObjectBase::ParseWorldEventStateInfo(const TiXmlNode* pkNode) {
  for (const TiXmlNode* pkCurrent = pkNode; pkCurrent != nullptr; pkCurrent = pkCurrent->NextSibling()) {
    const TiXmlElement* pkElement = pkCurrent->ToElement();
    if (pkElement == nullptr) continue;
    const std::string kTag = pkElement->Value();
    const char* pcSlot = pkElement->Attribute("SLOT");
    // Slot names are stored in lower case, so whoever compares them must use lower case too; a
    // missing SLOT becomes an empty name.
    const std::string kSlot = xmlvalue::ToLower(pcSlot != nullptr ? pcSlot : "");
    // A missing number becomes -1, while text that is not a number becomes 0 through atoi. TRANSIT
    // with FROM="1" and SLOT="Open" but no TO is stored as 1, -1, open.
    auto kInt = [pkElement](const char* pcName) {
      const char* pcValue = pkElement->Attribute(pcName);
      return pcValue != nullptr ? std::atoi(pcValue) : -1;
    };
    if (kTag == "STATE") m_kWorldEventStates.kStates.push_back({kInt("ID"), kSlot});
    if (kTag == "TRANSIT") m_kWorldEventStates.kTransits.push_back({kInt("FROM"), kInt("TO"), kSlot});
  }
}
