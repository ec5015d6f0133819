#include "ai/internal/MeetingLanguage.h"

#include "ai/tests/doubles/AILogRecorder.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QStringList spanish{
    u"Revisamos el presupuesto del próximo trimestre y acordamos reducir los gastos de viaje."_s,
    u"El equipo de diseño presentará los nuevos prototipos de la aplicación la semana que viene."_s,
    u"María se encargará de hablar con los proveedores para negociar mejores precios."_s,
    u"Discutimos los problemas de rendimiento del servidor durante las horas de mayor tráfico."_s,
    u"Se propuso contratar a dos ingenieros más para el equipo de soporte técnico."_s,
    u"La reunión terminó con un resumen de las tareas pendientes para cada persona."_s,
    u"Los clientes se quejaron de los retrasos en las entregas del mes pasado."_s,
    u"Carlos explicó cómo funciona el nuevo sistema de facturación electrónica de la empresa."_s,
};
const QStringList english{
    u"We reviewed the budget for the next quarter and agreed to reduce the travel expenses."_s,
    u"The design team will present the new application prototypes to everyone next week."_s,
    u"Maria will talk to the suppliers in order to negotiate better prices for the hardware."_s,
    u"We discussed the performance problems of the server during the hours of peak traffic."_s,
};

const QStringList chinese{
    u"我们讨论了下个季度的预算，并同意减少差旅费用。"_s,
    u"设计团队下周将向大家展示新的应用原型。"_s,
    u"客户抱怨上个月的交付出现了延误。"_s,
};

QStringList mixed(int spanishCount, int englishCount)
{
    return spanish.mid(0, spanishCount) + english.mid(0, englishCount);
}

struct VerdictCase {
    const char* name;
    QStringList texts;
    std::optional<QString> languageCode;
    bool inMeetingLanguage;
};

class MeetingLanguageVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(MeetingLanguageVerdictTest, Verdict_FollowsTheShareOfTextsInAnotherLanguage)
{
    // Given / When / Then
    EXPECT_EQ(isInMeetingLanguage(GetParam().texts, GetParam().languageCode), GetParam().inMeetingLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeetingLanguageVerdictTest,
    ::testing::Values(
        VerdictCase{"NoMeetingLanguage", english, std::nullopt, true},
        VerdictCase{"NoTexts", {}, u"es"_s, true},
        VerdictCase{"OnlyBlankTexts", {u"  "_s, u"\n"_s}, u"es"_s, true},
        VerdictCase{"AllInTheMeetingLanguage", spanish, u"es"_s, true},
        VerdictCase{"RegionalMeetingLanguage", spanish, u"es-MX"_s, true},
        VerdictCase{"AllInAnotherLanguage", english, u"es"_s, false},
        VerdictCase{"TwoOfEightElsewhere", mixed(6, 2), u"es"_s, true},
        VerdictCase{"ThreeOfEightElsewhere", mixed(5, 3), u"es"_s, false},
        VerdictCase{"ShortTextsJudgedOnlyTogether", {u"Presupuesto"_s, u"Budget cut"_s, u"Gastos de viaje"_s}, u"es"_s,
                    true},
        // Words of Chinese text come from the dictionary, not from spaces: three short texts say
        // too little to be judged alone, three sentences do.
        VerdictCase{"ShortWideScriptTextsNotJudgedAlone",
                    spanish.mid(0, 5) + QStringList{u"预算"_s, u"差旅费用"_s, u"设计团队"_s}, u"es"_s, true},
        VerdictCase{"WideScriptSentencesJudged", spanish.mid(0, 5) + chinese, u"es"_s, false},
        VerdictCase{"TraditionalChineseMeetingSimplifiedText",
                    {u"我们讨论了下个季度的预算，并同意减少差旅费用。设计团队下周将向大家展示新的应用原型。"_s},
                    u"zh-Hant"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScoreCase {
    const char* name;
    QStringList texts;
    int score;
};

class MeetingLanguageScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MeetingLanguageScoreTest, Score_CountsGoodTextsInTheMeetingLanguage)
{
    // Given / When / Then
    EXPECT_EQ(meetingLanguageScore(GetParam().texts, u"es"_s), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeetingLanguageScoreTest,
    ::testing::Values(ScoreCase{"AllGood", spanish.mid(0, 3), 3}, ScoreCase{"BlankTextsDoNotCount", {u" "_s, u""_s}, 0},
                      ScoreCase{"OtherLanguageDoesNotCount", mixed(2, 2), 2},
                      ScoreCase{"CutOffTextsDoNotCount",
                                {spanish[0], u"y después acordamos reducir los gastos de viaje del equipo."_s,
                                 u"Revisamos el presupuesto del próximo trimestre y…"_s},
                                1},
                      ScoreCase{"ShortTextsCount", {u"Presupuesto"_s}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingLanguageTextsTest, Texts_TakeWhatTheModelWroteInTheMeetingLanguage)
{
    // Given
    MinutesDTO minutes{u"Acta"_s, {u"Ana"_s}, {{u"Presupuesto"_s, {u"Se recorta"_s, u"Se revisa"_s}}, {u"Viajes"_s, {}}},
                       {u"Se aprueba"_s}, u"Nota"_s};
    const std::vector<TimelineEntryDTO> chapters{{u"00:10"_s, u"Inicio"_s, TimelineEntryKind::topic, u"Saludos"_s},
                                                 {u"05:00"_s, u"Cierre"_s, TimelineEntryKind::topic, std::nullopt}};
    const TakeawaysDTO takeaways{{u"Idea"_s}, {u"Aplicar"_s}, {u"Xcode"_s}};

    // When / Then
    EXPECT_EQ(meetingLanguageTexts(minutes),
              (QStringList{u"Presupuesto"_s, u"Se recorta"_s, u"Se revisa"_s, u"Viajes"_s}));
    EXPECT_EQ(meetingLanguageTexts(chapters), (QStringList{u"Inicio: Saludos"_s, u"Cierre: "_s}));
    EXPECT_EQ(meetingLanguageTexts(takeaways), (QStringList{u"Idea"_s, u"Aplicar"_s}));
    EXPECT_EQ(meetingLanguageTexts(GenTakeaways{{u"Idea"_s}, {u"Aplicar"_s}, {u"Xcode"_s}}),
              (QStringList{u"Idea"_s, u"Aplicar"_s}));
}

TEST(MeetingLanguageReminderTest, Reminder_NamesTheMeetingLanguage)
{
    // Given / When / Then
    EXPECT_EQ(meetingLanguageReminder(u"pt-BR"_s),
              u"\n\nImportant: write every title, sentence and point in Brazilian Portuguese, even if the notes above "
              u"are in another language; keep only the names of products and technologies as they are."_s);
    EXPECT_TRUE(meetingLanguageReminder(std::nullopt).contains(u"point in the same language as the transcript, even"_s));
}

using Takeaways = std::expected<TakeawaysDTO, ModelRequestError>;

/// The second request of a pass, answering what it was given and counting the calls.
class ScriptedRetry {
public:
    explicit ScriptedRetry(Takeaways answer) : m_answer(std::move(answer)) {}

    std::function<QCoro::Task<Takeaways>()> operation()
    {
        return [this]() -> QCoro::Task<Takeaways> {
            ++m_calls;
            co_return m_answer;
        };
    }
    int calls() const { return m_calls; }

private:
    Takeaways m_answer;
    int m_calls = 0;
};

TakeawaysDTO takeawaysOf(QStringList keyIdeas)
{
    return TakeawaysDTO{std::move(keyIdeas), {}, {}};
}

Takeaways enforce(TakeawaysDTO first, ScriptedRetry& retry, std::optional<QString> languageCode = u"es"_s)
{
    return QCoro::waitFor(enforceMeetingLanguage<TakeawaysDTO>(std::move(first), std::move(languageCode),
                                                               retry.operation()));
}

TEST(EnforceMeetingLanguageTest, FirstInTheMeetingLanguage_NoRetry)
{
    // Given
    ScriptedRetry retry(takeawaysOf(english));

    // When
    const Takeaways kept = enforce(takeawaysOf(spanish), retry);

    // Then
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, takeawaysOf(spanish));
    EXPECT_EQ(retry.calls(), 0);
}

TEST(EnforceMeetingLanguageTest, NoMeetingLanguage_FirstKeptWithoutRetry)
{
    // Given
    ScriptedRetry retry(takeawaysOf(spanish));

    // When
    const Takeaways kept = enforce(takeawaysOf(english), retry, std::nullopt);

    // Then
    EXPECT_EQ(*kept, takeawaysOf(english));
    EXPECT_EQ(retry.calls(), 0);
}

TEST(EnforceMeetingLanguageTest, EmptyResult_PassesWithoutRetry)
{
    // Given
    ScriptedRetry retry(takeawaysOf(spanish));

    // When
    const Takeaways kept = enforce(TakeawaysDTO{{}, {}, english}, retry);

    // Then
    EXPECT_EQ(kept->resources, english);
    EXPECT_EQ(retry.calls(), 0);
}

TEST(EnforceMeetingLanguageTest, RetryInTheMeetingLanguageAsGood_RetryKept)
{
    // Given
    ScriptedRetry retry(takeawaysOf(spanish.mid(0, 4)));
    AILogRecorder log;

    // When
    const Takeaways kept = enforce(takeawaysOf(english), retry);

    // Then
    EXPECT_EQ(*kept, takeawaysOf(spanish.mid(0, 4)));
    EXPECT_EQ(retry.calls(), 1);
    EXPECT_TRUE(log.texts().isEmpty());
}

TEST(EnforceMeetingLanguageTest, RetryWithMoreCutOffTexts_FirstKeptAndLogged)
{
    // Given: the first result has one good text (the Spanish one), the retry none
    ScriptedRetry retry(takeawaysOf({u"y después acordamos reducir los gastos de viaje del equipo."_s}));
    AILogRecorder log;

    // When
    const Takeaways kept = enforce(takeawaysOf({english[0], english[1], spanish[0]}), retry);

    // Then
    EXPECT_EQ(kept->keyIdeas.size(), 3);
    EXPECT_EQ(log.texts(), QStringList{u"El reintento en el idioma de la reunión no salió mejor; queda lo primero."_s});
}

TEST(EnforceMeetingLanguageTest, RetryStillInAnotherLanguage_FirstKept)
{
    // Given
    ScriptedRetry retry(takeawaysOf(english.mid(1)));

    // When
    const Takeaways kept = enforce(takeawaysOf(english), retry);

    // Then
    EXPECT_EQ(*kept, takeawaysOf(english));
    EXPECT_EQ(retry.calls(), 1);
}

struct RetryFailureCase {
    const char* name;
    ModelRequestError error;
    bool endsPass;
};

class EnforceMeetingLanguageFailureTest : public ::testing::TestWithParam<RetryFailureCase> {};

TEST_P(EnforceMeetingLanguageFailureTest, FailedRetry_KeepsTheFirstUnlessTheRunMustStop)
{
    // Given
    ScriptedRetry retry(std::unexpected(GetParam().error));
    AILogRecorder log;

    // When
    const Takeaways kept = enforce(takeawaysOf(english), retry);

    // Then
    if (GetParam().endsPass) {
        ASSERT_FALSE(kept.has_value());
        EXPECT_EQ(kept.error().index(), GetParam().error.index());
        if (const AIProcessingError* error = processingError(kept.error())) {
            EXPECT_EQ(error->errorCase, processingError(GetParam().error)->errorCase);
        }
        EXPECT_TRUE(log.texts().isEmpty());
    } else {
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, takeawaysOf(english));
        ASSERT_EQ(log.texts().size(), 1);
        EXPECT_EQ(log.texts().first(), u"El reintento en el idioma de la reunión falló: "_s
                                           + processingError(GetParam().error)->errorDescription());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnforceMeetingLanguageFailureTest,
    ::testing::Values(
        RetryFailureCase{"GenerationFailed", AIProcessingError::generationFailed(u"broken"_s), false},
        RetryFailureCase{"ContextOverflow", AIProcessingError::contextOverflow(), false},
        RetryFailureCase{"IntelligenceUnavailable", AIProcessingError::intelligenceUnavailable(u"off"_s), false},
        RetryFailureCase{"TemporarilyUnavailable",
                         AIProcessingError::temporarilyUnavailable(u"busy"_s, AIBusyCause::rateLimited), true},
        RetryFailureCase{"CloudUnavailable", AIProcessingError::cloudUnavailable(u"gone"_s), true},
        RetryFailureCase{"Cancelled", RequestCancelled{}, true},
        RetryFailureCase{"MovedToBackground", MovedToBackground{}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
