#include "meetings/view/MeetingPhotosSheetModel.h"

#include "meetings/tests/PhotoFiles.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

class MeetingPhotosSheetModelTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
    }

    std::unique_ptr<MeetingPhotosSheetModel> makeModel(bool canRegenerate)
    {
        auto model = std::make_unique<MeetingPhotosSheetModel>(m_meeting, store(), fileStore(), canRegenerate);
        m_tester = std::make_unique<QAbstractItemModelTester>(model->photos(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    // Runs one attachment (picked or dropped) to its end.
    template <typename Start>
    void runAndWait(MeetingPhotosSheetModel& model, Start start)
    {
        QSignalSpy attaching(&model, &MeetingPhotosSheetModel::attachingChanged);
        start();
        ASSERT_TRUE(model.attaching());
        ASSERT_TRUE(attaching.wait(30000));
        ASSERT_FALSE(model.attaching());
    }

    // The stored photos' files, in the order the sheet shows them.
    QStringList shownFiles(MeetingPhotosSheetModel& model) const
    {
        QStringList files;
        auto* photos = model.photos();
        for (int row = 0; row < photos->rowCount(); ++row)
            files.append(photos->index(row).data(MeetingPhotoListModel::RelativePathRole).toString());
        return files;
    }

    PhotoFiles m_files;
    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(MeetingPhotosSheetModelTest, NoPhotos_IsEmptyAndOffersNoRegenerationEvenWhenAllowed)
{
    const auto model = makeModel(true);

    EXPECT_TRUE(model->isEmpty());
    EXPECT_FALSE(model->showsRegenerate());

    // An empty pick changes nothing.
    model->attach({});
    EXPECT_FALSE(model->attaching());
}

TEST_F(MeetingPhotosSheetModelTest, PickedFiles_AreAttachedInPickOrder_AndEveryFailureIsReported)
{
    const auto model = makeModel(true);

    runAndWait(*model, [&] {
        model->attach({m_files.image(u"first.png"_s), m_files.missing(u"gone.png"_s),
                       m_files.file(u"notes.png"_s, "not a picture"), m_files.image(u"third.jpg"_s)});
    });

    // The readable images are stored in pick order, each as a JPEG in the meeting's folder.
    const auto photos = m_meeting->orderedPhotos();
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(shownFiles(*model), (QStringList{*photos[0]->relativePath, *photos[1]->relativePath}));
    for (const auto& photo : photos)
        EXPECT_TRUE(QFile::exists(fileStore().absolutePath(*photo->relativePath)));
    // The unreadable file is named; the file that is no image fails while stored, without its name.
    EXPECT_EQ(model->errorMessage(), u"gone.png: The image could not be read.\nThe image could not be read."_s);
    EXPECT_TRUE(model->showsRegenerate());
    EXPECT_FALSE(store().context().hasChanges());

    model->clearError();
    EXPECT_EQ(model->errorMessage(), QString());
}

TEST_F(MeetingPhotosSheetModelTest, DroppedItems_OnlyImageFilesAreRead_AndFailuresMakeOneLine)
{
    const auto model = makeModel(false);

    runAndWait(*model, [&] {
        model->attachDropped({m_files.image(u"whiteboard.png"_s), m_files.file(u"agenda.pdf"_s, "%PDF-1.4"),
                              QUrl(u"https://example.com/slide.png"_s), m_files.missing(u"gone.jpg"_s)});
    });

    EXPECT_EQ(m_meeting->orderedPhotos().size(), 1u);
    EXPECT_EQ(model->errorMessage(), u"The image could not be read."_s);
    EXPECT_FALSE(model->showsRegenerate());
}

TEST_F(MeetingPhotosSheetModelTest, Remove_DeletesThePhotoAndItsFileAtOnce)
{
    const auto model = makeModel(true);
    runAndWait(*model, [&] { model->attach({m_files.image(u"a.png"_s), m_files.image(u"b.png"_s)}); });
    const auto photos = m_meeting->orderedPhotos();
    ASSERT_EQ(photos.size(), 2u);
    const QString firstFile = fileStore().absolutePath(*photos[0]->relativePath);
    QSignalSpy emptied(model.get(), &MeetingPhotosSheetModel::isEmptyChanged);

    model->remove(photos[0]->id.toString(QUuid::WithoutBraces));
    model->remove(u"not-a-photo"_s);

    EXPECT_EQ(shownFiles(*model), QStringList{*photos[1]->relativePath});
    EXPECT_FALSE(QFile::exists(firstFile));
    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_EQ(emptied.count(), 0);
    EXPECT_EQ(model->errorMessage(), QString());
}

TEST_F(MeetingPhotosSheetModelTest, Regenerate_AsksTheCallerFirstAndThenCloses)
{
    const auto model = makeModel(true);
    QStringList calls;
    QObject::connect(model.get(), &MeetingPhotosSheetModel::regenerateRequested, [&] { calls.append(u"regenerate"_s); });
    QObject::connect(model.get(), &MeetingPhotosSheetModel::closeRequested, [&] { calls.append(u"close"_s); });

    model->regenerate();
    model->done();

    EXPECT_EQ(calls, (QStringList{u"regenerate"_s, u"close"_s, u"close"_s}));
}

} // namespace
} // namespace tessaro::testing
