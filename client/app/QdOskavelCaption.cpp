/*
 * Keeps the window title as eight stored parts and rebuilds the whole title from them whenever one
 * part changes. The longer update method fills parts 1, 2, 4, 5 and 6 from the switches, the
 * configuration, the patch number and the site name. The patch number is packed into 64 bits when
 * read and unpacked again for the title, so both places must agree on the layout.
 */
#include <list>
#include <string>
#include <vector>

#include "base/files/CachedProfile.h"
#include "base/files/PackScramble.h"
#include "base/files/WholeFile.h"
#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdOskavel.h"
#include "platform/crt/Integer.h"
#include "platform/win32/User32.h"

namespace {

constexpr wchar_t kPacketVersions[] = L"; PacketVer(10.02.28.2/10.04.06.1)";

}  // namespace

// In full screen the call returns before storing, so the part's text is dropped and not kept for
// later. A null text clears the part; a longer one is cut to 259 characters.
void QdOskavel::SetCaptionPart(const wchar_t* pcText, int iIndex) {
  if (iIndex < 0 || iIndex >= CAPTION_PARTS || GetFullscreen()) return;
  m_akCaptionParts[iIndex] = pcText ? std::wstring(pcText).substr(0, CAPTION_PART_SIZE - 1) : std::wstring();
  std::wstring kCaption;
  for (const std::wstring& kPart : m_akCaptionParts) kCaption += kPart;
  win32::SetWindowTextW(GetWindowReference(), kCaption);
}

const std::wstring& QdOskavel::GetCaptionPart(int iIndex) const {
  // A static empty text, so that a bad index still yields a reference that outlives the call.
  static const std::wstring kNone;
  return iIndex >= 0 && iIndex < CAPTION_PARTS ? m_akCaptionParts[iIndex] : kNone;
}

void QdOskavel::UpdateCaptionInfo() {
  QdClientSwitches& kSwitches = ClientSwitches();
  SetCaptionPart(kPacketVersions, 4);
  std::wstring kMarks;
  if (kSwitches.bUsePack && kSwitches.bUseExtraPack) {
    kMarks = L" UsePack+ ";
  } else if (kSwitches.bUsePack) {
    kMarks = L" UsePack ";
  }
  if (ReadInt(L"GAME", L"UseAddUnitThread", L"1") > 0) kSwitches.bUseAMPool = false;
  if (ReadBool(L"Debug", L"SingleMode", L"0")) {
    g_iUseAddUnitThread = 0;
    kMarks += L" Single ";
  }
  if (m_uiAddUnitThreads < 1) m_uiAddUnitThreads = 1;
  if (m_uiMemoryThreads < 1) m_uiMemoryThreads = 1;
  // Without marks part 1 keeps whatever text it had.
  if (!kMarks.empty()) SetCaptionPart(kMarks.c_str(), 1);
  const std::wstring kServer = L" " + ReadText(L"SERVER", L"IP", 39) + L":" +
                               std::to_wstring(static_cast<uint16_t>(ReadInt(L"SERVER", L"PORT", L"0"))) + L" ";
  SetCaptionPart(kServer.c_str(), 2);
  std::wstring kLabel;
  QdGetMessageIniString(L"MESSAGE", L"ClientVersionString", kLabel, L"Client Ver : ");
  // Unpacks what ReadPatchID packed: bits 48 to 63, bits 32 to 47, then the low 32 bits. The casts
  // are signed, so a first or second number above 32767 shows as negative.
  const std::wstring kVersion = L" (" + kLabel + L" " + std::to_wstring(static_cast<int16_t>(m_ulPatchID >> 48)) +
                                L"." + std::to_wstring(static_cast<int16_t>(m_ulPatchID >> 32)) + L"." +
                                std::to_wstring(static_cast<int32_t>(m_ulPatchID)) + L") ";
  SetCaptionPart(kVersion.c_str(), 5);
  const std::wstring& kSite = QdLoginSettings::Instance().GetSiteName();
  if (kSite.empty()) return;
  std::wstring kSiteLabel;
  QdGetMessageIniString(L"MESSAGE", L"SiteNameString", kSiteLabel, L"Site : ");
  SetCaptionPart((L" (" + kSiteLabel + L" " + kSite + L") ").c_str(), 6);
}

uint64_t QdOskavel::ReadPatchID() {
  std::vector<uint8_t> kBytes;
  Kt::ReadWholeFile(L"..\\Patch.ID", kBytes);
  if (!kBytes.empty()) Kt::UnscrambleBytes(kBytes, kBytes);
  kBytes.push_back(10);
  const std::string kText(kBytes.begin(), kBytes.end());
  if (kText.empty()) return 0;
  std::list<std::wstring> kPieces;
  SplitByString(UNI(kText), L".", kPieces);
  // Exactly three pieces are accepted; a missing or empty file therefore gives 0. The text "1.2.3"
  // becomes 1 << 48 | 2 << 32 | 3.
  if (kPieces.size() != 3) return 0;
  auto kIt = kPieces.begin();
  const auto uiFirst = static_cast<uint64_t>(crt::_wtoi((kIt++)->c_str()) & 0xFFFF);
  const auto uiSecond = static_cast<uint64_t>(crt::_wtoi((kIt++)->c_str()) & 0xFFFF);
  const auto uiThird = static_cast<uint64_t>(static_cast<uint32_t>(crt::_wtoi(kIt->c_str())));
  return uiFirst << 48 | uiSecond << 32 | uiThird;
}

void QdOskavel::ReloadServerAddress() {
  m_kServerAddress = ReadText(L"SERVER", L"IP", 39);
  m_usServerPort = static_cast<uint16_t>(ReadInt(L"SERVER", L"PORT", L"0"));
}
