#include "transcription/internal/WhisperModelFile.h"
#include "transcription/testing/TinyWhisperModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// Where the parts of the tiny model sit: magic, eleven dimensions, the mel filters (two
// dimensions, 80 × 201 floats), then the vocabulary.
constexpr qsizetype kDimensionsAt = 4;
constexpr qsizetype kFiltersAt = kDimensionsAt + 11 * 4;
constexpr qsizetype kVocabularyAt = kFiltersAt + 8 + 80 * 201 * 4;

qint32 intAt(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(bytes[at + i])) << (8 * i);
    return qint32(value);
}

QByteArray withInt(QByteArray bytes, qsizetype at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xff);
    return bytes;
}

// The offset of the length of token `id`, or of the first tensor for the token count.
qsizetype tokenAt(const QByteArray& model, qint32 id)
{
    qsizetype at = kVocabularyAt + 4;
    for (qint32 i = 0; i < id; ++i)
        at += 4 + intAt(model, at);
    return at;
}

qsizetype weightsAt(const QByteArray& model)
{
    return tokenAt(model, intAt(model, kVocabularyAt));
}

QByteArray dimension(const QByteArray& model, int index, qint32 value)
{
    return withInt(model, kDimensionsAt + 4 * index, value);
}

struct ModelFileCase {
    std::string name;
    std::function<QByteArray(const QByteArray& tinyModel)> make;
    bool accepted;
};

class WhisperModelFile_Check : public ::testing::TestWithParam<ModelFileCase> {};

TEST_P(WhisperModelFile_Check, AcceptsOnlyWhatWhisperCanLoad)
{
    // Given the file the case makes out of a good tiny model
    QTemporaryDir folder;
    const QString tiny = folder.filePath(u"tiny.bin"_s);
    ASSERT_TRUE(testing::writeTinyWhisperModel(tiny));
    QFile good(tiny);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = GetParam().make(good.readAll());
    const QString path = folder.filePath(u"model.bin"_s);
    QFile made(path);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    ASSERT_EQ(made.write(bytes), bytes.size());
    made.close();

    // When
    const auto checked = checkWhisperModelFile(path);

    // Then
    EXPECT_EQ(checked.has_value(), GetParam().accepted) << (checked ? "" : qPrintable(checked.error()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhisperModelFile_Check,
    ::testing::Values(
        ModelFileCase{"tiny_model", [](const QByteArray& m) { return m; }, true},
        ModelFileCase{"empty_file", [](const QByteArray&) { return QByteArray(); }, false},
        ModelFileCase{"text_file", [](const QByteArray&) { return QByteArray("not a model, just some text\n"); }, false},
        ModelFileCase{"wrong_magic", [](const QByteArray& m) { return withInt(m, 0, 0x46554747); }, false},
        ModelFileCase{"header_cut_short", [](const QByteArray& m) { return m.left(20); }, false},
        ModelFileCase{"vocabulary_size_whisper_has_no_special_tokens_for",
                      [](const QByteArray& m) { return dimension(m, 0, 50257); }, false},
        ModelFileCase{"enormous_state", [](const QByteArray& m) { return dimension(dimension(m, 2, 1 << 30), 6, 1 << 30); },
                      false},
        ModelFileCase{"audio_and_text_states_differ", [](const QByteArray& m) { return dimension(m, 6, 128); }, false},
        ModelFileCase{"heads_not_dividing_the_state", [](const QByteArray& m) { return dimension(m, 3, 5); }, false},
        ModelFileCase{"no_decoder_layers", [](const QByteArray& m) { return dimension(m, 8, 0); }, false},
        ModelFileCase{"negative_audio_context", [](const QByteArray& m) { return dimension(m, 1, -1500); }, false},
        // whisper.cpp aborts the process in its convolution on these.
        ModelFileCase{"all_weights_in_32_bits", [](const QByteArray& m) { return dimension(m, 10, 0); }, false},
        ModelFileCase{"unknown_mel_band_count", [](const QByteArray& m) { return dimension(m, 9, 81); }, false},
        ModelFileCase{"filters_of_another_size", [](const QByteArray& m) { return withInt(m, kFiltersAt + 4, 200); },
                      false},
        ModelFileCase{"absurd_token_length", [](const QByteArray& m) { return withInt(m, tokenAt(m, 5), 0x7fffffff); },
                      false},
        ModelFileCase{"more_tokens_than_the_vocabulary", [](const QByteArray& m) { return withInt(m, kVocabularyAt, 60000); },
                      false},
        ModelFileCase{"vocabulary_cut_short", [](const QByteArray& m) { return m.left(tokenAt(m, 1000)); }, false},
        ModelFileCase{"no_space_token",
                      [](const QByteArray& m) {
                          QByteArray bytes = m;
                          bytes[tokenAt(m, 220) + 4] = 'x';
                          return bytes;
                      },
                      false},
        ModelFileCase{"no_weights_after_the_vocabulary", [](const QByteArray& m) { return m.left(weightsAt(m)); }, false},
        ModelFileCase{"weights_cut_short", [](const QByteArray& m) { return m.left(m.size() / 2); }, false},
        // whisper.cpp loads this one with the end of its last weights undefined.
        ModelFileCase{"last_weights_cut_short", [](const QByteArray& m) { return m.left(m.size() - 4); }, false},
        ModelFileCase{"bytes_after_the_last_weights", [](const QByteArray& m) { return m + QByteArray(7, '\0'); }, false},
        ModelFileCase{"weights_of_an_unknown_type",
                      [](const QByteArray& m) { return withInt(m, weightsAt(m) + 8, 1000); }, false}),
    [](const auto& info) { return info.param.name; });

TEST(WhisperModelFile_Check, RefusesAMissingFile)
{
    QTemporaryDir folder;
    EXPECT_FALSE(checkWhisperModelFile(folder.filePath(u"absent.bin"_s)).has_value());
}

} // namespace
} // namespace tessaro
