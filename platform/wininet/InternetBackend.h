#pragma once
// What opening a web address asks of the machinery behind the Internet
// handles: the whole body, fetched before the open returns, as the chunks it
// arrived in.
#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

class InternetBackend {
 public:
  using Chunks = std::vector<std::vector<uint8_t>>;

  virtual ~InternetBackend() = default;
  // False when the body cannot be had; chunks are then to be discarded.
  virtual bool Fetch(const std::string& kUrl, Chunks& kChunks) = 0;
};

// The backend the handles use from now on (not owned); null takes it away.
void SetInternetBackend(InternetBackend* pkBackend);
InternetBackend* GetInternetBackend();

}  // namespace win32
