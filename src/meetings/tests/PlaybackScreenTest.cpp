#include "meetings/MeetingScreenServices.h"
#include "meetings/testing/FixtureStore.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetingviews/tests/doubles/RecordingPlaybackEngine.h"
#include "meetingviews/view/MeetingPhotoImageProvider.h"
#include "platform/testing/ScreenTesting.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QByteArray detailContent = R"(
import QtQuick
import Tessaro.Meetings

MeetingDetailView {}
)";

// The fixture meeting's timeline section, with the recording card above it.
TEST(PlaybackScreen, TimelineTabAndRecordingCard_LightAndDark)
{
    testing::prepareScreenTests();
    QSettings().clear();
    testing::FixtureStore fixture;
    ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
    auto meeting = fixture.meetings().addProcessedMeeting();

    for (const char* appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        testing::WarningRecorder warnings;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        MeetingPhotoImageProvider::install(engine, fixture.fileStore());
        MeetingScreenServices services(fixture.store(), fixture.fileStore());
        services.makePlaybackEngine = [] { return std::make_unique<RecordingPlaybackEngine>(std::make_shared<RecordingPlaybackEngine::Log>()); };
        MeetingDetailViewModel screen(services, meeting);
        screen.selectTab(u"timeline"_s);

        auto shown = testing::showInAppWindow(engine, QString::fromLatin1(appearance), detailContent,
                                              QUrl(u"qrc:/Tessaro/Meetings/tests/Playback.qml"_s),
                                              {{u"detail"_s, QVariant::fromValue(&screen)}}, QSize(980, 900));
        ASSERT_TRUE(shown.root);

        for (const QString& name : {u"meeting.recordingCard"_s, u"meeting.timeline"_s, u"meeting.reprocess"_s,
                                    u"meeting.tabBody.timeline"_s, u"meeting.timeline.list"_s})
            EXPECT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(shown.root.get(), name) != nullptr; }))
                << name.toStdString();
        const QImage image = testing::grabWhenStill(*shown.window);
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, u"meeting-detail-timeline-%1.png"_s.arg(QString::fromLatin1(appearance)));
        EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join(u"\n"_s).toStdString();
    }
}

} // namespace
} // namespace tessaro
