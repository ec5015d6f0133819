#pragma once

#include "recording/tests/doubles/ScriptedAudioCaptureService.h"
#include "recording/view/RecordingViewModel.h"
#include "store/ModelContainerStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro::testing {

/// A recording session over a scripted capture, a store in a temporary folder and a beat the
/// test gives by hand, for the tests of what the live screen shows.
class LiveSessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().clear();
        m_fileStore = FileStore::create(m_folder.path()).value();
        m_store = ModelContainerStore::open(*m_fileStore, {false, false, databasePath()}).value();
    }

    /// The store's database file.
    QString databasePath() const { return m_folder.filePath(QStringLiteral("meetings.store")); }

    /// A session in `mode`, idle until the test starts it.
    std::unique_ptr<RecordingViewModel> makeSession(MeetingMode mode)
    {
        RecordingViewModel::Environment environment{
            .now = [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); },
            .startBeat =
                [this](std::function<void()> beat) {
                    m_beat = std::move(beat);
                    auto handle = std::make_unique<QObject>();
                    QObject::connect(handle.get(), &QObject::destroyed, [this] { m_beat = {}; });
                    return handle;
                },
            .transcriptionLanguage = {},
            .hostName = QStringLiteral("test-host"),
        };
        return std::make_unique<RecordingViewModel>(mode, capture, *m_store, *m_fileStore, std::move(environment));
    }

    /// Gives `count` half-second beats.
    void beats(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(m_beat) << "the half-second beat does not run";
            m_beat();
        }
    }

    ScriptedAudioCaptureService capture;

private:
    QTemporaryDir m_folder;
    std::optional<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    std::function<void()> m_beat;
};

} // namespace tessaro::testing
