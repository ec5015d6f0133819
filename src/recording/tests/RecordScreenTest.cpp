#include "platform/testing/ScreenTesting.h"
#include "designsystem/view/Theme.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/tests/doubles/InMemoryAudioInputDevices.h"
#include "recording/tests/doubles/ScriptedMicrophoneLevelSource.h"
#include "recording/view/RecordScreenModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The window around the screen: the application's background and the screen filling it.
const QByteArray windowContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordScreenModel model
    WindowAurora { anchors.fill: parent }
    RecordView { anchors.fill: parent; model: window.model }
}
)";

struct ScreenCase {
    const char* name;
    const char* appearance;
    bool withMeter;   ///< microphones connected and the meter showing a voice
};

class RecordScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite()
    {
        testing::useSoftwareRendering();
    }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    std::unique_ptr<QQuickWindow> show(RecordScreenModel& model, const QString& appearance, QSize size)
    {
        // The design system's theme follows the stored appearance choice.
        QQmlComponent importer(&m_engine);
        importer.setData("import QtQml\nimport Tessaro.DesignSystem\nQtObject {}\n", QUrl());
        std::unique_ptr<QObject>(importer.create());
        auto* theme = m_engine.singletonInstance<Theme*>(qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme"));
        EXPECT_TRUE(theme);
        if (theme)
            theme->settings()->setAppearance(appearance);

        auto shown = testing::showScreen(m_engine, windowContent, QUrl(u"qrc:/Tessaro/Recording/tests/RecordWindow.qml"_s), {{u"model"_s, QVariant::fromValue(&model)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(RecordScreenTest, Appearance_DrawsTheWholeLauncher)
{
    // Given microphones with a voice on the meter, or a computer without any
    const ScreenCase& c = GetParam();
    testing::InMemoryAudioInputDevices devices;
    if (c.withMeter)
        devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}, {u"bluez_input.headset"_s, u"Headset"_s}});
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    RecordScreenModel model(&devices, monitor, [](MeetingMode, RecordScreenModel::Done) {},
                            [](const QString&, RecordScreenModel::Done) {});

    // When the launcher is shown and the meter hears a voice
    const auto window = show(model, QString::fromLatin1(c.appearance), QSize(1100, 820));
    ASSERT_TRUE(window);
    if (c.withMeter) {
        ASSERT_TRUE(log->handler);
        for (int i = 0; i < 24; ++i)
            log->handler(0.35f + 0.3f * static_cast<float>((i * 7) % 5) / 4.0f);
        // The monitor takes levels through the event loop, as they come from the capture thread.
        QCoreApplication::processEvents();
        ASSERT_EQ(model.levels().size(), 24);
    }
    const QImage image = window->grabWindow();

    // Then it draws a full picture, with the level row only when the meter runs, without a warning
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(testing::distinctColours(image), 150) << c.name << " dibuja muy poco";
    const QString folder = testing::screenshotFolder();
    const QString file = QDir(folder).filePath(u"record-%1.png"_s.arg(QString::fromLatin1(c.name)));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    auto* levelRow = m_root->findChild<QQuickItem*>(u"record.micLevel"_s);
    ASSERT_TRUE(levelRow);
    EXPECT_EQ(levelRow->isVisible(), c.withMeter);
    auto* start = m_root->findChild<QQuickItem*>(u"record.start"_s);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->isEnabled(), c.withMeter);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenTest,
                         ::testing::Values(ScreenCase{"light", "light", true}, ScreenCase{"dark", "dark", true},
                                           ScreenCase{"light-noMicrophone", "light", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro
