/*
 * Writes the owners' names onto the name tags of the apartment boards in the scene. Init fills
 * m_kBoardName with empty texts, UpdateBoardNames puts in the owners from QdHomeListMgr and passes
 * each entry to SetBoardName, which finds the town's board in the current world.
 * SetNameforTownBoard then queues the text in m_pkBoardTextures. Nothing is rendered until
 * DrawBoardTextures draws the whole batch and discards it.
 */
#include <cstdio>
#include <string>

#include "client/app/QdError.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/TextBoardTextures.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiFixedString.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

constexpr int32_t kBoardTextTop = 5;
constexpr uint32_t kBoardWidth = 256;
constexpr uint32_t kBoardHeight = 32;
constexpr uint32_t kBoardClearFlags = 7;

const NiColorA& BoardTextColor() {
  static const NiColorA s_kColor(251.0f / 255.0f, 251.0f / 255.0f, 236.0f / 255.0f, 1.0f);
  return s_kColor;
}

const NiColorA& BoardBackground() {
  static const NiColorA s_kColor(47.0f / 255.0f, 28.0f / 255.0f, 11.0f / 255.0f, 0.0f);
  return s_kColor;
}

// The tag itself, or a node's first child, when it is geometry.
NiAVObject* TagGeometry(NiAVObject* pkTag) {
  // Only the tag and its first child are looked at; geometry deeper down or in a later child is
  // not found and gives null.
  if (NiDynamicCast<NiGeometry>(pkTag) != nullptr) return pkTag;
  auto* pkNode = NiDynamicCast<NiNode>(pkTag);
  NiAVObject* pkChild = pkNode != nullptr && pkNode->GetArrayCount() > 0 ? pkNode->GetAt(0) : nullptr;
  return NiDynamicCast<NiGeometry>(pkChild) != nullptr ? pkChild : nullptr;
}

}  // namespace

// Defined here and not in the header, where TextBoardTextures is only declared: destroying or
// moving its unique_ptr needs the complete type.
QdHomeRenew::~QdHomeRenew() = default;
QdHomeRenew::QdHomeRenew(QdHomeRenew&&) noexcept = default;
QdHomeRenew& QdHomeRenew::operator=(QdHomeRenew&&) noexcept = default;

size_t QdHomeRenew::PendingBoardTexts() const {
  return m_pkBoardTextures ? m_pkBoardTextures->GetPendingCount() : 0;
}

// Empty: the board draws its empty-board text, also when the manager was
// made before the interface texts were read.
void QdHomeRenew::Init() {
  for (int16_t sTown = 1; sTown <= kBoardTowns; ++sTown) {
    // Creates 60 entries, 6 towns by 10 houses, so that UpdateBoardNames also sets the tags of
    // homes nobody is listed for.
    for (int32_t iHouse = 1; iHouse <= kBoardHouses; ++iHouse) m_kBoardName[{sTown, iHouse}] = std::wstring();
  }
}

void QdHomeRenew::UpdateBoardNames() {
  for (int16_t sTown = 1; sTown <= kBoardTowns; ++sTown) {
    QdHomeListMgr::CONT_HOUSE kHomes;
    QdHomeListMgr::Instance().GetTownHouses(sTown, kHomes);
    for (const auto& kHome : kHomes) {
      // Only the low 16 bits number the tag: a house value of 0x00020007 belongs to tag 7.
      const auto sHouse = static_cast<int16_t>(kHome.second.house & 0xFFFF);
      m_kBoardName[{sTown, sHouse}] = kHome.second.ownerName;
    }
  }
  // Goes over the whole map and not just the homes found above, so tags without a listed home are
  // set too. Towns whose board is not in the current world are skipped inside SetBoardName.
  for (const auto& kBoard : m_kBoardName) SetBoardName(kBoard.first.town, kBoard.first.house, kBoard.second);
}

void QdHomeRenew::SetBoardName(int16_t sTown, int32_t iHouse, const std::wstring& kText) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  if (pkRoot == nullptr) return;
  // The single 0 pads one-digit towns: town 3 looks for a name ending in 03.
  const std::string kBoardName = "Myhome_Board1001_01 0" + std::to_string(sTown);
  NiAVObject* pkBoard = pkRoot->FindByName(NiFixedString(kBoardName.c_str()));
  if (pkBoard == nullptr) return;
  wchar_t acTag[32];
  // House 7 gives NameTag07 and house 10 gives NameTag10, which has to match the node's name in
  // the board.
  std::swprintf(acTag, sizeof(acTag) / sizeof(acTag[0]), L"NameTag%02d", iHouse);
  SetNameforTownBoard(pkBoard, acTag, kText, BoardTextColor());
  pkBoard->Update(0.0f, true);
}

void QdHomeRenew::SetNameforTownBoard(NiAVObject* pkNode, const std::wstring& kTag, const std::wstring& kText,
                                      const NiColorA& kColor) {
  if (pkNode == nullptr) {
    QdError("QdHomeRenew::SetNameforTownBoard", "QdHomeRenew::SetNameforTownBoard can't get NIFRoot.\n");
    return;
  }
  // Each wide character is cut to one char, which suits plain ASCII tags such as those
  // SetBoardName builds.
  const std::string kTagName(kTag.begin(), kTag.end());
  NiAVObject* pkTagObject = pkNode->FindByName(NiFixedString(kTagName.c_str()));
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiAVObject* pkGeometry = pkRenderer != nullptr ? TagGeometry(pkTagObject) : nullptr;
  if (pkGeometry == nullptr) return;
  // The first text after a draw creates the batch and sets its style; later texts join it without
  // setting the style again.
  if (!m_pkBoardTextures) {
    m_pkBoardTextures = std::make_unique<Lumvexa::Renderer::TextBoardTextures>(pkRenderer);
    m_pkBoardTextures->SetStyle(XUI::CXUI_FontManager::Instance().GetFont(L"Font_Myhome_board"), kBoardTextTop,
                                kBoardWidth, kBoardHeight, kColor, NiColorA(0.0f, 0.0f, 0.0f, 0.0f));
  }
  m_pkBoardTextures->AddBoard(QdRenderer::GetRenderer(pkRenderer), pkGeometry, kText);
}

void QdHomeRenew::DrawBoardTextures(NiDX9Renderer* pkRenderer) {
  if (!m_pkBoardTextures) return;
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 6;
  kPrefs.m_eAlphaFmt = 2;
  kPrefs.m_eMipMapped = 2;
  m_pkBoardTextures->RenderAll(pkRenderer, kPrefs, true, BoardBackground(), kBoardClearFlags);
  // Dropping the batch makes the next call return at once until a new text is set, and brings
  // PendingBoardTexts back to 0.
  m_pkBoardTextures.reset();
}
