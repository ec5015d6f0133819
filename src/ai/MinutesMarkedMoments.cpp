#include "ai/MinutesMarkedMoments.h"

#include "ai/MentionedTimes.h"
#include "ai/PromptContextBlocks.h"
#include "ai/PromptLanguage.h"
#include "ai/TranscriptText.h"
#include "ai/internal/MarkedMomentPatterns.h"
#include "store/ClockText.h"
#include "transcription/SearchTokens.h"

#include <QHash>

#include <cmath>
#include <ranges>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

const QString emDashSeparator = u" — "_s;
constexpr qsizetype noteLineLimit = 60;
constexpr qsizetype excerptLineLimit = 80;

/// A note that still has a letter or digit once everything else is taken as a space.
bool hasMeaningfulNote(const std::optional<QString>& note)
{
    return note && !TranscriptText::matchKey(*note).isEmpty();
}

bool usesDecisionWording(const QString& text)
{
    return std::ranges::any_of(searchTokens(text), [](const QString& token) {
        return token.startsWith(u"decid"_s) || token.startsWith(u"decisi"_s);
    });
}

bool excerptMatches(const std::optional<QString>& excerpt, const QSet<QString>& unitTokens)
{
    if (!excerpt || excerpt->isEmpty())
        return true;
    const QStringList terms = contentTerms(*excerpt);
    const QSet<QString> distinctTerms(terms.cbegin(), terms.cend());
    const qsizetype found = TranscriptText::fuzzyIntersection(distinctTerms, unitTokens).size();
    return found >= std::min<qsizetype>(2, distinctTerms.size());
}

bool covers(const MinutesUnit& unit, const MarkerHint& hint, qint64 second)
{
    if (!mentionedTimes(unit.text).contains(second))
        return false;
    if (hint.kind == MarkerKind::decision && !unit.isDecision && !usesDecisionWording(unit.text))
        return false;
    if (hasMeaningfulNote(hint.note))
        return isGrounded(*hint.note, unit.text);
    const QStringList unitTokens = searchTokens(unit.text);
    return excerptMatches(hint.excerpt, QSet<QString>(unitTokens.cbegin(), unitTokens.cend()));
}

/// Whole seconds of an offset, rounded toward zero; none for a time that is no number.
std::optional<qint64> wholeSecond(double seconds)
{
    if (!std::isfinite(seconds))
        return std::nullopt;
    return static_cast<qint64>(std::trunc(seconds));
}

struct LocalizedTexts {
    QString heading;
    std::array<QString, 6> labels; ///< in the order of `MarkerKind`
};

