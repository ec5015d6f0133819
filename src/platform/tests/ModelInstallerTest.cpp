#include "platform/ModelInstaller.h"
#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// Large enough to arrive in several pieces, so that progress and cancelling can be seen.
constexpr qsizetype modelLength = 3 * 1024 * 1024 + 17;

class ModelInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.isListening());
        m_network.setProxy(QNetworkProxy::NoProxy);
    }

    std::expected<QString, ModelInstallError> install(const ModelDescriptor& model,
                                                      ModelInstaller::Progress progress = {}, std::stop_token stop = {})
    {
        ModelInstaller installer(m_network, store(model));
        return QCoro::waitFor(installer.install(model, std::move(progress), std::move(stop)));
    }

    ModelStore store(const ModelDescriptor& model) const
    {
        return ModelStore({model}, m_folder.path() + u"/models"_s, u"models.chosen"_s);
    }

    /// Every file in the model folder, temporary ones included.
    QStringList folderContents() const
    {
        return QDir(m_folder.path() + u"/models"_s).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_folder;
    const QByteArray m_content = testing::modelBytes(modelLength);
    testing::LoopbackServer m_server{m_content};
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
};

TEST_F(ModelInstallerTest, Install_VerifiedDownload_IsInPlaceWithProgress)
{
    for (const auto algorithm : {QCryptographicHash::Sha1, QCryptographicHash::Sha256}) {
        // Given a model published with its SHA-1 (or SHA-256) digest
        const ModelDescriptor model = m_server.model(u"models"_s, algorithm);
        QList<std::pair<qint64, qint64>> reports;

        // When it is installed
        const auto path = install(model, [&](qint64 received, qint64 total) { reports.append({received, total}); });

        // Then the file is the model, the progress rose to its size, and no temporary file is left
        ASSERT_TRUE(path) << path.error().reason.toStdString();
        EXPECT_EQ(*path, store(model).path(model));
        QFile file(*path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), m_content);
        EXPECT_TRUE(store(model).isInstalled(model));
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last(), std::make_pair(qint64(modelLength), qint64(modelLength)));
        EXPECT_TRUE(std::is_sorted(reports.cbegin(), reports.cend()));
        EXPECT_EQ(folderContents(), QStringList{model.fileName});
        ASSERT_TRUE(store(model).remove(model));
    }
}

TEST_F(ModelInstallerTest, Install_OfflineMode_ReachesNoServerAndSaysWhy)
{
    // Given the organisation's offline mode, and a model host on this computer
    OfflineNetworkGuard offline(OfflineNetworkGuard::Mode::offline);
    offline.setProxy(QNetworkProxy::NoProxy);
    const ModelDescriptor model = m_server.model(u"models"_s);

    // When the model is installed through the guarded manager
    ModelInstaller installer(offline, store(model));
    const auto path = QCoro::waitFor(installer.install(model, {}, {}));

    // Then the host saw no request, and the failure says offline mode stopped it
    ASSERT_FALSE(path);
    EXPECT_EQ(m_server.requestCount(), 0);
    EXPECT_EQ(path.error().reason, u"Offline mode is on: your organization allows no connection to this server."_s)
        << path.error().reason.toStdString();
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(u", "_s).toStdString();
}

class ModelInstallerRefusalTest : public ModelInstallerTest,
                                  public ::testing::WithParamInterface<testing::RefusedDownload> {};

TEST_P(ModelInstallerRefusalTest, Install_BadDownload_IsRefusedAndDeleted)
{
    // Given a server that answers with something other than the published model
    const testing::RefusedDownload& c = GetParam();
    const ModelDescriptor model = m_server.model(QString::fromLatin1(c.folder));

    // When it is installed
    const auto path = install(model);

    // Then the installation fails with a download error that says why, and no file is left
    ASSERT_FALSE(path);
    const QString& message = path.error().reason;
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.reasonPart))) << message.toStdString();
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(u", "_s).toStdString();
    EXPECT_FALSE(store(model).isInstalled(model));
}

INSTANTIATE_TEST_SUITE_P(
    ModelInstaller, ModelInstallerRefusalTest,
    ::testing::ValuesIn(testing::refusedDownloads()),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelInstallerTest, Install_Cancelled_LeavesNothingBehind)
{
    // Given a download under way
    const ModelDescriptor model = m_server.model(u"models"_s);
    std::stop_source stop;
    int reports = 0;

    // When it is stopped after its first piece
    const auto path = install(model, [&](qint64, qint64) {
        ++reports;
        stop.request_stop();
    }, stop.get_token());

    // Then it fails as cancelled, after no further progress, and the folder holds nothing
    ASSERT_FALSE(path);
    EXPECT_TRUE(path.error().reason.contains(u"cancelled"_s)) << path.error().reason.toStdString();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(folderContents().isEmpty()) << folderContents().join(u", "_s).toStdString();
}

TEST_F(ModelInstallerTest, Install_InsecureSource_IsNeverRequested)
{
    // Given a model offered over plain HTTP by another computer
    ModelDescriptor model = m_server.model(u"models"_s);
    model.url = QUrl(u"http://models.example.org/ggml-tiny.bin"_s);

    // When it is installed
    const auto path = install(model);

    // Then it is refused before any request
    ASSERT_FALSE(path);
    EXPECT_TRUE(path.error().reason.contains(u"not secure"_s));
    EXPECT_EQ(m_server.requestCount(), 0);
}

TEST(ModelInstallerSourceTest, IsAllowedSource_HttpsOrLoopbackOnly)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://huggingface.co/ggerganov/whisper.cpp/resolve/main/ggml-base.bin", true},
        {"http://127.0.0.1:8080/ggml-base.bin", true},
        {"http://[::1]:8080/ggml-base.bin", true},
        {"http://localhost/ggml-base.bin", true},
        {"http://huggingface.co/ggml-base.bin", false},
        {"http://127.0.0.1.example.org/ggml-base.bin", false},
        {"ftp://127.0.0.1/ggml-base.bin", false},
        {"file:///tmp/ggml-base.bin", false},
        {"https://", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelInstaller::isAllowedSource(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
}

} // namespace
} // namespace tessaro
