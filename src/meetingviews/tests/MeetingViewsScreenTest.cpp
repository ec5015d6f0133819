#include "meetingviews/view/MeetingCardData.h"
#include "meetingviews/view/MeetingPhotoImageProvider.h"
#include "platform/testing/ScreenTesting.h"

#include <QImageWriter>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// Every component of the module in its usual states: chips, cards, glass styles and photo tiles.
const QByteArray gallery = R"(
import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews

Item {
    id: page
    required property var transcribing
    required property var ready
    required property var failed

    ColumnLayout {
        x: 24; y: 24
        width: page.width - 48
        spacing: 14

        Flow {
            Layout.fillWidth: true
            spacing: 10
            MarkerChip {
                objectName: "chip.playable"
                kindTitle: "Task"; symbol: "checklist"; timeText: "01:23"; note: "Send the budget to Ana"
                tint: Theme.colors.ultramarine; hasPlayAction: true; actionNames: ["Delete moment"]
            }
            MarkerChip {
                objectName: "chip.active"
                kindTitle: "Important"; symbol: "star.fill"; timeText: "12:05"
                tint: Theme.colors.brass; hasPlayAction: true; isActive: true
            }
            MarkerChip {
                objectName: "chip.elsewhere"
                kindTitle: "Decision"; symbol: "checkmark.seal"; timeText: "1:02:44"; note: "Ship in May"
                tint: Theme.colors.done; hasPlayAction: true; isPlayable: false
            }
            MarkerChip {
                objectName: "chip.plain"
                kindTitle: "Question"; symbol: "questionmark.circle"; timeText: "00:00"
                tint: Theme.colors.warning
            }
            MarkerChip { kindTitle: "Follow-up"; symbol: "arrow.uturn.forward"; timeText: "03:10"; tint: Theme.colors.accent }
            MarkerChip { kindTitle: "Note"; symbol: "note.text"; timeText: "04:00"; note: "Check the room"; tint: Theme.colors.textSecondary }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            MeetingGlassRow {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: implicitHeight
                isSelected: true
                MeetingCard { objectName: "card.transcribing"; width: parent.width; content: page.transcribing; actionNames: ["Delete"] }
            }
            MeetingGlassRow {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: implicitHeight
                MeetingCard { objectName: "card.ready"; width: parent.width; content: page.ready }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            MeetingCard { Layout.fillWidth: true; objectName: "card.failed"; style: "card"; content: page.failed }
            MeetingCard { Layout.fillWidth: true; style: "card"; isPressed: true; content: page.ready }
        }

        MeetingGlassCard {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            RowLayout {
                spacing: 12
                MeetingIconTile { systemImage: "doc.text" }
                MeetingSpeakerFaces { initials: ["AR", "Y", "3", "BT"]; colors: [Theme.colors.speaker1, Theme.colors.ultramarine, Theme.colors.speaker3, Theme.colors.danger] }
                MeetingGlassPillButton { text: "Ask"; prominent: true }
                MeetingGlassPillButton { text: "Export" }
                MeetingGlassPillButton { text: "Disabled"; enabled: false }
                BrassTab {}
                MeetingPhotoThumbnail { objectName: "thumb.photo"; relativePath: "M/photo-1.jpg"; recognizedText: "Quarterly budget" }
                MeetingPhotoThumbnail { objectName: "thumb.missing"; relativePath: "M/gone.jpg" }
            }
        }
    }
}
)";

const QLocale english(QLocale::English, QLocale::UnitedStates);

QVariant card(MeetingStatus status, std::optional<double> fraction, int markers, std::optional<QString> device = {})
{
    MeetingCardContent content;
    content.title = status == MeetingStatus::failed ? u"Supplier call"_s : u"Quarterly budget review"_s;
    content.startedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 30));
    content.duration = 3900;
    content.mode = status == MeetingStatus::ready ? MeetingMode::inPerson : MeetingMode::videoCall;
    content.status = status;
    content.processingFraction = fraction;
    content.markerCount = markers;
    content.sourceDeviceName = device;
    return QVariant::fromValue(MeetingCardData(content, english));
}

/// A photo with printed words: wider than high, so its tile shows its middle.
void writePhoto(const QString& path)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xEE, 0xE0));
    QPainter painter(&image);
    painter.fillRect(0, 0, 640, 60, QColor(0x2B, 0x35, 0x85));
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(48);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 100, 640, 200), Qt::AlignCenter, u"Budget 2026"_s);
    painter.end();
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QImageWriter(path, "jpeg").write(image));
}

struct AppearanceCase {
    const char* appearance;
};

