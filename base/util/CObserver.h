#pragma once
// Receives the notifications of the subjects it is attached to.
namespace Kt {

template <class T>
class CSubject;

template <class T>
class CObserver {
 public:
  virtual ~CObserver() = default;
  // Called by Notify, with the subject's read lock held: it must not attach
  // to or detach from that subject.
  virtual void Update(CSubject<T>* subject, T cause) = 0;
};

}  // namespace Kt
