#pragma once

#include "store/InterviewRoles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// The document the language model writes for an interview: a short summary of what the
/// interviewee said and a few of their sentences, each with the time it was said. Stored on the
/// meeting as JSON, with the signature of the exchanges it was made from.
struct InterviewDocument {
    /// A sentence of the interviewee, as said.
    struct Quote {
        QString text;               ///< trimmed of whitespace and quotation marks
        std::optional<double> start; ///< seconds from the start of the recording of the line it begins in

        friend bool operator==(const Quote&, const Quote&) = default;
    };

    QStringList summary;       ///< the summary sentences, 0 to 5
    std::vector<Quote> quotes; ///< in the order the model proposed them, 0 to 6
    QDateTime generatedAt;     ///< when generation started
    QString sourceSignature;   ///< `signatureOf()` the exchanges it was made from

    friend bool operator==(const InterviewDocument&, const InterviewDocument&) = default;

    /// The JSON text: "summary", "quotes" (each "text" and, when known, "start"), "generatedAt"
    /// (seconds since 2001-01-01 00:00:00 UTC) and "sourceSignature"; compact, keys unsorted.
    QByteArray toJson() const;
    /// The document of a JSON text; none unless all four keys (and each quote's "text") are
    /// present with the right kinds. A quote's "start" may be missing.
    static std::optional<InterviewDocument> fromJson(const QByteArray& json);

    /// The document stored on the meeting; none when there is none or it does not read.
    static std::optional<InterviewDocument> load(const Meeting& meeting);
    /// Stores the document on the meeting ("" for none); does not save the store.
    static void save(const std::optional<InterviewDocument>& document, Meeting& meeting);

    /// "N-Q-T-A": the number of exchanges, of those with a question, the characters of all
    /// questions and answers, and of the answers alone. Tells when a stored document is out of date.
    static QString signatureOf(const std::vector<InterviewRoles::Exchange>& exchanges);
    /// Whether the document was made from the meeting's exchanges as they are now.
    bool isCurrent(const Meeting& meeting) const;
};

} // namespace tessaro
