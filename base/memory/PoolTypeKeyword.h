#pragma once
// The word a pool's name starts with: the keyword its class was declared with,
// as the pool statistics have always spelt it ("class QdPartyBalloon",
// "struct tagExpeditionMember"). The type information does not keep the
// keyword, so a structure says so by specialising this for itself.

namespace Kt {

template <class T>
struct PoolTypeKeyword {
  static constexpr const char* kWord = "class";
};

}  // namespace Kt

// Marks a structure pooled by a Kt::TObjectPool; at global scope.
#define KT_POOLED_STRUCT(Type)                    \
  template <>                                     \
  struct Kt::PoolTypeKeyword<Type> {              \
    static constexpr const char* kWord = "struct"; \
  }
