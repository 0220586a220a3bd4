// "camera.xml": the placements per class and zoom, and the jump height.
#include <tinyxml.h>

#include <cstring>

#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiStricmp.h"

namespace {

constexpr const char* kCameraXmlFunction = "QdCameraMan::ParseXml";

// The placement a TYPE text selects: each keyword is compared without
// regard to case over its own length, in this order; null for none.
QdCameraInfo* CameraInfoOfType(const char* type) {
  QdCameraSettings& settings = QdCameraMan::Settings();
  // The entries point into the shared settings, so writing through the returned pointer changes
  // the live placement.
  const struct {
    const char* pcKeyword;
    QdCameraInfo* pkInfo;
  } kTypes[] = {
      {"DEFAULT", &settings.m_kDefaultInfo},    {"FIGHTER", &settings.m_akClassInfo[0]},
      {"MAGICIAN", &settings.m_akClassInfo[1]}, {"ARCHER", &settings.m_akClassInfo[2]},
      {"THIEF", &settings.m_akClassInfo[3]},    {"ZOOMOUT", &settings.m_kZoomOutInfo},
      {"UP", &settings.m_kUpInfo},              {"ZOOMIN", &settings.m_kZoomInInfo},
  };
  for (const auto& entry : kTypes) {
    // Only the keyword's length is compared, so longer texts match too: "fighter2" selects FIGHTER
    // and "Upper" selects UP. No keyword here begins with another, so the order does not affect
    // the result; a new one such as "ZOOM" would have to come after ZOOMOUT and ZOOMIN.
    if (NiStrnicmp(type, entry.pcKeyword, std::strlen(entry.pcKeyword)) == 0) return entry.pkInfo;
  }
  return nullptr;
}

}  // namespace

bool QdCameraMan::ParseXml(const char* fileName) {
  TiXmlDocument document;
  // The null test comes first so that the loader never gets a null name. Both failure returns
  // leave before any setting is touched, so the earlier placements stay in force.
  if (fileName == nullptr || !client::LoadXmlFile(document, fileName)) {
    client::Error(kCameraXmlFunction, "Parse Failed [%s]", fileName != nullptr ? fileName : "");
    return false;
  }
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr) {
    client::Error(kCameraXmlFunction, "Parse Failed [%s]", fileName);
    return false;
  }
  if (std::strcmp(root->Value(), "CAMERA") != 0) {
    client::AssertLine(kCameraXmlFunction, __LINE__, "strcmp(pkRoot->Value(), \"CAMERA\") == 0");
  }
  for (const TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    if (std::strcmp(child->Value(), "ITEM") == 0) {
      ParseItem(*child);
    } else if (std::strcmp(child->Value(), "VALUE") == 0) {
      ParseValue(*child);
    } else {
      // An unknown tag is reported and skipped; the remaining elements are still read.
      client::XmlError(kCameraXmlFunction, child, "XmlParse: Incoreect Tag '%s'", child->Value());
    }
  }
  // Runs once after all elements, because the zoom is worked out from the default, zoom-in and
  // zoom-out placements, and the file may list them in any order.
  ApplyDefaultCamera();
  return true;
}

void QdCameraMan::ParseItem(const TiXmlElement& element) {
  const char* type = nullptr;
  // Attributes may come in any order, so the numbers are gathered here until TYPE is known. An
  // attribute left out gives 0 and does not keep the previous value, since the whole record is
  // copied at the end.
  QdCameraInfo read;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    if (std::strcmp(name, "TYPE") == 0) {
      // Points into the document's own text, which outlives this call because ParseXml holds the
      // document.
      type = attribute->Value();
    } else if (std::strcmp(name, "CAMERA_DISTANCE") == 0) {
      xmlvalue::TakeFinite(kCameraXmlFunction, element, name, attribute->Value(), read.m_fDistance);
    } else if (std::strcmp(name, "CAMERA_Z") == 0) {
      xmlvalue::TakeFinite(kCameraXmlFunction, element, name, attribute->Value(), read.m_fCameraZ);
    } else if (std::strcmp(name, "TARGET_Z") == 0) {
      xmlvalue::TakeFinite(kCameraXmlFunction, element, name, attribute->Value(), read.m_fTargetZ);
    } else {
      client::XmlError(kCameraXmlFunction, &element, "XmlParse: Incoreect Attr '%s'", name);
    }
  }
  if (type == nullptr) {
    client::XmlError(kCameraXmlFunction, &element, "Not Enough Camera Data");
    return;
  }
  // A later ITEM of the same type replaces the earlier one completely. An unknown type is reported
  // and its numbers are dropped.
  QdCameraInfo* info = CameraInfoOfType(type);
  if (info == nullptr) {
    client::XmlError(kCameraXmlFunction, &element, "XmlParse: Incoreect Camera type '%s'", type);
    return;
  }
  *info = read;
}

void QdCameraMan::ParseValue(const TiXmlElement& element) {
  const char* jump = element.Attribute("JUMP_HEIGHT");
  // The attribute is optional: without it the jump height already in the settings stays.
  if (jump == nullptr) return;
  xmlvalue::TakeFinite(kCameraXmlFunction, element, "JUMP_HEIGHT", jump, Settings().m_fJumpHeight);
  // Written as a negated comparison so that a NaN is reported as well as zero and negative
  // heights.
  if (!(Settings().m_fJumpHeight > 0.0f)) client::AssertLine(kCameraXmlFunction, __LINE__, "m_fJumpHeight > 0");
}
