#pragma once
// What the world's pick walk asks of a filter for every placed object:
// whether it is a candidate and how far it lies (0 unless told otherwise).
class QdIWorldObject;

class QdPickObjectNullChecker {
 public:
  virtual ~QdPickObjectNullChecker() = default;
  virtual bool CheckObject(QdIWorldObject* pkObject) = 0;
  virtual float GetDistance(QdIWorldObject*) { return 0.0f; }
};
