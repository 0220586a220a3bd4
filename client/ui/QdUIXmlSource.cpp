#include "client/ui/QdUIXmlSource.h"

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"

bool QdUIXmlSource::LoadFile(TiXmlDocument& kDocument, const std::string& kPath) {
  if (kPath.empty()) return false;
  kDocument.SetValue(kPath.c_str());
  return Kt::LoadXmlFile(UNI(m_kFolder + kPath), kDocument);
}
