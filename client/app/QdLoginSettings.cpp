/*
 * Turns the command line into login settings, and those settings into a login request packet.
 * ReadCommandLine cuts the line into pieces, ReadPiece takes the quotes off and ReadValue stores
 * each value by name, in the order of the line. The settings live in one shared instance, but the
 * password is kept in QdCredentials, from which WriteLoginRequest fetches it. RedactLoginSecrets
 * works apart from the instance, on plain text meant for the log.
 */
#include "client/app/QdLoginSettings.h"

#include <cctype>
#include <cstdlib>
#include <list>

#include "base/text/SplitByString.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/WipeText.h"
#include "client/app/QdCredentials.h"
#include "client/app/QdOskavel.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"
#include "platform/crt/WideString.h"
#include "rules/realm/SClientTryLogin.h"

namespace {

constexpr int kLoginLogChannel = 12;
constexpr uint16_t kLoginRequestType = 18;
constexpr wchar_t kPacketVersion1[] = L"10.02.28.2";
constexpr wchar_t kPacketVersion2[] = L"10.04.06.1";

int32_t LoginInteger(const std::wstring& kValue) { return crt::_wtoi(kValue.c_str()); }

}  // namespace

bool LoginPieceValue(const std::wstring& kText, std::wstring& kOut) {
  std::list<std::wstring> kPieces;
  SplitByString(kText, L"\"", kPieces);
  if (kPieces.empty()) return false;
  kOut = kPieces.front();
  return true;
}

QdLoginSettings& QdLoginSettings::Instance() {
  static QdLoginSettings kSettings;
  return kSettings;
}

void QdLoginSettings::Reset() {
  *this = QdLoginSettings();
  // The password is no member, so the assignment above does not touch it and it needs its own
  // wipe.
  QdCredentials::Instance().Wipe();
}

std::wstring QdLoginSettings::GetPassword() const { return QdCredentials::Instance().GetPassword(); }

void QdLoginSettings::SetPassword(const std::wstring& kValue) { QdCredentials::Instance().SetPassword(kValue); }

bool QdLoginSettings::ReadCommandLine(const std::wstring& kLine) {
  std::list<std::wstring> kPieces;
  SplitByString(kLine, L"/", kPieces);
  for (const std::wstring& kPiece : kPieces) {
    std::list<std::wstring> kParts;
    SplitByString(kPiece, L":", kParts);
    // Exactly two parts are needed, so a value that itself holds a colon makes three and the piece
    // is skipped.
    if (kParts.size() == 2) ReadPiece(kParts.front(), kParts.back());
  }
  return true;
}

void QdLoginSettings::ReadPiece(const std::wstring& kName, const std::wstring& kText) {
  std::wstring kValue;
  if (!LoginPieceValue(kText, kValue)) return;
  ReadValue(kName, kValue);
  // The value may be the password. ReadValue has passed it on by now, so this working copy is
  // cleared before its memory is released.
  Kt::WipeText(kValue);
}

void QdLoginSettings::ReadValue(const std::wstring& kName, const std::wstring& kValue) {
  if (crt::_wcsicmp(kName.c_str(), L"ID") == 0) {
    m_kID = kValue;
    NiLogger(kLoginLogChannel, "ID %s\n", MB(m_kID).c_str());
  } else if (crt::_wcsicmp(kName.c_str(), L"PW") == 0) {
    // A password counts only after a non-empty ID: PW placed before ID on the line is ignored and
    // leaves m_bInUse as it was.
    if (m_kID.empty()) return;
    m_bInUse = true;
    QdCredentials::Instance().SetPassword(kValue);
  } else if (crt::_wcsicmp(kName.c_str(), L"ServerAddr") == 0) {
    m_kServerAddress = kValue;
    NiLogger(kLoginLogChannel, "Local Server IP %s\n", MB(m_kServerAddress).c_str());
  } else if (crt::_wcsicmp(kName.c_str(), L"ServerPort") == 0) {
    // Text that does not start with a number gives port 0.
    m_iServerPort = std::atoi(MB(kValue).c_str());
    NiLogger(kLoginLogChannel, "Local Server PORT %d\n", m_iServerPort);
  } else if (crt::_wcsicmp(kName.c_str(), L"FullScreen") == 0) {
    m_iFullScreen = LoginInteger(kValue);
  } else if (crt::_wcsicmp(kName.c_str(), L"GraphicOption") == 0) {
    m_iGraphicOption = LoginInteger(kValue);
  } else if (crt::_wcsicmp(kName.c_str(), L"SiteName") == 0) {
    m_kSiteName = kValue;
  } else if (crt::_wcsicmp(kName.c_str(), L"SiteIndex") == 0) {
    m_iSiteIndex = LoginInteger(kValue);
  }
}

bool QdLoginSettings::WriteLoginRequest(Kt::Stream& kPacket) const {
  kPacket.Push(kLoginRequestType);
  SClientTryLogin kLogin;
  kLogin.SetID(m_kID);
  std::wstring kPassword = GetPassword();
  kLogin.SetPassword(kPassword);
  Kt::WipeText(kPassword);
  kLogin.SetVersion(kPacketVersion1, kPacketVersion2);
  // Without an application object the patch number goes out as 0.
  kLogin.i64PatchNo = g_pkApp ? static_cast<int64_t>(g_pkApp->GetPatchID()) : 0;
  kLogin.WriteToPacket(kPacket);
  return true;
}

std::string RedactLoginSecrets(const std::string& kText) {
  static const char* const apcSecrets[] = {"PW", "SESSKEY", "MIREVOPASSPORT"};
  std::string kUpper = kText;
  for (char& c : kUpper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string kOut = kText;
  for (const char* pcSecret : apcSecrets) {
    const std::string kName = std::string(pcSecret) + ":";
    for (size_t uiAt = kUpper.find(kName); uiAt != std::string::npos; uiAt = kUpper.find(kName, uiAt + 1)) {
      // A piece name starts the text or follows a separator.
      if (uiAt != 0 && std::string(" \t/\"").find(kUpper[uiAt - 1]) == std::string::npos) continue;
      const size_t uiStart = uiAt + kName.size();
      size_t uiEnd = uiStart;
      // A quoted value may hold spaces and slashes, so it runs to the closing quote, or to the end
      // of the text when none follows.
      if (uiEnd < kOut.size() && kOut[uiEnd] == '"') {
        const size_t uiQuote = kOut.find('"', uiEnd + 1);
        uiEnd = uiQuote == std::string::npos ? kOut.size() : uiQuote + 1;
      }
      while (uiEnd < kOut.size() && std::string(" \t/").find(kOut[uiEnd]) == std::string::npos) ++uiEnd;
      kOut.replace(uiStart, uiEnd - uiStart, "***");
      kUpper.replace(uiStart, uiEnd - uiStart, "***");
    }
  }
  return kOut;
}
