#pragma once

#include "ai/PromptContextBlocks.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace tessaro {

/// A document attached to a meeting as handed to prompts.
struct MeetingDocumentDTO {
    QString fileName;
    QString text;         ///< the extracted text
    bool isPaged = false; ///< the text is split into pages at form feeds

    friend bool operator==(const MeetingDocumentDTO&, const MeetingDocumentDTO&) = default;
};

/// A photo attached to a meeting as handed to prompts.
struct MeetingPhotoDTO {
    QString name;
    QString recognizedText; ///< possibly empty
    std::optional<QUrl> imageURL;

    friend bool operator==(const MeetingPhotoDTO&, const MeetingPhotoDTO&) = default;
};

namespace MeetingDocumentText {

/// The documents' text in passages of at most `maxCharacters` characters, cut between words
/// (a longer word is cut itself): document after document, page after page (pages are split at
/// form feeds and numbered from 1), in text order. Documents without text give none.
std::vector<AIPrompts::DocumentPassage> passages(const std::vector<MeetingDocumentDTO>& documents,
                                                 qsizetype maxCharacters);

} // namespace MeetingDocumentText

} // namespace tessaro
