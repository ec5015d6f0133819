#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/view/MeetingTranslationBar.h"
#include "meetings/view/MeetingSheetHost.h"
#include "meetings/view/MeetingScreenActions.h"
#include "meetings/view/MinutesEditorSheetModel.h"
#include "store/Deliverables.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;
using Draft = MinutesTopicDraftsModel::Draft;

struct StoredTopic {
    QString title;
    QStringList points;
    qint64 order;
    friend bool operator==(const StoredTopic&, const StoredTopic&) = default;
};

void PrintTo(const StoredTopic& t, std::ostream* out)
{
    *out << t.title.toStdString() << "@" << t.order << " [" << t.points.join(u" | "_s).toStdString() << "]";
}

std::vector<StoredTopic> storedTopics(const Minutes& minutes)
{
    std::vector<StoredTopic> result;
    for (const auto& topic : minutes.orderedTopics())
        result.push_back({topic->title, topic->points, topic->order});
    return result;
}

class MinutesEditorSheetModelTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        m_minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Budget review"_s,
                                              QStringList{u"Ana"_s, u"Bo"_s}, QStringList{u"Ship in May"_s},
                                              u"Room booked"_s);
        m_meeting->minutes.set(m_minutes);
        store().context().insert(m_meeting);
        // Stored out of order: the editor shows them by `order`.
        m_minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Five"_s, QStringList{u"e"_s}, 5));
        m_minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"One"_s,
                                                                 QStringList{u"a"_s, u"b"_s}, 1));
        m_minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Three"_s, QStringList(), 3));
        ASSERT_TRUE(store().save().has_value());
    }

    std::unique_ptr<MinutesEditorSheetModel> editor()
    {
        auto made = std::make_unique<MinutesEditorSheetModel>(m_minutes, [this] {
            ++m_saves;
            ASSERT_TRUE(store().save().has_value());
        });
        m_tester = std::make_unique<QAbstractItemModelTester>(made->topics());
        return made;
    }

    /// The minutes as the store holds them, read from the file.
    std::shared_ptr<Minutes> reread()
    {
        const QUuid id = m_meeting->id;
        m_minutes.reset();
        m_meeting.reset();
        reopen();
        auto meeting = store().meeting(id);
        EXPECT_TRUE(meeting.has_value());
        return meeting ? (*meeting)->minutes.get() : nullptr;
    }

    std::shared_ptr<Meeting> m_meeting;
    std::shared_ptr<Minutes> m_minutes;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    int m_saves = 0;
};

TEST_F(MinutesEditorSheetModelTest, LoadDrafts_ShowsTheMinutesAsText)
{
    // Given the stored minutes / When the editor opens
    const auto sheet = editor();

    // Then every draft holds the record's text, topics by their order
    EXPECT_EQ(sheet->titleDraft(), u"Budget review"_s);
    EXPECT_EQ(sheet->participantsDraft(), u"Ana, Bo"_s);
    EXPECT_EQ(sheet->decisionsDraft(), u"Ship in May"_s);
    EXPECT_EQ(sheet->notesDraft(), u"Room booked"_s);
    const auto& drafts = sheet->topics()->drafts();
    ASSERT_EQ(drafts.size(), 3);
    EXPECT_EQ(drafts.at(0).title, u"One"_s);
    EXPECT_EQ(drafts.at(0).points, u"a\nb"_s);
    EXPECT_EQ(drafts.at(1).title, u"Three"_s);
    EXPECT_EQ(drafts.at(2).title, u"Five"_s);
    // Fresh ids, never those of the stored topics
    for (const auto& topic : m_minutes->topics())
        EXPECT_FALSE(std::any_of(drafts.begin(), drafts.end(), [&](const Draft& d) { return d.id == topic->id; }));
    EXPECT_EQ(sheet->topics()->data(sheet->topics()->index(0), MinutesTopicDraftsModel::TitleRole), u"One"_s);
}

TEST_F(MinutesEditorSheetModelTest, Save_NormalisesEveryDraftAndMarksTheMinutesEdited)
{
    // Given edits with stray blanks, empty pieces and an untitled topic in the middle
    const auto sheet = editor();
    QSignalSpy finished(sheet.get(), &MinutesEditorSheetModel::finished);
    sheet->setTitleDraft(u" \n Weekly sync\t\n"_s);
    sheet->setParticipantsDraft(u" Ana ,, Bo,\u00A0Ana ,"_s);
    sheet->setDecisionsDraft(u"\n  Ship in June \n   \n\tHire two\r\n\n"_s);
    sheet->setNotesDraft(u"  Bring snacks\n"_s);
    const auto drafts = sheet->topics()->drafts();
    sheet->setTopicTitle(drafts.at(1).id.toString(), u"   "_s);
    sheet->setTopicPoints(drafts.at(1).id.toString(), u"lost point"_s);
    sheet->setTopicPoints(drafts.at(2).id.toString(), u" e \n\n f "_s);

    // When
    sheet->save();

    // Then the record holds the normalised values, read back from the file
    EXPECT_EQ(m_saves, 1);
    EXPECT_EQ(finished.count(), 1);
    const auto minutes = reread();
    ASSERT_TRUE(minutes);
    EXPECT_EQ(minutes->title, u"Weekly sync"_s);
    EXPECT_EQ(minutes->participants, (QStringList{u"Ana"_s, u"Bo"_s, u"Ana"_s}));
    EXPECT_EQ(minutes->decisionsText, (QStringList{u"Ship in June"_s, u"Hire two"_s}));
    EXPECT_EQ(minutes->notes, u"Bring snacks"_s);
    EXPECT_TRUE(minutes->edited);
    // The untitled draft goes with its points, and its position is not reused
    EXPECT_EQ(storedTopics(*minutes), (std::vector<StoredTopic>{{u"One"_s, {u"a"_s, u"b"_s}, 0},
                                                                {u"Five"_s, {u"e"_s, u"f"_s}, 2}}));
}

