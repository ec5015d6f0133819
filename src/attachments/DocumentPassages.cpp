#include "attachments/DocumentPassages.h"

#include "platform/Graphemes.h"

#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The text split at white space (Unicode, line breaks included), without empty pieces.
QStringList words(const QString& text)
{
    QStringList result;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || text.at(i).isSpace();
        if (blank && start >= 0) {
            result.append(text.mid(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return result;
}

/// A word cut into pieces of `maxCharacters` user-perceived characters, the last one shorter.
QStringList pieces(const QString& word, qsizetype maxCharacters)
{
    const std::vector<qsizetype> ends = graphemeEnds(word);
    if (qsizetype(ends.size()) <= maxCharacters)
        return {word};
    QStringList result;
    qsizetype start = 0;
    for (std::size_t i = std::size_t(maxCharacters - 1); i < ends.size(); i += std::size_t(maxCharacters)) {
        result.append(word.mid(start, ends[i] - start));
        start = ends[i];
    }
    if (start < word.size())
        result.append(word.mid(start));
    return result;
}

} // namespace

QString DocumentPassage::citationLabel() const
{
    if (!page)
        return u"[doc: "_s + documentName + u']';
    return u"[doc: "_s + documentName + u", p. "_s + QString::number(*page) + u']';
}

namespace MeetingDocumentText {

QStringList chunks(const QString& page, qsizetype maxCharacters)
{
    Q_ASSERT(maxCharacters >= 1);
    QStringList result;
    QString current;
    qsizetype currentLength = 0;
    for (const QString& word : words(page)) {
        for (const QString& piece : pieces(word, maxCharacters)) {
            const qsizetype length = graphemeCount(piece);
            if (current.isEmpty()) {
                current = piece;
                currentLength = length;
            } else if (currentLength + 1 + length <= maxCharacters) {
                current += u' ' + piece;
                currentLength += 1 + length;
            } else {
                result.append(current);
                current = piece;
                currentLength = length;
            }
        }
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

std::vector<DocumentPassage> passages(const std::vector<MeetingDocumentDTO>& documents, qsizetype maxCharacters)
{
    std::vector<DocumentPassage> result;
    if (maxCharacters < 1)
        return result;
    for (const MeetingDocumentDTO& document : documents) {
        const QString name = passageDocumentName(document.fileName);
        const QStringList pages = document.text.split(QChar(0x000C));
        for (qsizetype index = 0; index < pages.size(); ++index) {
            const std::optional<qint64> page = document.isPaged ? std::optional<qint64>(index + 1) : std::nullopt;
            for (const QString& chunk : chunks(pages.at(index), maxCharacters))
                result.push_back({name, page, chunk});
        }
    }
    return result;
}

QString passageDocumentName(const QString& fileName)
{
    static const QRegularExpression clockTime(u"(\\d):(\\d)"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString name = fileName;
    name.replace(clockTime, u"\\1.\\2"_s);
    name.replace(QChar(0x00B7), u' ').replace(u'[', u'(').replace(u']', u')');
    name = words(name).join(u' ');
    if (graphemeCount(name) > 60)
        name = leftGraphemes(name, 59) + QChar(0x2026);
    if (name.isEmpty())
        return u"document"_s;
    return name;
}

} // namespace MeetingDocumentText

} // namespace tessaro
