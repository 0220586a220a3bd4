/*
 * Points the shared processing port at one function-local static object, created on the first
 * call.
 */
#include "client/features/item_processing/box_answers/ItemBoxAnswersInstall.h"

#include "client/features/item_processing/box_answers/ItemBoxAnswers.h"
#include "client/uiscript/UIFeaturePorts.h"

void InstallItemBoxAnswers() {
  static ItemBoxAnswers s_kAnswers;
  FeaturePorts().processing = &s_kAnswers;
}
