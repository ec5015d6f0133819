#include "platform/testing/ScreenTesting.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/tests/LiveSessionFixture.h"
#include "recording/tests/doubles/InMemoryAudioInputDevices.h"
#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/tests/doubles/ScriptedMicrophoneLevelSource.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/OnDeviceAIReadiness.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingConsentFlow.h"
#include "recording/view/RecordingConsentSheetModel.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

const QByteArray recordWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordScreenModel model
    required property OnDeviceAIReadiness intelligence
    WindowAurora { anchors.fill: parent }
    RecordView { anchors.fill: parent; model: window.model; intelligence: window.intelligence }
}
)";

const QByteArray liveWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property LiveRecordingScreenModel screen
    WindowAurora { anchors.fill: parent }
    LiveRecordingView { anchors.fill: parent; screen: window.screen }
}
)";

const QByteArray consentWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordingConsentSheetModel sheetModel
    WindowAurora { anchors.fill: parent }
    RecordingConsentSheet {
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        model: window.sheetModel
        confirmTitle: qsTr("Start recording")
    }
}
)";

enum class Screen { record, live, consent };

/// One dialog, menu or drop-down list of the recording screens, in one appearance.
struct DialogCase {
    const char* name;
    const char* appearance;
    Screen screen;
    const char* popup;    ///< object name of the popup, or of the control whose list pops up
    bool listOfControl;   ///< the popup is the named control's own list
    bool drawnByQt;       ///< Qt's own dialog: checked for warnings and drawing, not for our colours
};

