#include "app/tests/StartedApplication.h"
#include "meetings/testing/FixtureStore.h"
#include "platform/testing/ScreenTesting.h"
#include "store/Deliverables.h"
#include "store/ModelContainerStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::FixtureMeetings;
using testing::FixtureSpeakers;

/// The running application over the shared fixture's library, driven as a user drives it.
class MeetingsUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        const QString folder = QFileInfo(ModelContainerStore::defaultDatabasePath()).path();
        for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(ModelContainerStore::defaultDatabasePath() + suffix);
        testing::FixtureStore fixture(folder);
        ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
        fixture.meetings().addLibrary();
        m_folder = folder;
        m_tasksDone = tasksDone(fixture);
    }

    /// Whether each task of the processed meeting is done, by the task's id.
    static QHash<QUuid, bool> tasksDone(testing::FixtureStore& store)
    {
        QHash<QUuid, bool> done;
        const auto meetings = store.store().fetchMeetings().value();
        for (const auto& meeting : meetings)
            if (meeting->title == FixtureMeetings::processedTitle())
                for (const auto& task : meeting->actionItems())
                    done.insert(task->id, task->done);
        return done;
    }

    void TearDown() override { m_app.reset(); }

    QQuickItem* item(const QString& name) const { return testing::visibleItem(m_window->contentItem(), name); }

    bool waitFor(const QString& name) const
    {
        return QTest::qWaitFor([&] { return item(name) != nullptr; }, 5000);
    }

    void click(QQuickItem* target, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, button, {}, centre.toPoint());
    }

    void click(const QString& name)
    {
        ASSERT_TRUE(waitFor(name)) << name.toStdString();
        click(item(name));
    }

    /// Replaces the text of the named field with `text`, typed as the user types it.
    void type(const QString& name, const QString& text)
    {
        click(name);
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        // Key clicks on a window take one character at a time; the test types plain ASCII.
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    /// The visible row of the meetings list that shows `title`.
    QQuickItem* rowTitled(const QString& title) const
    {
        for (QQuickItem* row : testing::namedItems(m_window->contentItem(), u"meetings.row"_s)) {
            const auto shown = testing::visibleItems(row);
            if (std::ranges::any_of(shown, [&](QQuickItem* i) { return i->property("text").toString() == title; }))
                return row;
        }
        return nullptr;
    }

    std::unique_ptr<TessaroApp> m_app;
    QQuickWindow* m_window = nullptr;
    QString m_folder;
    QHash<QUuid, bool> m_tasksDone; ///< the fixture's tasks before the user ticks one
};

TEST_F(MeetingsUiTest, EditsMadeOnTheDetailScreen_AreFoundInTheStoreAfterReopening)
{
    // Given the application over the fixture's library, on the Meetings section
    m_window = testing::startApplication(m_app);
    ASSERT_TRUE(m_window);
    click(u"sidebar.meetings"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowTitled(FixtureMeetings::processedTitle()); }, 5000));

    // When the processed meeting is opened from the list, Then its detail screen shows
    click(rowTitled(FixtureMeetings::processedTitle()));
    ASSERT_TRUE(waitFor(u"meeting.detail"_s));

    // And every tab it offers can be chosen
    for (const QString& tab : {u"transcript"_s, u"keyPoints"_s, u"insights"_s, u"moments"_s, u"minutes"_s,
                               u"decisions"_s, u"actionItems"_s, u"summary"_s}) {
        click(u"meeting.tab."_s + tab);
        EXPECT_TRUE(waitFor(u"meeting.tabBody."_s + tab)) << tab.toStdString();
    }

    // When the summary is edited from the Edit menu
    click(u"meeting.edit"_s);
    click(u"meeting.edit.summary"_s);
    type(u"meeting.summaryEditor.tldr"_s, u"Launch moves to May"_s);
    click(u"meeting.summaryEditor.save"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item(u"meeting.summaryEditor"_s); }, 5000));

    // And the first task is ticked done
    click(u"meeting.tab.actionItems"_s);
    ASSERT_TRUE(waitFor(u"meeting.actionItem.done"_s));
    click(u"meeting.actionItem.done"_s);

    // And a transcript segment is edited from its context menu
    click(u"meeting.tab.transcript"_s);
    ASSERT_TRUE(waitFor(u"meeting.transcript.text"_s));
    click(item(u"meeting.transcript.text"_s), Qt::RightButton);
    click(u"meeting.transcript.edit"_s);
    type(u"meeting.segmentEditor.text"_s, u"We agreed to ship in May"_s);
    click(u"meeting.segmentEditor.save"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item(u"meeting.segmentEditor"_s); }, 5000));

    // And the numbered speaker is renamed
    click(u"meeting.speaker.%1"_s.arg(FixtureSpeakers::unnamed));
    type(u"meeting.renameSpeaker.name"_s, u"Marta Gil"_s);
    click(u"meeting.renameSpeaker.save"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item(u"meeting.renameSpeaker"_s); }, 5000));

    // Then, with the application gone and the store opened again, every change is there
    m_app.reset();
    testing::FixtureStore reopened(m_folder);
    ASSERT_TRUE(reopened.isOpen()) << reopened.error().toStdString();
    const auto meetings = reopened.store().fetchMeetings().value();
    const auto found = std::ranges::find_if(
        meetings, [](const auto& m) { return m->title == FixtureMeetings::processedTitle(); });
    ASSERT_NE(found, meetings.end());
    const Meeting& meeting = **found;
    ASSERT_TRUE(meeting.summary.get());
    EXPECT_EQ(meeting.summary.get()->tldr, u"Launch moves to May"_s);
    EXPECT_EQ(std::ranges::count_if(meeting.segments(), [](const auto& s) { return s->text == u"We agreed to ship in May"_s; }),
              1);
    EXPECT_EQ(meeting.speakerName(FixtureSpeakers::unnamed), std::optional(u"Marta Gil"_s));
    const auto changed = tasksDone(reopened);
    EXPECT_EQ(std::ranges::count_if(changed.keys(), [&](const QUuid& id) { return changed[id] != m_tasksDone[id]; }), 1);
}

} // namespace
} // namespace tessaro
