#pragma once
// The script value over a drop box: a borrowed pointer, not owned. Once the
// box is gone a script value that kept it reads as nil.
class QdDropBox;

class lwDropBox {
 public:
  lwDropBox() = default;
  explicit lwDropBox(QdDropBox* box) : m_pkDropBox(box) {}

  QdDropBox* Get() const { return m_pkDropBox; }
  bool IsNil() const { return m_pkDropBox == nullptr; }
  const void* Borrowed() const { return m_pkDropBox; }
  void Forget() { m_pkDropBox = nullptr; }

 private:
  QdDropBox* m_pkDropBox = nullptr;
};
