/*
 * Defines the KFM request's type record, linked to the record of its base class.
 */
#include "engine/entity/NiParamsKFM.h"

const NiTypeRecord NiParamsKFM::ms_kTypeRecord("NiParamsKFM", &NiExternalAssetParams::ms_kTypeRecord);
