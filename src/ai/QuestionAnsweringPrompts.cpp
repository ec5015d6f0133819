#include "ai/QuestionAnsweringPrompts.h"

#include "ai/AnswerLanguage.h"
#include "ai/PromptLanguage.h"
#include "ai/internal/PromptTexts.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

/// The localized texts of one language key.
struct AnswerTexts {
    QString key;
    QString secondPersonForm;
    QString sourcesHeading;
    QString noMeetings;
    QString noMeetingsInPeriod;
    QString noTasks;
    QString noTasksInPeriod;
};

const AnswerTexts& answerTexts(const std::optional<QString>& language)
{
    static const std::array<AnswerTexts, 15> localized{{
        {u"es"_s,
         u"«tú» (for example, «marcaste», «tus tareas»)"_s,
         u"Fuentes"_s,
         u"Todavía no hay reuniones procesadas de las que pueda responder."_s,
         u"No encontré reuniones procesadas en ese período."_s,
         u"No hay tareas ni seguimientos pendientes en tus reuniones."_s,
         u"No encontré tareas ni seguimientos pendientes en reuniones de ese período."_s},
        {u"pt"_s,
         u"«você» (for example, «você marcou», «suas tarefas»)"_s,
         u"Fontes"_s,
         u"Ainda não há reuniões processadas sobre as quais eu possa responder."_s,
         u"Não encontrei reuniões processadas nesse período."_s,
         u"Não há tarefas nem acompanhamentos pendentes nas suas reuniões."_s,
         u"Não encontrei tarefas nem acompanhamentos pendentes em reuniões desse período."_s},
        {u"fr"_s,
         u"«vous» (for example, «vous avez marqué», «vos tâches»)"_s,
         u"Sources"_s,
         u"Il n’y a encore aucune réunion traitée sur laquelle je puisse répondre."_s,
         u"Je n’ai trouvé aucune réunion traitée sur cette période."_s,
         u"Il n’y a aucune tâche ni aucun suivi en attente dans vos réunions."_s,
         u"Je n’ai trouvé aucune tâche ni aucun suivi en attente dans les réunions de cette période."_s},
        {u"de"_s,
         u"«du» (for example, «du hast markiert», «deine Aufgaben»)"_s,
         u"Quellen"_s,
         u"Es gibt noch keine verarbeiteten Meetings, zu denen ich antworten kann."_s,
         u"Ich habe in diesem Zeitraum keine verarbeiteten Meetings gefunden."_s,
         u"In deinen Meetings gibt es keine offenen Aufgaben oder Nachverfolgungen."_s,
         u"Ich habe in Meetings aus diesem Zeitraum keine offenen Aufgaben oder Nachverfolgungen gefunden."_s},
        {u"it"_s,
         u"the verb in the second person, usually without «tu» (for example, «hai segnato», «le tue attività»)"_s,
         u"Fonti"_s,
         u"Non ci sono ancora riunioni elaborate su cui posso rispondere."_s,
         u"Non ho trovato riunioni elaborate in quel periodo."_s,
         u"Non ci sono attività o follow-up in sospeso nelle tue riunioni."_s,
         u"Non ho trovato attività o follow-up in sospeso nelle riunioni di quel periodo."_s},
        {u"ja"_s,
         u"no subject, as is natural in Japanese"_s,
         u"出典"_s,
         u"回答できる処理済みのミーティングはまだありません。"_s,
         u"その期間に処理済みのミーティングは見つかりませんでした。"_s,
         u"ミーティングに未完了のタスクやフォローアップはありません。"_s,
         u"その期間のミーティングに未完了のタスクやフォローアップは見つかりませんでした。"_s},
        {u"ko"_s,
         u"no subject and the polite «-요» ending, as is natural in Korean, never «당신» (for example, «표시하신 순간», «할 일이 두 개 있어요»)"_s,
         u"출처"_s,
         u"아직 답변할 수 있는 처리된 회의가 없어요."_s,
         u"그 기간에 처리된 회의를 찾지 못했어요."_s,
         u"회의에 남은 할 일이나 후속 조치가 없어요."_s,
         u"그 기간의 회의에서 남은 할 일이나 후속 조치를 찾지 못했어요."_s},
        {u"zh"_s,
         u"«你» (for example, «你标记了», «你的任务»)"_s,
         u"来源"_s,
         u"目前还没有可以用来回答的已处理会议。"_s,
         u"在这段时间内没有找到已处理的会议。"_s,
         u"你的会议中没有待办任务或待跟进事项。"_s,
         u"在这段时间的会议中没有找到待办任务或待跟进事项。"_s},
        {u"zh-Hant"_s,
         u"«你» (for example, «你標記了», «你的任務»)"_s,
         u"來源"_s,
         u"目前還沒有可以用來回答的已處理會議。"_s,
         u"在這段期間內沒有找到已處理的會議。"_s,
         u"你的會議中沒有待辦任務或待追蹤事項。"_s,
         u"在這段期間的會議中沒有找到待辦任務或待追蹤事項。"_s},
        {u"da"_s,
         u"«du» (for example, «du markerede», «dine opgaver»)"_s,
         u"Kilder"_s,
         u"Der er endnu ingen behandlede møder, som jeg kan svare ud fra."_s,
         u"Jeg fandt ingen behandlede møder i den periode."_s,
         u"Der er ingen udestående opgaver eller opfølgninger i dine møder."_s,
         u"Jeg fandt ingen udestående opgaver eller opfølgninger i møder fra den periode."_s},
        {u"nl"_s,
         u"«je» (for example, «je hebt gemarkeerd», «jouw taken»)"_s,
         u"Bronnen"_s,
         u"Er zijn nog geen verwerkte vergaderingen waarover ik kan antwoorden."_s,
         u"Ik heb in die periode geen verwerkte vergaderingen gevonden."_s,
         u"Er zijn geen openstaande taken of opvolgingen in je vergaderingen."_s,
         u"Ik heb geen openstaande taken of opvolgingen gevonden in vergaderingen uit die periode."_s},
        {u"nb"_s,
         u"«du» (for example, «du markerte», «oppgavene dine»)"_s,
         u"Kilder"_s,
         u"Det finnes ingen behandlede møter ennå som jeg kan svare ut fra."_s,
         u"Jeg fant ingen behandlede møter i den perioden."_s,
         u"Det er ingen utestående oppgaver eller oppfølginger i møtene dine."_s,
         u"Jeg fant ingen utestående oppgaver eller oppfølginger i møter fra den perioden."_s},
        {u"sv"_s,
         u"«du» (for example, «du markerade», «dina uppgifter»)"_s,
         u"Källor"_s,
         u"Det finns inga bearbetade möten ännu som jag kan svara utifrån."_s,
         u"Jag hittade inga bearbetade möten under den perioden."_s,
         u"Det finns inga öppna uppgifter eller uppföljningar i dina möten."_s,
         u"Jag hittade inga öppna uppgifter eller uppföljningar i möten från den perioden."_s},
        {u"tr"_s,
         u"the polite «siz» form, usually only in the verb ending (for example, «işaretlediniz», «görevleriniz»)"_s,
         u"Kaynaklar"_s,
         u"Henüz yanıt verebileceğim işlenmiş bir toplantı yok."_s,
         u"Bu dönemde işlenmiş bir toplantı bulamadım."_s,
         u"Toplantılarınızda bekleyen bir görev ya da takip yok."_s,
         u"Bu dönemdeki toplantılarda bekleyen bir görev ya da takip bulamadım."_s},
        {u"vi"_s,
         u"«bạn» (for example, «bạn đã đánh dấu», «các việc của bạn»)"_s,
         u"Nguồn"_s,
         u"Chưa có cuộc họp nào đã được xử lý để tôi có thể trả lời."_s,
         u"Tôi không tìm thấy cuộc họp nào đã được xử lý trong khoảng thời gian đó."_s,
         u"Các cuộc họp của bạn không còn việc cần làm hay việc cần theo dõi nào dang dở."_s,
         u"Tôi không tìm thấy việc cần làm hay việc cần theo dõi nào còn dang dở trong các cuộc họp của khoảng thời gian đó."_s},
    }};
    static const AnswerTexts english{
        u"en"_s,
        u"\"you\" (for example, \"you marked\", \"your tasks\")"_s,
        u"Sources"_s,
        u"There are no processed meetings I can answer from yet."_s,
        u"I couldn't find any processed meetings in that period."_s,
        u"There are no pending tasks or follow-ups in your meetings."_s,
        u"I couldn't find pending tasks or follow-ups in meetings from that period."_s,
    };
    const auto key = normalizedLanguageCode(language);
    if (!key)
        return english;
    const auto found = std::ranges::find(localized, *key, &AnswerTexts::key);
    return found == localized.end() ? english : *found;
}

