#include "store/PipelineErrorLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kWhen(QDate(2026, 7, 1), QTime(8, 15, 30), Qt::UTC);

PipelineErrorEvent event(qint64 code, const QString& domain = u"Speech"_s)
{
    PipelineErrorEvent e;
    e.meetingID = QUuid::createUuid();
    e.kind = ProcessingErrorKind::audioUnreadable;
    e.domain = domain;
    e.code = code;
    e.errorType = u"TranscriptionError"_s;
    e.appVersion = u"1.0"_s;
    e.occurredAt = kWhen;
    return e;
}

class PipelineErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QByteArray fileContents() const
    {
        QFile file(log.fileURL());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(log.fileURL()).absolutePath());
        QFile file(log.fileURL());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QList<QByteArray> lines() const
    {
        QList<QByteArray> result = fileContents().split('\n');
        result.removeAll(QByteArray());
        return result;
    }

    QTemporaryDir m_folder;
    PipelineErrorLog log{m_folder.filePath(u"Tessaro/Diagnostics/pipeline-errors.jsonl"_s)};
};

TEST_F(PipelineErrorLogTest, Append_KeepsTheNewest500)
{
    for (int i = 0; i < 501; ++i)
        log.append(event(i));

    const auto events = log.events();
    ASSERT_EQ(events.size(), 500u);
    EXPECT_EQ(events.front().code, 1);
    EXPECT_EQ(events.back().code, 500);
    EXPECT_TRUE(fileContents().endsWith('\n'));
}

TEST_F(PipelineErrorLogTest, Append_TrimsToTheByteLimitFromTheOldestEnd)
{
    const qint64 newLine = event(0).toJsonLine().size() + 1;
    const QByteArray filler(2500, 'x'); // few enough lines to stay under the line bound
    const qint64 fillerLine = filler.size() + 1;
    const qint64 fillerCount = (PipelineErrorLog::maxBytes - newLine) / fillerLine;
    const qint64 rest = PipelineErrorLog::maxBytes - newLine - fillerCount * fillerLine;
    ASSERT_GT(rest, 1);

    // Exactly 1 MiB after the append: everything stays.
    QByteArray contents = QByteArray(rest - 1, 'y') + '\n';
    for (qint64 i = 0; i < fillerCount; ++i)
        contents += filler + '\n';
    writeFile(contents);
    log.append(event(0));
    EXPECT_EQ(fileContents().size(), PipelineErrorLog::maxBytes);
    EXPECT_EQ(lines().size(), fillerCount + 2);

    // One byte more: the oldest line goes.
    writeFile(QByteArray(rest, 'y') + '\n' + contents.mid(rest));
    log.append(event(0));
    EXPECT_EQ(lines().size(), fillerCount + 1);
    EXPECT_EQ(lines().front(), filler);
    EXPECT_LE(fileContents().size(), PipelineErrorLog::maxBytes);
}

TEST_F(PipelineErrorLogTest, Append_KeepsASingleHugeEventAlone)
{
    log.append(event(1));
    log.append(event(2, QString(PipelineErrorLog::maxBytes, u'd')));

    const auto events = log.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().code, 2);
}

TEST_F(PipelineErrorLogTest, Line_HasSortedKeysAndOnlyPresentMembers)
{
    const PipelineErrorEvent bare = event(7);
    const QByteArray line = bare.toJsonLine();
    EXPECT_FALSE(line.contains('\n'));
    const QJsonObject json = QJsonDocument::fromJson(line).object();
    EXPECT_EQ(json.keys(), (QStringList{u"appVersion"_s, u"code"_s, u"domain"_s, u"errorType"_s, u"kind"_s,
                                        u"meetingID"_s, u"occurredAt"_s}));
    EXPECT_TRUE(line.startsWith("{\"appVersion\""));
    EXPECT_EQ(json.value(u"occurredAt"_s).toString(), u"2026-07-01T08:15:30Z"_s);
    EXPECT_EQ(json.value(u"meetingID"_s).toString(), bare.meetingID.toString(QUuid::WithoutBraces).toUpper());

    PipelineErrorEvent full = bare;
    full.stage = PipelineErrorStage::ai;
    full.part = u"summary"_s;
    full.model = u"onDevice"_s;
    full.appState = PipelineAppState::background;
    full.stageSeconds = 12.5;
    full.audioSeconds = 3600;
    full.backgroundTask = BackgroundTaskStep::expired;
    full.domain = u"line\nbreak"_s;
    EXPECT_FALSE(full.toJsonLine().contains('\n'));
    EXPECT_EQ(PipelineErrorEvent::fromJsonLine(full.toJsonLine()), full);
}