/// The heading and kind labels per language code of `normalizedLanguageCode`.
const QHash<QString, LocalizedTexts>& localizedTexts()
{
    static const QHash<QString, LocalizedTexts> texts{
        {u"es"_s, {u"Momentos marcados"_s, {u"Importante"_s, u"Tarea"_s, u"Decisión"_s, u"Pregunta"_s, u"Seguimiento"_s, u"Nota"_s}}},
        {u"pt"_s, {u"Momentos marcados"_s, {u"Importante"_s, u"Tarefa"_s, u"Decisão"_s, u"Pergunta"_s, u"Acompanhamento"_s, u"Nota"_s}}},
        {u"fr"_s, {u"Moments marqués"_s, {u"Important"_s, u"Tâche"_s, u"Décision"_s, u"Question"_s, u"Suivi"_s, u"Note"_s}}},
        {u"de"_s, {u"Markierte Momente"_s, {u"Wichtig"_s, u"Aufgabe"_s, u"Entscheidung"_s, u"Frage"_s, u"Nachfassen"_s, u"Notiz"_s}}},
        {u"it"_s, {u"Momenti segnati"_s, {u"Importante"_s, u"Attività"_s, u"Decisione"_s, u"Domanda"_s, u"Follow-up"_s, u"Nota"_s}}},
        {u"ja"_s, {u"マークした瞬間"_s, {u"重要"_s, u"タスク"_s, u"決定"_s, u"質問"_s, u"フォローアップ"_s, u"メモ"_s}}},
        {u"ko"_s, {u"표시한 순간"_s, {u"중요"_s, u"할 일"_s, u"결정"_s, u"질문"_s, u"후속 조치"_s, u"메모"_s}}},
        {u"zh"_s, {u"标记的时刻"_s, {u"重要"_s, u"任务"_s, u"决定"_s, u"问题"_s, u"跟进"_s, u"备注"_s}}},
        {u"zh-Hant"_s, {u"標記的時刻"_s, {u"重要"_s, u"任務"_s, u"決定"_s, u"問題"_s, u"後續追蹤"_s, u"備註"_s}}},
        {u"da"_s, {u"Markerede øjeblikke"_s, {u"Vigtigt"_s, u"Opgave"_s, u"Beslutning"_s, u"Spørgsmål"_s, u"Opfølgning"_s, u"Note"_s}}},
        {u"nl"_s, {u"Gemarkeerde momenten"_s, {u"Belangrijk"_s, u"Taak"_s, u"Besluit"_s, u"Vraag"_s, u"Opvolging"_s, u"Notitie"_s}}},
        {u"nb"_s, {u"Markerte øyeblikk"_s, {u"Viktig"_s, u"Oppgave"_s, u"Beslutning"_s, u"Spørsmål"_s, u"Oppfølging"_s, u"Notat"_s}}},
        {u"sv"_s, {u"Markerade ögonblick"_s, {u"Viktigt"_s, u"Uppgift"_s, u"Beslut"_s, u"Fråga"_s, u"Uppföljning"_s, u"Anteckning"_s}}},
        {u"tr"_s, {u"İşaretlenen anlar"_s, {u"Önemli"_s, u"Görev"_s, u"Karar"_s, u"Soru"_s, u"Takip"_s, u"Not"_s}}},
        {u"vi"_s, {u"Những khoảnh khắc đã đánh dấu"_s, {u"Quan trọng"_s, u"Việc cần làm"_s, u"Quyết định"_s, u"Câu hỏi"_s, u"Theo dõi"_s, u"Ghi chú"_s}}},
    };
    return texts;
}

const LocalizedTexts* textsFor(const std::optional<QString>& language)
{
    const auto code = normalizedLanguageCode(language);
    if (!code)
        return nullptr;
    const auto found = localizedTexts().constFind(*code);
    return found == localizedTexts().cend() ? nullptr : &*found;
}

QString bracketedClock(double seconds)
{
    return u"["_s + clockText(seconds) + u"]"_s;
}

} // namespace

QSet<QString> numberTokens(const QString& text)
{
    QSet<QString> tokens;
    for (const RegexMatch& match : MarkedMomentPatterns::numberToken().findAll(text))
        tokens.insert(match.captured());
    return tokens;
}

bool isGrounded(const QString& claim, const QString& source)
{
    const QSet<QString> sourceNumbers = numberTokens(source);
    for (const QString& number : numberTokens(claim))
        if (!sourceNumbers.contains(number))
            return false;
    const QSet<QString> words = TranscriptText::contentWords(claim);
    if (words.isEmpty())
        return true;
    const QStringList sourceTokens = searchTokens(source);
    const qsizetype found =
        TranscriptText::fuzzyIntersection(words, QSet<QString>(sourceTokens.cbegin(), sourceTokens.cend())).size();
    return found * 10 >= words.size() * 6;
}

std::vector<MinutesUnit> minutesUnits(const MinutesDTO& minutes)
{
    std::vector<MinutesUnit> units;
    for (const TopicDTO& topic : minutes.topics) {
        if (topic.points.isEmpty())
            units.push_back({topic.title, false});
        for (const QString& point : topic.points)
            units.push_back({topic.title + emDashSeparator + point, false});
    }
    for (const QString& decision : minutes.decisionsText)
        units.push_back({decision, true});
    if (minutes.notes && !minutes.notes->isEmpty())
        units.push_back({*minutes.notes, false});
    return units;
}