TEST_F(MinutesEditorSheetModelTest, Save_WithoutChangesRenumbersTopicsAsNewRecords)
{
    // Given the stored topics' ids
    QList<QUuid> before;
    for (const auto& topic : m_minutes->topics())
        before.append(topic->id);
    const auto sheet = editor();

    // When saved unchanged
    sheet->save();

    // Then it still counts as an edit, once, and the topics are new records numbered from 0
    EXPECT_EQ(m_saves, 1);
    const auto minutes = reread();
    ASSERT_TRUE(minutes);
    EXPECT_TRUE(minutes->edited);
    EXPECT_EQ(storedTopics(*minutes), (std::vector<StoredTopic>{{u"One"_s, {u"a"_s, u"b"_s}, 0},
                                                                {u"Three"_s, {}, 1},
                                                                {u"Five"_s, {u"e"_s}, 2}}));
    for (const auto& topic : minutes->topics())
        EXPECT_FALSE(before.contains(topic->id));
    EXPECT_EQ(minutes->participants, (QStringList{u"Ana"_s, u"Bo"_s}));
}

TEST_F(MinutesEditorSheetModelTest, Save_BlankFieldsStoreEmptyValues)
{
    // Given every field emptied or blank
    const auto sheet = editor();
    sheet->setTitleDraft(u"   "_s);
    sheet->setParticipantsDraft(u" , ,"_s);
    sheet->setDecisionsDraft(u"\n \n"_s);
    sheet->setNotesDraft(u" \n\u2028 \t"_s);
    for (const Draft& draft : sheet->topics()->drafts())
        sheet->removeTopic(draft.id.toString());

    // When
    sheet->save();

    // Then nothing is rejected: empty title and lists, no notes
    const auto minutes = reread();
    ASSERT_TRUE(minutes);
    EXPECT_EQ(minutes->title, QString());
    EXPECT_TRUE(minutes->participants.isEmpty());
    EXPECT_TRUE(minutes->decisionsText.isEmpty());
    EXPECT_EQ(minutes->notes, std::nullopt);
    EXPECT_TRUE(minutes->topics().empty());

    // And reopening shows empty drafts
    MinutesEditorSheetModel again(minutes, {});
    EXPECT_EQ(again.notesDraft(), QString());
    EXPECT_EQ(again.participantsDraft(), QString());
    EXPECT_EQ(again.topics()->rowCount(), 0);
}

TEST_F(MinutesEditorSheetModelTest, Reopen_ShowsSavedParticipantsJoinedByCommaAndSpace)
{
    const auto sheet = editor();
    sheet->setParticipantsDraft(u"Ana,,  Bo ,"_s);
    sheet->save();

    MinutesEditorSheetModel again(m_minutes, {});
    EXPECT_EQ(again.participantsDraft(), u"Ana, Bo"_s);
}

TEST_F(MinutesEditorSheetModelTest, Cancel_AfterTopicEditsLeavesTheRecordAsItWas)
{
    // Given topics added, edited and removed
    const auto sheet = editor();
    QSignalSpy finished(sheet.get(), &MinutesEditorSheetModel::finished);
    sheet->addTopic();
    const QString added = sheet->topics()->drafts().back().id.toString();
    sheet->setTopicTitle(added, u"New"_s);
    sheet->removeTopic(sheet->topics()->drafts().front().id.toString());
    sheet->setTitleDraft(u"Changed"_s);

    // When
    sheet->cancel();

    // Then
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_saves, 0);
    EXPECT_FALSE(m_minutes->isDirty());
    const auto minutes = reread();
    ASSERT_TRUE(minutes);
    EXPECT_EQ(minutes->title, u"Budget review"_s);
    EXPECT_FALSE(minutes->edited);
    EXPECT_EQ(storedTopics(*minutes).size(), 3u);
}

