#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tessaro {

/// The title an imported file gives its meeting.
struct ImportTitle {
    QString title;
    bool isAutomatic = false; ///< true only for the dated default title

    bool operator==(const ImportTitle&) const = default;
};

/// Chooses the meeting's title for an imported file: the call title for calls and call-like
/// names, else the cleaned file name, else "Imported audio " with the start date.
ImportTitle importTitle(const QString& sourcePath, bool isCallRecording, const QDateTime& startedAt,
                        const QLocale& locale = QLocale());

/// True for names that recorders and messengers give on their own (PTT-…, "Recording 12",
/// UUIDs, bare dates), which say nothing about the meeting.
bool isDefaultVoiceNoteName(const QString& cleanedName);

} // namespace tessaro
