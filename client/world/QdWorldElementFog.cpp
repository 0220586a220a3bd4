/*
 * Copies the attributes of one fog element into the object's fields and sets a bit for each
 * setting it accepts, so a reader can tell a written zero from an absent attribute through
 * HasAttribute. ID is stored without a bit, and unknown names are passed over.
 */
#include "client/world/QdWorldElementFog.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace {
const char* const kFogFunction = "QdWorldElementFog::ParseXml";
}  // namespace

bool QdWorldElementFog::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const std::string name = attr->Name();
    const char* value = attr->Value();
    if (name == "DENSITY") {
      m_fDensity = xmlvalue::ToFloat(value);
      Given(ATTR_DENSITY);
    } else if (name == "START") {
      // The bit follows TakeFinite's answer, so a number it turns down is not reported as given;
      // END works the same way.
      if (xmlvalue::TakeFinite(kFogFunction, *element, "START", value, m_fStart)) Given(ATTR_START);
    } else if (name == "END") {
      if (xmlvalue::TakeFinite(kFogFunction, *element, "END", value, m_fEnd)) Given(ATTR_END);
    } else if (name == "FUNC") {
      // An exact, case-sensitive match: other texts give 0 and still count as given.
      m_iFunction = std::strcmp(value, "RANGE_SQ") == 0 ? 1 : 0;
      Given(ATTR_FUNCTION);
    } else if (name == "COLOR") {
      // Starts from the present colour, which is what a component keeps if the scan doesn't write
      // it.
      float color[3] = {m_kColor.r, m_kColor.g, m_kColor.b};
      xmlvalue::ScanFloats(value, color, 3);
      m_kColor = NiColor(color[0], color[1], color[2]);
      Given(ATTR_COLOR);
    } else if (name == "ALPHA") {
      m_fAlpha = xmlvalue::ToFloat(value);
      Given(ATTR_ALPHA);
    } else if (name == "SKYBOX") {
      m_bSkyBox = SafeAtoi(value) != 0;
      Given(ATTR_SKYBOX);
    } else if (name == "FOGEND") {
      m_bFogEnd = SafeAtoi(value) != 0;
      Given(ATTR_FOGEND);
    } else if (name == "ID") {
      m_kID = value;
    }
  }
  return true;
}
