#pragma once
// What a map asks of the client beside it while it loads, answered as the
// client answers: its triggers made from their elements, its puppets from
// their files (below the XML folder given) and from animation files; its
// script file and hooks recorded. Installed while it lives.
#include <tinyxml.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/world/QdPuppet.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldServices.h"

class XmlObjectWorldServices : public QdWorldServices {
 public:
  explicit XmlObjectWorldServices(std::string kXmlFolder) : m_kXmlFolder(std::move(kXmlFolder)) { QdWorldServices::Set(this); }
  ~XmlObjectWorldServices() override { QdWorldServices::Set(nullptr); }
  XmlObjectWorldServices(const XmlObjectWorldServices&) = delete;
  XmlObjectWorldServices& operator=(const XmlObjectWorldServices&) = delete;

  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override {
    if (std::string(kElement.Value()) != "TRIGGER") return nullptr;
    auto spTrigger = std::make_unique<QdTrigger>();
    return spTrigger->ParseXml(&kElement) ? spTrigger.release() : nullptr;
  }
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override {
    TiXmlDocument kDocument;
    if (!kDocument.LoadFile((m_kXmlFolder + kPath).c_str())) return nullptr;
    auto spPuppet = std::make_unique<QdPuppet>();
    return spPuppet->ParseXml(kDocument.RootElement(), nullptr, false) ? spPuppet.release() : nullptr;
  }
  QdPuppet* CreatePuppetFromKfm(const std::string& kID, const std::string& kPath, uint32_t uiSequence,
                                const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup) override {
    return QdPuppet::CreateFromKFM(kID, kPath, uiSequence, kTransform, bUsePhysX, bFixedGroup);
  }
  void RunScriptFile(const std::string& kFile) override { calls.push_back("script:" + kFile); }
  bool CallWorldHook(const std::string& kFunction, QdWorld&) override {
    calls.push_back("hook:" + kFunction);
    return true;
  }

  std::vector<std::string> calls;

 private:
  std::string m_kXmlFolder;
};

