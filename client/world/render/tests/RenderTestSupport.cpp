#include "client/world/render/tests/RenderTestSupport.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/scene/NiRenderer.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"

namespace rendertest {

ChannelLog::ChannelLog(int iChannel) : m_iChannel(iChannel) {
  m_iPreviousFile = NiLogger::GetOutputToLogFile(iChannel);
  m_iFile = NiLogger::OpenLogFile((m_kDir / "channel.txt").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  NiLogger::SetOutputToLogFile(iChannel, m_iFile);
}

ChannelLog::~ChannelLog() {
  NiLogger::SetOutputToLogFile(m_iChannel, m_iPreviousFile);
  NiLogger::CloseLogFile(m_iFile);
}

std::string ChannelLog::Text() const {
  NiLogger::FlushAllLogFiles();
  std::ifstream kFile(m_kDir / "channel.txt");
  std::stringstream kText;
  kText << kFile.rdbuf();
  return kText.str();
}

namespace {

std::vector<std::string>& ShownBoxes() {
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

int RecordMessageBox(const char*, const char* pcCaption, unsigned int) {
  ShownBoxes().push_back(pcCaption ? pcCaption : "");
  return 0;
}

}  // namespace

MessageBoxes::MessageBoxes() {
  ShownBoxes().clear();
  NiSetMessageBoxHook(&RecordMessageBox);
}

MessageBoxes::~MessageBoxes() { NiSetMessageBoxHook(nullptr); }

const std::vector<std::string>& MessageBoxes::Captions() const { return ShownBoxes(); }

RecordingEffect::RecordingEffect(std::string kName, int32_t iType, std::vector<std::string>& kLog, bool bCreates)
    : QdIPostProcessEffect(true), m_kName(std::move(kName)), m_iType(iType), m_kLog(kLog), m_bCreates(bCreates) {}

RecordingEffect::~RecordingEffect() { m_kLog.push_back(m_kName + ":delete"); }

bool RecordingEffect::CreateEffect() {
  m_kLog.push_back(m_kName + ":create");
  if (!m_bCreates) return false;
  if (NiRenderer* pkRenderer = NiRenderer::GetRenderer()) {
    m_spTexture = NiRenderedTexture::Create(16, 16, pkRenderer);
    m_spTarget = m_spTexture ? NiRenderTargetGroup::Create(m_spTexture->GetBuffer(), pkRenderer, false, false) : nullptr;
  }
  return true;
}

void RecordingEffect::RenderFrame(float, QdRenderer*, NiRenderTargetGroup* pkOutput, NiRenderedTexture* pkTexture) {
  m_kLog.push_back(m_kName + ":render");
  m_pkOutput = pkOutput;
  m_pkOutputTexture = pkTexture;
}

RecordingScene::RecordingScene(std::string kName, int32_t iOrderKey, std::vector<std::string>& kLog)
    : QdIScene(iOrderKey, 5), m_kName(std::move(kName)), m_kLog(kLog) {}

RecordingScene::~RecordingScene() { m_kLog.push_back(m_kName + ":release"); }

bool RecordingScene::Update(float, float) {
  m_kLog.push_back(m_kName + ":update");
  return m_bUpdates;
}

void RecordingScene::Draw(QdRenderer*, float) { m_kLog.push_back(m_kName + ":draw"); }

}  // namespace rendertest
