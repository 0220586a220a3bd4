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

  // Counts the object only once it exists: a failed allocation or a throwing
  // constructor leaves the count as it was.
  T* New() {
    T* object = Creation::template Create<T>();
    IncUseCount();
    return object;
  }

  // Destroys the object and nulls the caller's pointer. A null pointer hands
  // nothing back and leaves the count alone.
  bool Delete(T*& object) {
    if (object != nullptr) {
      Creation::Destroy(object);
      object = nullptr;
      DecUseCount();
    }
    return true;
  }
};

}  // namespace Kt
