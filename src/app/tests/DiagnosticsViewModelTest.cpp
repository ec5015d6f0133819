#include "app/AppVersion.h"
#include "app/view/AboutViewModel.h"
#include "app/view/DiagnosticsViewModel.h"
#include "doubles/SystemFixture.h"
#include "store/PipelineErrorLog.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kFirst(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

PipelineErrorEvent failure(int minute, std::optional<PipelineErrorStage> stage = PipelineErrorStage::transcription,
                           ProcessingErrorKind kind = ProcessingErrorKind::noNetwork)
{
    PipelineErrorEvent event;
    event.meetingID = QUuid::createUuid();
    event.stage = stage;
    event.kind = kind;
    event.domain = u"NSURLErrorDomain"_s;
    event.code = -1009;
    event.errorType = u"URLError"_s;
    event.appVersion = u"0.1.0 (7)"_s;
    event.occurredAt = kFirst.addSecs(60 * minute);
    return event;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DiagnosticsViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_machine.writeDmi(u"sys_vendor"_s, "LENOVO\n");
        m_machine.writeDmi(u"product_name"_s, "ThinkPad T14\n");
        m_model = std::make_unique<DiagnosticsViewModel>(m_log, m_machine.system(), u"0.1.0 (7)"_s,
                                                         [this](const QString& path) { m_revealed << path; });
        // Before any data, so that every later reset is checked.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model->events(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void logFailures(int count)
    {
        for (int i = 0; i < count; ++i)
            m_log.append(failure(i));
    }

    QVariant at(int row, DiagnosticsEventsModel::Roles role) const
    {
        return m_model->events()->data(m_model->events()->index(row), role);
    }

    QString folderPath(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    PipelineErrorLog m_log{m_folder.filePath(u"Tessaro/Diagnostics/pipeline-errors.jsonl"_s)};
    testing::SystemFixture m_machine;
    QStringList m_revealed;
    std::unique_ptr<DiagnosticsViewModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(DiagnosticsViewModelTest, Reload_ShowsTheNewestTwentyNewestFirst)
{
    struct Case {
        const char* name;
        int logged;
        int shown;
    };
    for (const Case& row : {Case{"twentyFive", 25, 20}, Case{"three", 3, 3}, Case{"twenty", 20, 20}}) {
        SCOPED_TRACE(row.name);
        // Given
        ASSERT_TRUE(m_log.clear().has_value());
        logFailures(row.logged);

        // When
        m_model->reload();

        // Then the rows run from the newest failure back, and the oldest beyond 20 are left out
        ASSERT_EQ(m_model->events()->rowCount(), row.shown);
        EXPECT_TRUE(m_model->hasEvents());
        for (int i = 0; i < row.shown; ++i)
            EXPECT_EQ(at(i, DiagnosticsEventsModel::OccurredAtRole).toDateTime(),
                      kFirst.addSecs(60 * (row.logged - 1 - i)));
    }
}

TEST_F(DiagnosticsViewModelTest, Reload_EmptyLogDisablesTheActions)
{
    // Given a screen that showed failures
    logFailures(2);
    m_model->reload();
    QSignalSpy hasEventsChanged(m_model.get(), &DiagnosticsViewModel::hasEventsChanged);

    // When the log file is gone
    ASSERT_TRUE(QFile::remove(m_log.fileURL()));
    m_model->reload();

    // Then
    EXPECT_EQ(m_model->events()->rowCount(), 0);
    EXPECT_FALSE(m_model->hasEvents());
    EXPECT_EQ(hasEventsChanged.count(), 1);
    EXPECT_EQ(m_model->footnote(),
              u"The last 20 processing errors. The log doesn't include titles, transcripts or minutes."_s);
}

TEST_F(DiagnosticsViewModelTest, Rows_NameTheStageAndExplainTheFailure)
{
    struct Case {
        const char* name;
        std::optional<PipelineErrorStage> stage;
        ProcessingErrorKind kind;
        QString stageLabel;
        QString message;
    };
    const std::vector<Case> rows{
        {"noStageUnknownKind", std::nullopt, ProcessingErrorKind::unknown, u"Unknown stage"_s, u"Unknown error."_s},
        {"noStageKnownKindReadsAsMinutes", std::nullopt, ProcessingErrorKind::diskFull, u"Unknown stage"_s,
         u"There isn't enough free storage."_s},
        {"watchUnknownKind", PipelineErrorStage::watch, ProcessingErrorKind::unknown, u"Apple Watch recording"_s,
         u"We couldn't save the Apple Watch recording."_s},
        {"transcriptionUnknownKind", PipelineErrorStage::transcription, ProcessingErrorKind::unknown,
         u"Transcription"_s, u"We couldn't transcribe the meeting."_s},
        {"speakersKnownKind", PipelineErrorStage::speakers, ProcessingErrorKind::audioUnreadable, u"Speakers"_s,
         u"The recorded audio couldn't be read. The file may be damaged or incomplete."_s},
        {"aiUnknownKind", PipelineErrorStage::ai, ProcessingErrorKind::unknown, u"Minutes"_s,
         u"We couldn't generate the minutes."_s},
    };
    // Given one failure per row, logged in table order
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_log.append(failure(int(i), rows[i].stage, rows[i].kind));

    // When
    m_model->reload();

    // Then, newest first, each row reads as its case says
    ASSERT_EQ(m_model->events()->rowCount(), int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& row = rows[rows.size() - 1 - i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(at(int(i), DiagnosticsEventsModel::StageLabelRole).toString(), row.stageLabel);
        EXPECT_EQ(at(int(i), DiagnosticsEventsModel::MessageRole).toString(), row.message);
        EXPECT_FALSE(at(int(i), DiagnosticsEventsModel::OccurredAtTextRole).toString().isEmpty());
    }
}

TEST_F(DiagnosticsViewModelTest, Export_ReplacesAnExistingFileAndRevealsIt)
{
    // Given a log and an older file where the user saves
    logFailures(3);
    const QString destination = folderPath(u"Velmora pipeline errors.jsonl"_s);
    QFile old(destination);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older export that is much longer than nothing\n");
    old.close();

    // When
    m_model->exportTo(QUrl::fromLocalFile(destination));

    // Then the file holds exactly the log's lines and is shown in the file manager
    EXPECT_EQ(contentsOf(destination), contentsOf(m_log.fileURL()));
    EXPECT_EQ(m_revealed, QStringList{destination});
    EXPECT_TRUE(m_model->actionError().isEmpty());
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{u"Velmora pipeline errors.jsonl"_s});
}

TEST_F(DiagnosticsViewModelTest, Export_FailureShowsTheMessageUntilTheNextAttempt)
{
    // Given
    logFailures(1);
    const QByteArray logged = contentsOf(m_log.fileURL());
    QSignalSpy actionErrorChanged(m_model.get(), &DiagnosticsViewModel::actionErrorChanged);

    // When the chosen folder does not exist
    m_model->exportTo(QUrl::fromLocalFile(folderPath(u"missing/errors.jsonl"_s)));

    // Then nothing is revealed, the log is untouched and the message is shown
    EXPECT_EQ(m_model->actionError(), u"The log couldn't be exported."_s);
    EXPECT_TRUE(m_revealed.isEmpty());
    EXPECT_EQ(contentsOf(m_log.fileURL()), logged);

    // When the user then cancels the save dialog
    m_model->cancelExport();

    // Then the message goes away
    EXPECT_TRUE(m_model->actionError().isEmpty());
    EXPECT_EQ(actionErrorChanged.count(), 2);
}

TEST_F(DiagnosticsViewModelTest, Export_NonLocalAddressFails)
{
    // When
    m_model->exportTo(QUrl(u"sftp://example.org/errors.jsonl"_s));

    // Then
    EXPECT_EQ(m_model->actionError(), u"The log couldn't be exported."_s);
    EXPECT_TRUE(m_revealed.isEmpty());
}

TEST_F(DiagnosticsViewModelTest, Clear_DeletesTheLogAndReloads)
{
    struct Case {
        const char* name;
        int logged;
    };
    for (const Case& row : {Case{"withEvents", 4}, Case{"noFileYet", 0}}) {
        SCOPED_TRACE(row.name);
        // Given
        logFailures(row.logged);
        m_model->reload();

        // When
        m_model->clearLog();

        // Then
        EXPECT_FALSE(QFile::exists(m_log.fileURL()));
        EXPECT_TRUE(m_model->actionError().isEmpty());
        EXPECT_FALSE(m_model->hasEvents());
        EXPECT_EQ(m_model->events()->rowCount(), 0);
    }
}

TEST_F(DiagnosticsViewModelTest, Clear_FailureShowsTheMessageAndReloads)
{
    // Given a log path the application cannot delete: a folder with something inside
    ASSERT_TRUE(QDir().mkpath(m_log.fileURL() + u"/inside"_s));

    // When
    m_model->clearLog();

    // Then
    EXPECT_EQ(m_model->actionError(), u"The log couldn't be cleared."_s);
    EXPECT_FALSE(m_model->hasEvents());
}

TEST_F(DiagnosticsViewModelTest, AppAndDevice_ShowVersionMakerAndSystem)
{
    EXPECT_EQ(m_model->appVersion(), u"0.1.0 (7)"_s);
    EXPECT_EQ(m_model->device(), u"LENOVO ThinkPad T14"_s);
    EXPECT_EQ(m_model->system(), u"Debian GNU/Linux 12 (bookworm)"_s);
    EXPECT_EQ(m_model->proposedExportUrl().fileName(), u"Velmora pipeline errors.jsonl"_s);
    EXPECT_TRUE(m_model->proposedExportUrl().isLocalFile());
}

TEST(AppVersion_Text, DiagnosticsShowAQuestionMarkAndAboutADashForEachMissingPart)
{
    struct Case {
        const char* name;
        AppVersion version;
        QString text;
        QString about;
    };
    for (const Case& row : {Case{"both", {u"0.1.0"_s, u"42"_s}, u"0.1.0 (42)"_s, u"0.1.0 (42)"_s},
                            Case{"noBuild", {u"0.1.0"_s, std::nullopt}, u"0.1.0 (?)"_s, u"0.1.0 (\u2014)"_s},
                            Case{"noVersion", {std::nullopt, u"42"_s}, u"? (42)"_s, u"\u2014 (42)"_s},
                            Case{"neither", {std::nullopt, std::nullopt}, u"? (?)"_s, u"\u2014 (\u2014)"_s}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.version.text(), row.text);
        EXPECT_EQ(AboutViewModel(row.version, [](const QUrl&) { return true; }).version(), row.about);
    }
    // The running build records its release number from the project
    EXPECT_EQ(AppVersion::current().shortVersion, QStringLiteral(TESSARO_VERSION));
    EXPECT_EQ(currentAppVersion(), AppVersion::current().text());
}

} // namespace
} // namespace tessaro
