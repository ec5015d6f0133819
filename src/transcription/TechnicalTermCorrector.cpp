#include "transcription/TechnicalTermCorrector.h"

#include "transcription/SearchTokens.h"
#include "transcription/TextFolding.h"


#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

constexpr QRegularExpression::PatternOptions kUnicode = QRegularExpression::UseUnicodePropertiesOption;

/// Whole words of the transcript that show it is about Apple technology, in matching form.
const QStringList& anchorTerms()
{
    static const QStringList terms{
        u"xcode"_s, u"swift"_s,      u"swiftui"_s,   u"foundation models"_s, u"core ml"_s,       u"app intents"_s,
        u"siri"_s,  u"wwdc"_s,       u"apple intelligence"_s, u"iphone"_s,  u"ipad"_s,          u"macos"_s,
        u"ios"_s,   u"visionos"_s,   u"liquid glass"_s,       u"private cloud"_s, u"app store"_s,
    };
    return terms;
}

/// Sentences that narrate a decision or a task, tested on the matching form (folded, words
/// separated by single spaces): Spanish, English, Portuguese, French, German, Italian, Japanese.
const std::vector<QRegularExpression>& statementPatterns()
{
    static const std::vector<QRegularExpression> patterns = [] {
        const QStringList sources{
            uR"(\bse (decidio|decidieron|acordo|acordaron|resolvio|resolvieron)\b)"_s,
            uR"(\bse (tomo|tomaron|establecio|establecieron|definio|definieron|adopto|adoptaron|alcanzo|alcanzaron) (la |las |una |unas |varias |algunas |dos |tres )?(decision|decisiones|acuerdo|acuerdos)\b)"_s,
            uR"(\b(tomaron|establecieron|definieron) (la |las |una |unas |varias )?decision)"_s,
            uR"(\bcomo (una )?tarea\b)"_s,
            uR"(\bse (identifico|identificaron|definio|definieron|establecio|establecieron|planteo|plantearon|repartio|repartieron) (la |las |una |unas |varias |algunas |dos |tres )?(tarea|tareas|responsabilidades|pasos a seguir|proximos pasos)\b)"_s,
            uR"(\bse (establecio|establecieron) (que|el uso|la necesidad|las prioridades|los objetivos|un plan|el plan)\b)"_s,
            uR"(\btareas? (pendientes?|asignadas?|a realizar)\b)"_s,
            uR"(\bse (asigno|asignaron) (la |las |una |unas )?(tarea|tareas|responsabilidad)\b)"_s,
            uR"(\b(decisions? (was|were) (made|taken|reached)|(it )?was decided|were decided|it was agreed)\b)"_s,
            uR"(\b(action items?|as a task|tasks? (was|were) assigned|was assigned|were assigned)\b)"_s,
            uR"(\b(foi decidido|foram decididos|decidiu se|ficou decidido|decisoes foram tomadas|foi acordado|como tarefa|tarefas? atribuidas?)\b)"_s,
            uR"(\b(il a ete decide|ont ete decidees?|decisions? (ont|a) ete prises?|il a ete convenu|comme tache|taches? assignees?)\b)"_s,
            uR"(\b(wurde (beschlossen|entschieden|vereinbart)|entscheidungen wurden getroffen|als aufgabe|aufgaben wurden verteilt)\b)"_s,
            uR"(\b(e stato deciso|sono state prese|si e deciso|e stato concordato|come compito|compiti assegnati)\b)"_s,
            // Folded like the text it is tested on: folding takes the voicing mark off "が".
            foldedText(u"(決定しました|決定された|決まりました|合意しました|タスクとして|担当が割り当て)"_s),
        };
        std::vector<QRegularExpression> compiled;
        for (const QString& source : sources)
            compiled.emplace_back(source, kUnicode);
        return compiled;
    }();
    return patterns;
}

QString matchingForm(const QString& text)
{
    return searchTokens(text).join(u' ');
}

/// Every match replaced by `replacement` taken literally ("$1" and "\1" mean nothing here).
QString replacedLiterally(const QString& text, const QRegularExpression& regex, const QString& replacement)
{
    QString result;
    qsizetype copiedUntil = 0;
    QRegularExpressionMatchIterator matches = regex.globalMatch(text);
    if (!matches.hasNext())
        return text;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copiedUntil, match.capturedStart() - copiedUntil);
        result += replacement;
        copiedUntil = match.capturedEnd();
    }
    result += QStringView(text).mid(copiedUntil);
    return result;
}

