#pragma once
// The four environment effects; they differ only in where their effect id
// comes from. Snow and sakura ask the scripts.
#include "client/world/effects/QdEnvElementSimple.h"

class QdEnvElementSnow : public QdEnvElementSimple {
 public:
  QdEnvElementSnow();
  ENV_ELEMENT_TYPE GetType() const override { return ENV_ELEMENT_SNOW; }
};

class QdEnvElementSakura : public QdEnvElementSimple {
 public:
  QdEnvElementSakura();
  ENV_ELEMENT_TYPE GetType() const override { return ENV_ELEMENT_SAKURA; }
};

class QdEnvElementSunflower : public QdEnvElementSimple {
 public:
  QdEnvElementSunflower() : QdEnvElementSimple("eff_sunflower_screen00") {}
  ENV_ELEMENT_TYPE GetType() const override { return ENV_ELEMENT_SUNFLOWER; }
};

class QdEnvElementIceCream : public QdEnvElementSimple {
 public:
  QdEnvElementIceCream() : QdEnvElementSimple("efk_summer_buff") {}
  ENV_ELEMENT_TYPE GetType() const override { return ENV_ELEMENT_ICECREAM; }
};
