#pragma once
// Test stand-ins for the client application's services: while a recorder
// lives, reports, boxes and packets are kept for the test to read, and XML
// files and documents come from texts the test gives. The hooks in place
// before come back when it goes.
#include <tinyxml.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdIXmlObject.h"
#include "client/world/objects/ClientServices.h"

class ClientServicesRecorder {
 public:
  ClientServicesRecorder() : m_kSaved(Services()) {
    ClientServices& services = Services();
    services.error = [this](const char* function, const std::string& text) {
      errors.push_back(std::string(function) + ": " + text);
    };
    services.xmlError = [this](const char* function, const TiXmlNode* node, const std::string& text) {
      xmlErrors.push_back(std::string(function) + ": " + text);
      const TiXmlDocument* document = node != nullptr ? node->GetDocument() : nullptr;
      xmlErrorFiles.push_back(document != nullptr && document->Value() != nullptr ? document->Value() : "");
    };
    services.messageBox = [this](const std::string& caption, const std::string& text) {
      boxes.push_back(caption + ": " + text);
    };
    services.xmlDocumentById = [this](const std::string& id) -> const TiXmlDocument* {
      const auto found = m_kDocuments.find(id);
      return found != m_kDocuments.end() ? found->second.get() : nullptr;
    };
    services.createXmlObject = [this](const std::string& id, bool& owned) -> QdIXmlObject* {
      owned = false;
      const auto found = m_kDocuments.find(id);
      const TiXmlElement* root = found != m_kDocuments.end() ? found->second->RootElement() : nullptr;
      const auto creator = root != nullptr ? creators.find(root->Value()) : creators.end();
      if (creator == creators.end()) return nullptr;
      QdIXmlObject* made = creator->second();
      made->ParseXml(root);
      made->SetID(id);
      owned = true;
      return made;
    };
    // As the loader's cache: a file read once is kept, one not read is tried
    // again next time.
    services.xmlDocumentByPath = [this](const std::string& path) -> const TiXmlDocument* {
      std::lock_guard<std::mutex> guard(m_kPathLock);
      const auto cached = m_kPathDocuments.find(path);
      if (cached != m_kPathDocuments.end()) return cached->second.get();
      const auto found = files.find(path);
      auto document = std::make_unique<TiXmlDocument>();
      if (found == files.end() || !Kt::ParseXmlText(found->second, *document)) return nullptr;
      return (m_kPathDocuments[path] = std::move(document)).get();
    };
    services.loadXmlFile = [this](TiXmlDocument& document, const std::string& name) {
      const auto found = files.find(name);
      return found != files.end() && Kt::ParseXmlText(found->second, document);
    };
    services.sendPacket = [this](Kt::Stream& packet) {
      sent.push_back(packet.Data());
      return sendResult;
    };
    services.addPacket = [this](const Kt::Stream& packet) { queued.push_back(packet.Data()); };
    services.noteSendTime = [this] { ++sendTimesNoted; };
    services.outputDebug = [this](const std::string& text) { debugLines.push_back(text); };
    services.gameTitle = [] { return std::string("Vaelorn"); };
  }
  ~ClientServicesRecorder() { Services() = m_kSaved; }
  ClientServicesRecorder(const ClientServicesRecorder&) = delete;
  ClientServicesRecorder& operator=(const ClientServicesRecorder&) = delete;

  // A document the loader gives for an object id.
  void AddDocument(const std::string& id, const std::string& text) {
    auto document = std::make_unique<TiXmlDocument>();
    Kt::ParseXmlText(text, *document);
    m_kDocuments[id] = std::move(document);
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& one : lines) {
      if (one == line) return true;
    }
    return false;
  }

  std::map<std::string, std::string> files;
  // As the loader's factory for the documents given by id: the maker of
  // each root element name (the object reads the root; the caller owns it).
  std::map<std::string, std::function<QdIXmlObject*()>> creators;
  std::vector<std::string> errors;
  std::vector<std::string> xmlErrors;
  // The name of the document of each XML error's node, in step with xmlErrors.
  std::vector<std::string> xmlErrorFiles;
  std::vector<std::string> boxes;
  std::vector<std::string> debugLines;
  std::vector<std::vector<uint8_t>> sent;
  std::vector<std::vector<uint8_t>> queued;
  bool sendResult = true;
  // Action requests the remote manager was told were sent.
  int sendTimesNoted = 0;

 private:
  static ClientServices& Services() { return Kt::TSingleton<ClientServices>::Instance(); }

  ClientServices m_kSaved;
  std::map<std::string, std::unique_ptr<TiXmlDocument>> m_kDocuments;
  std::mutex m_kPathLock;
  std::map<std::string, std::unique_ptr<TiXmlDocument>> m_kPathDocuments;
};
