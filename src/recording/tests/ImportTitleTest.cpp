#include "recording/CallTitles.h"
#include "recording/internal/ImportTitle.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime startedAt(QDate(2024, 1, 5), QTime(10, 32), Qt::LocalTime);
const QLocale english(QLocale::English, QLocale::UnitedStates);

enum class Expected { fileName, call, dated };

struct TitleCase {
    const char* name;
    QString path;
    Expected expected;
    QString fileNameTitle = {};
};

class ImportTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ImportTitleTest, ImportTitle_FromPath_PicksNameCallOrDatedDefault)
{
    // Given
    const TitleCase& c = GetParam();

    // When
    const ImportTitle title = importTitle(c.path, false, startedAt, english);

    // Then
    switch (c.expected) {
    case Expected::fileName:
        EXPECT_EQ(title, (ImportTitle{c.fileNameTitle, false}));
        break;
    case Expected::call:
        EXPECT_EQ(title, (ImportTitle{callTitle(startedAt, english), false}));
        break;
    case Expected::dated:
        EXPECT_EQ(title, (ImportTitle{u"Imported audio "_s + abbreviatedDateTime(startedAt, english), true}));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImportTitleTest,
    ::testing::Values(TitleCase{"UnderscoresBecomeSpaces", u"/home/ana/Team_sync_notes.m4a"_s, Expected::fileName,
                                u"Team sync notes"_s},
                      TitleCase{"TrimmedName", u"/tmp/_Budget review_.mp3"_s, Expected::fileName, u"Budget review"_s},
                      TitleCase{"InnerDotsKept", u"/tmp/v1.2 roadmap.mp4"_s, Expected::fileName, u"v1.2 roadmap"_s},
                      TitleCase{"TooShort", u"/tmp/ab.mp3"_s, Expected::dated},
                      TitleCase{"CallLikeName", u"/tmp/Llamada con Ana.m4a"_s, Expected::call},
                      TitleCase{"WhatsAppPtt", u"/tmp/PTT-12-WA7.opus"_s, Expected::dated},
                      TitleCase{"WhatsAppAud", u"/tmp/AUD-12-WA2.m4a"_s, Expected::dated},
                      TitleCase{"WhatsAppNumbered", u"/tmp/WA0003.ogg"_s, Expected::dated},
                      TitleCase{"RecorderNumbered", u"/tmp/Recording 12.m4a"_s, Expected::dated},
                      TitleCase{"SpanishVoiceNote", u"/tmp/nota de voz.m4a"_s, Expected::dated},
                      TitleCase{"VoiceMemo", u"/tmp/Voice Memo.m4a"_s, Expected::dated},
                      TitleCase{"BareDateTime", u"/tmp/2024-01-05 10.32.11.m4a"_s, Expected::dated},
                      TitleCase{"UuidName", u"/tmp/3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a"_s, Expected::dated},
                      TitleCase{"RecordingWithWords", u"/tmp/Recording of the board.m4a"_s, Expected::fileName,
                                u"Recording of the board"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportTitleCallTest, ImportTitle_CallRecording_AlwaysGetsTheCallTitle)
{
    // Given / When
    const ImportTitle title = importTitle(u"/tmp/Team_sync_notes.m4a"_s, true, startedAt, english);

    // Then
    EXPECT_EQ(title, (ImportTitle{callTitle(startedAt, english), false}));
}

} // namespace
} // namespace tessaro
