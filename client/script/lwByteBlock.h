#pragma once
// Raw bytes a script took from a packet. Scripts get a handle that knows its
// length, never a bare pointer, so a later write cannot read past it.
#include <cstdint>
#include <vector>

struct lua_State;

class lwByteBlock {
 public:
  lwByteBlock() = default;
  explicit lwByteBlock(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // A class of the registry only: scripts cannot make one themselves.
  static bool RegisterWrapper(lua_State* L);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};