/// Who "I" is, when the user's name is known.
QString userNameRule(const std::optional<QString>& userName)
{
    const QString name = userName ? userName->trimmed() : QString();
    if (name.isEmpty())
        return {};
    return u"\n"_s + filledPrompt(promptText(u"user-name-rule"), {{u"name"_s, name}});
}

/// The values both instruction texts open with: the date and the language rule.
QHash<QString, QString> commonValues(const std::optional<QString>& language, const QDateTime& today)
{
    return {{u"today"_s, today.toLocalTime().date().toString(Qt::ISODate)},
            {u"language"_s, languageName(language)},
            {u"answerLanguage"_s, answerLanguageInstruction(language)}};
}

} // namespace

QString askInstructions(const std::optional<QString>& language, const std::optional<QString>& userName,
                        const QDateTime& today, bool citesDocuments, std::optional<int> maxCharacters)
{
    QHash<QString, QString> values = commonValues(language, today);
    values.insert(u"you"_s, QCoreApplication::translate("AIPrompts", "You"));
    values.insert(u"others"_s, QCoreApplication::translate("AIPrompts", "Others"));
    QString text = filledPrompt(promptText(u"ask-instructions"), values) + userNameRule(userName);
    if (citesDocuments)
        text += u"\n"_s + promptText(u"ask-documents-rule");
    if (maxCharacters)
        text += u"\n- Answer in at most "_s + QString::number(*maxCharacters)
            + u" characters, in one or two sentences, without markdown or lists, citing at most two excerpts."_s;
    return text;
}

