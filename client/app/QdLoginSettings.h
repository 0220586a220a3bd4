#pragma once
// The direct login settings from the command line: pieces separated by "/",
// each a name, a colon and a value (ID, PW, ServerAddr, ServerPort,
// FullScreen, GraphicOption, SiteName, SiteIndex). The password goes to the
// run's credential holder: it is never logged or written.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

class QdLoginSettings {
 public:
  static QdLoginSettings& Instance();

  // Always true.
  bool ReadCommandLine(const std::wstring& kLine);
  // Packet type 18 and the login record (account, password, the two packet
  // versions, the application's patch identifier). Always true.
  bool WriteLoginRequest(Kt::Stream& kPacket) const;

  std::wstring GetServerAddress() const { return m_kServerAddress; }
  int32_t GetServerPort() const { return m_iServerPort; }
  int32_t GetFullScreen() const { return m_iFullScreen; }
  int32_t GetGraphicOption() const { return m_iGraphicOption; }
  const std::wstring& GetSiteName() const { return m_kSiteName; }
  int32_t GetSiteIndex() const { return m_iSiteIndex; }
  const std::wstring& GetID() const { return m_kID; }
  std::wstring GetPassword() const;
  bool IsInUse() const { return m_bInUse; }
  bool IsSecondLogin() const { return m_bSecondLogin; }

  void SetServerAddress(const std::wstring& kValue) { m_kServerAddress = kValue; }
  void SetServerPort(int32_t iValue) { m_iServerPort = iValue; }
  void SetFullScreen(int32_t iValue) { m_iFullScreen = iValue; }
  void SetGraphicOption(int32_t iValue) { m_iGraphicOption = iValue; }
  void SetSiteName(const std::wstring& kValue) { m_kSiteName = kValue; }
  void SetSiteIndex(int32_t iValue) { m_iSiteIndex = iValue; }
  void SetID(const std::wstring& kValue) { m_kID = kValue; }
  void SetPassword(const std::wstring& kValue);
  void SetInUse(bool bValue) { m_bInUse = bValue; }
  void SetSecondLogin(bool bValue) { m_bSecondLogin = bValue; }
  // Back to the state before any command line was read; the password is
  // wiped.
  void Reset();

 private:
  void ReadPiece(const std::wstring& kName, const std::wstring& kText);
  void ReadValue(const std::wstring& kName, const std::wstring& kValue);

  std::wstring m_kServerAddress;
  int32_t m_iServerPort = 0;
  int32_t m_iFullScreen = -1;
  int32_t m_iGraphicOption = -1;
  std::wstring m_kSiteName;
  int32_t m_iSiteIndex = -1;
  std::wstring m_kID;
  bool m_bInUse = false;
  bool m_bSecondLogin = false;
};

// The value of a command-line piece: the text before the first double quote
// once empty pieces are dropped, so quotes around it do not matter. False
// for a text of quotes only.
bool LoginPieceValue(const std::wstring& kText, std::wstring& kOut);

// The text with the values of the secret pieces (PW, SessKey,
// MirevoPassport, in any case) replaced by "***": what may be logged of a
// command line.
std::string RedactLoginSecrets(const std::string& kText);
