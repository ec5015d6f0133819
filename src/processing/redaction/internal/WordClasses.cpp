#include "processing/redaction/internal/WordClasses.h"

#include "transcription/TextFolding.h"

#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The entries folded the way words are looked up: case folded, no accents.
QSet<QString> folded(std::initializer_list<QString> entries)
{
    QSet<QString> set;
    for (const QString& entry : entries)
        set.insert(foldedText(entry));
    return set;
}

const QSet<QString>& prepositions()
{
    static const QSet<QString> set = folded({
        // Spanish
        u"a"_s, u"al"_s, u"ante"_s, u"bajo"_s, u"con"_s, u"contra"_s, u"de"_s, u"del"_s, u"desde"_s, u"durante"_s,
        u"en"_s, u"entre"_s, u"hacia"_s, u"hasta"_s, u"mediante"_s, u"para"_s, u"por"_s, u"según"_s, u"sin"_s,
        u"sobre"_s, u"tras"_s,
        // English
        u"about"_s, u"after"_s, u"against"_s, u"at"_s, u"before"_s, u"between"_s, u"by"_s, u"during"_s, u"for"_s,
        u"from"_s, u"in"_s, u"into"_s, u"of"_s, u"on"_s, u"onto"_s, u"over"_s, u"per"_s, u"since"_s, u"through"_s,
        u"to"_s, u"under"_s, u"until"_s, u"with"_s, u"without"_s,
        // Portuguese
        u"ao"_s, u"à"_s, u"até"_s, u"com"_s, u"da"_s, u"das"_s, u"do"_s, u"em"_s, u"na"_s, u"nas"_s, u"nos"_s,
        u"pela"_s, u"pelo"_s, u"sem"_s,
    });
    return set;
}

const QSet<QString>& functionWords()
{
    static const QSet<QString> set = folded({
        // Spanish: articles, pronouns, conjunctions, common verbs and adverbs
        u"el"_s, u"la"_s, u"los"_s, u"las"_s, u"un"_s, u"una"_s, u"unos"_s, u"unas"_s, u"lo"_s, u"y"_s, u"e"_s,
        u"o"_s, u"u"_s, u"ni"_s, u"pero"_s, u"sino"_s, u"que"_s, u"porque"_s, u"pues"_s, u"aunque"_s, u"si"_s,
        u"yo"_s, u"tú"_s, u"él"_s, u"ella"_s, u"ellos"_s, u"ellas"_s, u"nosotros"_s, u"usted"_s, u"ustedes"_s,
        u"me"_s, u"te"_s, u"se"_s, u"le"_s, u"les"_s, u"mi"_s, u"mis"_s, u"tu"_s, u"tus"_s, u"su"_s, u"sus"_s,
        u"este"_s, u"esta"_s, u"esto"_s, u"estos"_s, u"estas"_s, u"ese"_s, u"esa"_s, u"eso"_s, u"esos"_s, u"esas"_s,
        u"es"_s, u"son"_s, u"era"_s, u"fue"_s, u"está"_s, u"están"_s, u"estaba"_s, u"estuvo"_s, u"ha"_s, u"han"_s,
        u"había"_s, u"hay"_s, u"tiene"_s, u"tienen"_s, u"tenía"_s, u"tuvo"_s, u"tengo"_s, u"va"_s, u"van"_s,
        u"muy"_s, u"más"_s, u"menos"_s, u"ya"_s, u"también"_s, u"tampoco"_s, u"no"_s, u"sí"_s, u"nunca"_s,
        u"siempre"_s, u"hoy"_s, u"ayer"_s, u"mañana"_s, u"aquí"_s, u"ahí"_s, u"allí"_s, u"ahora"_s, u"luego"_s,
        u"después"_s, u"antes"_s, u"bien"_s, u"mal"_s, u"cuando"_s, u"donde"_s, u"como"_s, u"quien"_s, u"cual"_s,
        // English
        u"the"_s, u"an"_s, u"and"_s, u"or"_s, u"but"_s, u"nor"_s, u"so"_s, u"because"_s, u"if"_s, u"that"_s,
        u"than"_s, u"i"_s, u"you"_s, u"he"_s, u"she"_s, u"it"_s, u"we"_s, u"they"_s, u"him"_s, u"her"_s, u"us"_s,
        u"them"_s, u"my"_s, u"your"_s, u"his"_s, u"its"_s, u"our"_s, u"their"_s, u"this"_s, u"these"_s,
        u"those"_s, u"is"_s, u"are"_s, u"was"_s, u"were"_s, u"be"_s, u"been"_s, u"has"_s, u"have"_s, u"had"_s,
        u"does"_s, u"did"_s, u"will"_s, u"would"_s, u"can"_s, u"could"_s, u"should"_s, u"very"_s, u"more"_s,
        u"less"_s, u"already"_s, u"also"_s, u"not"_s, u"never"_s, u"always"_s, u"today"_s, u"yesterday"_s,
        u"tomorrow"_s, u"here"_s, u"there"_s, u"now"_s, u"then"_s, u"well"_s, u"when"_s, u"where"_s, u"how"_s,
        u"what"_s, u"who"_s, u"which"_s,
        // Portuguese
        u"o"_s, u"os"_s, u"as"_s, u"um"_s, u"uma"_s, u"uns"_s, u"umas"_s, u"ou"_s, u"mas"_s, u"porém"_s, u"eu"_s,
        u"ele"_s, u"ela"_s, u"eles"_s, u"elas"_s, u"você"_s, u"vocês"_s, u"meu"_s, u"minha"_s, u"seu"_s,
        u"sua"_s, u"isso"_s, u"isto"_s, u"esse"_s, u"essa"_s, u"é"_s, u"são"_s, u"foi"_s, u"tem"_s, u"têm"_s,
        u"tinha"_s, u"teve"_s, u"estava"_s, u"muito"_s, u"mais"_s, u"já"_s, u"não"_s, u"sempre"_s, u"hoje"_s,
        u"ontem"_s, u"amanhã"_s, u"aqui"_s, u"ali"_s, u"agora"_s, u"depois"_s, u"bem"_s, u"quando"_s, u"onde"_s,
        u"qual"_s, u"quem"_s,
    });
    return set;
}

const QSet<QString>& numberWords()
{
    static const QSet<QString> set = folded({
        u"dos"_s, u"tres"_s, u"cuatro"_s, u"cinco"_s, u"seis"_s, u"siete"_s, u"ocho"_s, u"nueve"_s, u"diez"_s,
        u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s, u"eight"_s, u"nine"_s,
        u"ten"_s, u"dois"_s, u"duas"_s, u"três"_s, u"quatro"_s, u"sete"_s, u"oito"_s, u"nove"_s, u"dez"_s,
    });
    return set;
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

WordClass WordClasses::classOf(const QString& word)
{
    if (!std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return WordClass::punctuation;
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; }))
        return WordClass::number;
    const QString key = foldedText(word);
    if (numberWords().contains(key))
        return WordClass::number;
    if (prepositions().contains(key))
        return WordClass::preposition;
    if (functionWords().contains(key))
        return WordClass::function;
    return WordClass::content;
}

std::vector<WordToken> WordClasses::tokens(const QString& text, qsizetype from, qsizetype to)
{
    std::vector<WordToken> tokens;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(from);
    qsizetype start = from;
    while (start < to) {
        const qsizetype end = finder.toNextBoundary();
        if (end < 0 || end > to)
            break;
        const QStringView piece = QStringView(text).mid(start, end - start);
        if (!isBlank(piece))
            tokens.push_back({start, end, classOf(piece.toString())});
        start = end;
    }
    return tokens;
}

} // namespace tessaro
