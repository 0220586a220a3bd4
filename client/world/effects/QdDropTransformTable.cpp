/*
 * Reads the drop transforms from XML into a map by id and hands out rows from it. Load fetches the
 * document once and passes its nodes to ParseTransformXml, which descends through the
 * DROP_TRANSFORM elements and gives each ITEM to ParseItem. That fills a row attribute by
 * attribute through the name tables below, makes its rotation a unit quaternion and stores it.
 * Find has rows to return only after a successful Load.
 */
#include "client/world/effects/QdDropTransformTable.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>

#include "base/text/TextConvert.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"

namespace {

// Ties an attribute name to a float member of the row, so a new plain number needs only a new
// table entry.
struct FloatAttribute {
  const char* pcName;
  float SDropTransform::*pfField;
};

const FloatAttribute kDropFloats[] = {{"ROT_SPEED", &SDropTransform::fSpinSpeed},
                                      {"SCALE", &SDropTransform::fScale},
                                      {"UPDOWN", &SDropTransform::fBobHeight},
                                      {"UPDOWN_SPEED", &SDropTransform::fBobSpeed}};

// Two member pointers pick the target: first the point in the row, then its axis. ORIGIN_Y, for
// example, writes kOrigin.y.
struct PointAttribute {
  const char* pcName;
  NiPoint3 SDropTransform::*pkField;
  float NiPoint3::*pfAxis;
};

const PointAttribute kDropPoints[] = {
    {"POS_X", &SDropTransform::kPosition, &NiPoint3::x},  {"POS_Y", &SDropTransform::kPosition, &NiPoint3::y},
    {"POS_Z", &SDropTransform::kPosition, &NiPoint3::z},  {"ORIGIN_X", &SDropTransform::kOrigin, &NiPoint3::x},
    {"ORIGIN_Y", &SDropTransform::kOrigin, &NiPoint3::y}, {"ORIGIN_Z", &SDropTransform::kOrigin, &NiPoint3::z}};

struct RotationAttribute {
  const char* pcName;
  float NiQuaternion::*pfField;
};

// The four values go straight into the quaternion's components, ROT_ANGLE into w with no
// conversion from an angle.
const RotationAttribute kDropRotation[] = {{"ROT_ANGLE", &NiQuaternion::w},
                                           {"ROT_X", &NiQuaternion::x},
                                           {"ROT_Y", &NiQuaternion::y},
                                           {"ROT_Z", &NiQuaternion::z}};

// Returns false only for a name that no table knows; the caller reports it and goes on with the
// row.
bool SetDropAttribute(SDropTransform& kRow, const char* pcName, const char* pcValue) {
  if (std::strcmp(pcName, "ID") == 0) {
    int iID = 0;
    xmlvalue::ScanInts(pcValue, &iID, 1);
    kRow.iID = iID;
    return true;
  }
  if (std::strcmp(pcName, "EFF_NAME") == 0) {
    kRow.kEffect = UNI(pcValue);
    return true;
  }
  // ID and the effect name are handled above because they are no floats; the remaining attributes
  // share this one conversion.
  const float fValue = xmlvalue::ToFloat(pcValue);
  for (const FloatAttribute& kAttr : kDropFloats) {
    if (std::strcmp(pcName, kAttr.pcName) != 0) continue;
    kRow.*kAttr.pfField = fValue;
    return true;
  }
  for (const PointAttribute& kAttr : kDropPoints) {
    if (std::strcmp(pcName, kAttr.pcName) != 0) continue;
    (kRow.*kAttr.pkField).*kAttr.pfAxis = fValue;
    return true;
  }
  for (const RotationAttribute& kAttr : kDropRotation) {
    if (std::strcmp(pcName, kAttr.pcName) != 0) continue;
    kRow.kRotation.*kAttr.pfField = fValue;
    return true;
  }
  return false;
}

// Scales the rotation to length 1. With w 3, z 4 and the rest 0 the length is 5, giving w 0.6 and
// z 0.8.
void NormaliseRotation(NiQuaternion& kRotation) {
  const float fLength = std::sqrt(kRotation.w * kRotation.w + kRotation.x * kRotation.x +
                                  kRotation.y * kRotation.y + kRotation.z * kRotation.z);
  // Written as a negated test so that a NaN length also falls back to no rotation, as a length of
  // 0 does, and nothing is divided by either.
  if (!(fLength > 0.0f)) {
    kRotation = NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return;
  }
  kRotation = NiQuaternion(kRotation.w / fLength, kRotation.x / fLength, kRotation.y / fLength,
                           kRotation.z / fLength);
}

}  // namespace

QdDropTransformTable& QdDropTransformTable::Instance() {
  static QdDropTransformTable kInstance;
  return kInstance;
}

bool QdDropTransformTable::Load(const std::string& kPath) {
  // Held for the whole read, so a second caller waits and then finds the table loaded.
  std::lock_guard<std::mutex> kGuard(m_kLock);
  if (m_bLoaded) return true;
  m_kRows.clear();
  if (kPath.empty()) return false;
  const TiXmlDocument* pkDocument = client::XmlDocumentByPath(kPath);
  const TiXmlNode* pkFirst = pkDocument != nullptr ? pkDocument->FirstChild() : nullptr;
  if (pkFirst == nullptr) return false;
  ParseTransformXml(pkFirst);
  // Set only after parsing; the early returns above leave it false, so a later call tries again.
  m_bLoaded = true;
  return true;
}

// The pointer leads into the map itself: it stays valid while rows are added and dies with Reset.
const SDropTransform* QdDropTransformTable::Find(int32_t iID) const {
  const auto it = m_kRows.find(iID);
  return it != m_kRows.end() ? &it->second : nullptr;
}

void QdDropTransformTable::Reset() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_bLoaded = false;
  m_kRows.clear();
}

bool QdDropTransformTable::ParseTransformXml(const TiXmlNode* pkNode) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    // Comments and text between the elements are no elements and are passed over without a report.
    if (pkElement == nullptr) continue;
    if (std::strcmp(pkElement->Value(), "DROP_TRANSFORM") == 0) {
      if (!ParseTransformXml(pkElement->FirstChild())) return false;
    } else if (std::strcmp(pkElement->Value(), "ITEM") == 0) {
      ParseItem(*pkElement);
    } else {
      // A wrong tag is reported and skipped; its siblings are still read.
      client::XmlError("QdDropBox::ParseTransformXml", pkElement, "XmlParse: Incoreect Tag '%s'", pkElement->Value());
    }
  }
  return true;
}

// An unknown attribute is reported and the row still stored; the first row
// of an id stays.
void QdDropTransformTable::ParseItem(const TiXmlNode& kItem) {
  // Attributes missing from the XML keep the defaults of a new row.
  SDropTransform kRow;
  for (const TiXmlAttribute* pkAttr = kItem.ToElement()->FirstAttribute(); pkAttr != nullptr;
       pkAttr = pkAttr->Next()) {
    if (!SetDropAttribute(kRow, pkAttr->Name(), pkAttr->Value())) {
      client::Error("QdDropBox::ParseTransformXml", "QdItemEx : Unknown attribute - %s", pkAttr->Name());
    }
  }
  // Done after the attribute loop because the four components can come in any order.
  NormaliseRotation(kRow.kRotation);
  m_kRows.emplace(kRow.iID, kRow);
}
