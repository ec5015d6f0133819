#include "platform/LogLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaro {
namespace {

struct LogLinesCase {
    const char* name;
    std::vector<const char*> pieces;
    QList<QByteArray> lines;
};

class LogLinesTest : public ::testing::TestWithParam<LogLinesCase> {};

TEST_P(LogLinesTest, Add_ReturnsEachCompletedLineOnce)
{
    LogLines log;
    QList<QByteArray> lines;
    for (const char* piece : GetParam().pieces)
        lines += log.add(piece);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LogLinesTest,
    ::testing::Values(LogLinesCase{"OneWholeLine", {"model loaded\n"}, {"model loaded"}},
                      LogLinesCase{"LineInPieces", {"loading ", "tensors", " done\n"}, {"loading tensors done"}},
                      LogLinesCase{"TwoLinesInOnePiece", {"first\nsecond\n"}, {"first", "second"}},
                      LogLinesCase{"UnfinishedLineWaits", {"first\nsec", "ond"}, {"first"}},
                      LogLinesCase{"BlankLinesAndSpacesDropped", {"  \n\n  padded  \n"}, {"padded"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
