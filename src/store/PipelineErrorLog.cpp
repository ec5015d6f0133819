#include "store/PipelineErrorLog.h"

#include "store/internal/StoreLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QByteArray joinedText(const std::vector<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::expected<void, QString> writeAtomically(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return std::unexpected(file.errorString());
    return {};
}

} // namespace

PipelineErrorLog::PipelineErrorLog(QString filePath)
    : m_fileURL(std::move(filePath))
{
}

PipelineErrorLog& PipelineErrorLog::shared()
{
    static PipelineErrorLog log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                + u"/Tessaro/Diagnostics/pipeline-errors.jsonl"_s);
    return log;
}

std::vector<QByteArray> PipelineErrorLog::readLines(Undecodable undecodable) const
{
    QFile file(m_fileURL);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<QByteArray> lines;
    for (const QByteArray& piece : file.readAll().split('\n')) {
        if (piece.isEmpty())
            continue;
        // One damaged line costs only itself, never the lines around it.
        if (undecodable == Undecodable::drop) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            [[maybe_unused]] const QString decoded = decoder.decode(piece); // converting runs the check
            if (decoder.hasError())
                continue;
        }
        lines.push_back(piece);
    }
    return lines;
}

void PipelineErrorLog::append(const PipelineErrorEvent& event)
{
    const QByteArray line = event.toJsonLine();
    std::lock_guard guard(m_lock);
    std::vector<QByteArray> lines = readLines(Undecodable::drop);
    lines.push_back(line);
    if (lines.size() > std::size_t(maxEvents))
        lines.erase(lines.begin(), lines.end() - maxEvents);
    qint64 total = 0;
    for (const QByteArray& each : lines)
        total += each.size() + 1;
    std::size_t first = 0;
    while (total > maxBytes && lines.size() - first >= 2) {
        total -= lines[first].size() + 1;
        ++first;
    }
    lines.erase(lines.begin(), lines.begin() + qsizetype(first));

    QDir().mkpath(QFileInfo(m_fileURL).absolutePath());
    if (auto written = writeAtomically(m_fileURL, joinedText(lines)); !written)
        qCCritical(lcStore).noquote() << "No se pudo escribir el registro de errores:" << written.error();
}

std::vector<PipelineErrorEvent> PipelineErrorLog::events() const
{
    std::vector<QByteArray> lines;
    {
        std::lock_guard guard(m_lock);
        lines = readLines(Undecodable::drop);
    }
    std::vector<PipelineErrorEvent> events;
    events.reserve(lines.size());
    for (const QByteArray& line : lines) {
        if (auto event = PipelineErrorEvent::fromJsonLine(line))
            events.push_back(std::move(*event));
    }
    return events;
}

std::expected<void, QString> PipelineErrorLog::clear()
{
    std::lock_guard guard(m_lock);
    QFile file(m_fileURL);
    if (file.exists() && !file.remove())
        return std::unexpected(file.errorString());
    return {};
}

std::expected<PipelineErrorLog::ExportedFile, QString> PipelineErrorLog::exportFile() const
{
    std::vector<QByteArray> lines;
    {
        std::lock_guard guard(m_lock);
        lines = readLines(Undecodable::keep);
    }
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + u"/PipelineErrorLog-XXXXXX"_s);
    if (!folder->isValid())
        return std::unexpected(folder->errorString());
    const QString path = folder->filePath(u"Velmora pipeline errors.jsonl"_s);
    if (auto written = writeAtomically(path, joinedText(lines)); !written)
        return std::unexpected(written.error());
    return ExportedFile{std::move(folder), path};
}

std::expected<void, QString> PipelineErrorLog::copyReplacing(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return std::unexpected(source.errorString());
    // Written beside the destination and renamed over it, so a failure leaves the old file whole.
    return writeAtomically(to, source.readAll());
}

} // namespace tessaro
