#include "app/AppState.h"

#include "platform/testing/TestPrerequisites.h"
#include "processing/MeetingProcessor.h"
#include "recording/AudioImport.h"
#include "store/ModelContainerStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class CountingProcessor : public MeetingProcessor {
public:
    std::vector<QUuid> processed;
    bool isProcessing(const QUuid&) const override { return false; }
    void process(const QUuid& meetingID) override { processed.push_back(meetingID); }
    void cancel(const QUuid&) override {}
};

/// Imports real files through the application state with the FFmpeg importer.
class MeetingImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {true, false, {}}).value();
        m_importer = makeAudioImporter(*m_files);
        state = std::make_unique<AppState>(*m_store, *m_files, &processor);
        state->setAudioImporter(m_importer.get());
        state->setPendingTeamContext(TeamRecordingContext{u"acc-1"_s, {}, {}, {}, {}, {}, {}});
    }

    /// Imports and waits for the answer.
    std::optional<QString> import(const QString& path)
    {
        bool answered = false;
        std::optional<QString> message;
        state->importAudio(path, [&](std::optional<QString> answer) {
            answered = true;
            message = std::move(answer);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 30000));
        return message;
    }

    QStringList meetingFolders() const
    {
        return QDir(m_files->baseURL()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AudioImporter> m_importer;
    CountingProcessor processor;
    std::unique_ptr<AppState> state;
};

TEST_F(MeetingImportTest, SpokenFile_BecomesAProcessedMeeting)
{
    // Given a short spoken recording
    const QString wav = m_folder.filePath(u"standup.wav"_s);
    if (QProcess::execute(u"espeak-ng"_s, {u"-w"_s, wav, u"Good morning team, the budget review starts now."_s}) != 0)
        TESSARO_MISSING_PREREQUISITE("espeak-ng no está disponible");

    // When it is imported
    const auto message = import(wav);

    // Then it is a saved meeting with its track, handed to processing, with the meetings shown
    EXPECT_FALSE(message) << message.value_or(QString()).toStdString();
    const auto meetings = m_store->fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    ASSERT_EQ(meetings[0]->recordingsStorage.size(), 1u);
    const auto track = meetings[0]->recordingsStorage.items()[0]->tracksStorage.items().at(0);
    EXPECT_EQ(track->format, u"m4a"_s);
    EXPECT_TRUE(QFile::exists(m_files->absolutePath(track->relativePath)));
    EXPECT_EQ(processor.processed, std::vector<QUuid>{meetings[0]->id});
    EXPECT_EQ(state->sidebarSelection(), SidebarSection::meetings);
    EXPECT_FALSE(state->pendingTeamContext());
}

TEST_F(MeetingImportTest, ImportedMeeting_CarriesTheLanguageOfSettings)
{
    // Given a short spoken recording
    const QString wav = m_folder.filePath(u"standup.wav"_s);
    if (QProcess::execute(u"espeak-ng"_s, {u"-w"_s, wav, u"Good morning team."_s}) != 0)
        TESSARO_MISSING_PREREQUISITE("espeak-ng no está disponible");

    struct Case {
        const char* name;
        std::optional<QString> stored; ///< "transcriptionLanguage" in Settings; none when never set
        std::optional<QString> language;
    };
    const Case cases[] = {
        {"neverSet", std::nullopt, std::nullopt},
        {"automatic", u"auto"_s, std::nullopt},
        {"canadianFrench", u"fr-CA"_s, u"fr-CA"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings;
        settings.remove(u"transcriptionLanguage"_s);
        if (c.stored)
            settings.setValue(u"transcriptionLanguage"_s, *c.stored);

        // When it is imported
        const auto message = import(wav);

        // Then the new meeting carries the language set in Settings, none when it is automatic
        ASSERT_FALSE(message) << message.value_or(QString()).toStdString();
        ASSERT_FALSE(processor.processed.empty());
        const auto meeting = m_store->meeting(processor.processed.back());
        ASSERT_TRUE(meeting.has_value() && *meeting);
        EXPECT_EQ((*meeting)->language, c.language);
    }
    QSettings().remove(u"transcriptionLanguage"_s);
}

TEST_F(MeetingImportTest, ReadOnlyLibrary_RefusesTheImportAndSaysWhy)
{
    // Given a library open for reading only, as a damaged one is
    const QString wav = m_folder.filePath(u"standup.wav"_s);
    if (QProcess::execute(u"espeak-ng"_s, {u"-w"_s, wav, u"Good morning team."_s}) != 0)
        TESSARO_MISSING_PREREQUISITE("espeak-ng no está disponible");
    auto readOnly = ModelContainerStore::open(*m_files, {true, true, {}}).value();
    AppState readOnlyState(*readOnly, *m_files, &processor);
    readOnlyState.setAudioImporter(m_importer.get());
    EXPECT_FALSE(readOnlyState.canStartRecording());

    // When a file is imported into it
    std::optional<QString> message;
    readOnlyState.importAudio(wav, [&](std::optional<QString> answer) { message = std::move(answer); });

    // Then the user is told why, and nothing was added
    EXPECT_EQ(message, u"The library is damaged and open read-only, so nothing new can be added to it."_s);
    EXPECT_TRUE(meetingFolders().isEmpty());
    EXPECT_TRUE(processor.processed.empty());
}

TEST_F(MeetingImportTest, FileThatIsNoMedia_IsRefusedAndLeavesNothing)
{
    const QString text = m_folder.filePath(u"notes.mp3"_s);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("These are meeting notes, not audio.\n");
    file.close();

    const auto message = import(text);

    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isEmpty());
    EXPECT_TRUE(m_store->fetchMeetings().value().empty());
    EXPECT_TRUE(meetingFolders().isEmpty());
    EXPECT_TRUE(processor.processed.empty());
    EXPECT_TRUE(state->pendingTeamContext()); // kept for the next attempt
}

} // namespace
} // namespace tessaro
