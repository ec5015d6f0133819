#include "ai/TranscriptText.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(TranscriptText_MatchKey, FoldsCaseAccentsAndPunctuation)
{
    EXPECT_EQ(TranscriptText::matchKey(u"¡Reunión, ÉXITO!  ¿Sí?"_s), u"reunion exito si"_s);
}

} // namespace
} // namespace tessaro
