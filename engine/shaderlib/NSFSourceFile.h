#pragma once
// The whole of one text shader file in memory, read by the scanner byte by
// byte.
#include <cstddef>
#include <string>

class NSFSourceFile {
 public:
  // 0 on success, 1 when the file cannot be read.
  int Open(const char* path);
  void Close();

  const std::string& GetName() const { return m_kName; }
  const std::string& GetData() const { return m_kData; }

  // For text held in memory (the name is used in messages).
  void SetText(const std::string& name, const std::string& text);

 private:
  std::string m_kName;
  std::string m_kData;
};
