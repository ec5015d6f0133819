#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"
#include "transcription/SpeechModels.h"
#include "transcription/view/SpeechModelTexts.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class SpeechModelListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.isListening());
        m_defaults.clear();
        m_network.setProxy(QNetworkProxy::NoProxy);
    }
    void TearDown() override { m_defaults.clear(); }

    /// Two models served by the loopback server, "tiny" from `tinyFolder`.
    std::unique_ptr<ModelListModel> makeModel(const QString& tinyFolder = u"models"_s)
    {
        QList<ModelDescriptor> models{m_server.model(tinyFolder, QCryptographicHash::Sha1, u"tiny"_s),
                                            m_server.model(u"models"_s, QCryptographicHash::Sha256, u"base"_s)};
        auto model = std::make_unique<ModelListModel>(speechModelStore(models, m_folder.path()), m_network, m_defaults, speechModelTexts());
        m_tester = std::make_unique<QAbstractItemModelTester>(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    static QVariant role(const ModelListModel& model, int row, ModelListModel::Roles role)
    {
        return model.data(model.index(row), role);
    }

    QTemporaryDir m_folder;
    testing::LoopbackServer m_server{testing::modelBytes(2 * 1024 * 1024)};
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    QSettings m_defaults;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(SpeechModelListTest, Install_ShowsProgressThenInstalledAndActive)
{
    // Given no model installed
    auto model = makeModel();
    QSignalSpy installed(model.get(), &ModelListModel::installedModelsChanged);
    QSignalSpy rows(model.get(), &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(role(*model, 0, ModelListModel::InstalledRole).toBool());
    EXPECT_TRUE(model->summary().startsWith(u"Without a speech model"_s));

    // When the tiny model is installed
    model->install(u"tiny"_s);
    EXPECT_TRUE(model->busy());
    EXPECT_TRUE(role(*model, 0, ModelListModel::InstallingRole).toBool());
    model->install(u"base"_s); // one at a time
    EXPECT_FALSE(role(*model, 1, ModelListModel::InstallingRole).toBool());
    ASSERT_TRUE(installed.wait(10000));

    // Then it is installed, in use, the progress was reported, and the list says so
    EXPECT_FALSE(model->busy());
    EXPECT_TRUE(role(*model, 0, ModelListModel::InstalledRole).toBool());
    EXPECT_TRUE(role(*model, 0, ModelListModel::ActiveRole).toBool());
    EXPECT_FALSE(role(*model, 1, ModelListModel::InstalledRole).toBool());
    const bool progressed = std::any_of(rows.cbegin(), rows.cend(), [](const QList<QVariant>& args) {
        return args.value(2).value<QList<int>>().contains(ModelListModel::ProgressRole);
    });
    EXPECT_TRUE(progressed);
    EXPECT_TRUE(model->errorMessage().isEmpty());
    EXPECT_TRUE(model->summary().startsWith(u"Meetings are transcribed"_s));
}

TEST_F(SpeechModelListTest, Install_Corrupted_ShowsTheDownloadError)
{
    auto model = makeModel(u"corrupt"_s);
    QSignalSpy error(model.get(), &ModelListModel::errorMessageChanged);
    model->install(u"tiny"_s);
    ASSERT_TRUE(error.wait(10000));
    EXPECT_TRUE(model->errorMessage().startsWith(u"Could not download the speech model: "_s));
    EXPECT_FALSE(model->busy());
    EXPECT_FALSE(role(*model, 0, ModelListModel::InstalledRole).toBool());
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    model->clearError();
    EXPECT_TRUE(model->errorMessage().isEmpty());
}

TEST_F(SpeechModelListTest, CancelInstall_LeavesNothingAndNoError)
{
    auto model = makeModel();
    QSignalSpy busy(model.get(), &ModelListModel::busyChanged);
    model->install(u"tiny"_s);
    model->cancelInstall();
    // Busy when the download began, not busy once it was cancelled
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model->busy(); }, 10000));
    EXPECT_EQ(busy.count(), 2);
    EXPECT_TRUE(model->errorMessage().isEmpty());
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SpeechModelListTest, ClosedDuringDownload_InstallsNothing)
{
    // Given a download under way
    auto model = makeModel();
    QSignalSpy progress(model.get(), &QAbstractItemModel::dataChanged);
    model->install(u"tiny"_s);
    ASSERT_TRUE(progress.wait(10000));

    // When the list goes away (which stops the download at once)
    m_tester.reset();
    model.reset();
    QCoreApplication::processEvents();

    // Then no model file appears
    EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SpeechModelListTest, ChooseAndRemove_FollowTheInstalledModels)
{
    // Given both models installed (the later one, base, is in use by default)
    auto model = makeModel();
    QSignalSpy installed(model.get(), &ModelListModel::installedModelsChanged);
    model->install(u"tiny"_s);
    ASSERT_TRUE(installed.wait(10000));
    model->install(u"base"_s);
    ASSERT_TRUE(installed.wait(10000));
    EXPECT_TRUE(role(*model, 1, ModelListModel::ActiveRole).toBool());

    // When tiny is chosen, then base removed
    model->choose(u"tiny"_s);
    EXPECT_TRUE(role(*model, 0, ModelListModel::ActiveRole).toBool());
    EXPECT_FALSE(role(*model, 1, ModelListModel::ActiveRole).toBool());
    model->remove(u"base"_s);

    // Then only tiny remains, in use
    EXPECT_EQ(installed.count(), 3);
    EXPECT_FALSE(role(*model, 1, ModelListModel::InstalledRole).toBool());
    EXPECT_TRUE(role(*model, 0, ModelListModel::ActiveRole).toBool());
    model->choose(u"base"_s); // not installed: ignored
    EXPECT_EQ(m_defaults.value(u"speechModels.chosen"_s).toString(), u"tiny"_s);
}

} // namespace
} // namespace tessaro
