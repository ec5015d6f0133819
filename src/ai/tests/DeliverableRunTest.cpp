#include "ai/FoundationModelsAIService.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <gtest/gtest.h>

using namespace tessaro;

TEST(DeliverableRunTest, Placeholder) {}