/// Opens each dialog the recording screens show, offscreen, with the screen behind it: none may log a
/// warning (a QML module missing from the system shows here first), and each must read in its appearance.
class RecordingDialogsTest : public testing::LiveSessionFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        LiveSessionFixture::SetUp();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        testing::setAppearance(m_engine, QString::fromLatin1(GetParam().appearance));
        m_devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}, {u"bluez_input.headset"_s, u"Headset"_s}});
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    void show(const QByteArray& content, const QVariantMap& properties, QSize size)
    {
        auto shown = testing::showScreen(m_engine, content, QUrl(u"qrc:/Tessaro/Recording/tests/DialogWindow.qml"_s),
                                         properties, size);
        m_root = std::move(shown.root);
        m_window = std::move(shown.window);
    }

    /// The named dialog or popup: dialogs and popups are QObjects, not items of the visual tree.
    QObject* popupNamed(const QString& name) const
    {
        if (!GetParam().listOfControl)
            return m_root->findChild<QObject*>(name);
        auto* control = m_root->findChild<QQuickItem*>(name);
        return control ? control->property("popup").value<QObject*>() : nullptr;
    }

    testing::InMemoryAudioInputDevices m_devices;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(RecordingDialogsTest, Open_ShowsWithoutWarningAndReads)
{
    const DialogCase& c = GetParam();
    // Given the screen that shows the dialog
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    sharing.mailAvailable = false;
    RecordingConsentFlow flow(sharing, [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
    RecordScreenModel record(
        &m_devices, monitor,
        {flow, [] { return RecordingConsentContext{true, false, recordingNoticeText(std::nullopt), {u"ana@example.com"_s}}; },
         [] {}},
        [](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) {},
        [](const QString&, RecordScreenModel::Done) {});
    auto session = makeSession(MeetingMode::videoCall);
    LiveRecordingScreenModel live(*session, capture);
    RecordingConsentModel presentation(
        RecordingConsentContext{true, false, recordingNoticeText(std::nullopt), {u"ana@example.com"_s}}, sharing,
        [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
    RecordingConsentSheetModel sheet(presentation);
    OnDeviceAIReadiness intelligence([] { return OnDeviceAIReadiness::State::ready; }, [] {});
    switch (c.screen) {
    case Screen::record:
        show(recordWindow,
             {{u"model"_s, QVariant::fromValue(&record)}, {u"intelligence"_s, QVariant::fromValue(&intelligence)}},
             QSize(1100, 820));
        break;
    case Screen::live:
        session->start();
        show(liveWindow, {{u"screen"_s, QVariant::fromValue(&live)}}, QSize(980, 1060));
        break;
    case Screen::consent:
        show(consentWindow, {{u"sheetModel"_s, QVariant::fromValue(&sheet)}}, QSize(640, 640));
        break;
    }
    ASSERT_TRUE(m_root);

    // When the dialog opens
    QObject* popup = nullptr;
    if (std::string_view(c.popup) == "consent.mailError") {
        sheet.emailNotice();
        popup = m_root->findChild<QObject*>(u"consent.mailError"_s);
        ASSERT_TRUE(testing::waitUntilShown(popup));
    } else if (std::string_view(c.popup) == "record.markMenu") {
        // The menu drops down from its button, as the user opens it
        QQuickItem* button = testing::visibleItem(m_root.get(), u"record.markAs"_s);
        ASSERT_TRUE(button);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
        popup = m_root->findChild<QObject*>(u"record.markMenu"_s);
        ASSERT_TRUE(testing::waitUntilShown(popup));
    } else if (std::string_view(c.popup) == "record.consentPopup") {
        record.beginRecording();
        popup = m_root->findChild<QObject*>(u"record.consentPopup"_s);
        ASSERT_TRUE(testing::waitUntilShown(popup));
    } else {
        popup = popupNamed(QString::fromLatin1(c.popup));
        ASSERT_TRUE(popup) << c.popup;
        ASSERT_TRUE(testing::openPopup(popup, *m_window)) << c.popup;
    }
    const QImage image = m_window->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(u"dialog-%1.png"_s.arg(QString::fromLatin1(c.name)))));

    // Then it shows text without a warning, and every text of what floats over the screen reads
    QQuickItem* overlay = testing::overlayItem(*m_window);
    ASSERT_TRUE(overlay);
    const auto contrasts = testing::textContrasts(image, overlay);
    EXPECT_FALSE(contrasts.isEmpty()) << "nada escrito en " << c.popup;
    if (!c.drawnByQt) {
        const QString report = testing::lowContrastReport(contrasts);
        EXPECT_TRUE(report.isEmpty()) << c.name << "\n" << report.toStdString();
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, RecordingDialogsTest,
    ::testing::Values(DialogCase{"stop_light", "light", Screen::live, "record.stopDialog", false, false},
                      DialogCase{"stop_dark", "dark", Screen::live, "record.stopDialog", false, false},
                      DialogCase{"discard_light", "light", Screen::live, "record.discardDialog", false, false},
                      DialogCase{"discard_dark", "dark", Screen::live, "record.discardDialog", false, false},
                      DialogCase{"note_light", "light", Screen::live, "record.noteDialog", false, false},
                      DialogCase{"note_dark", "dark", Screen::live, "record.noteDialog", false, false},
                      DialogCase{"markMenu_light", "light", Screen::live, "record.markMenu", false, false},
                      DialogCase{"markMenu_dark", "dark", Screen::live, "record.markMenu", false, false},
                      DialogCase{"microphoneList_light", "light", Screen::record, "record.microphone", true, false},
                      DialogCase{"microphoneList_dark", "dark", Screen::record, "record.microphone", true, false},
                      DialogCase{"consent_light", "light", Screen::record, "record.consentPopup", false, false},
                      DialogCase{"consent_dark", "dark", Screen::record, "record.consentPopup", false, false},
                      DialogCase{"mailError_light", "light", Screen::consent, "consent.mailError", false, false},
                      DialogCase{"mailError_dark", "dark", Screen::consent, "consent.mailError", false, false},
                      DialogCase{"importFile_light", "light", Screen::record, "record.importDialog", false, true},
                      DialogCase{"importFile_dark", "dark", Screen::record, "record.importDialog", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