/// The folded letters and numbers of a text: what a term and its near misses are compared on.
std::u32string termKey(const QString& text)
{
    std::u32string key;
    const QString folded = foldedText(text);
    ScalarIterator it(folded);
    while (it.hasNext()) {
        const char32_t c = it.next();
        if (QChar::isLetterOrNumber(c))
            key.push_back(c);
    }
    return key;
}

qsizetype letterCount(const QString& text)
{
    qsizetype letters = 0;
    ScalarIterator it(text);
    while (it.hasNext()) {
        if (QChar::isLetter(it.next()))
            ++letters;
    }
    return letters;
}

/// The number of pieces of the text split at whitespace, empty pieces dropped.
qsizetype wordCount(const QString& text)
{
    qsizetype count = 0;
    bool inWord = false;
    ScalarIterator it(text);
    while (it.hasNext()) {
        const bool space = QChar::isSpace(it.next());
        if (!space && !inWord)
            ++count;
        inWord = !space;
    }
    return count;
}

} // namespace

const std::vector<TechnicalTermCorrector::Spec>& TechnicalTermCorrector::builtInRules()
{
    static const std::vector<Spec> rows{
        {uR"(\b(?:fondations?|fundations?|foundations)\s+(?:models?|mot|mallles|mother)\b)"_s, u"Foundation Models"_s, 0, false, {}},
        {uR"(\bfoundation\s+(?:mot|mallles|mother|mols?)\b)"_s, u"Foundation Models"_s, 0, false, {}},
        {uR"(\bModelos (?:Fundamentales|Fundacionales)\b)"_s, u"Foundation Models"_s, 3, true, {}},
        {uR"(\bframework de fundaci[oó]n\b)"_s, u"framework Foundation Models"_s, 3, false, {}},
        {uR"(\b(?:fraywork|frayworks|sprawork|spragwork|frameware)\b)"_s, u"framework"_s, 0, false, {}},
        {uR"(\b(?:core\s?l|corel[aá]n|core\s?lloy|coredial|core\s?emel|core\s?m\s?l)\b)"_s, u"Core ML"_s, 3, false, {}},
        {uR"(\bMLS\b)"_s, u"MLX"_s, 3, true, {}},
        {uR"(\b(?:xnode|excoo?|nexco|xco|xct)\b)"_s, u"Xcode"_s, 3, false, {}},
        {uR"(\bexo\b)"_s, u"Xcode"_s, 5, false, {u"exo labs"_s, u"exolabs"_s}},
        {uR"(\bexpo\b)"_s, u"Xcode"_s, 5, false, {u"react"_s, u"expo go"_s, u"expo dev"_s, u"eas build"_s}},
        {uR"(\b(?:overa?i|open\s+ai)\b)"_s, u"OpenAI"_s, 0, false, {}},
        {uR"(\b(?:antropic|antrophic|anthropik|antropik)\b)"_s, u"Anthropic"_s, 0, false, {}},
        {uR"(\blinqu\w*\s+(?:c?lass|glass)\b)"_s, u"Liquid Glass"_s, 0, false, {}},
        {uR"(\bup\s+inten(?:t|ts|se|ses)\b)"_s, u"App Intents"_s, 3, false, {}},
        {uR"(\bapple\s?(?:intelgers|intelligens|inteligence|tense)\b)"_s, u"Apple Intelligence"_s, 0, false, {}},
        {uR"(\bprivate\s+cloud\s+(?:k|comput|computer|compiut)\b)"_s, u"Private Cloud Compute"_s, 3, false, {}},
        {uR"(\bWDC\b)"_s, u"WWDC"_s, 3, true, {}},
        {uR"(\bprivate\s+clow\w*(?:\s+k)?\b)"_s, u"Private Cloud Compute"_s, 3, false, {}},
        {uR"(\biphone\s+d[uú]o?\b)"_s, u"iPhone Duo"_s, 3, false, {}},
        {uR"(\bmachine\s+ling\b)"_s, u"machine learning"_s, 0, false, {}},
    };
    return rows;
}