QString actionAssistantInstructions(const std::optional<QString>& language, const std::optional<QString>& userName,
                                    const QDateTime& today)
{
    return filledPrompt(promptText(u"action-assistant-instructions"), commonValues(language, today))
        + userNameRule(userName);
}

QString secondPersonRule(const std::optional<QString>& language)
{
    return u"If you mention the person asking, address them in the second person: "_s
        + answerTexts(language).secondPersonForm + u". Never call them \"the user\" or by the label."_s;
}

QString nameSettingLabel(const std::optional<QString>& language)
{
    static const QHash<QString, QString> labels{
        {u"es"_s, u"Tu nombre"_s},
        {u"pt"_s, u"Seu nome"_s},
        {u"fr"_s, u"Votre nom"_s},
        {u"de"_s, u"Dein Name"_s},
        {u"it"_s, u"Il tuo nome"_s},
        {u"ja"_s, u"名前"_s},
        {u"ko"_s, u"내 이름"_s},
        {u"zh"_s, u"你的名字"_s},
        {u"da"_s, u"Dit navn"_s},
        {u"nl"_s, u"Je naam"_s},
        {u"nb"_s, u"Navnet ditt"_s},
        {u"sv"_s, u"Ditt namn"_s},
        {u"tr"_s, u"Adınız"_s},
        {u"vi"_s, u"Tên của bạn"_s},
    };
    const auto code = language ? identifierLanguageCode(*language) : std::nullopt;
    if (!code || !answerLanguageCodes().contains(*code))
        return u"Your name"_s;
    return labels.value(*code, u"Your name"_s);
}

QString documentExcerptsBlock(const QString& excerpts)
{
    if (excerpts.isEmpty())
        return {};
    return u"\nReference document excerpts related to the question (documents attached to the meeting, not part of the transcript):\n"_s
        + excerpts + u"\n"_s;
}

QString sourcesHeading(const std::optional<QString>& language)
{
    return answerTexts(language).sourcesHeading;
}

QString noProcessedMeetingsAnswer(const std::optional<QString>& language, bool inPeriod)
{
    const AnswerTexts& texts = answerTexts(language);
    return inPeriod ? texts.noMeetingsInPeriod : texts.noMeetings;
}

QString noPendingTasksAnswer(const std::optional<QString>& language, bool inPeriod)
{
    const AnswerTexts& texts = answerTexts(language);
    return inPeriod ? texts.noTasksInPeriod : texts.noTasks;
}

} // namespace tessaro::AIPrompts
