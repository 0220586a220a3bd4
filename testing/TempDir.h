#pragma once
#include <string>

namespace vtest {

// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return m_path; }
  // Path of a name inside the folder.
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Writes bytes to a file, creating missing parent folders.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Test folders have ASCII paths; the code under test takes wide ones.
inline std::wstring Wide(const std::string& path) { return std::wstring(path.begin(), path.end()); }

}  // namespace vtest
