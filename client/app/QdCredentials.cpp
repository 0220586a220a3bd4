/*
 * Guards one password with a mutex that every access takes, and overwrites the old characters
 * before they are replaced.
 */
#include "client/app/QdCredentials.h"

#include "base/text/WipeText.h"

QdCredentials& QdCredentials::Instance() {
  static QdCredentials kCredentials;
  return kCredentials;
}

void QdCredentials::SetPassword(const std::wstring& kPassword) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // Wiped first because the assignment may move to a new buffer or leave the tail of a longer old
  // password behind.
  Kt::WipeText(m_kPassword);
  m_kPassword = kPassword;
}

std::wstring QdCredentials::GetPassword() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kPassword;
}

bool QdCredentials::HasPassword() const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return !m_kPassword.empty();
}

void QdCredentials::Wipe() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  Kt::WipeText(m_kPassword);
}
