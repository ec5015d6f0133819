#include "meetings/view/MeetingDocumentsSheetModel.h"

#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

class MeetingDocumentsSheetModelTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(m_picked.isValid());
        m_meeting = std::make_shared<Meeting>();
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
    }

    std::unique_ptr<MeetingDocumentsSheetModel> makeModel(bool canRegenerate)
    {
        auto model = std::make_unique<MeetingDocumentsSheetModel>(m_meeting, store(), fileStore(), canRegenerate);
        m_tester = std::make_unique<QAbstractItemModelTester>(model->documents(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    QUrl picked(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_picked.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(m_picked.filePath(name));
    }

    void attachAndWait(MeetingDocumentsSheetModel& model, const QList<QUrl>& files)
    {
        QSignalSpy attaching(&model, &MeetingDocumentsSheetModel::attachingChanged);
        model.attach(files);
        ASSERT_TRUE(model.attaching());
        ASSERT_TRUE(attaching.wait(10000));
        ASSERT_FALSE(model.attaching());
    }

    QStringList rows(MeetingDocumentsSheetModel& model) const
    {
        QStringList names;
        auto* documents = model.documents();
        for (int row = 0; row < documents->rowCount(); ++row)
            names.append(documents->index(row).data(MeetingDocumentListModel::FileNameRole).toString());
        return names;
    }

    QTemporaryDir m_picked;
    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(MeetingDocumentsSheetModelTest, NoDocuments_IsEmptyAndOffersNoRegeneration)
{
    const auto model = makeModel(true);

    EXPECT_TRUE(model->isEmpty());
    EXPECT_FALSE(model->showsRegenerate());
    EXPECT_EQ(model->documents()->rowCount(), 0);
}

TEST_F(MeetingDocumentsSheetModelTest, PickedFiles_AreListedInPickOrder_AndRejectionsAlerted)
{
    const auto model = makeModel(true);

    attachAndWait(*model, {picked(u"b-agenda.md"_s, "# Agenda"), picked(u"scan.docx"_s, "PK"),
                           picked(u"a-notes.txt"_s, "Notes")});

    EXPECT_EQ(rows(*model), (QStringList{u"b-agenda.md"_s, u"a-notes.txt"_s}));
    EXPECT_EQ(model->errorMessage(), u"scan.docx: Only PDF, TXT, Markdown and RTF documents can be attached."_s);
    EXPECT_TRUE(model->showsRegenerate());
    const QModelIndex first = model->documents()->index(0);
    EXPECT_EQ(first.data(MeetingDocumentListModel::DetailRole).toString(), u"Markdown"_s);
    EXPECT_EQ(first.data(MeetingDocumentListModel::SymbolRole).toString(), u"doc.plaintext"_s);
    EXPECT_FALSE(first.data(MeetingDocumentListModel::IsLastRole).toBool());
    EXPECT_TRUE(model->documents()->index(1).data(MeetingDocumentListModel::IsLastRole).toBool());

    model->clearError();
    EXPECT_EQ(model->errorMessage(), QString());
}

TEST_F(MeetingDocumentsSheetModelTest, DocumentWithoutText_ShowsItsNoticeAndDoesNotOfferRegeneration)
{
    const auto model = makeModel(true);

    attachAndWait(*model, {picked(u"empty.txt"_s, "  \n ")});

    ASSERT_EQ(model->documents()->rowCount(), 1);
    EXPECT_EQ(model->documents()->index(0).data(MeetingDocumentListModel::NoticeRole).toString(), u"No text found"_s);
    EXPECT_FALSE(model->showsRegenerate());
}

TEST_F(MeetingDocumentsSheetModelTest, RegenerationIsOfferedOnlyWhenTheCallerAllowsIt)
{
    const auto model = makeModel(false);
    attachAndWait(*model, {picked(u"notes.txt"_s, "Budget")});
    EXPECT_FALSE(model->showsRegenerate());

    const auto allowed = makeModel(true);
    QSignalSpy regenerate(allowed.get(), &MeetingDocumentsSheetModel::regenerateRequested);
    QSignalSpy close(allowed.get(), &MeetingDocumentsSheetModel::closeRequested);
    ASSERT_TRUE(allowed->showsRegenerate());
    allowed->regenerate();
    EXPECT_EQ(regenerate.count(), 1);
    EXPECT_EQ(close.count(), 1);
}

TEST_F(MeetingDocumentsSheetModelTest, Remove_TakesEffectAtOnce)
{
    const auto model = makeModel(true);
    attachAndWait(*model, {picked(u"a.txt"_s, "A"), picked(u"b.txt"_s, "B")});

    model->remove(0);

    EXPECT_EQ(rows(*model), QStringList{u"b.txt"_s});
    EXPECT_EQ(m_meeting->documentsStorage.size(), 1u);
    EXPECT_FALSE(store().context().hasChanges());
}

TEST_F(MeetingDocumentsSheetModelTest, ChangesMadeElsewhere_AreFollowed)
{
    const auto model = makeModel(true);
    QSignalSpy emptied(model.get(), &MeetingDocumentsSheetModel::isEmptyChanged);

    m_meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
        QUuid::createUuid(), u"report.pdf"_s, MeetingDocumentKind::pdf, u"\f"_s, 2, QDateTime::currentDateTimeUtc(),
        std::nullopt));
    ASSERT_TRUE(store().save().has_value());

    EXPECT_EQ(emptied.count(), 1);
    EXPECT_EQ(rows(*model), QStringList{u"report.pdf"_s});
    const QModelIndex row = model->documents()->index(0);
    EXPECT_EQ(row.data(MeetingDocumentListModel::DetailRole).toString(), u"2 pages"_s);
    EXPECT_EQ(row.data(MeetingDocumentListModel::NoticeRole).toString(), u"No text found \u2014 scanned PDF"_s);
    EXPECT_EQ(row.data(MeetingDocumentListModel::SymbolRole).toString(), u"doc.richtext"_s);
}

} // namespace
} // namespace tessaro::testing
