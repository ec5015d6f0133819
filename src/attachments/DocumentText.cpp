#include "attachments/DocumentText.h"

#include "attachments/internal/PdfText.h"
#include "attachments/internal/RtfText.h"
#include "attachments/internal/Windows1252.h"
#include "platform/Graphemes.h"
#include "store/MeetingDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tessaro::MeetingDocumentText {

using namespace Qt::StringLiterals;

namespace {

bool isHorizontalBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isHorizontalBlank(line.at(start)))
        ++start;
    while (end > start && isHorizontalBlank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

std::optional<QByteArray> readWhole(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::expected<ExtractedDocumentText, MeetingDocumentError> extractText(const QString& filePath)
{
    const auto kind = documentKind(QFileInfo(filePath).suffix());
    if (!kind)
        return std::unexpected(MeetingDocumentError::unsupportedFormat);
    switch (*kind) {
    case MeetingDocumentKind::pdf: {
        auto pages = readPdfPages(filePath);
        if (!pages)
            return std::unexpected(pages.error());
        const qint64 count = pages->size();
        return capPages(*pages, count, maxDocumentCharacters);
    }
    case MeetingDocumentKind::rtf: {
        const auto bytes = readWhole(filePath);
        const auto text = bytes ? rtfPlainText(*bytes) : std::nullopt;
        if (!text)
            return std::unexpected(MeetingDocumentError::unreadable);
        return capPages({*text}, std::nullopt, maxDocumentCharacters);
    }
    case MeetingDocumentKind::txt:
    case MeetingDocumentKind::md: {
        const auto bytes = readWhole(filePath);
        if (!bytes)
            return std::unexpected(MeetingDocumentError::unreadable);
        return capPages({decodePlainText(*bytes)}, std::nullopt, maxDocumentCharacters);
    }
    }
    return std::unexpected(MeetingDocumentError::unsupportedFormat);
}

QString decodePlainText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto encoding = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder utf16(encoding, QStringConverter::Flag::Stateless);
        const QString text = utf16(bytes.mid(2));
        if (!utf16.hasError())
            return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    if (const auto windows = decodeWindows1252(bytes))
        return *windows;
    return QString::fromUtf8(bytes);
}

QString normalizedPage(const QString& page)
{
    QString text = page;
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(QChar(0x000C), u'\n');
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = trimmedHorizontally(line);
    static const QRegularExpression blankLines(u"\n{3,}"_s);
    return lines.join(u'\n').replace(blankLines, u"\n\n"_s).trimmed();
}

ExtractedDocumentText capPages(const QStringList& pages, std::optional<qint64> pageCount, qsizetype maxCharacters)
{
    ExtractedDocumentText result;
    result.pageCount = pageCount;
    qsizetype budget = maxCharacters;
    for (const QString& raw : pages) {
        const QString page = normalizedPage(raw);
        if (budget <= 0) {
            result.isTruncated = result.isTruncated || !page.isEmpty();
            continue;
        }
        const qsizetype length = graphemeCount(page);
        if (budget < length) {
            result.pages.append(leftGraphemes(page, budget));
            result.isTruncated = true;
            budget = 0;
        } else {
            result.pages.append(page);
            budget -= length;
        }
    }
    return result;
}

} // namespace tessaro::MeetingDocumentText
