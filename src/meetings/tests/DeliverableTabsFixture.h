#pragma once

#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

/// A meeting in a real store in a private folder, with its detail screen's deliverable sections.
class DeliverableTabsFixture : public ::testing::Test {
protected:
    static inline const QDateTime kNow{QDate(2026, 5, 4), QTime(12, 0), Qt::UTC};

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files.has_value());
        m_fileStore = std::make_unique<FileStore>(*files);
        openStore();
        m_meeting = std::make_shared<Meeting>(QUuid::createUuid(), QStringLiteral("Weekly"),
                                              QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC), std::nullopt,
                                              MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, std::nullopt,
                                              std::nullopt, false);
        m_meeting->createdAt = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
        m_meeting->updatedAt = m_meeting->createdAt;
    }

    void TearDown() override { m_tabs.reset(); }

    /// Stores the meeting as built so far and opens its screen.
    void openScreen()
    {
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
        m_tabs = std::make_unique<MeetingDeliverableTabs>(m_meeting, store(), *m_fileStore, nullptr,
                                                          [] { return kNow; });
    }

    /// Drops every live object and reads the meeting back from the file.
    std::shared_ptr<Meeting> reopenedMeeting()
    {
        m_tabs.reset();
        openStore();
        auto meeting = store().meeting(m_meeting->id);
        EXPECT_TRUE(meeting.has_value());
        return meeting ? *meeting : nullptr;
    }

    ModelContainerStore& store() { return *m_store; }
    MeetingDeliverableTabs& tabs() { return *m_tabs; }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<MeetingDeliverableTabs> m_tabs;

private:
    void openStore()
    {
        m_store.reset();
        auto opened = ModelContainerStore::open(*m_fileStore,
                                                {false, false, m_folder.filePath(QStringLiteral("default.store"))});
        ASSERT_TRUE(opened.has_value()) << opened.error().description().toStdString();
        m_store = std::move(*opened);
    }
};

/// The value of `role` in each row of `model`.
inline QVariantList column(const QAbstractItemModel& model, const QByteArray& role)
{
    const int key = model.roleNames().key(role, -1);
    EXPECT_NE(key, -1) << role.toStdString();
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), key));
    return values;
}

} // namespace tessaro::testing
