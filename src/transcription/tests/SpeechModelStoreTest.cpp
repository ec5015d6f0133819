#include "platform/testing/LoopbackServer.h"
#include "transcription/SpeechModels.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// Three models of 10, 20 and 30 bytes.
QList<ModelDescriptor> smallModels()
{
    QList<ModelDescriptor> models;
    for (const auto& [id, size] : {std::pair{"small", 30}, std::pair{"tiny", 10}, std::pair{"base", 20}}) {
        const QByteArray bytes = testing::modelBytes(size);
        const QString name = QString::fromLatin1(id);
        models.append({name, name, u"ggml-%1.bin"_s.arg(name), size, QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(),
                       QCryptographicHash::Sha1, QUrl(u"https://models.example.org/ggml-%1.bin"_s.arg(name))});
    }
    return models;
}

class ModelStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults.clear();
    }
    void TearDown() override { m_defaults.clear(); }

    void place(const ModelDescriptor& model, qsizetype size)
    {
        QFile file(m_store.path(model));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing::modelBytes(size));
    }

    QTemporaryDir m_folder;
    ModelStore m_store = speechModelStore(smallModels(), m_folder.path());
    QSettings m_defaults;
};

TEST_F(ModelStoreTest, DefaultFolder_IsUnderTheApplicationData)
{
    EXPECT_EQ(defaultSpeechModelsFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Tessaro/speech models"_s);
}

TEST_F(ModelStoreTest, Installed_OnlyFilesOfThePublishedSize_SmallestFirst)
{
    // Given a complete small and tiny model, and a base model cut short
    place(*findModel(m_store.models(), u"small"_s), 30);
    place(*findModel(m_store.models(), u"tiny"_s), 10);
    place(*findModel(m_store.models(), u"base"_s), 19);

    // Then only the complete ones count, smallest first
    QStringList ids;
    for (const auto& model : m_store.installed())
        ids.append(model.id);
    EXPECT_EQ(ids, (QStringList{u"tiny"_s, u"small"_s}));
}

TEST_F(ModelStoreTest, ActiveModel_ChosenWhenInstalledElseLargest)
{
    EXPECT_EQ(m_store.activeModel(m_defaults), std::nullopt);

    place(*findModel(m_store.models(), u"tiny"_s), 10);
    place(*findModel(m_store.models(), u"base"_s), 20);
    EXPECT_EQ(m_store.activeModel(m_defaults)->id, u"base"_s);

    m_store.choose(u"tiny"_s, m_defaults);
    EXPECT_EQ(m_defaults.value(u"speechModels.chosen"_s).toString(), u"tiny"_s);
    EXPECT_EQ(m_store.activeModel(m_defaults)->id, u"tiny"_s);

    // A chosen model that is gone gives way to the largest installed
    m_store.choose(u"small"_s, m_defaults);
    EXPECT_EQ(m_store.activeModel(m_defaults)->id, u"base"_s);
}

TEST_F(ModelStoreTest, Remove_DeletesTheFileOnly)
{
    const auto tiny = *findModel(m_store.models(), u"tiny"_s);
    const auto base = *findModel(m_store.models(), u"base"_s);
    place(tiny, 10);
    place(base, 20);
    ASSERT_TRUE(m_store.remove(tiny));
    EXPECT_FALSE(QFile::exists(m_store.path(tiny)));
    EXPECT_TRUE(m_store.isInstalled(base));
    EXPECT_TRUE(m_store.remove(tiny)); // nothing to remove is no failure
}

TEST(SpeechModelsTest, DefaultSpeechModels_StandardMultilingualFromTheConfiguredHost)
{
    QSettings defaults;
    defaults.clear();
    const QList<ModelDescriptor> models = defaultSpeechModels(defaults);
    ASSERT_EQ(models.size(), 3);
    EXPECT_EQ(models[0].id, u"tiny"_s);
    EXPECT_EQ(models[0].sizeBytes, 77691713);
    EXPECT_EQ(models[0].digest, QByteArray("bd577a113a864445d4c299885e0cb97d4ba92b5f"));
    EXPECT_EQ(models[1].url, QUrl(u"https://huggingface.co/ggerganov/whisper.cpp/resolve/main/ggml-base.bin"_s));
    EXPECT_EQ(models[2].fileName, u"ggml-small.bin"_s);
    EXPECT_EQ(models[2].sizeBytes, 487601967);

    defaults.setValue(u"speechModels.downloadBaseURL"_s, u"https://mirror.example.org/whisper/"_s);
    EXPECT_EQ(defaultSpeechModels(defaults)[0].url, QUrl(u"https://mirror.example.org/whisper/ggml-tiny.bin"_s));
    defaults.clear();
}

} // namespace
} // namespace tessaro
