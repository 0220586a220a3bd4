/*
 * Loads entity scenes from the data packs and registers that loader with the engine's streaming
 * factory. Load finds the pack, parses the file's bytes as XML and lets the base class read the
 * scenes from the document; unless both pack switches are on, the base class does everything.
 * InitStatics and ShutdownStatics set and clear the format and component names, and the two
 * registration methods form a pair under one name.
 */
#include "client/app/QdNiEntityStreamingAscii.h"

#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/files/XmlText.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdXmlLoader.h"
#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr size_t kSceneFolderLimit = 259;

NiEntityStreaming* CreatePackedStreaming(uint32_t) { return new QdNiEntityStreamingAscii; }

void DestroyPackedStreaming(NiEntityStreaming* pkStreaming) {
  delete pkStreaming;
}

// The name cut at its last "\", or at its last "/" when it has none.
std::string SceneFolderOf(const char* pcFileName) {
  // The name is limited to 259 characters before the cut. Map\Town\a.gsa gives Map\Town, and a
  // name without a separator comes back whole.
  std::string kName(pcFileName, std::min(std::strlen(pcFileName), kSceneFolderLimit));
  size_t uiCut = kName.rfind('\\');
  if (uiCut == std::string::npos) uiCut = kName.rfind('/');
  return uiCut == std::string::npos ? kName : kName.substr(0, uiCut);
}

}  // namespace

bool QdNiEntityStreamingAscii::Load(const char* pcFileName) {
  if (!pcFileName) return false;
  if (!ClientSwitches().bUsePack || !ClientSwitches().bUseExtraPack) return NiEntityStreamingAscii::Load(pcFileName);
  ResetWorkState();
  SetFolder(SceneFolderOf(pcFileName));
  // Scenes of an earlier load go before the pack is read, so a failed read does not leave old ones
  // behind.
  RemoveAllScenes();
  std::wstring kPack;
  std::wstring kPath;
  QdNiFile::FindPackFile(pcFileName, kPack, kPath);
  std::vector<uint8_t> kBytes;
  if (!Kt::QdDataPackManager::LoadFile(kPack, kPath, kBytes, true)) {
    QdXmlLoader::LogPackReadFailure(pcFileName);
    return false;
  }
  // A file that is present but empty is refused here, before the parser sees it.
  if (kBytes.empty()) {
    NiLogger(16, "[ASSERT](%s-%d) !\"failed loading from Packed Data.\"\n", "QdNiEntityStreamingAscii::Load",
             __LINE__);
    return false;
  }
  TiXmlDocument kDocument(pcFileName);
  if (!Kt::ParseXmlFileBytes(std::string(kBytes.begin(), kBytes.end()), kDocument)) {
    NiLogger(16, "[ASSERT](%s-%d) !\"failed to loading path.xml\"\n", "QdNiEntityStreamingAscii::Load", __LINE__);
    return false;
  }
  // The document is a local, so ReadDocument has to take everything it needs from it before Load
  // returns.
  AttachDocument(kDocument);
  if (ReadDocument()) {
    ResetWorkState();
    return true;
  }
  ResetWorkState();
  // Reading may have stopped half way; the scenes made so far are dropped, so a failed load yields
  // none.
  RemoveAllScenes();
  ReportError(FILE_LOAD_FAILED, pcFileName, NiFixedString(), NiFixedString());
  return false;
}

void QdNiEntityStreamingAscii::InitStatics() {
  FORMAT_NAME = "PACK_GSA";
  FILE_DESCRIPTION = "Deduduru ASCII Scene files (*.gsa)|*.gsa";
  NiRoomComponent::RegisterRoomComponent();
  NiPortalComponent::RegisterPortalComponent();
  NiPlaneComponent::RegisterPlaneComponent();
  NiBoxComponent::RegisterBoxComponent();
}

void QdNiEntityStreamingAscii::ShutdownStatics() {
  FORMAT_NAME = NiFixedString();
  FILE_DESCRIPTION = NiFixedString();
  NiRoomComponent::ReleaseRoomComponentNames();
  NiPortalComponent::ReleasePortalComponentNames();
  NiPlaneComponent::ReleasePlaneComponentNames();
  NiBoxComponent::ReleaseBoxComponentNames();
}

void QdNiEntityStreamingAscii::RegisterEntityStreaming(NiStreamingFactory* pkFactory) {
  if (!pkFactory) return;
  pkFactory->RegisterInstance("PACK_GSA", &CreatePackedStreaming, &DestroyPackedStreaming, 0);
}

void QdNiEntityStreamingAscii::UnregisterEntityStreaming(NiStreamingFactory* pkFactory) {
  if (pkFactory) pkFactory->RemoveInstance("PACK_GSA");
}
