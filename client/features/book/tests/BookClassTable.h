#pragma once
// The class table of the pilot registry read from the text given, as from
// "ClassNo.xml".
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/ClientServices.h"

inline void ReadBookClassTable(const std::string& kXml) {
  auto& kLoad = Kt::TSingleton<ClientServices>::Instance().loadXmlFile;
  const auto kSaved = kLoad;
  kLoad = [kXml](TiXmlDocument& kDocument, const std::string&) {
    kDocument.Parse(kXml.c_str());
    return !kDocument.Error();
  };
  QdPilotMan::Get().ReadClassID("ClassNo.xml");
  kLoad = kSaved;
}
