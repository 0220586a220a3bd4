#pragma once
// A counting factory for one class: creates and destroys single objects and
// reports how many are out to the program-wide CObjectObserver under the
// class's type name with its keyword ("class QdPartyBalloon"). It allocates
// each object on its own, so it takes no block sizes.
#include <string>
#include <typeinfo>

#include "base/memory/CPoolObserver.h"
#include "base/memory/CreateArrayUsingNew.h"
#include "base/memory/PoolTypeKeyword.h"

namespace Kt {

template <class T, class Creation = CreateArrayUsingNew>
class TObjectPool : public CPoolObserver {
 public:
  TObjectPool() : CPoolObserver(std::string(PoolTypeKeyword<T>::kWord) + ' ' + TypeName(typeid(T))) {}

  // Counts the object only once it exists: a throwing constructor leaves the
  // count as it was (a null from the allocation is still counted).
  T* New() {
    T* object = Creation::template Create<T>();
    IncUseCount();
    return object;
  }

  // Destroys the object and nulls the caller's pointer. Every call is
  // counted as one object handed back, a null pointer too.
  bool Delete(T*& object) {
    DecUseCount();
    if (object != nullptr) {
      Creation::Destroy(object);
      object = nullptr;
    }
    return true;
  }
};

}  // namespace Kt