class MeetingViewsScreenTest : public ::testing::TestWithParam<AppearanceCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const auto fileStore = FileStore::create(folder.path());
        ASSERT_TRUE(fileStore.has_value());
        writePhoto(fileStore->baseURL() + u"/M/photo-1.jpg"_s);
        warnings = std::make_unique<testing::WarningRecorder>();
        engine.addImportPath(u"qrc:/"_s);
        MeetingPhotoImageProvider::install(engine, *fileStore);
    }

    QQuickItem* item(const QString& name) const { return shown.root->findChild<QQuickItem*>(name); }

    QTemporaryDir folder;
    std::unique_ptr<testing::WarningRecorder> warnings;
    QQmlEngine engine;
    testing::ShownScreen shown;
};

TEST_P(MeetingViewsScreenTest, MeetingViewsScreen_Gallery_DrawsEveryComponent)
{
    // Given every component in its usual states
    const QString appearance = QString::fromLatin1(GetParam().appearance);
    shown = testing::showInAppWindow(engine, appearance, gallery, QUrl(u"qrc:/Tessaro/MeetingViews/tests/Gallery.qml"_s),
                                     {{u"transcribing"_s, card(MeetingStatus::processingTranscription, 0.4, 3)},
                                      {u"ready"_s, card(MeetingStatus::ready, std::nullopt, 2, u"Studio laptop"_s)},
                                      {u"failed"_s, card(MeetingStatus::failed, std::nullopt, 0)}},
                                     QSize(900, 620));
    ASSERT_TRUE(shown.root);
    // When the photo has been decoded
    QQuickItem* photo = item(u"thumb.photo"_s);
    ASSERT_TRUE(photo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return photo->property("showsImage").toBool(); }, 5000));
    // Then the window shows them all, readable, with nothing logged
    const QImage image = testing::grabWhenStill(*shown.window);
    testing::keepScreenshot(image, u"meetingviews-gallery-%1.png"_s.arg(appearance));
    EXPECT_FALSE(item(u"thumb.missing"_s)->property("showsImage").toBool());
    EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, shown.root.get()), 3.0).toStdString(), "");
    EXPECT_EQ(warnings->warnings().join(u"\n"_s).toStdString(), "");
}

TEST_P(MeetingViewsScreenTest, MeetingViewsScreen_MarkerChip_PlaysOnlyWhereItCan)
{
    // Given the gallery's chips
    shown = testing::showInAppWindow(engine, QString::fromLatin1(GetParam().appearance), gallery,
                                     QUrl(u"qrc:/Tessaro/MeetingViews/tests/Gallery.qml"_s),
                                     {{u"transcribing"_s, card(MeetingStatus::processingTranscription, 0.4, 3)},
                                      {u"ready"_s, card(MeetingStatus::ready, std::nullopt, 2)},
                                      {u"failed"_s, card(MeetingStatus::failed, std::nullopt, 0)}},
                                     QSize(900, 620));
    ASSERT_TRUE(shown.root);
    QQuickItem* playable = item(u"chip.playable"_s);
    QQuickItem* elsewhere = item(u"chip.elsewhere"_s);
    QQuickItem* plain = item(u"chip.plain"_s);
    ASSERT_TRUE(playable && elsewhere && plain);
    QSignalSpy playedHere(playable, SIGNAL(played()));
    QSignalSpy playedElsewhere(elsewhere, SIGNAL(played()));
    QSignalSpy playedPlain(plain, SIGNAL(played()));

    // When each is clicked
    for (QQuickItem* chip : {playable, elsewhere, plain})
        QTest::mouseClick(shown.window.get(), Qt::LeftButton, {},
                          chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());

    // Then only the playable one plays, and each says what it is and does
    EXPECT_EQ(playedHere.count(), 1);
    EXPECT_EQ(playedElsewhere.count(), 0);
    EXPECT_EQ(playedPlain.count(), 0);
    EXPECT_EQ(playable->property("accessibleLabel").toString(), u"Task, 01:23"_s);
    EXPECT_EQ(playable->property("hint").toString(), u"Play from this moment"_s);
    EXPECT_EQ(elsewhere->property("hint").toString(), u"Recorded on another device"_s);
    EXPECT_EQ(plain->property("hint").toString(), QString());
    EXPECT_FALSE(item(u"chip.plain"_s)->findChild<QQuickItem*>(u"meeting.markerChip.note"_s)->isVisible());
    EXPECT_EQ(warnings->warnings().join(u"\n"_s).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Appearances, MeetingViewsScreenTest,
                         ::testing::Values(AppearanceCase{"light"}, AppearanceCase{"dark"}),
                         [](const ::testing::TestParamInfo<AppearanceCase>& info) {
                             return std::string(info.param.appearance);
                         });

} // namespace
} // namespace tessaro
