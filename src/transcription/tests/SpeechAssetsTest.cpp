#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"
#include "transcription/SpeechAssets.h"
#include "transcription/SpeechModels.h"

#include <QNetworkProxy>
#include <QSettings>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(SpeechAssets, DefaultInstall_InOfflineMode_ReachesNoServerFromItsWorkerThread)
{
    // Given the application's guarded manager in offline mode, and a model host on this computer
    testing::LoopbackServer server(testing::modelBytes(4096));
    ASSERT_TRUE(server.isListening());
    OfflineNetworkGuard network(OfflineNetworkGuard::Mode::offline);
    network.setProxy(QNetworkProxy::NoProxy);
    const SpeechAssets assets = defaultSpeechAssets(network);
    const ModelDescriptor model = server.model(u"models"_s);

    // When the transcription service's worker thread installs the model
    QFuture<std::expected<void, TranscriptionError>> installed =
        QtConcurrent::run([&assets, model] { return assets.install(model, {}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return installed.isFinished(); }, 10000));

    // Then the host saw no request, the failure says why, and no model is in place
    const auto result = installed.result();
    ASSERT_FALSE(result);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(result.error().code, TranscriptionError::Code::assetDownloadFailed);
    EXPECT_TRUE(result.error().errorDescription().contains(u"Offline mode is on"_s))
        << result.error().errorDescription().toStdString();
    QSettings defaults;
    EXPECT_FALSE(speechModelStore(defaultSpeechModels(defaults)).isInstalled(model));
}

} // namespace
} // namespace tessaro
