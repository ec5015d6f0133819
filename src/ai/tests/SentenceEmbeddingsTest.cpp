#include "ai/SentenceEmbeddings.h"
#include "ai/testing/GgufBytes.h"
#include "ai/testing/TinyLlamaModel.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "platform/ModelInstaller.h"
#include "platform/testing/LoopbackServer.h"

#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <vector>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

double length(const EmbeddingVector& vector)
{
    double squares = 0;
    for (const double value : vector)
        squares += value * value;
    return std::sqrt(squares);
}

/// The tiny embedding model written to a temporary folder, for the languages "en" and "es".
class SentenceEmbeddingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(testing::writeTinyEmbeddingModel(m_path));
    }

    QTemporaryDir m_folder;
    const QString m_path = m_folder.filePath(u"tiny-embedding.gguf"_s);
    const QStringList m_languages{u"en"_s, u"es"_s, u"zh"_s};
};

struct LanguageCase {
    const char* name;
    const char* code;
    bool answers;
};

class SentenceEmbeddingsLanguageTest : public SentenceEmbeddingsTest,
                                       public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SentenceEmbeddingsLanguageTest, Factory_AnswersOnlyForTheModelsLanguages)
{
    // Given the embedders of the tiny model
    const LanguageCase& c = GetParam();
    const SentenceEmbedderFactory factory = sentenceEmbedders(m_path, m_languages);

    // When one is asked for the case's language
    const std::shared_ptr<SentenceEmbedder> embedder = factory(QString::fromUtf8(c.code));

    // Then a listed language gets unit vectors of the model's length, another none
    ASSERT_EQ(embedder != nullptr, c.answers) << c.name;
    if (!embedder)
        return;
    EXPECT_EQ(embedder->languageCode(), QString::fromUtf8(c.code));
    const auto vector = embedder->vector(u"The budget for the next quarter was approved."_s);
    ASSERT_TRUE(vector) << c.name;
    EXPECT_EQ(vector->size(), std::size_t(testing::tinyEmbeddingModelDimension));
    EXPECT_NEAR(length(*vector), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SentenceEmbeddings, SentenceEmbeddingsLanguageTest,
                         ::testing::Values(LanguageCase{"listed", "en", true},
                                           LanguageCase{"anotherListed", "es", true},
                                           LanguageCase{"listedPrimaryLanguage", "zh-Hant", true},
                                           LanguageCase{"unlisted", "fi", false},
                                           LanguageCase{"unknownCode", "xx", false},
                                           LanguageCase{"empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SentenceEmbeddingsTest, Vector_IsTheSameForTheSameTextAndDiffersForAnother)
{
    // Given two embedders of the same model
    const SentenceEmbedderFactory factory = sentenceEmbedders(m_path, m_languages);
    const auto english = factory(u"en"_s);
    const auto spanish = factory(u"es"_s);
    ASSERT_TRUE(english && spanish);

    // When texts are embedded, one of them twice and through both
    const auto first = english->vector(u"We will ship the plan on Monday."_s);
    const auto again = english->vector(u"  We will ship the plan on Monday. "_s);
    const auto throughOther = spanish->vector(u"We will ship the plan on Monday."_s);
    const auto other = english->vector(u"La reunión de presupuesto se aplaza."_s);

    // Then the same text gives the same vector, trimmed, and another text another vector
    ASSERT_TRUE(first && again && throughOther && other);
    EXPECT_EQ(*first, *again);
    EXPECT_EQ(*first, *throughOther);
    EXPECT_NE(*first, *other);
    EXPECT_FALSE(english->vector(u"   "_s)) << "a blank text has no embedding";
}

TEST_F(SentenceEmbeddingsTest, TinyModel_IsTheSameFileForTheSameSeed)
{
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString again = m_folder.filePath(u"again.gguf"_s);
    const QString other = m_folder.filePath(u"other.gguf"_s);
    ASSERT_TRUE(testing::writeTinyEmbeddingModel(again));
    ASSERT_TRUE(testing::writeTinyEmbeddingModel(other, 2));

    EXPECT_FALSE(bytes(m_path).isEmpty());
    EXPECT_EQ(bytes(again), bytes(m_path));
    EXPECT_NE(bytes(other), bytes(m_path));
}

TEST_F(SentenceEmbeddingsTest, Vector_FromSeveralThreadsAtOnce_IsWhatOneThreadGets)
{
    // Given one embedder and the vectors of a few texts embedded one after another
    const auto embedder = sentenceEmbedders(m_path, m_languages)(u"en"_s);
    ASSERT_TRUE(embedder);
    const QStringList texts{u"first topic"_s, u"second topic, a longer one"_s, u"third"_s, u"fourth: the plan"_s};
    std::vector<std::optional<EmbeddingVector>> expected;
    for (const QString& text : texts)
        expected.push_back(embedder->vector(text));

    // When the same texts are embedded from four threads at once, many times
    std::vector<std::future<bool>> runs;
    for (int thread = 0; thread < 4; ++thread) {
        runs.push_back(std::async(std::launch::async, [&, thread] {
            for (int round = 0; round < 10; ++round) {
                const int index = (thread + round) % int(texts.size());
                if (embedder->vector(texts[index]) != expected[std::size_t(index)])
                    return false;
            }
            return true;
        }));
    }

    // Then every thread got the same vectors
    for (auto& run : runs)
        EXPECT_TRUE(run.get());
}

TEST_F(SentenceEmbeddingsTest, LongText_IsCutToTheContextAndStillEmbedded)
{
    const auto embedder = sentenceEmbedders(m_path, m_languages)(u"en"_s);
    ASSERT_TRUE(embedder);

    const auto vector = embedder->vector(u"the meeting budget plan "_s.repeated(200));

    ASSERT_TRUE(vector);
    EXPECT_NEAR(length(*vector), 1.0, 1e-9);
}

struct BadFileCase {
    const char* name;
    const char* logPart; ///< part of the developer log line
};

class SentenceEmbeddingsBadFileTest : public SentenceEmbeddingsTest,
                                      public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SentenceEmbeddingsBadFileTest, BadModelFile_GivesNoneAndSaysWhyOnce)
{
    // Given a model file of the case
    const BadFileCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const QString path = m_folder.filePath(name + u".gguf"_s);
    if (name == u"corrupt"_s) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(testing::writeFile(path, file.readAll().left(4096)));
    } else if (name == u"notGguf"_s) {
        ASSERT_TRUE(testing::writeFile(path, "not a model at all, only some text"));
    } else if (name == u"generativeModel"_s) {
        ASSERT_TRUE(testing::writeTinyLlamaModel(path));
    }
    AILogRecorder log;
    const SentenceEmbedderFactory factory = sentenceEmbedders(path, m_languages);

    // When embedders are asked for twice
    const auto first = factory(u"en"_s);
    const auto second = factory(u"es"_s);

    // Then there are none, and one warning names the file and the reason
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    QStringList warnings;
    for (const auto& line : log.lines()) {
        if (line.type == QtWarningMsg && line.text.startsWith(u"No se pudo cargar el modelo de frases"_s))
            warnings.append(line.text);
    }
    ASSERT_EQ(warnings.size(), 1) << log.texts().join(u"\n"_s).toStdString();
    EXPECT_TRUE(warnings.first().contains(path));
    EXPECT_TRUE(warnings.first().contains(QString::fromUtf8(c.logPart))) << warnings.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SentenceEmbeddings, SentenceEmbeddingsBadFileTest,
                         ::testing::Values(BadFileCase{"missing", "no existe"},
                                           BadFileCase{"corrupt", "no es un modelo que se pueda cargar"},
                                           BadFileCase{"notGguf", "no es un archivo GGUF"},
                                           BadFileCase{"generativeModel", "no da un vector por frase"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The tiny embedding model as a catalogue entry served from this computer, installed through the
/// one model installer into a language models folder of the test's own.
class InstalledSentenceEmbeddingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(testing::writeTinyEmbeddingModel(m_folder.filePath(u"served.gguf"_s), 7));
        QFile served(m_folder.filePath(u"served.gguf"_s));
        ASSERT_TRUE(served.open(QIODevice::ReadOnly));
        m_server = std::make_unique<testing::LoopbackServer>(served.readAll());
        ASSERT_TRUE(m_server->isListening());
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_defaults.clear();

        const LanguageModelEntry published = *languageModelEntry(defaultLanguageModels(m_defaults), u"multilingual-e5-small"_s);
        m_entry = published;
        m_entry.file = m_server->model(u"models"_s, QCryptographicHash::Sha256, published.file.id, published.file.fileName);
    }
    void TearDown() override { m_defaults.clear(); }

    ModelStore store() const { return sentenceEmbeddingModelStore({m_entry}, m_folder.filePath(u"language models"_s)); }

    std::expected<QString, ModelInstallError> install()
    {
        ModelInstaller installer(m_network, store());
        return QCoro::waitFor(installer.install(m_entry.file, {}, {}));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<testing::LoopbackServer> m_server;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    QSettings m_defaults;
    LanguageModelEntry m_entry;
};

TEST_F(InstalledSentenceEmbeddingsTest, InstallAndRemove_SwitchTheEmbeddersWithoutANewFactory)
{
    // Given the factory the application hands out, before any model is installed
    const SentenceEmbedderFactory factory = installedSentenceEmbedders({m_entry}, store());
    EXPECT_FALSE(factory(u"en"_s)) << "no model installed: no embeddings";

    // When the model is installed through the installer
    const auto installed = install();
    ASSERT_TRUE(installed) << installed.error().reason.toStdString();

    // Then the catalogue's languages get embedders, others none
    const auto english = factory(u"en"_s);
    ASSERT_TRUE(english);
    const auto vector = english->vector(u"the plan"_s);
    ASSERT_TRUE(vector);
    EXPECT_EQ(vector->size(), std::size_t(testing::tinyEmbeddingModelDimension));
    EXPECT_TRUE(factory(u"pt"_s));
    EXPECT_FALSE(factory(u"qq"_s));

    // When it is removed
    ASSERT_TRUE(store().remove(m_entry.file));

    // Then new asks get none, while an embedder handed out before still answers
    EXPECT_FALSE(factory(u"en"_s));
    EXPECT_EQ(english->vector(u"the plan"_s), vector);

    // And installing it again brings the embedders back
    ASSERT_TRUE(install());
    EXPECT_TRUE(factory(u"en"_s));
}

TEST(SentenceEmbeddingsCatalogueTest, EmbeddingEntry_IsAPublishedMultilingualFileReadAsQueries)
{
    QSettings defaults;
    const auto entry = languageModelEntry(defaultLanguageModels(defaults), u"multilingual-e5-small"_s);

    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kind, LanguageModelKind::sentenceEmbedding);
    EXPECT_EQ(entry->file.sizeBytes, 132439008);
    EXPECT_EQ(entry->textPrefix, u"query: "_s);
    for (const char* code : {"en", "es", "de", "fr", "pt", "it", "ja", "zh"})
        EXPECT_TRUE(entry->languages.contains(QString::fromLatin1(code))) << code;
    const ModelStore store = sentenceEmbeddingModelStore(defaultLanguageModels(defaults));
    EXPECT_EQ(store.models(), QList<ModelDescriptor>{entry->file});
    EXPECT_EQ(store.folder(), defaultLanguageModelsFolder());
}

/// A real sentence embedding model, named by TESSARO_TEST_EMBEDDING_MODEL, for the catalogue's
/// languages and prefix.
TEST(RealSentenceEmbeddingsTest, Paraphrase_ScoresAboveAnUnrelatedSentence)
{
    const QString path = qEnvironmentVariable("TESSARO_TEST_EMBEDDING_MODEL");
    if (path.isEmpty())
        GTEST_SKIP() << "TESSARO_TEST_EMBEDDING_MODEL names no sentence embedding model file";
    QSettings defaults;
    const auto entry = languageModelEntry(defaultLanguageModels(defaults), u"multilingual-e5-small"_s);
    ASSERT_TRUE(entry);
    const SentenceEmbedderFactory factory = sentenceEmbedders(path, entry->languages, entry->textPrefix);

    struct Row {
        const char* language;
        const char* sentence;
        const char* paraphrase;
        const char* unrelated;
    };
    const Row rows[] = {
        {"en", "The launch is postponed until the budget is approved.",
         "We will delay the release until the money is signed off.", "My cat likes to sleep in the sun."},
        {"es", "El lanzamiento se aplaza hasta que se apruebe el presupuesto.",
         "Retrasaremos la salida hasta que aprueben el dinero.", "A mi gato le gusta dormir al sol."},
    };
    for (const Row& row : rows) {
        const auto embedder = factory(QString::fromLatin1(row.language));
        ASSERT_TRUE(embedder) << row.language;
        const auto sentence = embedder->vector(QString::fromUtf8(row.sentence));
        const auto paraphrase = embedder->vector(QString::fromUtf8(row.paraphrase));
        const auto unrelated = embedder->vector(QString::fromUtf8(row.unrelated));
        ASSERT_TRUE(sentence && paraphrase && unrelated) << row.language;
        EXPECT_GT(cosineSimilarity(*sentence, *paraphrase), cosineSimilarity(*sentence, *unrelated)) << row.language;
    }
}

} // namespace
} // namespace tessaro
