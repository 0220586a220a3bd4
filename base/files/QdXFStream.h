#pragma once
// A byte stream over a file.
#include <cstdint>
#include <string>

#include "base/files/QdXStream.h"

namespace Kt {

class QdXFStream : public QdXStream {
 public:
  // Opens the file at path with room for size bytes; 0 or the system's
  // error code.
  virtual int32_t Open(const std::wstring& path, uint32_t size) = 0;
  virtual void CloseFile() = 0;
  virtual bool IsOpen() = 0;

 protected:
  std::wstring m_path;
};

}  // namespace Kt