TEST_F(MinutesEditorSheetModelTest, Topics_AddAndRemoveKeepTheOthersInOrder)
{
    const auto sheet = editor();
    sheet->addTopic();
    const auto drafts = sheet->topics()->drafts();
    ASSERT_EQ(drafts.size(), 4);
    EXPECT_EQ(drafts.back().title, QString());
    EXPECT_EQ(drafts.back().points, QString());

    sheet->removeTopic(drafts.at(1).id.toString());

    QStringList titles;
    for (const Draft& draft : sheet->topics()->drafts())
        titles.append(draft.title);
    EXPECT_EQ(titles, (QStringList{u"One"_s, u"Five"_s, QString()}));
    // An unknown id removes nothing
    sheet->removeTopic(QUuid::createUuid().toString());
    EXPECT_EQ(sheet->topics()->rowCount(), 3);
}

TEST_F(MinutesEditorSheetModelTest, Minutes_WithoutTopicsOpenWithoutCards)
{
    auto bare = std::make_shared<Minutes>();
    MinutesEditorSheetModel sheet(bare, {});
    EXPECT_EQ(sheet.topics()->rowCount(), 0);
    EXPECT_EQ(sheet.notesDraft(), QString());
    sheet.save();
    EXPECT_TRUE(bare->topics().empty());
    EXPECT_TRUE(bare->edited);
}

TEST(MinutesEditorSheetModelLinesTest, Lines_SplitAtLineFeedsOnly)
{
    struct Row {
        const char* name;
        QString draft;
        QStringList lines;
    };
    const Row rows[] = {
        {"blank lines dropped", u"a\n\n  \nb"_s, {u"a"_s, u"b"_s}},
        {"carriage return before a line feed is part of the break", u"a \r\nb\r\n"_s, {u"a"_s, u"b"_s}},
        {"other breaks stay inside a line", u"a\u2028b\n c "_s, {u"a\u2028b"_s, u"c"_s}},
        {"blanks of every width trimmed", u"\u2003x\u00A0\t"_s, {u"x"_s}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MinutesEditorSheetModel::lines(row.draft), row.lines) << row.name;
}

TEST(MinutesEditorSheetModelLinesTest, MakeTopic_DropsUntitledDrafts)
{
    EXPECT_EQ(MinutesEditorSheetModel::makeTopic(0, Draft{QUuid::createUuid(), u" \n "_s, u"p"_s}), nullptr);
    const auto topic = MinutesEditorSheetModel::makeTopic(4, Draft{QUuid::createUuid(), u"\tPlan \n"_s, u"x\ny"_s});
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->title, u"Plan"_s);
    EXPECT_EQ(topic->points, (QStringList{u"x"_s, u"y"_s}));
    EXPECT_EQ(topic->order, 4);
}

TEST(MinutesEditorHostTest, EditMinutes_SavesThroughTheHostAndCloses)
{
    // Given a meeting with minutes on its screen
    MenusTestScreen fixture;
    fixture.addDeliverables(false, false, false);
    MeetingSheetHost& host = *fixture.screen->actions()->sheets();

    // When the minutes editor opens and saves
    host.editMinutes();
    ASSERT_EQ(host.sheet(), u"minutesEditor"_s);
    auto* sheet = qobject_cast<MinutesEditorSheetModel*>(host.sheetModel());
    ASSERT_TRUE(sheet);
    sheet->setTitleDraft(u" Budget minutes "_s);
    sheet->save();
    QCoreApplication::processEvents();

    // Then the store holds it, the meeting carries the screen's time, and the sheet closed
    EXPECT_EQ(fixture.meeting->minutes.get()->title, u"Budget minutes"_s);
    EXPECT_TRUE(fixture.meeting->minutes.get()->edited);
    EXPECT_FALSE(fixture.meeting->isDirty());
    EXPECT_FALSE(fixture.meeting->minutes.get()->isDirty());
    EXPECT_EQ(fixture.meeting->updatedAt, MenusTestScreen::now);
    EXPECT_TRUE(host.sheet().isEmpty());
}

TEST(MinutesEditorHostTest, SaveMinutes_DropsAShownTranslation)
{
    // Given a translation of the meeting on show
    InMemoryMeetingTranslation* translation = nullptr;
    MeetingActionServices services;
    services.translation = [&translation](QObject* parent) {
        translation = new InMemoryMeetingTranslation;
        translation->setParent(parent);
        return translation;
    };
    MenusTestScreen fixture(std::move(services));
    fixture.addDeliverables(false, false, false);
    ASSERT_TRUE(translation);
    translation->language = u"es"_s;
    translation->setShowsTranslation(true);
    MeetingSheetHost& host = *fixture.screen->actions()->sheets();

    // When the minutes editor saves
    host.editMinutes();
    auto* sheet = qobject_cast<MinutesEditorSheetModel*>(host.sheetModel());
    ASSERT_TRUE(sheet);
    sheet->save();

    // Then the translation no longer stands for the minutes
    EXPECT_EQ(translation->resets, 1);
}

TEST(MinutesEditorHostTest, EditMinutes_WithoutMinutesOpensNothing)
{
    MenusTestScreen fixture;
    MeetingSheetHost& host = *fixture.screen->actions()->sheets();
    host.editMinutes();
    EXPECT_TRUE(host.sheet().isEmpty());
}

} // namespace
} // namespace tessaro::testing
