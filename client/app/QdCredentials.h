#pragma once
// The one holder of the account password of a run, whether it came from the
// command line or from the log-in window. It is read only to build a log-in
// record, never logged or written anywhere, and its characters are
// overwritten whenever it is replaced or cleared, and at the end of the run.
// Any thread.
#include <mutex>
#include <string>

class QdCredentials {
 public:
  static QdCredentials& Instance();

  void SetPassword(const std::wstring& kPassword);
  // A copy for one log-in record; the caller wipes it when done.
  std::wstring GetPassword() const;
  bool HasPassword() const;
  void Wipe();

 private:
  mutable std::mutex m_kLock;
  std::wstring m_kPassword;
};