TechnicalTermCorrector::TechnicalTermCorrector(const QString& transcript, const std::vector<VocabularyEntry>& vocabulary)
{
    const QString haystack = u' ' + matchingForm(transcript) + u' ';
    auto holds = [&](const QString& phrase) { return haystack.contains(u' ' + phrase + u' '); };
    const auto anchors = std::count_if(anchorTerms().cbegin(), anchorTerms().cend(), holds);

    for (const Spec& spec : builtInRules()) {
        if (anchors < spec.anchors || std::any_of(spec.unless.cbegin(), spec.unless.cend(), holds))
            continue;
        QRegularExpression regex(spec.pattern, spec.caseSensitive ? kUnicode
                                                                  : kUnicode | QRegularExpression::CaseInsensitiveOption);
        if (!regex.isValid())
            continue;
        m_rules.push_back({std::move(regex), spec.replacement});
    }

    // Short terms ("Jira", "MLX") sit too close to ordinary words to be restored safely.
    for (VocabularyEntry& entry : VocabularyEntry::cleaned(vocabulary)) {
        if (letterCount(entry.term) > 4)
            m_vocabulary.push_back(std::move(entry));
    }
}

QString TechnicalTermCorrector::apply(const QString& text) const
{
    if (text.isEmpty())
        return text;
    QString result = text;
    for (const Rule& rule : m_rules)
        result = replacedLiterally(result, rule.regex, rule.replacement);
    for (const VocabularyEntry& entry : m_vocabulary)
        result = applyVocabularyTerm(entry.term, result);
    return result;
}

QStringList TechnicalTermCorrector::apply(const QStringList& texts) const
{
    QStringList corrected;
    corrected.reserve(texts.size());
    for (const QString& text : texts)
        corrected.append(apply(text));
    return corrected;
}

QString applyVocabularyTerm(const QString& term, const QString& text)
{
    const qsizetype pieces = wordCount(term);
    const std::u32string key = termKey(term);
    if (pieces == 0 || key.empty())
        return text;
    const int tolerance = key.size() < 10 ? 1 : 2;

    static const QRegularExpression wordPattern(uR"([\p{L}\p{N}][\p{L}\p{N}'’\-]*)"_s, kUnicode);
    std::vector<std::pair<qsizetype, qsizetype>> words; // start, end
    for (QRegularExpressionMatchIterator it = wordPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words.emplace_back(match.capturedStart(), match.capturedEnd());
    }
    if (qsizetype(words.size()) < pieces)
        return text;

    std::vector<std::pair<qsizetype, qsizetype>> nearMisses;
    std::size_t first = 0;
    while (first + std::size_t(pieces) <= words.size()) {
        const qsizetype start = words[first].first;
        const qsizetype end = words[first + std::size_t(pieces) - 1].second;
        const QString candidate = text.mid(start, end - start);
        const std::u32string candidateKey = pieces == 1 || wordCount(candidate) == pieces ? termKey(candidate)
                                                                                          : std::u32string();
        const bool nearMiss = !candidateKey.empty() && candidateKey.front() == key.front() && candidateKey != key
            && candidate != term
            && std::abs(qsizetype(candidateKey.size()) - qsizetype(key.size())) <= tolerance
            && boundedEditDistance(candidateKey, key, tolerance) <= tolerance;
        if (nearMiss) {
            nearMisses.emplace_back(start, end);
            first += std::size_t(pieces);
        } else {
            ++first;
        }
    }

    QString result = text;
    for (auto it = nearMisses.crbegin(); it != nearMisses.crend(); ++it)
        result.replace(it->first, it->second - it->first, term);
    return result;
}

int boundedEditDistance(const std::u32string& a, const std::u32string& b, int limit)
{
    if (a.empty())
        return int(b.size());
    if (b.empty())
        return int(a.size());
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowMinimum = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        if (rowMinimum > limit)
            return limit + 1;
        std::swap(previous, current);
    }
    return previous[b.size()];
}

bool isDecisionOrTaskStatement(const QString& text)
{
    const QString form = matchingForm(text);
    return std::any_of(statementPatterns().cbegin(), statementPatterns().cend(),
                       [&](const QRegularExpression& pattern) { return pattern.match(form).hasMatch(); });
}

QString removingDecisionOrTaskSentences(const QString& text)
{
    // A sentence ends at a run of closing punctuation followed by whitespace, or at the end of
    // its line: a line without punctuation is a sentence of its own rather than lost.
    static const QRegularExpression sentencePattern(uR"(\S.*?(?:[.!?…]+["»”)]*(?=\s|$)|$))"_s,
                                                    kUnicode | QRegularExpression::MultilineOption);
    QStringList kept;
    bool removedAny = false;
    for (QRegularExpressionMatchIterator it = sentencePattern.globalMatch(text); it.hasNext();) {
        const QString sentence = it.next().captured();
        if (isDecisionOrTaskStatement(sentence))
            removedAny = true;
        else
            kept.append(sentence);
    }
    if (!removedAny)
        return text;
    return kept.join(u' ').trimmed();
}

} // namespace tessaro
