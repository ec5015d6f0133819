#include "export/MeetingMarkdown.h"
#include "export/tests/ExportFixtures.h"
#include "export/tests/MeetingExportFixtures.h"

#include "store/Meeting.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

class MeetingMarkdownTest : public UsEnglishWriterTest {
protected:
    TimeZoneGuard m_zone{"Europe/Madrid"};
};

TEST_F(MeetingMarkdownTest, MeetingMarkdown_MatchesTheGoldenFiles)
{
    const auto meeting = deliverablesMeeting();
    const MeetingTranslation spanish = spanishTranslation(*meeting);
    struct Case {
        const char* file;
        bool includeTranscript;
        const MeetingTranslation* translation;
    };
    const Case cases[] = {
        {"meeting.md", true, nullptr},
        {"meeting-es.md", true, &spanish},
        {"meeting-no-transcript.md", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray actual = MeetingExport::markdown(*meeting, c.includeTranscript, c.translation).toUtf8();
        EXPECT_EQ(actual.toStdString(), goldenFile(QString::fromLatin1(c.file), actual).toStdString());
    }
}

TEST_F(MeetingMarkdownTest, MeetingMarkdown_OfOnlyATitleAndDateIsTwoLines)
{
    Meeting meeting(QUuid::createUuid(), u"Sync"_s, QDateTime(QDate(2026, 3, 4), QTime(8, 0), QTimeZone::utc()),
                    std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, std::nullopt,
                    std::nullopt, false);
    EXPECT_EQ(MeetingExport::markdown(meeting, true, nullptr), u"# Sync\nMarch 4, 2026 at 9:00 AM"_s);
}

TEST_F(MeetingMarkdownTest, MeetingMarkdown_EmptySummaryStillWritesItsHeadingAndLine)
{
    auto meeting = deliverablesMeeting();
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), QString(), QStringList{u"Only"_s}, false));
    EXPECT_TRUE(MeetingExport::markdown(*meeting, false, nullptr).contains(u"\n\n## Summary\n\n- Only\n"_s));
}

TEST_F(MeetingMarkdownTest, MeetingMarkdown_TranslationWithoutSummaryKeepsStoredTextUnderTranslatedHeading)
{
    auto meeting = deliverablesMeeting();
    MeetingTranslation translation = spanishTranslation(*meeting);
    translation.summary.reset();
    translation.questions.clear();
    const QString text = MeetingExport::markdown(*meeting, false, &translation);
    EXPECT_TRUE(text.contains(u"## Resumen\nThe launch moves to July.\n"_s));
    // Questions and risks come only from the translation: empty lists leave both out.
    EXPECT_FALSE(text.contains(u"## Preguntas abiertas"_s));
    EXPECT_FALSE(text.contains(u"Who signs"_s));
}

} // namespace
} // namespace tessaro::testing
