#pragma once

#include "app/AppState.h"
#include "app/tests/doubles/FixedIntelligenceStatus.h"
#include "meetingviews/FirstAppearanceSet.h"
#include "app/view/HomeViewModel.h"
#include "calendar/IcsFolderCalendarService.h"
#include "calendar/tests/doubles/CalendarFolder.h"
#include "store/ModelContainerStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

/// A recording session whose phase the test sets, and which counts the requests to stop.
class ScriptedRecordingSession final : public RecordingSessionState {
public:
    Phase current = Phase::idle;
    int stopRequests = 0;
    Phase phase() const override { return current; }
    void stop() override { ++stopRequests; }
};

/// The home screen's world: a real meeting store in a private folder, the central state, a real
/// calendar service over a folder of calendar files, a language model whose status the test sets
/// and a clock the test moves. The preferences the screen reads start absent.
class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings settings;
        settings.remove(HomeViewModel::recordModeSettingsKey());
        settings.remove(IcsFolderCalendarService::folderSettingsKey());
        ASSERT_TRUE(m_storeFolder.isValid());
        ASSERT_TRUE(calendarFolder.isValid());
        auto files = FileStore::create(m_storeFolder.path());
        ASSERT_TRUE(files.has_value());
        m_fileStore = std::make_unique<FileStore>(*files);
        auto store = ModelContainerStore::open(*m_fileStore, {false, false, m_storeFolder.filePath(QStringLiteral("default.store"))});
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        m_store = std::move(*store);
        appState = std::make_unique<AppState>(*m_store, *m_fileStore, nullptr);
    }

    /// A home screen over the fixture's services.
    std::unique_ptr<HomeViewModel> makeHome()
    {
        return std::make_unique<HomeViewModel>(*appState, calendar, intelligence, entrances, [this] { return now; });
    }

    /// Saves a meeting that started at `start` and lasted `minutes`.
    std::shared_ptr<Meeting> addMeeting(const QString& title, const QDateTime& start, int minutes,
                                        MeetingMode mode = MeetingMode::videoCall,
                                        MeetingStatus status = MeetingStatus::ready)
    {
        return addMeetingLasting(title, start, minutes * 60, mode, status);
    }

    /// Saves a meeting that started at `start` and lasted `seconds`.
    std::shared_ptr<Meeting> addMeetingLasting(const QString& title, const QDateTime& start, qint64 seconds,
                                               MeetingMode mode = MeetingMode::videoCall,
                                               MeetingStatus status = MeetingStatus::ready)
    {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), title, start, start.addSecs(seconds), mode,
                                                 status, std::nullopt, std::nullopt, std::nullopt, false);
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting;
    }

    /// Starts or ends a recording in progress as the record section would.
    void setRecording(bool recording)
    {
        session.current = recording ? RecordingSessionState::Phase::recording : RecordingSessionState::Phase::finished;
        appState->setActiveRecording(&session);
        appState->noteRecordingPhaseChanged();
    }

    /// A local date and time on 1 April 2026 (a Wednesday) or the days after it.
    static QDateTime local(int day, int hour, int minute = 0, int second = 0)
    {
        return QDateTime(QDate(2026, 4, day), QTime(hour, minute, second));
    }

    ModelContainerStore& store() { return *m_store; }

    QTemporaryDir m_storeFolder;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AppState> appState;
    QDateTime now = local(1, 9, 30);
    CalendarFolder calendarFolder;
    IcsFolderCalendarService calendar{[this] { return now; }};
    FixedIntelligenceStatus intelligence;
    FirstAppearanceSet entrances;
    ScriptedRecordingSession session;
};

} // namespace tessaro::testing
