#pragma once
// Registers an object as the program's one instance of its class while it
// lives; a later construction takes the registration over.
namespace Lumvexa::Tools {

template <typename T>
class Singleton {
 public:
  static T* GetInstance() { return static_cast<T*>(ms_pkInstance); }

 protected:
  Singleton() { ms_pkInstance = this; }
  virtual ~Singleton() {
    if (ms_pkInstance == this) ms_pkInstance = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  static inline Singleton* ms_pkInstance = nullptr;
};

}  // namespace Lumvexa::Tools
