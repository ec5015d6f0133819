#include "transcription/internal/WhisperPrompt.h"

#include <QSet>

namespace tessaro {

using namespace Qt::StringLiterals;

QStringList whisperPromptTerms(const QStringList& terms, const std::function<int(const QString&)>& tokenCount,
                               int maxTokens)
{
    QStringList taken;
    QSet<QString> seen;
    for (const QString& raw : terms) {
        const QString term = raw.simplified();
        if (term.isEmpty() || seen.contains(term.toCaseFolded()))
            continue;
        QStringList candidate = taken;
        candidate.append(term);
        if (tokenCount(candidate.join(u", "_s)) > maxTokens)
            continue;
        taken = std::move(candidate);
        seen.insert(term.toCaseFolded());
    }
    return taken;
}

} // namespace tessaro
