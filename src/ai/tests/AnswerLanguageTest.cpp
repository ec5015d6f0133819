#include "ai/AnswerLanguage.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

struct InstructionRow {
    const char* name;
    std::optional<QString> identifier;
    QString instruction;
};

class AnswerLanguageInstructionTest : public ::testing::TestWithParam<InstructionRow> {};

TEST_P(AnswerLanguageInstructionTest, AnswerLanguageInstruction_PerIdentifier)
{
    EXPECT_EQ(answerLanguageInstruction(GetParam().identifier), GetParam().instruction);
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, AnswerLanguageInstructionTest,
    ::testing::Values(InstructionRow{"es", u"es"_s, u"Responde siempre en español."_s},
                      InstructionRow{"ptPT", u"pt-PT"_s, u"Responda sempre em português do Brasil."_s},
                      InstructionRow{"ptBR", u"pt_BR"_s, u"Responda sempre em português do Brasil."_s},
                      InstructionRow{"fr", u"fr-CA"_s, u"Réponds toujours en français."_s},
                      InstructionRow{"de", u"de"_s, u"Antworte immer auf Deutsch."_s},
                      InstructionRow{"it", u"it"_s, u"Rispondi sempre in italiano."_s},
                      InstructionRow{"ja", u"ja-JP"_s, u"必ず日本語で答えてください。"_s},
                      InstructionRow{"ko", u"ko"_s, u"항상 한국어로 답하세요."_s},
                      InstructionRow{"zhCN", u"zh-CN"_s, u"请始终用简体中文回答。"_s},
                      InstructionRow{"zhTW", u"zh-TW"_s, u"請一律以繁體中文回答。"_s},
                      InstructionRow{"zhHant", u"zh-Hant"_s, u"請一律以繁體中文回答。"_s},
                      InstructionRow{"zhHK", u"zh-HK"_s, u"請一律以繁體中文回答。"_s},
                      InstructionRow{"da", u"da"_s, u"Svar altid på dansk."_s},
                      InstructionRow{"nl", u"nl-BE"_s, u"Antwoord altijd in het Nederlands."_s},
                      InstructionRow{"nb", u"nb-NO"_s, u"Svar alltid på norsk bokmål."_s},
                      InstructionRow{"sv", u"sv"_s, u"Svara alltid på svenska."_s},
                      InstructionRow{"tr", u"tr"_s, u"Her zaman Türkçe yanıt ver."_s},
                      InstructionRow{"vi", u"vi"_s, u"Luôn trả lời bằng tiếng Việt."_s},
                      InstructionRow{"enGB", u"en-GB"_s, u"Always answer in English."_s},
                      InstructionRow{"ru", u"ru"_s, u"Always answer in English."_s},
                      InstructionRow{"none", std::nullopt, u"Always answer in English."_s},
                      InstructionRow{"noCode", u"-"_s, u"Always answer in English."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerLanguageTest, AnswerLanguageCodes_AreTheFifteenInOrder)
{
    EXPECT_EQ(answerLanguageCodes(), (QStringList{u"da"_s, u"de"_s, u"en"_s, u"es"_s, u"fr"_s, u"it"_s, u"ja"_s,
                                                  u"ko"_s, u"nb"_s, u"nl"_s, u"pt"_s, u"sv"_s, u"tr"_s, u"vi"_s,
                                                  u"zh"_s}));
}

TEST(AnswerLanguageTest, PreferredLanguageCode_FirstPreferenceWhenAnswerable)
{
    EXPECT_EQ(preferredLanguageCode({u"pt-BR"_s, u"en"_s}), u"pt"_s);
    EXPECT_EQ(preferredLanguageCode({u"ru"_s, u"es"_s}), u"en"_s);
    EXPECT_EQ(preferredLanguageCode({}), u"en"_s);
}

// Texts of the 15 answer languages (and traditional Chinese), as a user would ask or a model
// would answer: the thresholds are checked against them.
struct FixtureText {
    const char* name;
    QString code;
    QString text;
};

const std::vector<FixtureText>& fixtureTexts()
{
    static const std::vector<FixtureText> texts{
        {"da", u"da"_s,
         u"Vi har besluttet at flytte mødet til næste uge, fordi budgettet endnu ikke er godkendt af ledelsen. "
         u"Alle deltagere skal sende deres kommentarer til projektlederen inden fredag."_s},
        {"de", u"de"_s,
         u"Wir haben beschlossen, die Besprechung auf nächste Woche zu verschieben, weil das Budget noch nicht "
         u"genehmigt wurde. Alle Teilnehmer schicken ihre Kommentare bis Freitag an die Projektleiterin."_s},
        {"en", u"en"_s,
         u"We decided to move the meeting to next week because the budget has not been approved yet. Everyone "
         u"should send their comments to the project manager before Friday."_s},
        {"es", u"es"_s,
         u"Decidimos trasladar la reunión a la próxima semana porque todavía no se ha aprobado el presupuesto. "
         u"Todos los participantes deben enviar sus comentarios a la jefa de proyecto antes del viernes."_s},
        {"fr", u"fr"_s,
         u"Nous avons décidé de reporter la réunion à la semaine prochaine, car le budget n'a pas encore été "
         u"approuvé. Tous les participants doivent envoyer leurs commentaires à la cheffe de projet avant vendredi."_s},
        {"it", u"it"_s,
         u"Abbiamo deciso di spostare la riunione alla prossima settimana perché il bilancio non è ancora stato "
         u"approvato. Tutti i partecipanti devono inviare i loro commenti alla responsabile del progetto entro "
         u"venerdì."_s},
        {"ja", u"ja"_s,
         u"予算がまだ承認されていないため、会議を来週に延期することにしました。参加者は全員、金曜日までにプロジェクト"
         u"マネージャーにコメントを送ってください。"_s},
        {"ko", u"ko"_s,
         u"예산이 아직 승인되지 않았기 때문에 회의를 다음 주로 미루기로 결정했습니다. 모든 참석자는 금요일까지 "
         u"프로젝트 관리자에게 의견을 보내 주세요."_s},
        {"nb", u"nb"_s,
         u"Vi har bestemt oss for å flytte møtet til neste uke, fordi budsjettet ennå ikke er godkjent. Alle "
         u"deltakerne må sende kommentarene sine til prosjektlederen innen fredag."_s},
        {"nl", u"nl"_s,
         u"We hebben besloten de vergadering naar volgende week te verplaatsen, omdat het budget nog niet is "
         u"goedgekeurd. Alle deelnemers moeten hun opmerkingen voor vrijdag naar de projectleider sturen."_s},
        {"pt", u"pt"_s,
         u"Decidimos transferir a reunião para a próxima semana porque o orçamento ainda não foi aprovado. Todos "
         u"os participantes devem enviar seus comentários para a gerente do projeto até sexta-feira."_s},
        {"sv", u"sv"_s,
         u"Vi har bestämt att flytta mötet till nästa vecka, eftersom budgeten ännu inte har godkänts. Alla "
         u"deltagare ska skicka sina synpunkter till projektledaren före fredag."_s},
        {"tr", u"tr"_s,
         u"Bütçe henüz onaylanmadığı için toplantıyı gelecek haftaya ertelemeye karar verdik. Tüm katılımcılar "
         u"yorumlarını cuma gününe kadar proje yöneticisine göndermelidir."_s},
        {"vi", u"vi"_s,
         u"Chúng tôi đã quyết định dời cuộc họp sang tuần sau vì ngân sách vẫn chưa được phê duyệt. Tất cả người "
         u"tham dự cần gửi ý kiến cho quản lý dự án trước thứ Sáu."_s},
        {"zh", u"zh"_s, u"因为预算还没有得到批准，我们决定把会议推迟到下周。所有参会者都应该在星期五之前把意见发给项目经理。"_s},
        {"zhHant", u"zh-Hant"_s,
         u"因為預算還沒有得到批准，我們決定把會議推遲到下週。所有參會者都應該在星期五之前把意見發給項目經理。"_s},
    };
    return texts;
}

class AnswerLanguageFixtureTest : public ::testing::TestWithParam<FixtureText> {};

TEST_P(AnswerLanguageFixtureTest, DetectLanguage_IsSureOfEachAnswerLanguage)
{
    // Given / When: detected with a hint of another language
    const auto detected = detectLanguage(GetParam().text, u"en"_s);

    // Then: well above both thresholds
    ASSERT_TRUE(detected.has_value());
    EXPECT_EQ(detected->code, GetParam().code);
    EXPECT_GE(detected->confidence, languageMismatchConfidence);
    EXPECT_EQ(answerLanguage(GetParam().text, u"de"_s), GetParam().code);
    EXPECT_TRUE(textMatchesLanguage(GetParam().text, GetParam().code));
}

TEST_P(AnswerLanguageFixtureTest, TextMatchesLanguage_RefusesEveryOtherLanguage)
{
    for (const auto& other : fixtureTexts()) {
        const bool sameLanguage = other.code.left(2) == GetParam().code.left(2);
        EXPECT_EQ(textMatchesLanguage(other.text, GetParam().code), sameLanguage)
            << other.name << " expected as " << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AnswerLanguageFixtureTest, ::testing::ValuesIn(fixtureTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuestionRow {
    const char* name;
    QString question;
    QString answerLanguage;
};

class AnswerLanguageQuestionTest : public ::testing::TestWithParam<QuestionRow> {};

TEST_P(AnswerLanguageQuestionTest, AnswerLanguage_OneLineQuestions)
{
    // A fallback in none of the questions' languages, so that only detection can answer.
    EXPECT_EQ(answerLanguage(GetParam().question, u"de"_s), GetParam().answerLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AnswerLanguageQuestionTest,
    ::testing::Values(QuestionRow{"en", u"What did Ana decide about the budget?"_s, u"en"_s},
                      QuestionRow{"es", u"¿Qué decidió Ana sobre el presupuesto?"_s, u"es"_s},
                      QuestionRow{"fr", u"Ana a décidé quoi pour le budget ?"_s, u"fr"_s},
                      QuestionRow{"it", u"Ana ha deciso cosa sul budget?"_s, u"it"_s},
                      QuestionRow{"pt", u"O que a Ana decidiu sobre o orçamento da equipe para o próximo ano?"_s, u"pt"_s},
                      QuestionRow{"nl", u"Wat heeft Ana besloten over het budget?"_s, u"nl"_s},
                      QuestionRow{"nb", u"Hva bestemte Ana om budsjettet?"_s, u"nb"_s},
                      QuestionRow{"sv", u"Vad bestämde Ana om budgeten?"_s, u"sv"_s},
                      QuestionRow{"da", u"Hvad besluttede Ana om budgettet?"_s, u"da"_s},
                      QuestionRow{"tr", u"Ana bütçe hakkında ne karar verdi?"_s, u"tr"_s},
                      QuestionRow{"vi", u"Ana đã quyết định gì về ngân sách?"_s, u"vi"_s},
                      QuestionRow{"ja", u"アナは予算について何を決めましたか？"_s, u"ja"_s},
                      QuestionRow{"ko", u"아나는 예산에 대해 무엇을 결정했나요?"_s, u"ko"_s},
                      QuestionRow{"zh", u"安娜对预算做了什么决定？"_s, u"zh"_s},
                      // Too short for the detector to be sure: the fallback's language
                      QuestionRow{"ptShort", u"O que a Ana decidiu sobre o orçamento?"_s, u"de"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerLanguageTest, AnswerLanguage_TooShortToTell_GivesTheFallback)
{
    EXPECT_EQ(answerLanguage(u"OK?"_s, u"es-MX"_s), u"es"_s);
    // A fallback outside the answer languages gives English.
    EXPECT_EQ(answerLanguage(u"OK?"_s, u"ru"_s), u"en"_s);
}

TEST(AnswerLanguageTest, AnswerLanguage_MixedTextBelowTheThreshold_GivesTheFallback)
{
    // About half English and half Spanish: neither reaches 0.6.
    const QString mixed = fixtureTexts()[2].text + u' ' + fixtureTexts()[3].text;
    const auto detected = detectLanguage(mixed, u"fr"_s);
    if (detected) {
        EXPECT_LT(detected->confidence, answerLanguageConfidence);
    }
    EXPECT_EQ(answerLanguage(mixed, u"fr"_s), u"fr"_s);
}

TEST(AnswerLanguageTest, AnswerLanguage_SpokenOutsideTheAnswerLanguages_AnswersInTheFallback)
{
    const QString russian = u"Мы решили перенести встречу на следующую неделю, потому что бюджет ещё не утверждён. "
                            u"Все участники должны отправить свои комментарии руководителю проекта до пятницы."_s;
    EXPECT_EQ(answerLanguage(russian, u"it"_s, u"ru-RU"_s), u"it"_s);
    EXPECT_EQ(answerLanguage(russian, u"ru"_s, u"ru"_s), u"en"_s);
    // Spoken in an answer language: detection as usual.
    const QString spanish = fixtureTexts()[3].text;
    EXPECT_EQ(answerLanguage(spanish, u"it"_s, u"en"_s), u"es"_s);
    EXPECT_EQ(answerLanguage(spanish, u"it"_s, std::nullopt), u"es"_s);
}

TEST(AnswerLanguageTest, TextMatchesLanguage_CountsLettersOutsideCitations)
{
    // 19 letters outside the brackets, however many inside
    const QString answer = u"Das Budget steht jetzt [12:30 We decided to move the meeting to next week because of the "
                           u"budget] [3:10]"_s;
    EXPECT_TRUE(textMatchesLanguage(answer, u"es"_s));
    const QString english = fixtureTexts()[2].text;
    EXPECT_FALSE(textMatchesLanguage(english + u" [1:00]"_s, u"es"_s));
    EXPECT_TRUE(textMatchesLanguage(english, u"ru"_s));
    EXPECT_TRUE(textMatchesLanguage(english, u"-"_s));
}

TEST(AnswerLanguageTest, TextMatchesLanguage_TraditionalExpectedAcceptsSimplified)
{
    EXPECT_TRUE(textMatchesLanguage(fixtureTexts()[14].text, u"zh-Hant"_s));
    EXPECT_TRUE(textMatchesLanguage(fixtureTexts()[15].text, u"zh"_s));
}

} // namespace
