#pragma once

#include "attachments/DocumentPassages.h"
#include "transcription/PassageRanking.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// The digest of one meeting the cross-meeting memory works with: a plain value that copies the
/// few facts it needs and cuts the transcript and attached documents into passages. It may be
/// handed between threads.
struct MeetingMemoryDocument {
    struct Topic {
        QUuid id;
        QString title;
        QStringList points;

        friend bool operator==(const Topic&, const Topic&) = default;
    };

    QUuid id;
    QString title;
    QDateTime date;
    std::optional<QString> languageCode; ///< lower-case base code ("es"); none when unknown
    bool isReady = false;
    QString tldr;
    QStringList bullets;
    std::vector<Topic> topics; ///< in display order
    QStringList decisions;
    QStringList tasks; ///< open and done
    int openTaskCount = 0;
    QStringList people;
    std::vector<TranscriptPassage> passages;
    std::vector<DocumentPassage> documentPassages; ///< of the attached documents, in display order

    friend bool operator==(const MeetingMemoryDocument&, const MeetingMemoryDocument&) = default;
};

namespace MeetingMemory {

/// The most characters of a transcript or document passage in a memory document.
inline constexpr qsizetype passageCharacters = MeetingDocumentText::memoryPassageCharacters;

/// The memory document of a meeting, read through the meeting's own model context on that
/// context's thread; never writes. `vocabulary` is the user's vocabulary terms in order (they keep
/// transcript noise filtering from dropping them). The stored text of the meeting's attached
/// documents is cut into passages of at most `passageCharacters`.
MeetingMemoryDocument makeDocument(const Meeting& meeting, const QStringList& vocabulary);

/// What a memory document is made from, copied from a meeting as plain values. Reading them
/// needs the meeting's context and its thread; the rest of the work (cutting the transcript into
/// passages, detecting the language), which costs far more, needs neither, so many meetings can
/// be read first and their documents made on several threads.
struct MeetingFacts {
    MeetingMemoryDocument document;  ///< every field but `passages` and `languageCode`
    std::optional<QString> language; ///< the meeting's own language identifier
    std::vector<TranscriptSegmentDTO> segments; ///< in time order, without speaker names
};

/// The facts of a meeting, read through its own model context on that context's thread.
MeetingFacts readMeeting(const Meeting& meeting);

/// The memory document of facts read before; any thread.
MeetingMemoryDocument makeDocument(MeetingFacts facts, const QStringList& vocabulary);

} // namespace MeetingMemory

} // namespace tessaro
