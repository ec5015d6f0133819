#pragma once

#include "questions/QAAnswerFormatter.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// The document side of a question about one meeting: citations of attached documents.
namespace MeetingQAContext {

/// A piece of an answer: text, or a "[doc: name, p. 2]" citation of an attached document.
struct DocumentCitationGroup {
    enum class Kind { text, citation };

    Kind kind = Kind::text;
    QString text;            ///< the text, or the whole bracket (brackets included)
    QString name;            ///< the document name, never empty (citation only)
    std::optional<int> page; ///< the cited page, when the citation names one

    static DocumentCitationGroup plain(const QString& text) { return {Kind::text, text, {}, std::nullopt}; }
    static DocumentCitationGroup citation(const QString& raw, const QString& name, std::optional<int> page)
    {
        return {Kind::citation, raw, name, page};
    }

    bool operator==(const DocumentCitationGroup&) const = default;
};

/// The document name and page of a document citation's inside ("Budget.pdf, p. 2").
struct DocumentReference {
    QString name;
    std::optional<int> page;
    bool operator==(const DocumentReference&) const = default;
};

/// The name and page of the inside of a document citation: a page written after the name as
/// "p.", "pp", "pg", "pag", "pág", "page", "pagina" or "página" (any case) and one to five digits.
DocumentReference documentReference(QStringView inside);

/// The answer split into text and document citations; it starts and ends with a text group.
std::vector<DocumentCitationGroup> documentSegments(const QString& answer);

/// Every fixed regular expression of the document citations, for the test that compiles them.
std::vector<QAAnswerFormatter::PatternSource> patternSources();

} // namespace MeetingQAContext
} // namespace tessaro
