#pragma once
// What the world asks of the application's XML loader: new objects of the
// elements of its description (triggers) and of the files it names
// (puppets), which the world then owns. A program-wide object is never
// handed out, since the world would delete it. The rest stays with the inert
// services until its part joins.
#include "client/world/QdWorldServices.h"

class QdClientWorldServices : public QdWorldServices {
 public:
  QdIXmlObject* CreateXmlObject(const TiXmlElement& kElement) override;
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override;
};
