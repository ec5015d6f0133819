#include "ai/MeetingAttachments.h"

#include "ai/WeightedLength.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tessaro::MeetingDocumentText {

using namespace Qt::StringLiterals;

namespace {

/// A word of at most `maxCharacters` UTF-16 units per piece, never splitting a surrogate pair.
QStringList wordPieces(const QString& word, qsizetype maxCharacters)
{
    QStringList pieces;
    qsizetype start = 0;
    while (start < word.size()) {
        qsizetype length = std::min(maxCharacters, word.size() - start);
        if (start + length < word.size() && word.at(start + length).isLowSurrogate() && length > 1)
            --length;
        pieces.append(word.mid(start, length));
        start += length;
    }
    return pieces;
}

void appendPassages(std::vector<AIPrompts::DocumentPassage>& passages, const QString& documentName,
                    std::optional<int> page, const QString& text, qsizetype maxCharacters)
{
    QString current;
    const auto flush = [&] {
        if (!current.isEmpty())
            passages.push_back({documentName, page, current});
        current.clear();
    };
    for (const QString& word : text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        for (const QString& piece : wordPieces(word, maxCharacters)) {
            if (!current.isEmpty() && characterCount(current) + 1 + characterCount(piece) > maxCharacters)
                flush();
            current = current.isEmpty() ? piece : current + u' ' + piece;
        }
    }
    flush();
}

} // namespace

std::vector<AIPrompts::DocumentPassage> passages(const std::vector<MeetingDocumentDTO>& documents,
                                                 qsizetype maxCharacters)
{
    std::vector<AIPrompts::DocumentPassage> passages;
    if (maxCharacters < 1)
        return passages;
    for (const auto& document : documents) {
        if (!document.isPaged) {
            appendPassages(passages, document.fileName, std::nullopt, document.text, maxCharacters);
            continue;
        }
        const QStringList pages = document.text.split(u'\f');
        for (qsizetype index = 0; index < pages.size(); ++index)
            appendPassages(passages, document.fileName, int(index + 1), pages.at(index), maxCharacters);
    }
    return passages;
}

} // namespace tessaro::MeetingDocumentText
