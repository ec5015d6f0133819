// The Word export: an Office Open XML package, written as text, in our stored ZIP archive.
#include "export/MinutesExport.h"

#include "export/StoredZipArchive.h"
#include "export/internal/ExportLogging.h"
#include "export/internal/TextLines.h"

#include <QSaveFile>
#include <QUuid>

namespace tessaro::MinutesExport {

using namespace Qt::StringLiterals;

namespace {

const QString xmlDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"_s;
const QString wordNamespace = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;

const QString titleStyle = u"Title"_s;
const QString heading1 = u"Heading1"_s;
const QString heading2 = u"Heading2"_s;
const QString listBullet = u"ListBullet"_s;

QString contentTypesXML()
{
    return xmlDeclaration
        % u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/word/document.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
          "<Override PartName=\"/word/styles.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
          "<Override PartName=\"/docProps/core.xml\" "
          "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
          "</Types>"_s;
}

QString packageRelationshipsXML()
{
    return xmlDeclaration
        % u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
          "Target=\"word/document.xml\"/>"
          "<Relationship Id=\"rId2\" "
          "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
          "Target=\"docProps/core.xml\"/>"
          "</Relationships>"_s;
}

QString documentRelationshipsXML()
{
    return xmlDeclaration
        % u"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
          "Target=\"styles.xml\"/>"
          "</Relationships>"_s;
}

QString stylesXML()
{
    return xmlDeclaration % u"<w:styles xmlns:w=\""_s % wordNamespace
        % u"\">"
          "<w:docDefaults><w:rPrDefault><w:rPr>"
          "<w:rFonts w:ascii=\"Helvetica Neue\" w:hAnsi=\"Helvetica Neue\" w:cs=\"Helvetica Neue\"/>"
          "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault>"
          "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\"/></w:pPr></w:pPrDefault></w:docDefaults>"
          "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
          "<w:pPr><w:spacing w:after=\"240\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"40\"/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
          "<w:basedOn w:val=\"Normal\"/><w:pPr><w:keepNext/><w:spacing w:before=\"320\" w:after=\"120\"/>"
          "<w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"30\"/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
          "<w:basedOn w:val=\"Normal\"/><w:pPr><w:keepNext/><w:spacing w:before=\"200\" w:after=\"80\"/>"
          "<w:outlineLvl w:val=\"1\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"25\"/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"ListBullet\"><w:name w:val=\"List Bullet\"/>"
          "<w:basedOn w:val=\"Normal\"/><w:pPr><w:ind w:left=\"360\" w:hanging=\"240\"/></w:pPr></w:style>"
          "</w:styles>"_s;
}

QString plain(const QString& text, const std::optional<QString>& style = std::nullopt)
{
    return paragraphXML({{text, false}}, style);
}

/// A bold "Label: " followed by the plain value.
QString labelled(const QString& label, const QString& value)
{
    return paragraphXML({{label % u": "_s, true}, {value, false}});
}

/// One paragraph per line of the text, blank lines dropped, lines kept as they are.
QString lineParagraphs(const QString& text, const std::optional<QString>& style = std::nullopt)
{
    QString xml;
    for (const QString& line : splitAtLineFeeds(text, false))
        xml += plain(line, style);
    return xml;
}

/// Writes the bytes to the path through a temporary file that replaces it only when complete.
std::expected<void, ExportFileError> writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(ExportFileError{ExportFileError::Code::fileNotWritten, reason});
    }
    return {};
}

} // namespace

QString xmlEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += c;
            escaped += text[++i];
            continue;
        }
        switch (c.unicode()) {
        case u'&': escaped += u"&amp;"_s; break;
        case u'<': escaped += u"&lt;"_s; break;
        case u'>': escaped += u"&gt;"_s; break;
        case u'"': escaped += u"&quot;"_s; break;
        case u'\t':
        case u'\n':
        case u'\r': escaped += u' '; break;
        default:
            // Control characters, the two non-characters and halves of broken pairs have no place in XML.
            if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.isSurrogate())
                break;
            escaped += c;
        }
    }
    return escaped;
}

QString paragraphXML(const std::vector<Run>& runs, const std::optional<QString>& style)
{
    QString xml = u"<w:p>"_s;
    if (style)
        xml += u"<w:pPr><w:pStyle w:val=\""_s % *style % u"\"/></w:pPr>"_s;
    for (const auto& [text, bold] : runs) {
        xml += u"<w:r>"_s;
        if (bold)
            xml += u"<w:rPr><w:b/></w:rPr>"_s;
        xml += u"<w:t xml:space=\"preserve\">"_s % xmlEscaped(text) % u"</w:t></w:r>"_s;
    }
    return xml + u"</w:p>"_s;
}

std::optional<QString> markdownLineParagraph(const QString& line)
{
    QString text = trimmedSpacesAndTabs(line);
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QString> style;
    if (text.startsWith(u'#')) {
        qsizetype hashes = 0;
        while (hashes < text.size() && text[hashes] == u'#')
            ++hashes;
        text = trimmedSpacesAndTabs(text.mid(hashes));
        style = heading2;
    } else if (text.startsWith(u"- "_s) || text.startsWith(u"* "_s)) {
        text = text.mid(2);
        style = listBullet;
    }
    text.remove(u"**"_s);
    return plain(text, style);
}

QStringList markdownParagraphs(const QString& text)
{
    QStringList paragraphs;
    for (const QString& line : splitAtLineFeeds(text, false)) {
        if (auto paragraph = markdownLineParagraph(line))
            paragraphs << *paragraph;
    }
    return paragraphs;
}