std::vector<MarkerHint> uncoveredMarkedMoments(const std::vector<MarkerHint>& hints,
                                               const std::vector<MinutesUnit>& units)
{
    std::vector<MarkerHint> uncovered;
    for (const MarkerHint& hint : hints) {
        if (hint.isAutomatic || !requiredMarkerKinds().contains(hint.kind))
            continue;
        const auto second = wholeSecond(hint.offsetSeconds);
        const bool covered
            = second && std::ranges::any_of(units, [&](const MinutesUnit& unit) { return covers(unit, hint, *second); });
        if (!covered) {
            MarkerHint listed = hint;
            listed.isAutomatic = false;
            uncovered.push_back(std::move(listed));
        }
    }
    return uncovered;
}

std::optional<MarkedMomentExplanationDTO> explanation(const MarkerHint& hint,
                                                      const std::vector<MarkedMomentExplanationDTO>& explanations)
{
    const auto second = wholeSecond(hint.offsetSeconds);
    if (!second)
        return std::nullopt;
    for (const MarkedMomentExplanationDTO& candidate : explanations)
        if (std::ranges::any_of(candidate.offsets, [&](double offset) { return wholeSecond(offset) == second; }))
            return candidate;
    return std::nullopt;
}

QString markedMomentsHeading(const std::optional<QString>& language)
{
    const LocalizedTexts* texts = textsFor(language);
    return texts ? texts->heading : u"Marked moments"_s;
}

QString markerKindLabel(MarkerKind kind, const std::optional<QString>& language)
{
    const LocalizedTexts* texts = textsFor(language);
    return texts ? texts->labels.at(std::size_t(kind)) : kindLabel(kind);
}

QString markedMomentLine(const MarkerHint& hint, const std::optional<QString>& language)
{
    QString line = bracketedClock(hint.offsetSeconds) + u" "_s + markerKindLabel(hint.kind, language);
    if (const auto note = clipped(hint.note, noteLineLimit))
        line += emDashSeparator + *note;
    else if (const auto excerpt = clipped(hint.excerpt, excerptLineLimit))
        line += emDashSeparator + u"\""_s + *excerpt + u"\""_s;
    return line;
}

QString explainedMomentsLine(const std::vector<MarkerHint>& hints, const MarkedMomentExplanationDTO& explanation,
                             const std::optional<QString>& language)
{
    Q_ASSERT(!hints.empty());
    QStringList times;
    for (const MarkerHint& hint : hints)
        times.append(bracketedClock(hint.offsetSeconds));
    return times.join(u' ') + u" "_s + markerKindLabel(hints.front().kind, language) + emDashSeparator
        + explanation.title + u": "_s + explanation.said;
}

MinutesDTO addingMissingMarkedMoments(MinutesDTO minutes, const std::vector<MarkerHint>& hints,
                                      const std::optional<QString>& language,
                                      const std::vector<MarkedMomentExplanationDTO>& explanations)
{
    const std::vector<MarkerHint> uncovered = uncoveredMarkedMoments(hints, minutesUnits(minutes));
    if (uncovered.empty())
        return minutes;
    QStringList lines;
    for (std::size_t index = 0; index < uncovered.size();) {
        const MarkerHint& first = uncovered[index];
        const auto shared = explanation(first, explanations);
        if (!shared) {
            lines.append(markedMomentLine(first, language));
            ++index;
            continue;
        }
        std::vector<MarkerHint> run{first};
        for (++index; index < uncovered.size(); ++index) {
            const MarkerHint& next = uncovered[index];
            if (next.kind != first.kind || explanation(next, explanations) != shared)
                break;
            run.push_back(next);
        }
        lines.append(explainedMomentsLine(run, *shared, language));
    }
    minutes.topics.push_back(TopicDTO{markedMomentsHeading(language), lines});
    return minutes;
}

} // namespace tessaro::AIPrompts
