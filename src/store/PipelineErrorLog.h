#pragma once

#include "store/PipelineErrorEvent.h"

#include <QString>

#include <expected>
#include <memory>
#include <mutex>
#include <vector>

class QTemporaryDir;

namespace tessaro {

/// The bounded log of processing failures: one JSON line per failure, oldest first, at most
/// 500 lines and 1 MiB. Independent of the meetings: deleting a meeting leaves its lines.
/// Appends may come from any thread.
class PipelineErrorLog {
public:
    static constexpr int maxEvents = 500;
    static constexpr qint64 maxBytes = 1'048'576;

    /// A log kept in `filePath`.
    explicit PipelineErrorLog(QString filePath);

    /// The application's log: "<application data>/Tessaro/Diagnostics/pipeline-errors.jsonl".
    static PipelineErrorLog& shared();

    const QString& fileURL() const { return m_fileURL; }

    /// Adds a line, trimming the oldest to stay within the bounds; the newest line is always
    /// kept. A write failure is only logged for developers.
    void append(const PipelineErrorEvent& event);

    /// The lines that can be read, oldest first; a missing file gives none, and a line that is
    /// not UTF-8 or not an event is skipped (appending drops it too, keeping the others).
    std::vector<PipelineErrorEvent> events() const;

    /// Deletes the file; the folder stays. Never runs in the middle of an append.
    std::expected<void, QString> clear();

    /// A copy of the log in a fresh private temporary folder, which lives as long as this value.
    struct ExportedFile {
        std::shared_ptr<QTemporaryDir> folder;
        QString filePath;
    };
    /// Writes the current lines (undecodable ones included) to "Velmora pipeline errors.jsonl".
    std::expected<ExportedFile, QString> exportFile() const;

    /// Copies an exported file to where the user chose, replacing a file there atomically.
    static std::expected<void, QString> copyReplacing(const QString& from, const QString& to);

private:
    enum class Undecodable { drop, keep };
    std::vector<QByteArray> readLines(Undecodable undecodable) const;

    QString m_fileURL;
    mutable std::mutex m_lock;
};

} // namespace tessaro
