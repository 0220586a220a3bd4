#pragma once
// The publisher launcher's arguments: passport, session key, server address
// and network address, from command-line pieces and, winning over them,
// environment variables of the same names. The passport and the session key
// are credentials: after reading, their variables leave the environment so
// that no child process inherits them, and they are never logged.
#include <string>

class QdLauncherArgs {
 public:
  static QdLauncherArgs& Instance();

  // Always true.
  bool ReadCommandLine(const std::wstring& kLine);
  // Region 1: session key and server address given; region 7: passport
  // given; other regions: false.
  bool IsValid() const;

  const std::wstring& GetPassport() const { return m_kPassport; }
  const std::wstring& GetSessionKey() const { return m_kSessionKey; }
  const std::wstring& GetServerAddress() const { return m_kServerAddress; }
  const std::wstring& GetNetworkAddress() const { return m_kNetworkAddress; }
  bool IsUsed() const { return m_bUsed; }
  void SetPassport(const std::wstring& kValue) { m_kPassport = kValue; }
  void SetSessionKey(const std::wstring& kValue) { m_kSessionKey = kValue; }
  void SetServerAddress(const std::wstring& kValue) { m_kServerAddress = kValue; }
  void SetNetworkAddress(const std::wstring& kValue) { m_kNetworkAddress = kValue; }
  void SetUsed(bool bValue) { m_bUsed = bValue; }
  void Reset();

 private:
  std::wstring* FieldNamed(const std::wstring& kName);
  void ReadEnvironment();

  std::wstring m_kPassport;
  std::wstring m_kSessionKey;
  std::wstring m_kServerAddress;
  std::wstring m_kNetworkAddress;
  bool m_bUsed = false;
};
