#pragma once
// What the item model tests share: a fresh working folder ("../XML/" holds
// the ITEM files, "../Data/" the meshes and textures), item definitions with
// their resource rows, a recording renderer so that textures load, and the
// lines an engine log channel receives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/TexturePair.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/ItemsWithResources.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/TempDir.h"

namespace itemtest {

// The lines an engine log channel gets while the capture lives.
class ChannelLines {
 public:
  explicit ChannelLines(int iChannel) : m_iChannel(iChannel) {
    m_iPrevious = NiLogger::GetOutputToLogFile(iChannel);
    m_iFile = NiLogger::OpenLogFile((m_kDir / "channel.txt").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
    NiLogger::SetOutputToLogFile(iChannel, m_iFile);
  }
  ~ChannelLines() {
    NiLogger::SetOutputToLogFile(m_iChannel, m_iPrevious);
    NiLogger::CloseLogFile(m_iFile);
  }
  ChannelLines(const ChannelLines&) = delete;
  ChannelLines& operator=(const ChannelLines&) = delete;

  std::string Text() {
    NiLogger::FlushAllLogFiles();
    std::ifstream kFile(m_kDir / "channel.txt");
    std::stringstream kText;
    kText << kFile.rdbuf();
    return kText.str();
  }
  bool Has(const std::string& kLine) { return Text().find(kLine) != std::string::npos; }

 private:
  vtest::TempDir m_kDir;
  int m_iChannel;
  int m_iFile = -1;
  int m_iPrevious = -1;
};

// The message boxes shown while the capture lives, as "caption|text"; boxes
// may come from worker threads.
class ShownBoxes {
 public:
  ShownBoxes() : m_pfnPrevious(NiGetMessageBoxHook()) {
    Current() = this;
    NiSetMessageBoxHook(&Record);
  }
  ~ShownBoxes() {
    NiSetMessageBoxHook(m_pfnPrevious);
    Current() = nullptr;
  }
  ShownBoxes(const ShownBoxes&) = delete;
  ShownBoxes& operator=(const ShownBoxes&) = delete;

  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> kGuard(Lock());
    return m_kLines;
  }

 private:
  static ShownBoxes*& Current() {
    static ShownBoxes* s_pkCurrent = nullptr;
    return s_pkCurrent;
  }
  static std::mutex& Lock() {
    static std::mutex s_kLock;
    return s_kLock;
  }
  static int Record(const char* pcText, const char* pcCaption, unsigned int) {
    std::lock_guard<std::mutex> kGuard(Lock());
    if (Current() != nullptr) Current()->m_kLines.push_back(std::string(pcCaption) + "|" + pcText);
    return 0;
  }

  NiMessageBoxFunction m_pfnPrevious;
  std::vector<std::string> m_kLines;
};

// A geometry whose base texture is a source texture of the file name, with
// a material; named as given.
inline NiPointer<NiTriShape> TexturedShape(const char* pcName, const char* pcTexture) {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spShape->SetName(pcName);
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture;
  spTexture->SetFileName(pcTexture);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(spTexture);
  spShape->AttachProperty(pkTexturing);
  return spShape;
}

inline void MarkUserProp(NiAVObject& kObject, const char* pcText) {
  kObject.AddExtraData("UserPropBuffer", new NiStringExtraData(pcText));
}

// The bare lower-case file name of the object's base texture.
inline std::string BaseTextureName(NiAVObject* pkObject) {
  auto* pkTexturing = static_cast<NiTexturingProperty*>(pkObject->FindProperty(NiProperty::TEXTURING));
  auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexturing->GetBaseTexture());
  return pkSource != nullptr ? TexturePair::BareName(pkSource->GetFilename()) : std::string();
}

// The working folder, the loader, the renderer and the item definitions.
class ItemWorld {
 public:
  using Item = SItemWithResource;

  ItemWorld() : m_kRenderer(4, 4, false) {
    std::filesystem::create_directories(m_kDir / "bin");
    char acPrevious[PATH_MAX] = {};
    if (::getcwd(acPrevious, sizeof acPrevious)) m_kPrevious = acPrevious;
    if (::chdir((m_kDir / "bin").c_str()) != 0) std::perror("chdir");
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
    WriteXml("path.xml", "<PATH></PATH>");
  }
  ~ItemWorld() {
    QdParticleMan::Instance().Release();
    QdXmlLoader::Destroy();
    QdNifMan::Instance().DeleteAll();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    if (!m_kPrevious.empty() && ::chdir(m_kPrevious.c_str()) != 0) std::perror("chdir");
  }
  ItemWorld(const ItemWorld&) = delete;
  ItemWorld& operator=(const ItemWorld&) = delete;

  bool RendererReady() const { return m_kRenderer.IsReady(); }
  void WriteXml(const std::string& kName, const std::string& kText) const {
    vtest::WriteFile(m_kDir / ("XML/" + kName), kText);
  }
  // A scene file of the scene, as "../Data/<name>" (the path returned).
  std::string WriteMesh(const std::string& kName, NiNode* pkScene) const {
    vtest::WriteFile(m_kDir / ("Data/" + kName), "");
    NiNIFStream kStream;
    kStream.InsertObject(pkScene);
    EXPECT_TRUE(kStream.Save((m_kDir / ("Data/" + kName)).c_str()));
    return "../Data/" + kName;
  }
  // A 4 x 4 texture file, as "../Data/<name>".
  std::string WriteTexture(const std::string& kName) const {
    vtest::WriteFile(m_kDir / ("Data/" + kName), vtest::DdsBytes(4, 4, std::string(4 * 4 * 4, '\x40')));
    return "../Data/" + kName;
  }

  void Define(const std::vector<Item>& kItems) const { ASSERT_TRUE(DefineItemsWithResources(kItems)); }
  const CItemDef* Def(int32_t iItemNo) const {
    return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  }
  std::string Above(const std::string& kName) const { return m_kDir / kName; }

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
  vtest::ClientRenderer m_kRenderer;
};

}  // namespace itemtest
