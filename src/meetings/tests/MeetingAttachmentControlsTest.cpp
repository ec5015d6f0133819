#include "meetings/view/MeetingAttachmentControls.h"

#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/PhotoFiles.h"
#include "meetings/view/MeetingScreenActions.h"
#include "store/MeetingDocument.h"
#include "store/MeetingPhoto.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

class MeetingAttachmentControlsTest : public ::testing::Test {
protected:
    MeetingAttachmentControls& controls() { return *fixture.screen->actions()->attachments(); }
    MeetingSheetHost& sheets() { return *fixture.screen->actions()->sheets(); }

    void addDocuments(int count)
    {
        for (int i = 0; i < count; ++i)
            fixture.meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
                QUuid::createUuid(), u"Doc %1.txt"_s.arg(i), MeetingDocumentKind::txt, u"Text"_s, std::nullopt,
                MenusTestScreen::now, std::nullopt));
        fixture.save();
    }

    void addPhotos(int count)
    {
        for (int i = 0; i < count; ++i)
            fixture.meeting->photosStorage.append(
                std::make_shared<MeetingPhoto>(QUuid::createUuid(), QString(), MenusTestScreen::now, std::nullopt));
        fixture.save();
    }

    void dropAndWait(const QList<QUrl>& items)
    {
        QSignalSpy attaching(&controls(), &MeetingAttachmentControls::attachingPhotosChanged);
        controls().attachDroppedPhotos(items);
        ASSERT_TRUE(controls().attachingPhotos());
        ASSERT_TRUE(attaching.wait(30000));
        ASSERT_FALSE(controls().attachingPhotos());
    }

    MenusTestScreen fixture;
    PhotoFiles files;
};

TEST_F(MeetingAttachmentControlsTest, ButtonTitles_FollowTheMeetingsMaterial)
{
    struct Case {
        int documents;
        int photos;
        const char* documentsTitle;
        const char* photosTitle;
    };
    const Case cases[] = {{0, 0, "Documents", "Photos"}, {1, 1, "1 document", "1 photo"}, {3, 4, "3 documents", "4 photos"}};
    int documents = 0;
    int photos = 0;
    for (const Case& c : cases) {
        addDocuments(c.documents - documents);
        addPhotos(c.photos - photos);
        documents = c.documents;
        photos = c.photos;
        EXPECT_EQ(controls().documentsTitle(), QString::fromLatin1(c.documentsTitle));
        EXPECT_EQ(controls().photosTitle(), QString::fromLatin1(c.photosTitle));
        EXPECT_EQ(controls().hasPhotos(), c.photos > 0);
    }
}

TEST_F(MeetingAttachmentControlsTest, ContextSymbol_ShowsWhetherNotesHaveText)
{
    const std::pair<std::optional<QString>, const char*> cases[] = {
        {std::nullopt, "text.badge.plus"}, {u" \n "_s, "text.badge.plus"}, {u"Goal: budget"_s, "text.badge.checkmark"}};
    for (const auto& [notes, symbol] : cases) {
        fixture.meeting->set(&Meeting::contextNotes, notes);
        fixture.save();
        EXPECT_EQ(controls().contextSymbol(), QString::fromLatin1(symbol)) << notes.value_or(u"(none)"_s).toStdString();
    }
}

TEST_F(MeetingAttachmentControlsTest, Buttons_OpenTheirSheets_AndClosingPhotosEndsTheScreensFlag)
{
    controls().showPhotos();
    EXPECT_EQ(sheets().sheet(), u"photos"_s);
    EXPECT_TRUE(fixture.screen->showingPhotos());

    sheets().dismiss();
    EXPECT_FALSE(fixture.screen->showingPhotos());

    controls().showDocuments();
    EXPECT_EQ(sheets().sheet(), u"documents"_s);
    controls().editContext();
    EXPECT_EQ(sheets().sheet(), u"context"_s);
}

TEST_F(MeetingAttachmentControlsTest, DroppedPhotos_AreAttached_AndUnreadableItemsReportedOnce)
{
    dropAndWait({files.image(u"whiteboard.png"_s), files.file(u"slides.key"_s, "zip"), files.missing(u"gone.png"_s),
                 files.image(u"slide.jpg"_s)});

    EXPECT_EQ(controls().photos()->rowCount(), 2);
    EXPECT_EQ(controls().photosTitle(), u"2 photos"_s);
    EXPECT_TRUE(fixture.screen->hasActionError());
    EXPECT_EQ(fixture.screen->actionError(), u"The image could not be read."_s);
}

TEST_F(MeetingAttachmentControlsTest, DeletePhoto_RemovesItFromTheStrip)
{
    dropAndWait({files.image(u"whiteboard.png"_s)});
    ASSERT_EQ(controls().photos()->rowCount(), 1);
    const QString id = controls().photos()->index(0).data(MeetingPhotoListModel::PhotoIDRole).toString();

    controls().deletePhoto(id);

    EXPECT_FALSE(controls().hasPhotos());
    EXPECT_TRUE(fixture.meeting->photosStorage.empty());
    EXPECT_FALSE(fixture.screen->hasActionError());
}

} // namespace
} // namespace tessaro::testing
