#pragma once

#include "processing/tests/doubles/RecordingPanelWindow.h"
#include "processing/view/ProcessingPanelController.h"
#include "speakers/tests/doubles/ManualTicks.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {

/// The processing panel's world: a real meeting store in a private folder, the user's defaults
/// emptied, a panel window that records its requests, a delayed hide that ends when the test ticks,
/// and the meetings opened in the main window.
class ProcessingPanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        defaults.clear();
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files.has_value());
        m_fileStore = std::make_unique<FileStore>(*files);
        auto store = ModelContainerStore::open(*m_fileStore, {false, false, m_folder.filePath(QStringLiteral("default.store"))});
        ASSERT_TRUE(store.has_value()) << store.error().description().toStdString();
        m_store = std::move(*store);
        controller = makeController();
    }

    std::unique_ptr<ProcessingPanelController> makeController()
    {
        return std::make_unique<ProcessingPanelController>(
            *m_store, defaults,
            [this](ProcessingPanelController&) {
                ++windowsMade;
                auto window = std::make_unique<RecordingPanelWindow>();
                panel = window.get();
                return window;
            },
            [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
                requestedDelays.push_back(delay);
                co_await ticks.wait();
            },
            [this](const QUuid& id) { opened.push_back(id); });
    }

    /// Ends every wait under way and lets what follows them run.
    void endWaits()
    {
        ticks.tick();
        QCoreApplication::processEvents();
    }

    /// Saves a meeting titled `title` and gives its id.
    QUuid addMeeting(const QString& title)
    {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), title, QDateTime::currentDateTimeUtc(),
                                                 std::nullopt, MeetingMode::inPerson,
                                                 MeetingStatus::processingTranscription, std::nullopt, std::nullopt,
                                                 std::nullopt, false);
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting->id;
    }

    static ProcessingSnapshot at(ProcessingStage stage, std::optional<double> fraction = std::nullopt,
                                 std::optional<QString> reason = std::nullopt)
    {
        ProcessingSnapshot snapshot;
        snapshot.stage = stage;
        snapshot.fraction = fraction;
        snapshot.failureReason = std::move(reason);
        return snapshot;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    QSettings defaults;
    ManualTicks ticks;
    std::vector<std::chrono::milliseconds> requestedDelays;
    std::vector<QUuid> opened;
    int windowsMade = 0;
    RecordingPanelWindow* panel = nullptr;
    std::unique_ptr<ProcessingPanelController> controller;
};

} // namespace tessaro
