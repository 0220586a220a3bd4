/*
 * Defines the record's type and the fixed name by which BatchMembership finds it.
 */
#include "client/world/render/QdBatchRenderExtraData.h"

NiImplementTypeRecord(QdBatchRenderExtraData, NiExtraData);

const char* const QdBatchRenderExtraData::NAME = "__BATCH_RENDER_INFO";

QdBatchRenderExtraData::QdBatchRenderExtraData() : NiExtraData(NiFixedString(NAME)) {}