TEST_F(PipelineErrorLogTest, Events_ReadLinesLeniently)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    writeFile(QByteArray("not json\n")
              + R"({"kind":"audioUnreadable"})" + "\n"
              + R"({"meetingID":"nope"})" + "\n"
              + QStringLiteral(R"({"meetingID":"%1","kind":"exploded","stage":"upload","code":"x"})").arg(id).toUtf8()
              + "\n\n");

    const auto events = log.events();

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, ProcessingErrorKind::unknown);
    EXPECT_FALSE(events[0].stage);
    EXPECT_EQ(events[0].code, 0);
    EXPECT_EQ(events[0].occurredAt, PipelineErrorEvent::distantPast());
    EXPECT_TRUE(events[0].domain.isEmpty());
}

TEST_F(PipelineErrorLogTest, Events_KeepOnlyLinesWithAPlainMeetingID)
{
    const QUuid uuid = QUuid::createUuid();
    struct Case {
        const char* name;
        QString meetingID;
        bool kept;
    };
    const Case cases[] = {
        {"upper case", uuid.toString(QUuid::WithoutBraces).toUpper(), true},
        {"lower case", uuid.toString(QUuid::WithoutBraces).toLower(), true},
        {"braces", uuid.toString(QUuid::WithBraces), false},
        {"no hyphens", uuid.toString(QUuid::Id128), false},
        {"surrounding space", u" "_s + uuid.toString(QUuid::WithoutBraces) + u" "_s, false},
        {"nil text", u"nope"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = QStringLiteral(R"({"meetingID":"%1","kind":"audioUnreadable"})").arg(c.meetingID).toUtf8();
        const auto event = PipelineErrorEvent::fromJsonLine(line);
        EXPECT_EQ(event.has_value(), c.kept);
        if (event) {
            EXPECT_EQ(event->meetingID, uuid);
        }
    }
}

TEST_F(PipelineErrorLogTest, Events_MissingOrInvalidFileReadsAsEmpty)
{
    EXPECT_TRUE(log.events().empty());
    writeFile(QByteArray("\xff\xfe broken"));
    EXPECT_TRUE(log.events().empty());

    log.append(event(3));
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(PipelineErrorLogTest, DamagedLine_CostsOnlyItself)
{
    log.append(event(1));
    log.append(event(2));
    const QList<QByteArray> good = lines();
    writeFile(good[0] + "\n{\"broken\": \"\xc3\x28\"}\n" + good[1] + "\n");

    EXPECT_EQ(log.events().size(), 2u);
    log.append(event(3));

    const QList<QByteArray> kept = lines();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0], good[0]);
    EXPECT_EQ(kept[1], good[1]);
    EXPECT_EQ(log.events().size(), 3u);
}

TEST_F(PipelineErrorLogTest, Export_WritesRawLinesToAPrivateFolder)
{
    const auto empty = log.exportFile();
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(QFileInfo(empty->filePath).size(), 0);
    EXPECT_TRUE(empty->filePath.endsWith(u"/Velmora pipeline errors.jsonl"_s));
    EXPECT_EQ(QFileInfo(QFileInfo(empty->filePath).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());

    writeFile("garbage\n");
    log.append(event(1));
    const auto exported = log.exportFile();
    ASSERT_TRUE(exported.has_value());
    EXPECT_NE(exported->filePath, empty->filePath);
    QFile file(exported->filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fileContents());

    const QString destination = m_folder.filePath(u"saved.jsonl"_s);
    ASSERT_TRUE(PipelineErrorLog::copyReplacing(empty->filePath, destination).has_value());
    ASSERT_TRUE(PipelineErrorLog::copyReplacing(exported->filePath, destination).has_value());
    QFile saved(destination);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), fileContents());
}

TEST_F(PipelineErrorLogTest, Clear_RemovesTheFileOnly)
{
    log.append(event(1));
    ASSERT_TRUE(log.clear().has_value());
    EXPECT_FALSE(QFile::exists(log.fileURL()));
    EXPECT_TRUE(QDir(QFileInfo(log.fileURL()).absolutePath()).exists());
    EXPECT_TRUE(log.clear().has_value());
}

} // namespace
} // namespace tessaro
