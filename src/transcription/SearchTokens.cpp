#include "transcription/SearchTokens.h"

#include "transcription/TextFolding.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <span>

namespace tessaro {

namespace {

const QSet<QString>& stopWords()
{
    static const QSet<QString> words = [] {
        // Spanish with a few meeting words, then English with a few meeting words.
        const char* const spanish =
            "a al algo algun alguna algunas alguno algunos ante antes aqui asi aun bien cada como con contra cual "
            "cuales cuando cuanto de del desde donde dos el ella ellas ello ellos en entre era eramos eran es esa "
            "esas ese eso esos esta estaba estado estamos estan estar estas este esto estos estoy fue fueron fui ha "
            "habia han has hay he hemos hice hizo la las le les lo los mas me mi mia mias mio mios mis mismo mucho "
            "muy nada ni no nos nosotros nuestra nuestro o otra otro para pero poco por porque que quien quienes se "
            "sea ser si sido sin sobre son su sus tal tambien te tengo tenemos tiene tienen ti toda todas todo todos "
            "tu tus un una unas uno unos usted ustedes vos y ya yo dijimos dijo dije hablamos hablo hable decir "
            "dicho hacer hago hacemos tengo tenes tenia cosa cosas reunion va vamos voy ahora entonces luego despues "
            "pues bueno";
        const char* const english =
            "about after all also am an and any are as at be been before being between both but by can could did "
            "do does doing done for from had has have having he her here hers him his how i if in into is it its "
            "just me mine more most my myself need next no nor not now of off on once only or other our ours out "
            "over own said same say she should so some such than that the their theirs them then there these they "
            "this those through to too under until up very was we were what when where which while who whom why "
            "will with would you your yours talk talked tell meeting thing things discussed discuss mention "
            "mentioned get got go going";
        QSet<QString> set;
        for (const char* list : {spanish, english}) {
            for (const QString& word : QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts))
                set.insert(word);
        }
        return set;
    }();
    return words;
}

bool isNumberToken(const QString& token)
{
    ScalarIterator it(token);
    while (it.hasNext()) {
        if (!QChar::isNumber(it.next()))
            return false;
    }
    return !token.isEmpty();
}

bool isSingleCharacter(const QString& token)
{
    ScalarIterator it(token);
    if (!it.hasNext())
        return false;
    it.next();
    return !it.hasNext();
}

bool termMatches(const QString& term, const QString& token)
{
    if (term == token)
        return true;
    if (term.size() < 4 || token.size() < 4 || std::abs(term.size() - token.size()) > 2)
        return false;
    return term.size() < token.size() ? token.startsWith(term) : term.startsWith(token);
}

} // namespace

QStringList searchTokens(const QString& text)
{
    // Folding keeps letters, marks and numbers what they are, so the words can be found first
    // and folded one by one: plain ASCII words, most of them, then skip normalisation.
    QStringList tokens;
    auto take = [&](qsizetype start, qsizetype end) {
        QString token = foldedText(text.mid(start, end - start));
        if (!token.isEmpty())
            tokens.append(std::move(token));
    };
    qsizetype start = -1;
    ScalarIterator it(text);
    while (it.hasNext()) {
        const qsizetype position = it.index();
        if (isAlphanumeric(it.next())) {
            if (start < 0)
                start = position;
        } else if (start >= 0) {
            take(start, position);
            start = -1;
        }
    }
    if (start >= 0)
        take(start, text.size());
    return tokens;
}

bool isStopWord(const QString& token)
{
    return stopWords().contains(token);
}

QStringList contentTerms(const QString& text)
{
    const QStringList tokens = searchTokens(text);
    QStringList terms;
    for (const QString& token : tokens) {
        if (isStopWord(token))
            continue;
        if (isSingleCharacter(token) && !isNumberToken(token))
            continue;
        terms.append(token);
    }
    return terms.isEmpty() ? tokens : terms;
}

QList<double> bm25Scores(const QString& query, const QStringList& documents)
{
    QList<double> totals(documents.size(), 0.0);
    QStringList terms = contentTerms(query);
    terms.removeDuplicates();
    if (terms.isEmpty() || documents.isEmpty())
        return totals;

    // Each document is tokenised once and only its term frequencies are kept.
    const qsizetype documentCount = documents.size();
    QList<int> frequencies(terms.size() * documentCount, 0); // [term][document]
    for (qsizetype d = 0; d < documentCount; ++d) {
        const QStringList tokens = searchTokens(documents[d]);
        for (qsizetype t = 0; t < terms.size(); ++t) {
            int tf = 0;
            for (const QString& token : tokens) {
                if (termMatches(terms[t], token))
                    ++tf;
            }
            frequencies[t * documentCount + d] = tf;
        }
    }
    const double n = double(documentCount);
    for (qsizetype t = 0; t < terms.size(); ++t) {
        const std::span<const int> termFrequencies(frequencies.constData() + t * documentCount, std::size_t(documentCount));
        const auto df = std::count_if(termFrequencies.begin(), termFrequencies.end(), [](int tf) { return tf > 0; });
        if (df == 0)
            continue;
        const double idf = std::log((n - double(df) + 0.5) / (double(df) + 0.5) + 1.0);
        for (qsizetype d = 0; d < documentCount; ++d) {
            const double tf = termFrequencies[std::size_t(d)];
            if (tf > 0)
                totals[d] += tf * 2.2 * idf / (tf + 1.2);
        }
    }
    const double best = *std::max_element(totals.cbegin(), totals.cend());
    if (best > 0) {
        for (double& total : totals)
            total /= best;
    }
    return totals;
}

} // namespace tessaro
