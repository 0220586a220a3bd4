#include "platform/crt/FormatArg.h"

namespace crt {

const void* FormatArg::address() const {
  switch (kind_) {
    case Kind::WideText:
      return value_.wide;
    case Kind::NarrowText:
      return value_.narrow;
    case Kind::Pointer:
      return value_.pointer;
    default:
      return nullptr;
  }
}

}  // namespace crt
