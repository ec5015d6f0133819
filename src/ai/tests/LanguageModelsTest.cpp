#include "ai/LanguageModelAvailability.h"
#include "ai/LanguageModels.h"
#include "ai/testing/GgufBytes.h"
#include "platform/ModelInstaller.h"
#include "platform/testing/LoopbackServer.h"

#include <QDir>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class LanguageModelCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { m_defaults.clear(); }
    void TearDown() override { m_defaults.clear(); }
    QSettings m_defaults;
};

TEST_F(LanguageModelCatalogueTest, Entries_ArePublishedGgufFilesWithTheirLanguages)
{
    const QList<LanguageModelEntry> entries = defaultLanguageModels(m_defaults);
    ASSERT_FALSE(languageModelFiles(entries, LanguageModelKind::textGeneration).isEmpty());
    ASSERT_FALSE(languageModelFiles(entries, LanguageModelKind::sentenceEmbedding).isEmpty());
    const QRegularExpression sha256(u"^[0-9a-f]{64}$"_s);
    for (const LanguageModelEntry& entry : entries) {
        EXPECT_TRUE(entry.file.fileName.endsWith(u".gguf"_s)) << entry.file.id.toStdString();
        EXPECT_TRUE(entry.file.url.toString().endsWith(u'/' + entry.file.fileName));
        EXPECT_EQ(entry.file.url.scheme(), u"https"_s);
        EXPECT_GT(entry.file.sizeBytes, 100'000'000);
        EXPECT_TRUE(sha256.match(QString::fromLatin1(entry.file.digest)).hasMatch());
        EXPECT_EQ(entry.file.digestAlgorithm, QCryptographicHash::Sha256);
        EXPECT_TRUE(entry.languages.contains(u"en"_s));
        // Only an embedding model reads its texts behind a prefix.
        EXPECT_TRUE(entry.kind == LanguageModelKind::sentenceEmbedding || entry.textPrefix.isEmpty());
    }
}

TEST_F(LanguageModelCatalogueTest, DownloadBase_ComesFromTheSetting)
{
    const QUrl published = defaultLanguageModels(m_defaults).first().file.url;
    EXPECT_TRUE(published.toString().startsWith(u"https://huggingface.co/"_s));

    // Given a mirror set with a trailing slash
    m_defaults.setValue(QString::fromLatin1(languageModelsDownloadBaseKey), u"https://mirror.example.org/llm/"_s);

    // Then every file is downloaded from below it, on the same path
    const QUrl mirrored = defaultLanguageModels(m_defaults).first().file.url;
    EXPECT_EQ(mirrored.toString(), published.toString().replace(u"https://huggingface.co"_s, u"https://mirror.example.org/llm"_s));
}

TEST_F(LanguageModelCatalogueTest, Store_IsTheLanguageModelsFolderAndSetting)
{
    const ModelStore store = languageModelStore(languageModelFiles(defaultLanguageModels(m_defaults), LanguageModelKind::textGeneration));
    EXPECT_EQ(store.folder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Tessaro/language models"_s);
    store.choose(u"qwen2.5-1.5b-instruct"_s, m_defaults);
    EXPECT_EQ(m_defaults.value(QString::fromLatin1(languageModelsChosenKey)).toString(), u"qwen2.5-1.5b-instruct"_s);
    EXPECT_EQ(store.models(), QList<ModelDescriptor>{defaultLanguageModels(m_defaults).first().file})
        << "the minutes' models leave the embedding model out";
}

/// A language model served from this computer: a GGUF file of llama's architecture, padded so
/// that it arrives in several pieces.
class LanguageModelInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.isListening());
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_defaults.clear();
    }
    void TearDown() override { m_defaults.clear(); }

    /// The catalogue's first entry, with the served file's size and digest, downloaded from `folder`.
    LanguageModelEntry entry(const QString& folder)
    {
        LanguageModelEntry published = defaultLanguageModels(m_defaults).first();
        const ModelDescriptor served =
            m_server.model(folder, QCryptographicHash::Sha256, published.file.id, published.file.fileName);
        published.file.sizeBytes = served.sizeBytes;
        published.file.digest = served.digest;
        published.file.url = served.url;
        return published;
    }

    ModelStore store(const LanguageModelEntry& model) const
    {
        return languageModelStore({model.file}, m_folder.filePath(u"language models"_s));
    }

    std::expected<QString, ModelInstallError> install(const LanguageModelEntry& model, std::stop_token stop = {},
                                                      ModelInstaller::Progress progress = {})
    {
        ModelInstaller installer(m_network, store(model));
        return QCoro::waitFor(installer.install(model.file, std::move(progress), std::move(stop)));
    }

    std::optional<LanguageModelUnavailability> unavailability(const LanguageModelEntry& model)
    {
        return LanguageModelAvailability({model}, store(model), true, [] { return false; }).unavailability(m_defaults);
    }

    QStringList folderContents() const
    {
        return QDir(m_folder.filePath(u"language models"_s)).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_folder;
    const QByteArray m_content = testing::GgufBytes{.dataAdjustment = 3 * 1024 * 1024}.bytes();
    testing::LoopbackServer m_server{m_content};
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    QSettings m_defaults;
};

TEST_F(LanguageModelInstallTest, VerifiedInstall_MakesTheModelAvailable)
{
    const LanguageModelEntry model = entry(u"models"_s);
    ASSERT_EQ(unavailability(model), LanguageModelUnavailability::appleIntelligenceNotEnabled);

    const auto path = install(model);

    ASSERT_TRUE(path) << path.error().reason.toStdString();
    EXPECT_EQ(*path, m_folder.filePath(u"language models/qwen2.5-1.5b-instruct-q4_k_m.gguf"_s));
    EXPECT_EQ(folderContents(), QStringList{model.file.fileName});
    EXPECT_EQ(unavailability(model), std::nullopt);
}

class LanguageModelRefusedInstallTest : public LanguageModelInstallTest,
                                        public ::testing::WithParamInterface<testing::RefusedDownload> {};

TEST_P(LanguageModelRefusedInstallTest, BadDownload_LeavesNothingAndNoModel)
{
    const testing::RefusedDownload& c = GetParam();
    const LanguageModelEntry model = entry(QString::fromLatin1(c.folder));

    const auto path = install(model);

    ASSERT_FALSE(path);
    EXPECT_TRUE(path.error().reason.contains(QString::fromLatin1(c.reasonPart))) << path.error().reason.toStdString();
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(u", "_s).toStdString();
    EXPECT_EQ(unavailability(model), LanguageModelUnavailability::appleIntelligenceNotEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    LanguageModelInstall, LanguageModelRefusedInstallTest,
    ::testing::ValuesIn(testing::refusedDownloads()),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageModelInstallTest, Cancelled_LeavesNothingBehind)
{
    const LanguageModelEntry model = entry(u"models"_s);
    std::stop_source stop;

    const auto path = install(model, stop.get_token(), [&](qint64, qint64) { stop.request_stop(); });

    ASSERT_FALSE(path);
    EXPECT_TRUE(path.error().reason.contains(u"cancelled"_s)) << path.error().reason.toStdString();
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(u", "_s).toStdString();
    EXPECT_EQ(unavailability(model), LanguageModelUnavailability::appleIntelligenceNotEnabled);
}

} // namespace
} // namespace tessaro
