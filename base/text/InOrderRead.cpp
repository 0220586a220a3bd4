#include "base/text/InOrderRead.h"

namespace Kt {

bool InOrderRead::Step(bool read) {
  if (!read && whole_) {
    whole_ = false;
    stream_.RdPos(stream_.WrPos());
  }
  return read;
}

}  // namespace Kt
