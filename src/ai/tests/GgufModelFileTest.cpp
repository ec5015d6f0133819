#include "ai/internal/GgufModelFile.h"
#include "ai/testing/GgufBytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct FileCase {
    const char* name;
    std::function<void(testing::GgufBytes&)> change;
    const char* reasonPart; ///< part of the reason; null for a file that qualifies
};

class GgufModelFileTest : public ::testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir m_folder;
};

TEST_P(GgufModelFileTest, Check_AcceptsOnlyFilesLlamaCanOpen)
{
    // Given a GGUF file changed as the case says
    const FileCase& c = GetParam();
    ASSERT_TRUE(m_folder.isValid());
    testing::GgufBytes gguf;
    c.change(gguf);
    const QString path = m_folder.filePath(u"model.gguf"_s);
    ASSERT_TRUE(testing::writeFile(path, gguf.bytes()));

    // When it is checked
    const auto checked = checkGgufModelFile(path);

    // Then it qualifies with its architecture, or fails with the reason
    if (!c.reasonPart) {
        ASSERT_TRUE(checked) << checked.error().toStdString();
        EXPECT_EQ(*checked, QString::fromLatin1(gguf.architecture));
        return;
    }
    ASSERT_FALSE(checked) << c.name;
    EXPECT_TRUE(checked.error().contains(QString::fromUtf8(c.reasonPart))) << checked.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    GgufModelFile, GgufModelFileTest,
    ::testing::Values(
        FileCase{"llama", [](auto&) {}, nullptr},
        FileCase{"qwen2", [](auto& g) { g.architecture = "qwen2"; }, nullptr},
        FileCase{"version2", [](auto& g) { g.version = 2; }, nullptr},
        FileCase{"extraBytesAfterTheData", [](auto& g) { g.dataAdjustment = 100; }, nullptr},
        FileCase{"wrongMagic", [](auto& g) { g.magic = "GGML"; }, "no es un archivo GGUF"},
        FileCase{"version1", [](auto& g) { g.version = 1; }, "versión de GGUF 1"},
        FileCase{"futureVersion", [](auto& g) { g.version = 4; }, "versión de GGUF 4"},
        FileCase{"unknownArchitecture", [](auto& g) { g.architecture = "whisper"; }, "«whisper» desconocida"},
        FileCase{"noArchitecture", [](auto& g) { g.architecture.clear(); }, "no nombra su arquitectura"},
        FileCase{"tensorDataCutShort", [](auto& g) { g.dataAdjustment = -1; }, "fuera del archivo"},
        FileCase{"noTensorData", [](auto& g) { g.dataAdjustment = -32; }, "fuera del archivo"},
        FileCase{"unknownTensorType", [](auto& g) { g.tensorType = 250; }, "tipo o forma no válidos"},
        FileCase{"removedTensorType", [](auto& g) { g.tensorType = 4; }, "tipo o forma no válidos"},
        FileCase{"forgedMetadataCount", [](auto& g) { g.declaredValueCount = 1'000'000'000'000; },
                 "metadato"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GgufModelFileFailures, MissingOrTinyFile_FailsWithoutReading)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(checkGgufModelFile(folder.filePath(u"absent.gguf"_s)));
    const QString tiny = folder.filePath(u"tiny.gguf"_s);
    ASSERT_TRUE(testing::writeFile(tiny, "GGUF"));
    const auto checked = checkGgufModelFile(tiny);
    ASSERT_FALSE(checked);
    EXPECT_TRUE(checked.error().contains(u"demasiado corto"_s));
}

TEST(GgufModelFileFailures, EveryTruncation_FailsWithoutCrashing)
{
    // Given a well-formed file cut at every length short of its end
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray whole = testing::GgufBytes().bytes();
    const QString path = folder.filePath(u"cut.gguf"_s);
    for (qsizetype length = 0; length < whole.size(); ++length) {
        ASSERT_TRUE(testing::writeFile(path, whole.left(length)));
        // Then none qualifies
        EXPECT_FALSE(checkGgufModelFile(path)) << "cut at " << length;
    }
}

} // namespace
} // namespace tessaro