QString documentXML(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale)
{
    QString body = plain(document.title, titleStyle);
    body += labelled(labels.date, documentDateText(document.date, locale));
    if (document.durationSec && *document.durationSec > 0)
        body += labelled(labels.duration, durationText(*document.durationSec));
    if (!document.participants.isEmpty())
        body += labelled(labels.participants, document.participants.join(u", "_s));

    if (hasText(document.summary) || !document.summaryBullets.isEmpty()) {
        body += plain(labels.summary, heading1);
        if (hasText(document.summary))
            body += lineParagraphs(*document.summary);
        for (const QString& bullet : document.summaryBullets)
            body += plain(bullet, listBullet);
    }

    if (!document.sections.empty()) {
        body += plain(labels.minutes, heading1);
        for (const auto& section : document.sections) {
            body += plain(section.title, heading2);
            for (const QString& point : section.points)
                body += plain(point, listBullet);
        }
    } else if (document.minutesMarkdown && !document.minutesMarkdown->trimmed().isEmpty()) {
        body += plain(labels.minutes, heading1);
        body += markdownParagraphs(*document.minutesMarkdown).join(QString());
    }

    if (!document.decisions.isEmpty()) {
        body += plain(labels.decisions, heading1);
        for (const QString& decision : document.decisions)
            body += plain(decision, listBullet);
    }

    if (!document.actions.empty()) {
        body += plain(labels.actionItems, heading1);
        for (const auto& action : document.actions) {
            const QString box = action.done ? u"\u2611"_s : u"\u2610"_s;
            body += plain(box % u" "_s % actionLine(action, labels, locale), listBullet);
        }
    }

    if (document.notes && !document.notes->trimmed().isEmpty()) {
        body += plain(labels.notes, heading1);
        body += lineParagraphs(document.notes->trimmed());
    }

    if (hasText(document.transcript)) {
        body += plain(labels.transcript, heading1);
        body += lineParagraphs(*document.transcript);
    }
    if (hasText(document.translatedTranscript)) {
        body += plain(document.translatedTranscriptTitle.value_or(labels.transcript), heading1);
        body += lineParagraphs(*document.translatedTranscript);
    }

    return xmlDeclaration % u"<w:document xmlns:w=\""_s % wordNamespace
        % u"\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>"_s % body
        % u"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
          "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" "
          "w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>"_s;
}

QString corePropertiesXML(const QString& title)
{
    return xmlDeclaration
        % u"<cp:coreProperties "
          "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>"_s
        % xmlEscaped(title) % u"</dc:title><dc:creator>Velmora Teams</dc:creator></cp:coreProperties>"_s;
}

QByteArray docxPackage(const MinutesDocument& document, const MinutesExportLabels& labels, const QLocale& locale)
{
    // Six small parts: far below every limit of the archive, so no add can be refused.
    StoredZipArchive archive;
    archive.addText(u"[Content_Types].xml"_s, contentTypesXML());
    archive.addText(u"_rels/.rels"_s, packageRelationshipsXML());
    archive.addText(u"word/_rels/document.xml.rels"_s, documentRelationshipsXML());
    archive.addText(u"word/styles.xml"_s, stylesXML());
    archive.addText(u"word/document.xml"_s, documentXML(document, labels, locale));
    archive.addText(u"docProps/core.xml"_s, corePropertiesXML(document.title));
    return archive.finish();
}

QString exportFileName(const QString& stem, const QString& extension)
{
    constexpr qsizetype maxNameBytes = 255;
    // A NUL would end the name early at the system call and name another file.
    QString name = stem;
    name.replace(QChar(0), u'-');
    const qsizetype room = maxNameBytes - extension.toUtf8().size();
    while (name.toUtf8().size() > room) {
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() && name[name.size() - 2].isHighSurrogate() ? 2 : 1);
    }
    return name % extension;
}

std::expected<ExportedFiles, ExportFileError> writeDOCX(const MinutesDocument& document, const QString& temporaryFolder)
{
    const QString folderName = u"vm-export-"_s % QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QDir parent(temporaryFolder);
    // Only the user may open the folder: the minutes are private.
    if (!parent.mkpath(u"."_s)
        || !parent.mkdir(folderName, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        qCWarning(lcExport) << "No se pudo crear la carpeta de la exportación";
        return std::unexpected(ExportFileError{ExportFileError::Code::folderNotCreated, QString()});
    }
    const QDir folder(parent.filePath(folderName));
    const QString base = document.fileBaseName();
    ExportedFiles files{folder.filePath(exportFileName(base, u".md"_s)),
                        folder.filePath(exportFileName(base, u".docx"_s))};

    const QString text = markdown(document, MinutesExportLabels::current(), QLocale());
    if (auto written = writeAtomically(files.markdownPath, text.toUtf8()); !written) {
        qCWarning(lcExport) << "No se pudo escribir el archivo Markdown de la exportación:" << written.error().detail;
        return std::unexpected(written.error());
    }
    if (auto written = writeAtomically(files.wordPath, docxPackage(document, MinutesExportLabels::current(), QLocale()));
        !written) {
        qCWarning(lcExport) << "No se pudo escribir el documento Word de la exportación:" << written.error().detail;
        return std::unexpected(written.error());
    }
    qCInfo(lcExport) << "Exportación de actas escrita en Markdown y Word";
    return files;
}

} // namespace tessaro::MinutesExport
