#include "meetings/view/MeetingPhotosSheetModel.h"

#include "attachments/MeetingPhotos.h"
#include "meetingviews/view/MeetingPhotoImageProvider.h"
#include "platform/testing/ScreenTesting.h"
#include "store/Meeting.h"
#include "store/MeetingPhoto.h"
#include "store/tests/StoreFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QByteArray photosSheetContent = R"(
import QtQuick
import Tessaro.Meetings

MeetingPhotosSheet {}
)";

struct PhotosScreenCase {
    const char* name;
    const char* appearance;
    int photos;
};

class MeetingPhotosSheetScreenTest : public StoreFixture, public ::testing::WithParamInterface<PhotosScreenCase> {
protected:
    static void SetUpTestSuite() { prepareScreenTests(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
        m_warnings = std::make_unique<WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        MeetingPhotoImageProvider::install(m_engine, fileStore());
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    // A stored photo of a board drawn in `colour`, as attaching leaves it.
    void addPhoto(const QColor& colour, int secondsAgo)
    {
        const QUuid id = QUuid::createUuid();
        const auto folder = fileStore().directory(m_meeting->id);
        ASSERT_TRUE(folder.has_value());
        QImage picture(640, 420, QImage::Format_RGB32);
        picture.fill(colour);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::white, 8));
        painter.drawRect(60, 60, 520, 300);
        painter.end();
        const QString path = *folder + u'/' + MeetingPhoto::fileName(id);
        ASSERT_TRUE(picture.save(path, "JPEG"));
        m_meeting->photosStorage.append(std::make_shared<MeetingPhoto>(
            id, u"Launch plan"_s, QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), fileStore().relativePath(path)));
    }

    std::unique_ptr<QQuickWindow> show(MeetingPhotosSheetModel& model, const QString& appearance)
    {
        setAppearance(m_engine, appearance);
        auto shown = showScreen(m_engine, photosSheetContent, QUrl(u"qrc:/Tessaro/Meetings/tests/PhotosSheet.qml"_s),
                                {{u"model"_s, QVariant::fromValue(&model)}}, QSize(760, 560));
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    void click(QQuickWindow& window, QQuickItem* item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(MeetingPhotosSheetScreenTest, Appearance_DrawsTheGridOrItsDropAreaAndClosesWithEscape)
{
    // Given a meeting with boards in three colours, or with none
    const PhotosScreenCase& c = GetParam();
    const QColor colours[] = {QColor(u"#2E6B4F"_s), QColor(u"#23395B"_s), QColor(u"#7A3B2E"_s)};
    for (int i = 0; i < c.photos; ++i)
        addPhoto(colours[i % 3], 30 - i);
    ASSERT_TRUE(store().save().has_value());
    MeetingPhotosSheetModel model(m_meeting, store(), fileStore(), true);

    // When the sheet is shown
    const auto window = show(model, QString::fromLatin1(c.appearance));
    ASSERT_TRUE(window);
    const QImage image = grabWhenStill(*window);

    // Then it draws the thumbnails (or the drop text) and its buttons, without a warning
    keepScreenshot(image, u"meeting-photos-sheet-%1.png"_s.arg(QString::fromLatin1(c.name)), 60);
    EXPECT_TRUE(visibleItem(m_root.get(), u"meeting.photos.add"_s));
    EXPECT_EQ(namedItems(m_root.get(), u"meeting.photos.thumbnail"_s).size(), c.photos);
    EXPECT_EQ(visibleItem(m_root.get(), u"meeting.photos.regenerate"_s) != nullptr, c.photos > 0);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();

    // And Escape closes it
    QSignalSpy closed(&model, &MeetingPhotosSheetModel::closeRequested);
    window->requestActivate();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(MeetingPhotosSheetScreen, MeetingPhotosSheetScreenTest,
                         ::testing::Values(PhotosScreenCase{"photos-light", "light", 3},
                                           PhotosScreenCase{"photos-dark", "dark", 5},
                                           PhotosScreenCase{"empty-light", "light", 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

using MeetingPhotosSheetViewerTest = MeetingPhotosSheetScreenTest;

TEST_F(MeetingPhotosSheetViewerTest, ViewerDeletion_TakesEffectOnlyOnceTheViewerHasClosed)
{
    // Given a sheet with two photos
    addPhoto(QColor(u"#2E6B4F"_s), 20);
    addPhoto(QColor(u"#23395B"_s), 10);
    ASSERT_TRUE(store().save().has_value());
    const auto second = m_meeting->orderedPhotos().at(1);
    MeetingPhotosSheetModel model(m_meeting, store(), fileStore(), false);
    const auto window = show(model, u"light"_s);
    ASSERT_TRUE(window);
    ASSERT_FALSE(grabWhenStill(*window).isNull());

    // When the second thumbnail opens the viewer
    click(*window, namedItems(m_root.get(), u"meeting.photos.thumbnail"_s).value(1));
    QObject* viewer = m_root->findChild<QObject*>(u"meeting.photos.viewer"_s);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(waitUntilShown(viewer));
    QQuickItem* overlay = overlayItem(*window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->property("showsImage").toBool(); }));
    keepScreenshot(grabWhenStill(*window), u"meeting-photos-viewer-light.png"_s);

    // And its deletion is confirmed
    click(*window, visibleItem(overlay, u"meeting.photos.viewer.delete"_s));
    QObject* confirmation = m_root->findChild<QObject*>(u"meeting.photos.viewer.confirmation"_s);
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(waitUntilShown(confirmation));
    EXPECT_EQ(m_meeting->photosStorage.size(), 2u);
    click(*window, visibleItem(overlay, u"meeting.photos.viewer.confirmDelete"_s));

    // Then the viewer closes and only then is that photo gone
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->property("visible").toBool(); }));
    EXPECT_EQ(m_meeting->orderedPhotos().size(), 1u);
    EXPECT_NE(m_meeting->orderedPhotos().front()->id, second->id);
    EXPECT_EQ(namedItems(m_root.get(), u"meeting.photos.thumbnail"_s).size(), 1);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace tessaro::testing
