#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/ScreenTesting.h"
#include "transcription/tests/SpeechModelServer.h"
#include "transcription/tests/doubles/ScriptedLanguageSources.h"
#include "transcription/view/TranscriptionSettingsModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkProxy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The settings pane around the card: the card at its width.
const QByteArray paneContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Transcription

Item {
    id: pane
    required property TranscriptionSettingsModel settingsModel
    TranscriptionSettingsSection {
        x: 24
        y: 24
        width: pane.width - 48
        settingsModel: pane.settingsModel
    }
}
)";

struct ScreenCase {
    const char* name;
    const char* appearance;
    const char* language;     ///< stored "transcriptionLanguage"
    bool modelInstalled;
};

class TranscriptionSettingsScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults.clear();
        m_sources.speech = {u"fr-FR"_s, u"es-MX"_s, u"hi-IN"_s};
        m_sources.dictation = {u"en-US"_s};
        m_sources.modelLocales = {u"fr-FR"_s};
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
        m_defaults.clear();
    }

    std::unique_ptr<QQuickWindow> show(TranscriptionSettingsModel& model, const QString& appearance, QSize size)
    {
        auto shown = testing::showInAppWindow(m_engine, appearance, paneContent,
                                              QUrl(u"qrc:/Tessaro/Transcription/tests/SettingsPane.qml"_s),
                                              {{u"settingsModel"_s, QVariant::fromValue(&model)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    testing::ScriptedLanguageSources m_sources;
    LanguageCapabilities m_capabilities{m_sources.sources()};
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(TranscriptionSettingsScreenTest, Appearance_DrawsTheCard)
{
    // Given a stored language and, in some cases, an installed speech model
    const ScreenCase& c = GetParam();
    m_defaults.setValue(u"transcriptionLanguage"_s, QString::fromLatin1(c.language));
    const QList<SpeechModelDescriptor> models = defaultSpeechModels(m_defaults);
    SpeechModelStore store(models, m_folder.path());
    if (c.modelInstalled) {
        QFile file(store.path(models[1]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(models[1].sizeBytes));
    }
    SpeechModelListModel speechModels(store, m_network, m_defaults);
    TranscriptionSettingsModel model(m_defaults, m_capabilities, speechModels, SpeechLocale::fromIdentifier(u"en_US"_s),
                                     u"en"_s);
    QSignalSpy loaded(&model, &TranscriptionSettingsModel::loaded);
    ASSERT_TRUE(loaded.wait(5000));

    // When the card is shown
    const auto window = show(model, QString::fromLatin1(c.appearance), QSize(760, 900));
    ASSERT_TRUE(window);
    const QImage image = window->grabWindow();

    // Then it draws the blocks of its state, the model rows with their verbs, and no warning
    testing::keepScreenshot(image, u"transcription-settings-%1.png"_s.arg(QString::fromLatin1(c.name)), 100);
    const bool automatic = QString::fromLatin1(c.language) == u"auto"_s;
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.spanishVariant"_s) != nullptr, automatic);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.automaticFootnote"_s) != nullptr, automatic);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.tierLine"_s) != nullptr, !automatic);
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"settings.minutesLanguage"_s));
    EXPECT_EQ(testing::visibleNames(m_root.get(), u"speechModel.remove."_s),
              c.modelInstalled ? QStringList{u"speechModel.remove.base"_s} : QStringList{});
    EXPECT_EQ(testing::visibleNames(m_root.get(), u"speechModel.install."_s).size(), c.modelInstalled ? 2 : 3);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_P(TranscriptionSettingsScreenTest, LanguageLists_OpenReadable)
{
    // Given the card in the case's appearance
    const ScreenCase& c = GetParam();
    m_defaults.setValue(u"transcriptionLanguage"_s, QString::fromLatin1(c.language));
    const QList<SpeechModelDescriptor> models = defaultSpeechModels(m_defaults);
    SpeechModelListModel speechModels(SpeechModelStore(models, m_folder.path()), m_network, m_defaults);
    TranscriptionSettingsModel model(m_defaults, m_capabilities, speechModels, SpeechLocale::fromIdentifier(u"en_US"_s),
                                     u"en"_s);
    QSignalSpy loaded(&model, &TranscriptionSettingsModel::loaded);
    ASSERT_TRUE(loaded.wait(5000));
    const auto window = show(model, QString::fromLatin1(c.appearance), QSize(760, 900));
    ASSERT_TRUE(window);

    for (const QString& name : {u"settings.transcriptionLanguage"_s, u"settings.spanishVariant"_s,
                                u"settings.minutesLanguage"_s}) {
        QQuickItem* picker = testing::visibleItem(m_root.get(), name);
        if (!picker)
            continue;
        // When its list of languages drops down
        auto* list = picker->property("popup").value<QObject*>();
        ASSERT_TRUE(testing::openPopup(list, *window)) << name.toStdString();
        const QImage image = window->grabWindow();
        EXPECT_TRUE(image.save(QDir(testing::screenshotFolder())
                                   .filePath(u"language-list-%1-%2.png"_s.arg(QString::fromLatin1(c.name), name.mid(9)))));

        // Then every title in it reads against the list's surface
        const auto contrasts = testing::textContrasts(image, testing::overlayItem(*window));
        EXPECT_FALSE(contrasts.isEmpty()) << name.toStdString();
        const QString report = testing::lowContrastReport(contrasts);
        EXPECT_TRUE(report.isEmpty()) << c.name << " " << name.toStdString() << "\n" << report.toStdString();
        QMetaObject::invokeMethod(list, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->property("visible").toBool(); }, 3000));
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(TranscriptionSettingsScreenTest, Downloading_ShowsProgressAndCancel)
{
    // Given a model served from this computer
    testing::SpeechModelServer server(testing::modelBytes(4 * 1024 * 1024));
    ASSERT_TRUE(server.isListening());
    m_network.setProxy(QNetworkProxy::NoProxy);
    SpeechModelListModel speechModels(SpeechModelStore({server.model(u"models"_s)}, m_folder.path()), m_network, m_defaults);
    TranscriptionSettingsModel model(m_defaults, m_capabilities, speechModels, SpeechLocale::fromIdentifier(u"en_US"_s),
                                     u"en"_s);
    QSignalSpy loaded(&model, &TranscriptionSettingsModel::loaded);
    ASSERT_TRUE(loaded.wait(5000));
    const auto window = show(model, u"light"_s, QSize(760, 700));
    ASSERT_TRUE(window);

    // When its download has begun
    QSignalSpy progress(&speechModels, &QAbstractItemModel::dataChanged);
    speechModels.install(u"tiny"_s);
    ASSERT_TRUE(progress.wait(5000));
    const QImage image = window->grabWindow();

    // Then the row shows its progress and a cancel button instead of install; cancelling restores it
    EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(u"transcription-settings-downloading.png"_s)));
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"speechModel.progress.tiny"_s));
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"speechModel.cancel.tiny"_s));
    EXPECT_FALSE(testing::visibleItem(m_root.get(), u"speechModel.install.tiny"_s));
    QSignalSpy busy(&speechModels, &SpeechModelListModel::busyChanged);
    speechModels.cancelInstall();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !speechModels.busy(); }, 5000));
    EXPECT_GE(busy.count(), 1);
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"speechModel.install.tiny"_s));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(TranscriptionSettingsScreen, TranscriptionSettingsScreenTest,
                         ::testing::Values(ScreenCase{"automatic-light", "light", "auto", false},
                                           ScreenCase{"fixed-dark", "dark", "fr-FR", true},
                                           ScreenCase{"transcriptionOnly-light", "light", "hi-IN", true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro
