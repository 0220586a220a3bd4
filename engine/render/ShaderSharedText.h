#pragma once
#include <memory>

// The shader system's one shared text setting: a process-wide copy of the
// last text given; none until set, and setting none frees it.
class ShaderSharedText {
 public:
  static void Set(const char* pcText);
  static const char* Get() { return ms_pcText.get(); }

 private:
  static std::unique_ptr<char[]> ms_pcText;
};
