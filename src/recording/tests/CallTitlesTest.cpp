#include "recording/CallTitles.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct CallNameCase {
    const char* name;
    QString fileName;
    bool looksLikeCall;
};

class CallTitlesLooksLikeCallTest : public ::testing::TestWithParam<CallNameCase> {};

TEST_P(CallTitlesLooksLikeCallTest, CallTitles_LooksLikeCall_WholeWordsOnly)
{
    // Given
    const CallNameCase& c = GetParam();

    // When / Then
    EXPECT_EQ(looksLikeCall(c.fileName), c.looksLikeCall) << c.fileName.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, CallTitlesLooksLikeCallTest,
    ::testing::Values(CallNameCase{"DateUnderscoreCall", u"2024-01-05_call.m4a"_s, true},
                      CallNameCase{"CallBetweenDigits", u"12call34.mp3"_s, true},
                      CallNameCase{"Callback", u"callback notes.m4a"_s, false},
                      CallNameCase{"Recall", u"product recall.m4a"_s, false},
                      CallNameCase{"Calls", u"calls.m4a"_s, false},
                      CallNameCase{"PhoneUnderscoreCall", u"Phone_Call.m4a"_s, true},
                      CallNameCase{"PhoneHyphenCall", u"pHONE-cALL.wav"_s, true},
                      CallNameCase{"SpanishLlamada", u"Llamada con Ana.m4a"_s, true},
                      CallNameCase{"PortugueseLigacao", u"ligação cliente.m4a"_s, true},
                      CallNameCase{"PortugueseLigacaoWithoutAccent", u"LIGACAO cliente.m4a"_s, true},
                      CallNameCase{"FrenchAppel", u"appel_client.ogg"_s, true},
                      CallNameCase{"GermanAnruf", u"Anruf-Bank.m4a"_s, true},
                      CallNameCase{"ItalianTelefonata", u"telefonata.m4a"_s, true},
                      CallNameCase{"OnlyAnExtension", u".m4a"_s, false},
                      CallNameCase{"Empty", u""_s, false},
                      CallNameCase{"JapaneseBesideLetters", u"顧客通話メモ.m4a"_s, true},
                      CallNameCase{"JapaneseTelephone", u"abc電話xyz.wav"_s, true},
                      CallNameCase{"LetterOfAnotherScriptTouches", u"Écall.m4a"_s, false},
                      CallNameCase{"ExtensionIsNotAWord", u"meeting.call"_s, false},
                      CallNameCase{"PlainMeeting", u"Team sync.m4a"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CallTitlesTest, CallTitles_CallTitle_IsCallWithAbbreviatedDateAndShortTime)
{
    // Given
    const QDateTime startedAt(QDate(2024, 1, 5), QTime(9, 7, 42), Qt::LocalTime);
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    // When
    const QString title = callTitle(startedAt, english);

    // Then
    EXPECT_EQ(title, u"Call · Jan 5, 2024, "_s + english.toString(QTime(9, 7), english.timeFormat(QLocale::ShortFormat)));
    EXPECT_FALSE(title.contains(u"42"_s));
}

TEST(CallTitlesTest, CallTitles_AbbreviatedDateTime_DropsTheWeekdayInOtherLocales)
{
    // Given
    const QDateTime startedAt(QDate(2024, 1, 5), QTime(16, 30), Qt::LocalTime);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);

    // When
    const QString text = abbreviatedDateTime(startedAt, spanish);

    // Then
    EXPECT_TRUE(text.startsWith(u"5 "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2024"_s));
    EXPECT_TRUE(text.contains(u"16:30"_s));
    EXPECT_FALSE(text.contains(spanish.dayName(5)));
}

} // namespace
} // namespace tessaro
