#pragma once
// Creation policy of TObjectPool: one object at a time with new and delete, so
// that a class's own allocation operators, if it has them, stay paired.
namespace Kt {

struct CreateArrayUsingNew {
  template <class T>
  static T* Create() {
    return new T();
  }

  template <class T>
  static void Destroy(T* object) {
    delete object;
  }
};

// The policy named for the action objects; it creates the same way.
using CreateArrayUsingNiNew = CreateArrayUsingNew;

}  // namespace Kt
